// The shared input bus: one primary audio engine with one physical tap whose buffers fan out to
// typed lanes (as captured, 16 kHz mono, one-second classifier windows); it starts on the first
// subscription, stays warm after the last, and rebuilds itself on route, device, sleep and stall
// events. Lives on the GUI thread for the whole process.
#pragma once

#include "Core/EventKind.h"
#include "Platform/Audio/AudioEngine.h"
#include "Voice/Input/InputBus/Ambient16kConverter.h"
#include "Voice/Input/InputBus/BusConfigChangeRecovery.h"
#include "Voice/Input/InputBus/BusInputBinding.h"
#include "Voice/Input/InputBus/BusPoolTelemetry.h"
#include "Voice/Input/InputBus/BusResult.h"
#include "Voice/Input/InputBus/BusRouteContext.h"
#include "Voice/Input/InputBus/BusSleepWakeCycle.h"
#include "Voice/Input/InputBus/BusTapLivenessWatchdog.h"
#include "Voice/Input/InputBus/BusTiming.h"
#include "Voice/Input/InputBus/ClassifierWindowCutter.h"
#include "Voice/Input/InputBus/TapID.h"
#include "Voice/Input/InputBus/TapInvalidated.h"
#include "Voice/Input/InputBus/TapRestored.h"
#include "Voice/Input/InputBus/TapSubscription.h"
#include "Voice/Input/Devices/PinChange.h"

#include <QMap>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

class AudioEngineTeardown;
class AudioInputDeviceService;
class AudioLivenessWatchdogService;
class BusFallbackBudget;
class BusLifeline;
class Clock;
class EventLog;
class FaultReporter;
class PrimaryTapBufferPool;
class SettingsStore;
class SleepWakeMonitor;

class AudioInputBusService : public QObject
{
    Q_OBJECT

public:
    // Called on the GUI thread for every buffer of the lane. The buffer is the subscriber's to
    // read for as long as it keeps a copy: the bus never writes into a buffer a subscriber holds.
    using TapHandler = std::function<void(const AudioPcmBuffer &buffer, qint64 sampleTime, const BusRouteContext &context)>;

    // The services the bus follows and feeds. `canStartAudioEngine` answers whether the microphone
    // permission lets an engine start.
    struct Neighbours {
        AudioInputDeviceService &devices;
        AudioEngineTeardown &teardown;
        AudioLivenessWatchdogService &watchdog;
        SleepWakeMonitor &power;
        BusFallbackBudget &fallbacks;
        std::function<bool()> canStartAudioEngine;
    };

    using Timing = BusTiming;
    static constexpr quint32 tapBufferFrames = 4096;

    // Wires the device, sleep and engine observers and starts the tap liveness watchdog; the engine
    // itself starts with the first primary-lane subscription.
    AudioInputBusService(Neighbours neighbours, std::unique_ptr<AudioEngineFactory> engines, SettingsStore &settings,
                         Clock &clock, EventLog &log, FaultReporter &faults, QObject *parent = nullptr);
    ~AudioInputBusService() override;

    // The consumer keeps the handle as long as it wants buffers; cancelling or dropping it leaves.
    [[nodiscard]] BusResult<std::unique_ptr<TapSubscription>> subscribe(TapID tap, TapHandler handler);
    // At termination (final) or on sign-out (the bus stays usable for new subscriptions).
    void shutdown(bool forAppTermination);

    // Whether consumers should use the bus at all: the setting is on and the session switch is not.
    [[nodiscard]] bool isEnabled() const;
    [[nodiscard]] bool isSessionDisabled() const;
    // A consumer had to leave the bus; counts towards the session switch. Any thread.
    void recordBusFallback(const QString &reason);

    // Replaces the primary engine: every lane is invalidated, then restored on the new engine.
    void rebuildPrimaryEngine(const BusInvalidationReason &reason);

    // Published state.
    [[nodiscard]] quint64 routeEpoch() const { return m_routeEpoch; }
    [[nodiscard]] const std::optional<BusRouteContext> &currentRouteContext() const { return m_currentRouteContext; }
    [[nodiscard]] std::optional<AudioFormat> currentBusFormat() const;
    [[nodiscard]] bool isPausedForSleep() const { return m_sleep.isPaused(); }
    [[nodiscard]] bool primaryEngineEverStarted() const { return m_primaryEngineEverStarted; }
    [[nodiscard]] bool primaryEngineIsRunning() const { return m_primaryEngine && m_primaryEngine->isRunning(); }
    [[nodiscard]] bool primaryPhysicalTapInstalled() const { return m_primaryPhysicalTapInstalled; }
    [[nodiscard]] bool rebuildPendingAfterWake() const { return m_sleep.rebuildPendingAfterWake(); }
    [[nodiscard]] qsizetype subscriberCount(TapID tap) const { return m_subscriptions.value(tap).size(); }
    [[nodiscard]] bool isTapInstalled(TapID tap) const { return m_installedTaps.contains(tap); }
    [[nodiscard]] bool hasPrimaryLaneSubscribers() const;

Q_SIGNALS:
    void tapInvalidated(const TapInvalidated &event);
    void tapRestored(const TapRestored &event);
    void routeEpochChanged(quint64 epoch);

private:
    struct Subscription {
        QUuid id;
        TapHandler handler;
    };
    // Delays that a newer request replaces.
    struct PendingTimer {
        std::optional<quint64> id;
    };

