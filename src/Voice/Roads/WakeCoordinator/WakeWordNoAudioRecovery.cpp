/*
 * Handles a detector error that says no ambient audio arrived, by rebuilding the ambient route and
 * retrying the detector after a short delay, or by holding back. recover() chooses: a failed
 * ambient listener, a tripped breaker or a spent window each leave a revival pending, while
 * otherwise a rebuild is counted and scheduled. A pending revival ends through
 * takeRevivalAfterAmbientRecovery(), or, for the breaker and the window, also when the deferral
 * timer runs out. Delayed callbacks compare the lifecycle generation they captured, so they do
 * nothing for an older engagement.
 */
#include "Voice/Roads/WakeCoordinator/WakeWordNoAudioRecovery.h"

#include "Health/ManagedService.h"
#include "Voice/Shared/AmbientListenerService.h"
#include "Voice/Shared/AmbientMicLeaseController.h"
#include "Voice/Listening/WakeWord/WakeWordDetector.h"

using namespace Qt::StringLiterals;

namespace
{
double secondsFrom(const QDateTime &from, const QDateTime &to)
{
    return double(from.msecsTo(to)) / 1000.0;
}
}

WakeWordNoAudioRecovery::WakeWordNoAudioRecovery(Peers peers, Clock &clock)
    : m_peers(std::move(peers))
    , m_clock(clock)
    , m_noAudioError(WakeWordDetector::noAmbientBufferWarmupErrorMessage())
{
}

WakeWordNoAudioRecovery::~WakeWordNoAudioRecovery()
{
    cancelDeferral();
}

// A retry already scheduled is not cancelled here; it is stopped by its generation check, which
// relies on the generation moving with the enable or disable.
void WakeWordNoAudioRecovery::reset()
{
    m_windowStartedAt.reset();
    m_recoveryCount = 0;
    m_consecutiveRecoveries = 0;
    m_lastErrorAt.reset();
    cancelDeferral();
    m_revivalPending = false;
    m_inFlight = false;
}

// The counts and the window stay, so a later error still meets the same limits. A deferral timer
// left running finds no revival pending in endDeferral() and does nothing.
void WakeWordNoAudioRecovery::dropOwnership()
{
    m_inFlight = false;
    m_revivalPending = false;
}

void WakeWordNoAudioRecovery::cancelDeferral()
{
    if (m_deferralEnd) {
        m_clock.cancel(*m_deferralEnd);
        m_deferralEnd.reset();
    }
}

// False also while a plain rebuild is in flight, since that one has its own retry coming. The flag
// is cleared on taking, so one ambient recovery revives the detector once.
bool WakeWordNoAudioRecovery::takeRevivalAfterAmbientRecovery()
{
    if (!m_revivalPending)
        return false;
    m_revivalPending = false;
    log(u"wake_word_detector_revived_after_ambient_recovery"_s,
        u"Ambient recovered — rebuilding wake-word detector after deferred no-buffer recovery"_s, EventKind::wakeWord);
    m_inFlight = false;
    cancelDeferral();
    return true;
}

