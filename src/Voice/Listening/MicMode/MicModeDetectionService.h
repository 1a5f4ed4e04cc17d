// Watches the two things that make the user's voice arrive weaker than spoken: a default input
// that processes the voice (echo cancellation, noise suppression), and a suspected suppression of
// the input (the ambient level near silence while the wake-word recogniser still hears speech).
// A passive observer: it changes no audio setting and opens no capture.
#pragma once

#include "Core/Clock.h"
#include "Voice/Listening/MicMode/MicModeSnapshot.h"

#include <QList>
#include <QMetaObject>
#include <QObject>

#include <optional>

class AmbientListenerService;
class AudioHardware;
class EventLog;
class FaultReporter;
class SleepWakeMonitor;
class WakeWordDetectorService;

class MicModeDetectionService final : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 normalPollMs = 1000;
    static constexpr qint64 fastPollMs = 200;
    static constexpr qint64 fastPollWindowMs = 1500;
    static constexpr qint64 modeDebounceMs = 250;
    static constexpr qint64 levelThrottleMs = 100;
    static constexpr float quietBelowDbFS = -60.0f;
    static constexpr qint64 levelWindowMs = 6000;
    static constexpr int levelWindowCapacity = 60;
    static constexpr qint64 suppressionAfterMs = 3000;
    static constexpr qint64 partialRecentMs = 2000;

    // Starts nothing; start() does.
    MicModeDetectionService(AudioHardware &hardware, AmbientListenerService &ambient, WakeWordDetectorService &wakeWord,
                            SleepWakeMonitor &sleepWake, Clock &clock, EventLog &log, FaultReporter &faults,
                            QObject *parent = nullptr);
    ~MicModeDetectionService() override;

    // Publishes a first reading at once, then polls and follows the level and the recogniser.
    // Once per process; later calls change nothing.
    void start();

    [[nodiscard]] const MicModeSnapshot &snapshot() const { return m_snapshot; }
    // The service stays available on this desktop; start() does nothing while it is not.
    [[nodiscard]] bool isAvailable() const { return m_isAvailable; }
    [[nodiscard]] bool isRunning() const { return m_pollTimer.has_value(); }

public Q_SLOTS:
    // The user may just have changed the input in the desktop's sound settings: look closely for a
    // moment. Called on our application becoming active and on wake from sleep.
    void beginFastPollWindow();

Q_SIGNALS:
    void snapshotChanged(const MicModeSnapshot &snapshot);
    // A mode that held steady for the debounce time.
    void modeDidChange(SystemMicMode mode);

private:
    struct LevelSample {
        qint64 atMs; // monotonic
        float dbfs;
    };

    [[nodiscard]] SystemMicMode readSystemMode() const;
    void refreshMode(bool force);
    // Announces the reading once it has held for the debounce time; `oldMode` is the one it replaced.
    void scheduleDebouncedPublish(SystemMicMode oldMode);
    void publishSnapshot(SystemMicMode mode);
    void installPollTimer(qint64 intervalMs);
    void tick();
    void installActivationObservers();
    void subscribeToAmbient();
    void subscribeToWakeWord();
    void deliverThrottledLevel();
    void ingestDbSample(float dbfs);
    void ingestPartialCount(qint64 count);
    void evaluateSuppression();
    void logModeChange(SystemMicMode from, SystemMicMode to);
    void logSuppressionStarted();
    // The window is quiet when it holds samples and all are below the quiet level.
    [[nodiscard]] bool windowIsQuiet() const;
    [[nodiscard]] double windowSpanSeconds(qint64 nowMs) const;
    void assign(const MicModeSnapshot &snapshot);

    AudioHardware &m_hardware;
    AmbientListenerService &m_ambient;
    WakeWordDetectorService &m_wakeWord;
    SleepWakeMonitor &m_sleepWake;
    Clock &m_clock;
    EventLog &m_log;
    FaultReporter &m_faults;

    MicModeSnapshot m_snapshot = MicModeSnapshot::initial();
    bool m_isAvailable = true;
    std::optional<Clock::TimerId> m_pollTimer;
    std::optional<qint64> m_fastPollDeadlineMs;
    QMetaObject::Connection m_activationObserver;
    QMetaObject::Connection m_wakeObserver;
    SystemMicMode m_lastRawMode = SystemMicMode::unknown;
    SystemMicMode m_lastPublishedMode = SystemMicMode::unknown;
    std::optional<Clock::TimerId> m_debounceTimer;
    QList<LevelSample> m_dbWindow;
    qint64 m_lastSeenPartialCount = 0;
    // Monotonic for the rule's arithmetic; the wall times go into the snapshot.
    std::optional<qint64> m_lastPartialAtMs;
    std::optional<QDateTime> m_lastPartialAt;
    std::optional<QDateTime> m_lastSuppressionAt;
    QMetaObject::Connection m_dbSubscription;
    QMetaObject::Connection m_partialSubscription;
    // The throttle keeps the newest level and hands it on once per interval.
    std::optional<float> m_pendingLevel;
    std::optional<Clock::TimerId> m_levelThrottleTimer;
};
