// Which source judges one buffer for the speech gate and what it says: the classifier while it runs
// with a fresh result, the local Bluetooth gate while analysis is suspended on a Bluetooth route,
// else a fallback chain that judges by loudness or keeps the gate closed; and the gate's throttled
// diagnostics.
#pragma once

#include "Voice/Listening/Ambient/LocalBluetoothSpeechGate.h"
#include "Voice/Listening/Ambient/SpeechGateLevels.h"
#include "Voice/Listening/Ambient/SpeechGateSource.h"

#include <QDateTime>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <span>

class Clock;
class EventLog;
class QObject;
class SettingsStore;
class SoundClassifier;
class SoundClassifierSupervisor;
class SpeechGateStateMachine;

class SpeechGateEvaluator final
{
public:
    static constexpr double diagnosticSpacingSeconds = 10;
    static constexpr qint64 classifierFreshnessLimitMs = 8000;
    static constexpr double classifierFreshnessLimitSeconds = 8.0;
    // A classifier-driven speech verdict needs the buffer at least this loud.
    static constexpr float bareFloorDb = -75;
    static constexpr int maxPendingAnalyzeCount = 2;
    static constexpr double warmupPushedSecondsLimit = 5.0;
    static constexpr double warmupWallSecondsLimit = 12.0;

    // What the evaluation hands the state machine for one buffer.
    struct Verdict {
        bool speech = false;
        SpeechGateSource source = SpeechGateSource::off;
        float confidence = 0;
        // Judged by the local Bluetooth gate: the onset is longer.
        bool localBluetooth = false;
        bool onFreshClassifier = false;
        std::optional<double> resultAgeSeconds;
        bool analysisSuspended = false;
    };
    // What the gate knows of one buffer when it writes the classifier health snapshot.
    struct BufferFacts {
        SpeechGateSource source = SpeechGateSource::off;
        float confidence = 0;
        // Judged on a live classifier with a fresh result: no snapshot is written.
        bool onFreshClassifier = false;
        std::optional<double> resultAgeSeconds;
        float db = -70;
        bool analysisSuspended = false;
    };

    // What the evaluation reads of the listener that owns it, and what it publishes through it.
    struct Host {
        // Publishes the gate's source, confidence and top non-speech class.
        std::function<void(SpeechGateSource source, float confidence, const std::optional<QString> &top)> publish;
        std::function<SpeechGateSource()> publishedSource;
        std::function<float()> publishedConfidence;
        std::function<bool()> routeUsesBluetooth;
        // The route the local Bluetooth gate is calibrated for.
        std::function<QString()> routeSignature;
        std::function<float()> effectiveVoicedFloorDb;
        std::function<QString()> ambientStateLabel;
        // The dictation phase is idle; unset counts as idle.
        std::function<bool()> dictationIsIdle;
    };

    // `timerContext` drops a snapshot still queued when it goes.
    SpeechGateEvaluator(Host host, SoundClassifier &classifier, SoundClassifierSupervisor &supervisor,
                        SpeechGateStateMachine &states, SettingsStore &settings, Clock &clock, EventLog &log,
                        QObject *timerContext);

    // One buffer: its verdict, or none when a warm-up escalation rebuilt the engine and the
    // buffer's processing ends.
    std::optional<Verdict> evaluate(std::span<const float> mono, const SpeechGateLevels::Measurement &level,
                                    float effectiveFloorDb, const QDateTime &now);
    // Loudness as confidence: (dB − floor + 4) / 14, held to 0…1.
    [[nodiscard]] static float rmsFallbackScore(float db, float activeFloorDb);
    // Breathing, coughing and the like: a pause in speech, not its end.
    [[nodiscard]] static bool isPauseLikeNonSpeechClass(const std::optional<QString> &identifier);

    // The local Bluetooth gate's threshold as last read from the settings.
    [[nodiscard]] float bluetoothSpeechThreshold() const { return m_bluetoothSpeechThreshold; }
    void setBluetoothSpeechThreshold(float threshold) { m_bluetoothSpeechThreshold = threshold; }
    [[nodiscard]] const LocalBluetoothSpeechGate &localBluetoothGate() const { return m_localBluetoothGate; }
    void resetLocalBluetoothGate() { m_localBluetoothGate.reset(); }

    void resetDiagnostics();
    // At most one diagnostic per reason per 10 s; a new reason is written at once.
    void logDiagnosticIfNeeded(const QString &reason, const QDateTime &now, float db, float speechConfidence,
                               std::optional<double> classifierResultAge, const QVariantMap &extra);
    // At most one per 10 s, only while the dictation is idle and the gate is not on a fresh classifier.
    void logClassifierHealthSnapshotIfNeeded(const BufferFacts &facts, const QDateTime &now);

private:
    [[nodiscard]] Verdict loudnessDecision(float db, float effectiveFloorDb) const;
    LocalSpeechScore localBluetoothSpeechScore(std::span<const float> mono, const SpeechGateLevels::Measurement &level,
                                               float activeFloorDb, const QDateTime &now);

    Host m_host;
    SoundClassifier &m_classifier;
    SoundClassifierSupervisor &m_supervisor;
    SpeechGateStateMachine &m_states;
    SettingsStore &m_settings;
    Clock &m_clock;
    EventLog &m_log;
    QObject *m_timerContext;

    float m_bluetoothSpeechThreshold = 0.55f;
    LocalBluetoothSpeechGate m_localBluetoothGate;
    QString m_lastDiagnosticReason;
    QDateTime m_lastDiagnosticLogAt;
    QDateTime m_lastClassifierHealthDumpAt;
};
