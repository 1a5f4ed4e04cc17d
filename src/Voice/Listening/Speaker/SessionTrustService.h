// How much evidence the current listening session holds that the owner is the one speaking:
// accepted utterances warm it up and eight strong ones make it trusted, security rejections
// make it suspicious, neutral ones wear it down, and a different microphone or fifteen idle
// minutes expire it. A trusted session lets always-on dictation skip the speech probe of a
// strongly matching utterance and start transcription before the owner gate finishes.
// GUI thread only; nothing is stored across runs.
#pragma once

#include "Core/Setting.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <optional>

class SettingsStore;

namespace SessionTrustSettings
{
// Each reads as on while absent.
inline constexpr Setting<bool> enabled{"nolvar.sessionTrust.enabled", true};
inline constexpr Setting<bool> earlyWhisper{"nolvar.sessionTrust.earlyWhisper", true};
inline constexpr Setting<bool> skipLocalSpeechProbe{"nolvar.sessionTrust.skipAppleProbe", true};
}

class SessionTrustService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString state READ stateName NOTIFY changed)
    Q_PROPERTY(double trustScore READ trustScore NOTIFY changed)
    Q_PROPERTY(int successStreak READ successStreak NOTIFY changed)
    Q_PROPERTY(int strongSuccessStreak READ strongSuccessStreak NOTIFY changed)
    Q_PROPERTY(int failureStreak READ failureStreak NOTIFY changed)

public:
    enum class State { cold, warming, trusted, suspicious, expired };
    enum class RejectReason {
        tooShort,
        notEnrolled,
        speakerMismatch,
        systemReplay,
        synthesizedSpeech,
        singing,
        noLocalSpeech,
        whisperEmpty,
        hallucination,
        transcribeFailed,
        cancelled,
        reset,
    };

    struct Snapshot {
        State state = State::cold;
        double trustScore = 0;
        int successStreak = 0;
        int strongSuccessStreak = 0;
        int failureStreak = 0;
        QString currentMicUID;
        std::optional<QDateTime> trustedSince;
        std::optional<QDateTime> lastAcceptedAt;
        std::optional<QDateTime> lastRejectedAt;
        std::optional<RejectReason> lastRejectReason;
        QString reason;
    };

    // An utterance the owner gate let through, with what it measured.
    struct AcceptedUtterance {
        double score = 0;
        // The threshold the score passed.
        double threshold = 0;
        double durationSeconds = 0;
        QString micUID;
        // Let through under a grace allowance rather than on its score.
        bool usedGrace = false;
        bool systemReplayDetected = false;
        // Mean synthesized-speech and singing confidences of the sound classifier.
        float synthMean = 0;
        float singingMean = 0;
        double hnrDb = 0;
    };

    // What the owner gate knows when it asks whether the speech probe may be skipped.
    struct ProbeSkipQuestion {
        double score = 0;
        double threshold = 0;
        double durationSeconds = 0;
        bool usedGrace = false;
        bool systemReplayDetected = false;
        float synthMean = 0;
        float singingMean = 0;
        float speechMean = 0;
    };

    static constexpr int strongUtterancesToTrust = 8;
    static constexpr int strongUtterancesToRecover = 3;
    static constexpr qint64 idleExpiryMs = 900000;

    explicit SessionTrustService(const SettingsStore &settings, QObject *parent = nullptr);

    Snapshot recordAcceptedUtterance(const AcceptedUtterance &utterance, const QDateTime &now);
    Snapshot recordRejected(RejectReason reason, std::optional<double> score, std::optional<QString> micUID,
                            const QDateTime &now);
    // Back to a cold session; the microphone stays known. Works while the service is off too.
    void reset(const QString &reason);
    // The state now; an idle session may expire on being asked.
    Snapshot snapshot(const QDateTime &now);
    [[nodiscard]] bool shouldPrestartWhisper(bool secondaryAvailable, bool bypassSpeakerGate, const QDateTime &now);
    [[nodiscard]] bool shouldSkipLocalSpeechProbe(const ProbeSkipQuestion &question, const QDateTime &now);

    [[nodiscard]] State state() const { return m_state.state; }
    [[nodiscard]] QString stateName() const { return rawValue(m_state.state); }
    [[nodiscard]] double trustScore() const { return m_state.trustScore; }
    [[nodiscard]] int successStreak() const { return m_state.successStreak; }
    [[nodiscard]] int strongSuccessStreak() const { return m_state.strongSuccessStreak; }
    [[nodiscard]] int failureStreak() const { return m_state.failureStreak; }

    // "cold", "warming", "trusted", "suspicious", "expired".
    [[nodiscard]] static QString rawValue(State state);
    // The case name ("speakerMismatch").
    [[nodiscard]] static QString rawValue(RejectReason reason);

    // The bar an accepted score must reach to count as strong.
    [[nodiscard]] static double strongScoreBar(double threshold);

Q_SIGNALS:
    // One of the published values changed.
    void changed();

private:
    [[nodiscard]] bool isEnabled() const;
    void expireIfNeeded(const QDateTime &now, const std::optional<QString> &observedMicUID);
    // Zero score and streaks and leave trust; `state` and `reason` as given.
    void dropEvidence(State state, const QString &reason);
    void resetQuietly(const QString &reason);
    // Emits changed() when a published value differs from `before`.
    void publishFrom(const Snapshot &before);

    const SettingsStore &m_settings;
    Snapshot m_state;
};
