// Recovering a detector whose warm-up got no ambient audio: rebuilds the ambient route and retries
// the detector a bounded number of times per window, trips a breaker after too many rebuilds in one
// incident, and defers to the ambient listener's own recovery while it is down. Owns the rebuild
// counts, the deferral and whether the recovery (or a revival after ambient recovery) is pending.
#pragma once

#include "Core/Clock.h"
#include "Core/EventLog.h"

#include <QDateTime>
#include <QObject>
#include <QVariantMap>

#include <functional>
#include <optional>

class AmbientListenerService;
class AmbientMicLeaseController;
class ManagedService;
class WakeWordDetectorService;

class WakeWordNoAudioRecovery final : public QObject
{
public:
    struct Peers {
        WakeWordDetectorService &detector;
        AmbientListenerService &ambient;
        ManagedService &ambientHealth;
        AmbientMicLeaseController &leases;
        // Engaged and not paused for a dictation: only then is a detector recovered.
        std::function<bool()> isSupervising;
        // Moves at every enable and disable: a retry or deferral of an older engagement does nothing.
        std::function<quint64()> lifecycleGeneration;
        // Brings the detector back for the current route; `reason` names the retry.
        std::function<void(const QString &reason)> retry;
        // One lifecycle event, with the coordinator's snapshot.
        std::function<void(const QString &step, const QString &message, EventKind kind, const QVariantMap &extra)> log;
    };

    static constexpr double recoveryWindowSeconds = 180.0;
    static constexpr int rebuildsPerWindow = 2;
    static constexpr int breakerRebuilds = 5;
    static constexpr double incidentResetSeconds = 300.0;
    static constexpr qint64 retryDelayMs = 1500;

    WakeWordNoAudioRecovery(Peers peers, Clock &clock);
    ~WakeWordNoAudioRecovery() override;

    // Whether `detail`, a detector error, says its warm-up got no audio.
    [[nodiscard]] bool isNoAudioError(const QString &detail) const { return detail.contains(m_noAudioError); }
    // Recovers from the detector error `message`; false when it is not the no-audio error or nothing
    // is supervised.
    bool recover(const QString &message);
    // The ambient listener listens again: true when a revival was waiting for it, which has now
    // ended the recovery and wants the detector brought back.
    bool takeRevivalAfterAmbientRecovery();
    // Forgets the counts and any recovery in flight, as an enable or disable does.
    void reset();
    // The recovery and any waiting revival are no longer this one's to finish; the deferral runs on.
    void dropOwnership();
    void cancelDeferral();

    [[nodiscard]] bool inFlight() const { return m_inFlight; }
    [[nodiscard]] bool revivalPending() const { return m_revivalPending; }

private:
    void deferUntil(const QDateTime &endsAt);
    void endDeferral(quint64 generation);
    void log(const QString &step, const QString &message, EventKind kind, const QVariantMap &extra = {});

    Peers m_peers;
    Clock &m_clock;
    const QString m_noAudioError;
    std::optional<QDateTime> m_windowStartedAt;
    int m_recoveryCount = 0;
    int m_consecutiveRecoveries = 0;
    std::optional<QDateTime> m_lastErrorAt;
    std::optional<Clock::TimerId> m_deferralEnd;
    bool m_revivalPending = false;
    bool m_inFlight = false;
};
