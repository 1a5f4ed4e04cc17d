// The recorder's own engine between recordings: its replacement shortly after a stop or a cancel,
// the retirement of the old one once the file work is done with it, and a rebuild when the input
// route changes while idle.
#pragma once

#include "Core/Clock.h"
#include "Voice/Input/Devices/InputRouteFingerprint.h"

#include <QCoro/QCoroTask>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class AudioEngine;
class AudioEngineFactory;
class AudioEngineTeardown;
class AudioInputDeviceService;
class EventLog;
class PendingWork;

class RecorderEngineKeeper final : public QObject
{
    Q_OBJECT

public:
    // Route recovery while idle: the debounces of input-route and engine configuration changes, the
    // spacing of rebuilds and the quiet time after one.
    static constexpr qint64 routeChangeDebounceMs = 200;
    static constexpr qint64 configChangeDebounceMs = 900;
    static constexpr qint64 routeRebuildSpacingMs = 3000;
    static constexpr qint64 configChangeIgnoreMs = 1500;

    struct Peers {
        AudioEngineFactory &engines;
        AudioEngineTeardown &teardown;
        AudioInputDeviceService &devices;
        Clock &clock;
        EventLog &log;
        // Idle, with no stopped recording waiting and no finalisation running: a route change may
        // rebuild the engine now.
        std::function<bool()> settledIdle;
        // The recorder's last file close and finalisation, which may still use an engine.
        std::function<std::shared_ptr<PendingWork>()> fileClose;
        std::function<std::shared_ptr<PendingWork>()> finalization;
        // Rebuilds the recorder's graph; it ends in replace().
        std::function<void()> rebuildGraph;
    };

    explicit RecorderEngineKeeper(Peers peers, QObject *parent = nullptr);
    ~RecorderEngineKeeper() override;

    [[nodiscard]] AudioEngine *engine() const { return m_engine.get(); }
    void replace(bool hadVPIO);
    // Replaces the engine after `delayMs`, unless a start claims the rebuild first.
    void scheduleRebuild(qint64 delayMs);
    // A start's share of a scheduled rebuild: waits for the last file and its clean-up, then
    // rebuilds at once unless `stillWanted` says the start was called off meanwhile.
    QCoro::Task<> resolveRebuildForStart(std::function<bool()> stillWanted);

private:
    void retire(std::unique_ptr<AudioEngine> engine, bool hadVPIO);
    // Follows the device service's route changes and vanished devices, and the engine's own
    // configuration changes.
    void watchInputRoute();
    void subscribeToConfigurationChanges();
    void scheduleConfigurationChangeRecovery();
    void handleIdleRouteChange(const QString &reason);
    [[nodiscard]] bool routeStillMatchesCurrentInput() const;

    Peers m_peers;
    std::unique_ptr<AudioEngine> m_engine;
    std::optional<Clock::TimerId> m_pendingRebuild;
    QMetaObject::Connection m_configObserver;
    std::optional<InputRouteFingerprint> m_routeFingerprintAtSubscribe;
    // Monotonic milliseconds of the clock; none is the distant past.
    std::optional<qint64> m_ignoreConfigChangesUntil;
    std::optional<qint64> m_lastConfigDrivenRebuildAt;
    std::optional<Clock::TimerId> m_routeRecoveryDebounce;
    std::optional<Clock::TimerId> m_defaultInputDebounce;
};