    // Subscription and the engine's life.
    void unsubscribe(const QUuid &id, TapID tap);
    [[nodiscard]] BusResult<BusDone> startPrimaryEngine();
    // Prepares and starts an engine; an exception it raises becomes a start error.
    [[nodiscard]] std::optional<AudioEngineError> startEngine(AudioEngine &engine, bool duringRebuild);
    [[nodiscard]] static std::optional<EngineFault> toFault(const AudioStatus &status);
    void replacePrimaryEngine();
    void setRouteEpoch(quint64 epoch);
    void info(const QString &line) const;

    void markPrimaryEngineIdle(const QString &reason);

    // Taps and dispatch.
    [[nodiscard]] BusResult<BusDone> installTap(TapID tap);
    [[nodiscard]] BusResult<BusDone> installPrimaryLaneTap(TapID tap);
    [[nodiscard]] BusResult<BusDone> installPrimaryPhysicalTap();
    void dispatchPrimaryBuffer(const AudioPcmBuffer &buffer, qint64 sampleTime);
    [[nodiscard]] std::optional<AudioPcmBuffer> resampleTo16k(const AudioPcmBuffer &buffer);
    void callHandlers(TapID tap, const AudioPcmBuffer &buffer, qint64 sampleTime, const BusRouteContext &context);
    void dropPhysicalTapState();

    // Recovery.
    void failRebuild(const BusFailure &failure, const QList<TapID> &oldLanes, const std::optional<BusRouteContext> &oldContext);
    void retryRebuildAfterFailure();
    [[nodiscard]] bool primaryRouteStillMatchesCurrentInput();
    [[nodiscard]] BusTapLivenessWatchdog::Peers livenessPeers();

    // Events.
    void wireDeviceObservers();
    void handleRouteChanged();
    void handleDeviceDisappeared(const QString &uid);
    void handlePinChanged(const PinChange &change);
    void handleSystemWillSleep();
    [[nodiscard]] BusSleepWakeCycle::Peers sleepWakePeers();
    [[nodiscard]] BusConfigChangeRecovery::Peers configChangePeers();

    void cancelTimer(PendingTimer &timer);
    void schedule(PendingTimer &timer, qint64 delayMs, std::function<void()> callback);
    [[nodiscard]] qint64 now() const;

    Neighbours m_neighbours;
    std::unique_ptr<AudioEngineFactory> m_engines;
    SettingsStore &m_settings;
    Clock &m_clock;
    EventLog &m_log;
    FaultReporter &m_faults;
    std::shared_ptr<BusLifeline> m_lifeline;
    BusInputBinding m_binding;
    BusConfigChangeRecovery m_configChanges;
    BusPoolTelemetry m_poolTelemetry;
    BusTapLivenessWatchdog m_liveness;
    BusSleepWakeCycle m_sleep;

    std::unique_ptr<AudioEngine> m_primaryEngine;
    QMap<TapID, QList<Subscription>> m_subscriptions;
    QMap<TapID, AudioFormat> m_installedTaps;
    bool m_primaryEngineEverStarted = false;
    std::optional<BusRouteContext> m_currentRouteContext;
    bool m_primaryPhysicalTapInstalled = false;
    // Counts physical tap installations, so buffers still queued by an earlier tap can be told apart.
    quint64 m_physicalTapGeneration = 0;
    std::optional<AudioFormat> m_primaryPhysicalTapFormat;
    std::optional<Ambient16kConverter> m_ambient16kConverter;
    ClassifierWindowCutter m_classifierCutter;
    std::optional<BusRouteContext> m_currentRouteContext16k;
    std::shared_ptr<PrimaryTapBufferPool> m_primaryTapBufferPool;
    quint64 m_routeEpoch = 0;
    bool m_isRebuilding = false;
    bool m_isShutdownInProgress = false;

    // Times on the clock's monotonic scale; none is the distant past.

    PendingTimer m_routeDebounce;
    PendingTimer m_pendingRebuildRetry;
    QList<QMetaObject::Connection> m_observers;
};