bool WakeWordNoAudioRecovery::recover(const QString &message)
{
    if (!isNoAudioError(message) || !m_peers.isSupervising())
        return false;
    m_inFlight = true;
    const QDateTime now = m_clock.now();
    // Compared before m_lastErrorAt moves, or the gap would always be zero. Only a gap of more
    // than 300 s between errors clears the count; a rebuild that worked for a shorter time still
    // counts towards the breaker.
    if (m_lastErrorAt && secondsFrom(*m_lastErrorAt, now) > incidentResetSeconds)
        m_consecutiveRecoveries = 0;
    m_lastErrorAt = now;

    if (m_peers.ambientHealth.currentHealth().kind() == ServiceHealth::Kind::Failed) {
        // The ambient listener's own recovery brings it back to listening, and that revives us.
        log(u"wake_word_detector_no_ambient_buffers_ambient_failed"_s,
            u"Wake-word no-buffer recovery deferred — ambient mic is down; reviving when it recovers (no "
            "churn, no disable)"_s,
            EventKind::error, {{u"error"_s, message}});
        // No rebuild is counted and no timer is set: m_inFlight stays true until the ambient
        // listener returns or the ownership is dropped or reset.
        m_revivalPending = true;
        return true;
    }
    // Tested before the window, so the longer pause wins. Six rebuilds pass, because the count
    // must exceed 5: at two per window that takes three windows, and the next error of the same
    // incident trips it.
    if (m_consecutiveRecoveries > breakerRebuilds) {
        log(u"wake_word_detector_no_ambient_buffers_circuit_breaker"_s,
            u"Wake-word no-buffer recovery circuit breaker tripped — %1 consecutive rebuilds without "
            "recovery; pausing rebuilds until ambient recovers"_s.arg(m_consecutiveRecoveries),
            EventKind::error,
            {{u"error"_s, message},
             {u"consecutive_recoveries"_s, m_consecutiveRecoveries},
             {u"incident_reset_sec"_s, incidentResetSeconds}});
        m_revivalPending = true;
        deferUntil(now.addMSecs(qint64(incidentResetSeconds * 1000)));
        return true;
    }
    if (!m_windowStartedAt || secondsFrom(*m_windowStartedAt, now) >= recoveryWindowSeconds) {
        m_windowStartedAt = now;
        m_recoveryCount = 0;
    }
    // With rebuilds at 0 s and 10 s, an error at 20 s finds the count at 2 and waits the remaining
    // 160 s, until the window that began at 0 s ends.
    if (m_recoveryCount >= rebuildsPerWindow) {
        log(u"wake_word_detector_no_ambient_buffers_recovery_exhausted"_s,
            u"Wake-word detector no-buffer recovery window exhausted — pausing rebuilds until ambient "
            "recovers"_s,
            EventKind::error,
            {{u"error"_s, message},
             {u"recovery_count"_s, m_recoveryCount},
             {u"recovery_window_seconds"_s, recoveryWindowSeconds}});
        m_revivalPending = true;
        deferUntil(m_windowStartedAt->addMSecs(qint64(recoveryWindowSeconds * 1000)));
        return true;
    }

    ++m_recoveryCount;
    ++m_consecutiveRecoveries;
    const quint64 generation = m_peers.lifecycleGeneration();
    log(u"wake_word_detector_no_ambient_buffers_recover"_s,
        u"Wake-word detector had no ambient buffers — rebuilding ambient before retry"_s, EventKind::wakeWord,
        {{u"error"_s, message}, {u"recovery_count"_s, m_recoveryCount}, {u"recovery_max"_s, rebuildsPerWindow}});
    m_peers.detector.stop();
    const QString trigger = u"wake-word detector warmup received no ambient buffers"_s;
    m_peers.ambient.requestRouteRefresh(trigger, false);
    m_peers.leases.reconcile(trigger, QString());
    m_clock.schedule(retryDelayMs, this, [this, generation] {
        if (!m_peers.isSupervising() || m_peers.lifecycleGeneration() != generation)
            return;
        // Released before the retry, so the retry does not run into this recovery's own claim on
        // the runtime.
        m_inFlight = false;
        m_peers.retry(u"wake-word detector no-buffer recovery retry"_s);
    });
    return true;
}

// A deferral with a healthy ambient listener waits for no ambient transition: it ends with its
// window, giving the repair back to the heartbeat and the routing.
void WakeWordNoAudioRecovery::deferUntil(const QDateTime &endsAt)
{
    if (m_deferralEnd)
        m_clock.cancel(*m_deferralEnd);
    const quint64 generation = m_peers.lifecycleGeneration();
    // An end that has already passed gives a delay of 0 instead of a negative one.
    const qint64 delayMs = std::max<qint64>(m_clock.now().msecsTo(endsAt), 0);
    m_deferralEnd = m_clock.schedule(delayMs, this, [this, generation] {
        // The timer has fired, so its id is forgotten before anything could try to cancel it.
        m_deferralEnd.reset();
        endDeferral(generation);
    });
}

// Only gives up the claim and does not retry by itself. Without a pending revival the recovery was
// already taken or dropped, and there is nothing to end.
void WakeWordNoAudioRecovery::endDeferral(quint64 generation)
{
    if (generation != m_peers.lifecycleGeneration() || !m_revivalPending)
        return;
    m_revivalPending = false;
    m_inFlight = false;
    log(u"wake_word_detector_no_ambient_buffers_deferral_ended"_s,
        u"Wake-word no-buffer recovery deferral ended with its window — runtime open to repair"_s, EventKind::wakeWord);
}

void WakeWordNoAudioRecovery::log(const QString &step, const QString &message, EventKind kind, const QVariantMap &extra)
{
    m_peers.log(step, message, kind, extra);
}
