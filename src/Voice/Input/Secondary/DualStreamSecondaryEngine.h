// The secondary capture stream: its own engine on the dual-stream input with echo cancellation,
// never on a Bluetooth route, stopping itself on pin, route and configuration changes; every
// buffer goes, as mono, to a 1.5 s pre-roll ring and to the armed utterance file, if any.
#pragma once

#include "Core/EventKind.h"
#include "Core/SerialQueue.h"
#include "Platform/Audio/AudioFormat.h"
#include "Voice/Input/Secondary/DualStreamSecondaryService.h"
#include "Voice/Input/Secondary/PreRollRing.h"
#include "Voice/Input/Secondary/WriterSlot.h"

#include <QDateTime>
#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AudioEngine;
class AudioEngineFactory;
class AudioEngineTeardown;
class AudioInputDeviceService;
class AudioPcmBuffer;
class Clock;
class EventLog;
class FaultReporter;
struct PinChange;

class DualStreamSecondaryEngine final : public QObject, public DualStreamSecondaryService
{
    Q_OBJECT
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY runningChanged)
    Q_PROPERTY(bool isCapturing READ isCapturing NOTIFY capturingChanged)

public:
    struct Neighbours {
        AudioEngineTeardown &teardown;
        AudioInputDeviceService &devices;
        // Whether the microphone may be opened now.
        std::function<bool()> canStartAudioEngine;
    };

    static constexpr quint32 tapBufferFrames = 8192;
    static constexpr double preRollRingSeconds = 1.5;
    static constexpr double preRollSeconds = 1.2;
    static constexpr qint64 pinRestartSettleMs = 200;
    static constexpr qint64 configChangeSpacingMs = 200;
    static constexpr qint64 idleStopLogSpacingMs = 3000;

    // `engines` makes engines whose voice processing cancels echo.
    DualStreamSecondaryEngine(Neighbours neighbours, std::unique_ptr<AudioEngineFactory> engines, Clock &clock,
                              EventLog &log, FaultReporter &faults, QObject *parent = nullptr);
    ~DualStreamSecondaryEngine() override;

    [[nodiscard]] bool isRunning() const override { return m_isRunning; }
    [[nodiscard]] bool isCapturing() const override { return m_isCapturing; }
    [[nodiscard]] std::optional<QString> lastError() const override { return m_lastError; }
    [[nodiscard]] std::optional<QDateTime> startedAt() const { return m_startedAt; }
    // Mono samples the stream has taken in since the ring was last reset (each start).
    [[nodiscard]] quint64 samplesSinceStart() const { return m_samplesSinceStart.load(); }

    void start() override;
    void stop(const QString &reason) override;
    [[nodiscard]] bool armCapture(const QString &path) override;
    [[nodiscard]] QCoro::Task<std::optional<QString>> finalizeCapture() override;

    // One channel's frames, or the per-frame mean of several; none when the buffer holds no
    // float samples or no frames.
    [[nodiscard]] static std::optional<std::vector<float>> extractMonoSamples(const AudioPcmBuffer &buffer);

Q_SIGNALS:
    void runningChanged(bool running);
    void capturingChanged(bool capturing);
    void lastErrorChanged();

private:
    struct RouteFacts {
        bool inputIsBluetooth = false;
        bool pinBindFailed = false;
        std::optional<quint32> deviceID;
    };

    // Start and stop (DualStreamSecondaryEngine.cpp).
    [[nodiscard]] RouteFacts bindPinnedInput();
    // The setup after the route checks: voice processing, format, tap, engine start.
    void bringUp();
    void didStart();
    void stopIfBluetoothRouteAppeared(const QString &reason);
    void handlePinChange(const PinChange &change);
    void handleConfigurationChange();
    void rebuildEngineIfInputChangedWhileStopped();
    // Puts a new engine in place and hands the old one, tap removed, to the teardown.
    void retireEngine(bool hadVPIO);
    void replaceEngineUnused();
    void setRunning(bool running);
    void setCapturing(bool capturing);
    void setLastError(std::optional<QString> error);
    void log(EventKind kind, const QString &message, const QVariantMap &payload);

    // Pre-roll and utterance files (DualStreamSecondaryCapture.cpp).
    void feedFromTap(const AudioPcmBuffer &buffer);
    void discardArmedCapture();
    static void removeQuietly(const QString &path);

    Neighbours m_neighbours;
    std::unique_ptr<AudioEngineFactory> m_engines;
    Clock &m_clock;
    EventLog &m_log;
    FaultReporter &m_faults;

    bool m_isRunning = false;
    bool m_isCapturing = false;
    std::optional<QString> m_lastError;
    std::optional<QDateTime> m_startedAt;

    std::unique_ptr<AudioEngine> m_engine;
    std::optional<AudioFormat> m_capturedInputFormat;
    std::optional<QString> m_activePath;
    QMetaObject::Connection m_configChangeObserver;
    std::optional<qint64> m_lastConfigRestartAtMs;
    quint64 m_lifecycleGeneration = 0;
    std::optional<qint64> m_lastIdleStopLogAtMs;
    std::optional<QString> m_stoppedInputUID;

    // Written on the writer queue only; the queue is declared after them, so it finishes its
    // jobs before they go.
    PreRollRing m_preRollRing;
    WriterSlot m_writerSlot;
    std::atomic<quint64> m_samplesSinceStart{0};
    SerialQueue m_writerQueue;
};
