// Speculative owner verification while the user is still speaking: a voiced stretch that begins
// a new utterance arms the speculative slot, and a few seconds later the last 4 s of ambient audio
// are verified in the background. The first-model embedding is left in the slot for the owner
// gate, and the verdict (owner, impostor, or grey) is published; a grey verdict is verified again
// every 12 s while the user keeps talking. Every verification is tagged with its utterance, its
// arming time and the audio it embedded: a completion that arrives after a newer utterance began,
// or after an audio route boundary, changes nothing. GUI thread only.
#pragma once

#include "Core/Clock.h"
#include "Core/Setting.h"
#include "Voice/Shared/AmbientListenerService.h"
#include "Voice/Listening/Speaker/SpeculativeEcapaState.h"

#include "Health/AlwaysListenMode.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QObject>

#include <functional>
#include <optional>
#include <vector>

class EventLog;
class MemoryDiagnostics;
class SettingsStore;
class SpeakerVerifierService;
struct VerifyResult;

namespace SpeculativeVerificationSettings
{
// Seconds between the start of an utterance and its speculative verification; only values
// above 0.5 and below 20 apply.
inline constexpr Setting<double> armDelaySeconds{"nolvar.tuning.speculativeEcapaArmDelaySeconds", 0};
}

class ArmedSpeculativeEcapaService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isInferenceInFlight READ isInferenceInFlight NOTIFY inferenceInFlightChanged)

public:
    struct Peers {
        AmbientListenerService &ambient;
        SpeakerVerifierService &verifier;
        SpeculativeEcapaState &slot;
        EventLog &eventLog;
        Clock &clock;
        const SettingsStore &settings;
        // The sound classifier's music advisory: no verification while music plays.
        std::function<bool()> musicSuppressing;
        // The listening mode in effect for the frontmost application.
        std::function<AlwaysListenMode()> frontmostMode;
        MemoryDiagnostics *memory = nullptr;
    };

    // The outcome of the latest completed speculative verification, as the heads-up display
    // reads it.
    struct LatestVerifyResult {
        float calibratedCosine = 0;
        float rawMfccCosine = 0;
        float pitchFactor = 0;
        // "pending", "confirmedOwner" or "confirmedImpostor".
        QString verdict;
        // The listening mode's raw value when the result arrived.
        QString effectiveMode;
        QDateTime timestamp;
        // A speculative result never aborts a live capture.
        bool abortFired = false;

        friend bool operator==(const LatestVerifyResult &, const LatestVerifyResult &) = default;
    };

    static constexpr qint64 sameUtteranceGapMs = 2000;
    static constexpr double defaultArmDelaySeconds = 4;
    static constexpr int verificationRate = 16000;
    static constexpr size_t windowSamples = 64000;
    static constexpr qint64 windowMs = 4000;
    static constexpr float ownerScore = 0.5f;
    static constexpr float impostorScore = 0.2f;
    static constexpr qint64 reverifyIntervalMs = 12000;
    static constexpr qint64 utteranceEndedAfterMs = 2000;

    explicit ArmedSpeculativeEcapaService(Peers peers, QObject *parent = nullptr);
    ~ArmedSpeculativeEcapaService() override;

    // Follows the ambient speech gate; once only.
    void start();
    // Stops following it and forgets the utterance; a verification still running publishes.
    void stop();
    [[nodiscard]] bool isStarted() const { return bool(m_subscription); }
    // After an audio route change: forgets the utterance and drops every verification running.
    void resetForAudioRouteBoundary(const QString &reason);

    [[nodiscard]] const std::optional<LatestVerifyResult> &latestVerifyResult() const { return m_latest; }
    [[nodiscard]] bool isInferenceInFlight() const { return m_inFlight; }
    // A speculative check waits for its arm timer.
    [[nodiscard]] bool isArmed() const { return m_armTimer.has_value(); }
    [[nodiscard]] const std::optional<QDateTime> &reverifyScheduledAt() const { return m_reverifyAt; }

    // The configured delay when it lies strictly between 0.5 and 20 s, else 4 s.
    [[nodiscard]] static double armDelaySeconds(const SettingsStore &settings);

Q_SIGNALS:
    void latestVerifyResultChanged();
    void inferenceInFlightChanged(bool inFlight);
    void reverifyScheduledAtChanged();
    // For listeners of an impostor; nothing here sends on it.
    void impostorDetected(float score);

private:
    enum class Verdict { pending, confirmedOwner, confirmedImpostor };
    // What one verification belongs to.
    struct Fire {
        quint64 generation = 0;
        quint64 utterance = 0;
        quint64 dispatch = 0;
        QDateTime armedAt;
        CaptureSpan audioSpan;
    };

    void handleVoiced();
    void handleSilent();
    void armFreshUtterance(const QDateTime &now);
    void triggerSpeculative(const QDateTime &armedAt);
    QCoro::Task<> verifyInBackground(Fire fire, std::vector<float> audio, double rate,
                                     std::vector<std::vector<float>> references);
    void complete(const Fire &fire, const VerifyResult &result, const QDateTime &returnedAt,
                  const std::vector<std::vector<float>> &references);
    void applyVerdict(Verdict verdict);
    void scheduleReverify();
    void onReverifyDue();
    [[nodiscard]] bool utteranceLikelyEnded() const;
    // Everything of the current utterance, as stop and a route boundary clear it.
    void clearUtterance();
    void cancelTimer(std::optional<Clock::TimerId> &timer);
    void setInFlight(bool inFlight);
    void setReverifyAt(std::optional<QDateTime> at);
    void abort(const QString &message, const QString &step, const QString &reason = {});
    void logStep(const QString &message, QVariantMap payload);
    [[nodiscard]] bool isCurrent(const Fire &fire) const;

    Peers m_peers;
    QMetaObject::Connection m_subscription;
    std::optional<LatestVerifyResult> m_latest;
    bool m_inFlight = false;
    std::optional<QDateTime> m_reverifyAt;
    std::optional<Clock::TimerId> m_armTimer;
    std::optional<Clock::TimerId> m_reverifyTimer;
    quint64 m_generation = 0;
    quint64 m_utterance = 0;
    quint64 m_dispatches = 0;
    Verdict m_verdict = Verdict::pending;
    std::optional<qint64> m_lastVoicedMs;
    std::optional<qint64> m_lastSilentMs;
};
