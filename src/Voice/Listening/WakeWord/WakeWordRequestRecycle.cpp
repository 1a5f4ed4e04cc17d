/*
 * Decides when the live recognition request is replaced, from two triggers: the listener falling
 * silent and a timer that re-arms itself. Both read the current times and loop through `m_peers`
 * when they fire, so a swap made by one delays the other. Each trigger carries the setup it was
 * installed for and swaps nothing once that setup is no longer live. Installing or scheduling
 * again replaces the earlier trigger of the same kind.
 */
#include "Voice/Listening/WakeWord/WakeWordRequestRecycle.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace
{
constexpr qint64 kSilenceRecycleAfterPartialMs = 1'500;
constexpr qint64 kSilenceRecycleAfterSwapMs = 30'000;
constexpr qint64 kDurationCapMs = 30'000;
// Serves both as the pause the cap waits for after a partial result and as the delay before it
// looks again.
constexpr qint64 kRecentSpeechGuardMs = 1'500;

// A request gains something from a swap only when it heard anything since it was made: one that
// heard nothing is as fresh as its replacement, whose models would only be loaded again.
bool heardSinceSwap(const QDateTime &lastPartialAt, const QDateTime &lastHotSwapAt)
{
    // Without an earlier swap any partial counts. One stamped at the very moment of the swap does
    // not.
    return lastPartialAt.isValid() && (!lastHotSwapAt.isValid() || lastPartialAt > lastHotSwapAt);
}
}

// The listener and clock are held by reference. The clock must outlive this object, whose
// destructor still cancels a timer on it.
WakeWordRequestRecycle::WakeWordRequestRecycle(Peers peers, AmbientListenerService &listener, Clock &clock)
    : m_peers(std::move(peers))
    , m_listener(listener)
    , m_clock(clock)
{
}

WakeWordRequestRecycle::~WakeWordRequestRecycle()
{
    cancelDurationCap();
}

void WakeWordRequestRecycle::disconnectSilenceBoundary()
{
    disconnect(m_silenceSubscription);
}

void WakeWordRequestRecycle::cancelDurationCap()
{
    if (m_durationCapTask)
        m_clock.cancel(*m_durationCapTask);
    m_durationCapTask.reset();
}

void WakeWordRequestRecycle::installSilenceBoundary(const QString &setupID)
{
    // Without this, the handler of the previous setup would stay connected and each change would
    // be noted twice.
    disconnect(m_silenceSubscription);
    m_silenceSubscription = connect(
        &m_listener, &AmbientListenerService::activity, this,
        [this, setupID](AmbientListenerService::Activity activity) { handleSilenceBoundary(setupID, activity); });
}

void WakeWordRequestRecycle::handleSilenceBoundary(const QString &setupID, AmbientListenerService::Activity activity)
{
    const bool silent = activity == AmbientListenerService::Activity::silent;
    // Reported before the checks below, so the peer hears of changes that lead to no swap as well.
    m_peers.noteBoundary(silent);
    // The loop check also guards the dereference further down. Bluetooth input rules out this
    // trigger only; the duration cap does not ask about it.
    if (!silent || !m_peers.isLive(setupID) || !m_peers.loopID() || m_peers.inputIsBluetooth())
        return;
    const QDateTime now = m_clock.now();
    const QDateTime lastPartialAt = m_peers.lastPartialAt();
    const QDateTime lastHotSwapAt = m_peers.lastHotSwapAt();
    if (!heardSinceSwap(lastPartialAt, lastHotSwapAt))
        return;
    const qint64 sincePartial = lastPartialAt.msecsTo(now);
    // A request never swapped counts as old enough whatever its age.
    const qint64 sinceSwap = lastHotSwapAt.isValid() ? lastHotSwapAt.msecsTo(now) : std::numeric_limits<qint64>::max();
    // Both must hold: a partial 2 s ago and a swap 40 s ago recycle, while a swap 20 s ago leaves
    // the request in place.
    if (sincePartial < kSilenceRecycleAfterPartialMs || sinceSwap < kSilenceRecycleAfterSwapMs)
        return;
    // Copied before the swap, because the success event reports it beside the loop that is current
    // afterwards.
    const QString previousLoop = *m_peers.loopID();
    if (const auto error = m_peers.hotSwap(previousLoop)) {
        m_peers.log(u"wake_word_detector_silence_boundary_recycle_failed"_s,
                    u"Silence-boundary recycle failed: "_s + error->description(), EventKind::perfStep, {});
        return;
    }
    m_peers.log(u"wake_word_detector_silence_boundary_recycle"_s,
                u"Wake-word recognition request recycled on silence boundary"_s, EventKind::perfStep,
                {{u"setup_id"_s, setupID},
                 {u"loop_id"_s, m_peers.loopID().value_or(QString())},
                 {u"prev_loop_id"_s, previousLoop},
                 {u"ms_since_last_partial"_s, sincePartial}});
}

void WakeWordRequestRecycle::scheduleDurationCap(const QString &setupID)
{
    cancelDurationCap();
    m_durationCapTask = m_clock.schedule(kDurationCapMs, this, [this, setupID] { runDurationCap(setupID); });
}

void WakeWordRequestRecycle::runDurationCap(const QString &setupID)
{
    // This timer has fired, so its identifier is dropped before anything can try to cancel it.
    m_durationCapTask.reset();
    const QDateTime now = m_clock.now();
    if (m_peers.isLive(setupID)) {
        const QDateTime lastPartialAt = m_peers.lastPartialAt();
        const QDateTime lastHotSwapAt = m_peers.lastHotSwapAt();
        // Speech in progress holds the recycle off until it pauses.
        if (lastPartialAt.isValid() && lastPartialAt.msecsTo(now) < kRecentSpeechGuardMs) {
            // A partial 1 s ago leads to another look in 1.5 s, not in a full cap. Returning here
            // skips the re-arm at the end, which would cancel this short timer.
            m_durationCapTask = m_clock.schedule(kRecentSpeechGuardMs, this,
                                                 [this, setupID] { runDurationCap(setupID); });
            return;
        }
        // Guards a request the silence trigger replaced lately: if that was 12 s ago, nothing is
        // swapped and the next look comes a full cap later.
        const bool oldEnough = !lastHotSwapAt.isValid() || lastHotSwapAt.msecsTo(now) >= kDurationCapMs;
        const std::optional<QString> loopID = m_peers.loopID();
        if (loopID && oldEnough && heardSinceSwap(lastPartialAt, lastHotSwapAt)) {
            const QString previousLoop = *loopID;
            if (const auto error = m_peers.hotSwap(previousLoop))
                m_peers.log(u"wake_word_detector_sf_duration_cap_recycle_failed"_s,
                            u"SF duration-cap recycle failed: "_s + error->description(), EventKind::error,
                            {{u"setup_id"_s, setupID}, {u"loop_id"_s, previousLoop}});
            else
                m_peers.log(u"wake_word_detector_sf_duration_cap_recycle"_s,
                            u"SF recognition request recycled on duration cap (symmetric with AI bound)"_s,
                            EventKind::perfStep, {{u"setup_id"_s, setupID}, {u"prev_loop_id"_s, previousLoop}});
        }
    }
    // Reached after a swap, a failed swap and no swap alike, and also when the setup is not live:
    // the timer keeps running until `cancelDurationCap` is called.
    scheduleDurationCap(setupID);
}
