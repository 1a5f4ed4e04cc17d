// The sound classifier's life beside the ambient listener: started once capture is up, held stopped
// by the safety setting, retried with a back-off after failed starts, and recovered when its
// results go stale or its warm-up never ends, up to rebuilding the engine.
#pragma once

#include "Platform/Audio/AudioFormat.h"
#include "Platform/ProcessMetrics/MemorySnapshot.h"
#include "Voice/Listening/Ambient/SpeechGateSource.h"

#include <QDateTime>

#include <array>
#include <functional>
#include <optional>

class AudioInputDeviceService;
class ClassifierSilencePath;
class Clock;
class EventLog;
class QObject;
class SettingsStore;
class SoundClassifier;

class SoundClassifierSupervisor final
{
public:
    static constexpr qint64 startDelayMs = 50;
    static constexpr std::array<double, 5> backoffSchedule{10, 20, 40, 80, 120};
    static constexpr double tier1WindowSeconds = 60;
    static constexpr double tier2SpacingSeconds = 60;
    static constexpr qint64 failureCeiling = 5;

    // Where the supervision stands.
    struct State {
        bool rmsFallbackAllowed = false;
        std::optional<QDateTime> startedAt;
        qint64 consecutiveRestartFailures = 0;
        qint64 tier1FailureCount = 0;
        QDateTime tier1WindowStartedAt;
        QDateTime lastStaleRestartAt;
        QDateTime lastTier2RebuildAt;
    };

    // What the supervisor reads of the listener that owns it, and what it asks of it.
    struct Host {
        std::function<quint64()> engineGeneration;
        // The listener listens on the engine of `generation`.
        std::function<bool(quint64 generation)> listensOn;
        std::function<std::optional<AudioFormat>()> captureFormat;
        std::function<bool()> routeUsesBluetooth;
        // The speech gate's published source, at no confidence and no class.
        std::function<void(SpeechGateSource source)> publishGateSource;
        std::function<void()> resetGateDiagnostics;
        // Tears the capture down and starts it on a fresh engine.
        std::function<void(const QString &trigger)> rebuildEngine;
        // The memory figures a failed start is logged with; unset or none leaves them out.
        std::function<std::optional<MemorySnapshot>()> memorySnapshot;
        // The machine's heat ("nominal", "fair", "serious", "critical") and whether it saves power
        // now, as a failed start is logged; unset: "unknown" and no.
        std::function<QString()> thermalState;
        std::function<bool()> lowPowerMode;
    };

    // `timerContext` ends the deferred starts when it goes.
    SoundClassifierSupervisor(Host host, SoundClassifier &classifier, ClassifierSilencePath &classifierSilence,
                              AudioInputDeviceService &devices, SettingsStore &settings, Clock &clock, EventLog &log,
                              QObject *timerContext);

    // The back-off after n failed starts: 10, 20, 40, 80 and from the fifth on 120 s; 10 s without failures.
    [[nodiscard]] static double backoffInterval(qint64 failureCount);
    [[nodiscard]] const State &state() const { return m_state; }

    // Starts the classifier 50 ms from now for the engine of `generation`.
    void scheduleStart(const AudioFormat &inputFormat, const QString &reason, quint64 generation);
    // Starts the classifier at once on the hardware-layer capture; whether it runs.
    bool engageOnHardwareLayer(const AudioFormat &inputFormat, const QString &reason);
    // A stopped classifier is started again once its back-off has passed, up to the fifth failure.
    void retryStoppedIfNeeded(const QDateTime &now, const QString &reason);
    // A running classifier whose results went stale is restarted, and after three restarts within
    // 60 s the engine is rebuilt (at most once per 60 s). `resultAge` in seconds.
    void recoverStaleIfNeeded(const QDateTime &now, std::optional<double> resultAge);
    // A warm-up that produced nothing, `triggerKind` naming why: the classifier is stopped for a
    // retry after its back-off, or, after four such failures within 60 s, the engine is rebuilt
    // (at most once per 60 s); whether it was.
    bool escalateWarmupTimeout(const QDateTime &now, const QString &triggerKind, double pushedSeconds, int pending,
                               double wallSeconds);
    // Fresh results flow again: the failure counters start over.
    void noteFirstResultRecovered();
    // The classifier is taken as never started: no loudness fallback and no start time.
    void forgetStart();
    // The user's restart of voice detection: the recovery state starts over.
    void resetForManualRestart();

private:
    void runDeferredStart(const AudioFormat &inputFormat, const QString &reason, quint64 generation);
    // Suspended by the safety setting: the classifier stays stopped and the gate runs on the
    // Bluetooth gate or is held closed; whether the route uses Bluetooth.
    bool holdSuspended(const QString &reason, bool builtInMicSource);
    // The classifier runs: its source is published and its raw results go to the silence path.
    void engageStarted(const AudioFormat &inputFormat, const QString &reason, bool builtInMicSource);
    void logStartFailure(const AudioFormat &inputFormat, const QString &reason);

    Host m_host;
    SoundClassifier &m_classifier;
    ClassifierSilencePath &m_classifierSilence;
    AudioInputDeviceService &m_devices;
    SettingsStore &m_settings;
    Clock &m_clock;
    EventLog &m_log;
    QObject *m_timerContext;
    State m_state;
};
