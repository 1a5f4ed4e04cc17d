// Whether the wake-word recognisers still hear a room that speaks: a repeating check of their
// progress and of the text feed against the ambient stream, which re-arms a stalled detector
// within a budget per window and, once that is spent, holds the runtime as needing an explicit
// repair. Owns the progress baselines, the last voiced and silent moments and the re-arm budget.
#pragma once

#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Voice/Listening/WakeWord/WakeWordProducerProgress.h"

#include <QDateTime>
#include <QObject>
#include <QVariantMap>

#include <functional>
#include <optional>

class AmbientListenerService;
class SettingsStore;
class SystemAudioOutputMonitorService;
class WakeWordDetectorService;

class WakeWordRecognizerLivenessWatchdog final : public QObject
{
public:
    enum class RecoverySource { voicedAudioResultsFlat, ambientAdvancingTextFeedFlat, speechAppendFailureStreak };

    struct Peers {
        WakeWordDetectorService &detector;
        AmbientListenerService &ambient;
        SystemAudioOutputMonitorService &outputMonitor;
        // Engaged and not paused for a dictation: only then is there a runtime to supervise.
        std::function<bool()> isSupervising;
        std::function<bool()> recoveryIsOwned;
        // Whether a listening runtime is expected to own its text feed now: signed in, permitted,
        // on a route that allows wake, with a ready text lane and ambient audio expected and working.
        std::function<bool()> ownershipExpected;
        // Stops the detector after a stall and brings it back for the route; `reason` names the
        // stall for the reconcile.
        std::function<void(const QString &reason, const QDateTime &now)> rearm;
        // One lifecycle event, with the coordinator's snapshot.
        std::function<void(const QString &step, const QString &message, EventKind kind, const QVariantMap &extra)> log;
    };

    static constexpr qint64 intervalMs = 5000;
    static constexpr double rearmGraceSeconds = 8.0;
    static constexpr double settleSeconds = 1.5;
    static constexpr double maximumRegularGapSeconds = 12.5;
    static constexpr double flatFeedTimeoutSeconds = 12.0;
    static constexpr int minimumFlatSamples = 3;
    static constexpr quint64 slotStarvationStreak = 120;
    static constexpr int rearmBudget = 3;
    static constexpr double recoveryWindowSeconds = 180.0;

    WakeWordRecognizerLivenessWatchdog(Peers peers, SettingsStore &settings, Clock &clock);
    ~WakeWordRecognizerLivenessWatchdog() override;

    // (Re)starts the checks from fresh baselines and clears an exhausted recovery.
    void start();
    void stop();
    // The ambient listener came back: the recognisers' progress is measured from now.
    void rebaselineAfterAmbientRecovery(const QDateTime &now);
    void noteActivity(bool voiced, const QDateTime &now);
    // Whether the recovery was exhausted; clears it with its budget, as an explicit repair does.
    bool takeExhaustedRecovery();

    [[nodiscard]] bool recoveryExhausted() const { return m_recoveryExhausted; }
    [[nodiscard]] const WakeWordProducerProgressTracker &progressTracker() const { return m_progressTracker; }
    // The stall timeout setting, clamped; read at every use.
    [[nodiscard]] double stallTimeoutSeconds() const;
    [[nodiscard]] static QString reasonCode(RecoverySource source);

private:
    void check();
    void resetBaselines(const QDateTime &now);
    void rebaselineTextFeedProgress(const QDateTime &now);
    bool recoverFromStall(double stalledFor, RecoverySource source);
    void markRecoveryExhausted(double stalledFor, RecoverySource source);
    [[nodiscard]] bool voicedRecently(const QDateTime &now) const;
    [[nodiscard]] bool rearmBudgetAvailable(const QDateTime &now) const;
    void log(const QString &step, const QString &message, EventKind kind, const QVariantMap &extra = {});

    Peers m_peers;
    SettingsStore &m_settings;
    Clock &m_clock;
    std::optional<Clock::TimerId> m_timer;
    std::optional<QDateTime> m_lastVoicedAt;
    std::optional<QDateTime> m_lastSilentAt;
    bool m_recoveryExhausted = false;
    qint64 m_lastProgressCount = 0;
    std::optional<QDateTime> m_lastProgressAt;
    std::optional<QDateTime> m_rearmedAt;
    WakeWordProducerProgressTracker m_progressTracker;
    int m_stallRecoveryCount = 0;
    std::optional<QDateTime> m_stallRecoveryWindowStartedAt;
};
