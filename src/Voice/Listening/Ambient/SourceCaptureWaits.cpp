// A headset that just switched to its two-way profile often has no usable microphone format for a
// while, and a built-in start may fail while the sound server settles: the waits run on the clock
// and give way once the listener's context moved on.
#include "Voice/Listening/Ambient/SourceCaptureWaits.h"

#include "Voice/Input/Devices/AudioDeviceQueries.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Listening/Ambient/HeadsetProfiles.h"
#include "Voice/Listening/Ambient/MicRecoveryLadder.h"

using namespace Qt::StringLiterals;

// Runs two cancellable coroutines and two timers that decide when the source capture may start or
// move. Both format waits poll the same headset check and share the single m_task slot, so a wait
// may touch that slot only while its own token is still in it. Work that resumes later compares
// the session number taken at the beginning with the current one and gives way if they differ. A
// start that runs out of time suppresses the source before it calls startListener, while a move
// that runs out of time goes through the recovery ladder to the built-in microphone.
SourceCaptureWaits::SourceCaptureWaits(Peers peers, QObject *context)
    : m_peers(std::move(peers))
    , m_context(context)
{
}

void SourceCaptureWaits::deferStart(qint64 remainingMs)
{
    // One deferral is pending at a time: a later call replaces the earlier one and its remaining
    // time.
    cancelTimer(m_connectQuarantineStartTimer);
    m_connectQuarantineStartTimer = m_peers.clock.schedule(remainingMs, m_context, [this] {
        // The id is dropped first because the timer has fired, so a cancelPending reached through
        // startListener finds nothing to cancel here.
        m_connectQuarantineStartTimer.reset();
        if (!m_peers.isListening())
            m_peers.startListener();
    });
}

void SourceCaptureWaits::retryBuiltInStart(const QString &reason)
{
    cancelTimer(m_builtInStartRetryTimer);
    // The count is raised before the test, so failures 1 to 10 each schedule a retry and the 11th
    // gives up, after ten delays of 600 ms, or 6 s of waiting in all.
    const int attempt = ++m_builtInStartRetryCount;
    const quint64 session = m_peers.session();
    if (attempt > builtInStartRetries) {
        // The count goes back to zero so that a later series of failures gets its full ten tries
        // again.
        m_builtInStartRetryCount = 0;
        // The source is barred before the listener starts; in the other order the listener could
        // choose this same source again.
        m_peers.suppress();
        m_peers.log(EventKind::gateDrop, u"ambient_builtin_mic_start_retry_exhausted"_s,
                    u"Built-in mic start retries exhausted — falling back to normal capture"_s,
                    {{u"reason"_s, reason}, {u"attempts"_s, builtInStartRetries}});
        m_peers.startListener();
        return;
    }
    m_peers.log(EventKind::gateDrop, u"ambient_builtin_mic_start_retry"_s,
                u"Built-in mic start failed — retrying (%1/%2)"_s.arg(attempt).arg(builtInStartRetries),
                {{u"reason"_s, reason}, {u"attempt"_s, attempt}});
    // The session is captured by value, so the callback compares the one that failed with the one
    // current 600 ms later.
    m_builtInStartRetryTimer = m_peers.clock.schedule(builtInStartRetryDelayMs, m_context, [this, session] {
        m_builtInStartRetryTimer.reset();
        // All three must hold: same session, nobody listening yet, audio still wanted. Otherwise
        // the series is over and the next failure counts as attempt 1.
        if (session == m_peers.session() && !m_peers.isListening() && m_peers.wantsAudio())
            m_peers.start();
        else
            m_builtInStartRetryCount = 0;
    });
}

void SourceCaptureWaits::startSucceeded()
{
    // A success ends the series: a retry still pending would start the capture a second time.
    cancelTimer(m_builtInStartRetryTimer);
    m_builtInStartRetryCount = 0;
}

void SourceCaptureWaits::cancelPending()
{
    cancelTimer(m_connectQuarantineStartTimer);
    cancelTimer(m_builtInStartRetryTimer);
    m_builtInStartRetryCount = 0;
    CancellableWork::cancelTask(m_task);
}

void SourceCaptureWaits::formatBeforeStart(const QString &reason)
{
    TaskToken token = CancellableWork::renewTask(m_task);
    // The flag must be set before the coroutine is called. A QCoro task runs at once up to its
    // first suspension, and its first check treats a cleared flag as a reason to abort.
    m_awaitingLease = true;
    runBeforeStart(token, reason, m_peers.session(), m_peers.clock.now());
}

// The token, reason and times are taken by value because the coroutine outlives its caller;
// references would dangle after the first suspension. One beganAt feeds both the deadline and the
// logged elapsed time.
QCoro::Task<> SourceCaptureWaits::runBeforeStart(TaskToken token, QString reason, quint64 session, QDateTime beganAt)
{
    // This local guard is what may be read after each suspension: when the context is gone,
    // m_peers and m_task may be gone with it.
    QPointer<QObject> self(m_context);
    Clock &clock = m_peers.clock;
    const QDateTime deadline = beganAt.addMSecs(waitMs);
    // Four things end the wait: its token was set, the listener already listens, the session
    // changed, or stopAwaitingLease cleared the flag.
    const auto contextGone = [&] {
        return *token || m_peers.isListening() || m_peers.session() != session || !m_awaitingLease;
    };
    // A newer wait owns the slot and the flag once this one was replaced.
    const auto endWait = [&] {
        if (m_task != token)
            return;
        m_task.reset();
        m_awaitingLease = false;
    };
    const auto elapsed = [&] { return beganAt.msecsTo(clock.now()); };
    // With a 20 s deadline and 500 ms between polls there are at most about 40 checks, fewer when
    // the format query itself takes time.
    while (!*token && clock.now() < deadline) {
        if (contextGone()) {
            endWait();
            m_peers.log(
                EventKind::gateDrop, u"ambient_hal_hfp_wait_aborted"_s,
                u"HAL capture: HFP wait aborted — ambient context no longer relevant"_s,
                {{u"reason"_s, reason}, {u"elapsed_ms"_s, elapsed()}, {u"is_listening"_s, m_peers.isListening()}});
            co_return;
        }
        // While no audio is wanted the loop keeps sleeping without asking the headset, and the
        // deadline keeps running.
        if (m_peers.wantsAudio()) {
            if (const auto device = m_peers.resolvedDevice()) {
                const bool ready = co_await m_peers.headsets.inputFormatReady(*device);
                if (!self)
                    co_return;
                // The query may have taken a while, so the context is judged again before its
                // answer is used.
                if (contextGone()) {
                    endWait();
                    co_return;
                }
                if (ready) {
                    // The slot and the flag are released before start(), so code reached from
                    // there sees no wait in progress.
                    endWait();
                    m_peers.start();
                    co_return;
                }
            }
        }
        co_await sleepFor(clock, pollMs, self);
        if (!self)
            co_return;
    }
    // The loop also ends when the token is set, so this check keeps a cancelled wait from being
    // handled as a timeout.
    if (contextGone()) {
        endWait();
        co_return;
    }
    endWait();
    // Nobody wants audio at the deadline, so the source is not suppressed and the listener is not
    // started.
    if (!m_peers.wantsAudio()) {
        m_peers.log(EventKind::gateDrop, u"ambient_hal_hfp_timeout_deferred_no_lease"_s,
                    u"HAL capture: HFP wait timed out while lease paused — deferring to lease reconcile"_s,
                    {{u"reason"_s, reason},
                     {u"took_fallback"_s, false},
                     {u"lease_expects_ambient"_s, false},
                     {u"elapsed_ms"_s, elapsed()}});
        co_return;
    }
    m_peers.suppress();
    m_peers.log(EventKind::gateDrop, u"ambient_hal_start_hfp_timeout"_s,
                u"HAL capture: Bluetooth input format did not become ready — falling back to engine path"_s,
                {{u"reason"_s, reason},
                 {u"took_fallback"_s, true},
                 {u"lease_expects_ambient"_s, true},
                 {u"elapsed_ms"_s, elapsed()}});
    m_peers.startListener();
    const QString outputUID = m_peers.devices.queries().effectiveCurrentOutputUID();
    // Without a known output there is nothing to name for the reclaim, so none is scheduled.
    if (!outputUID.isEmpty())
        m_peers.scheduleReclaim(outputUID);
}

void SourceCaptureWaits::formatBeforeRebind(const QString &reason)
{
    // This takes the same slot as formatBeforeStart but leaves the lease flag alone, since the
    // capture is already running.
    TaskToken token = CancellableWork::renewTask(m_task);
    runBeforeRebind(token, reason, m_peers.session());
}

QCoro::Task<> SourceCaptureWaits::runBeforeRebind(TaskToken token, QString reason, quint64 session)
{
    QPointer<QObject> self(m_context);
    Clock &clock = m_peers.clock;
    const QDateTime deadline = clock.now().addMSecs(waitMs);
    // Here the capture must still be active, the reverse of the start wait, which ends as soon as
    // the listener listens.
    const auto sessionGone = [&] { return !m_peers.isActive() || m_peers.session() != session; };
    while (!*token && clock.now() < deadline) {
        if (sessionGone())
            co_return;
        if (const auto device = m_peers.resolvedDevice()) {
            const bool ready = co_await m_peers.headsets.inputFormatReady(*device);
            // The guard is tested first: sessionGone reads m_peers, which must not be touched once
            // the context is gone.
            if (!self || *token || sessionGone())
                co_return;
            if (ready) {
                // The slot is emptied before the move, so an abandonFormatWait called during
                // rebind has no token to set.
                if (m_task == token)
                    m_task.reset();
                // The move goes to the very device whose format was checked, and a reason such as
                // "route" is passed on as "route_hfp_ready".
                m_peers.rebind(*device, reason + u"_hfp_ready"_s);
                co_return;
            }
        }
        co_await sleepFor(clock, pollMs, self);
        if (!self)
            co_return;
    }
    if (*token || sessionGone())
        co_return;
    if (m_task == token)
        m_task.reset();
    const AudioDeviceQueries &queries = m_peers.devices.queries();
    const auto builtIn = queries.builtInInputDeviceID();
    const auto builtInUID = builtIn ? queries.deviceUID(*builtIn) : std::nullopt;
    // With no built-in microphone, or none with a UID, there is no fallback to switch to and the
    // wait ends without a move.
    if (!builtInUID)
        co_return;
    MicRecoveryLadder &ladder = m_peers.recoveryLadder;
    // The release target is worked out once and given to both the fallback and the reclaim, so the
    // two agree; it may be empty.
    const std::optional<QString> releaseTarget = ladder.fallbackReleaseTargetUID(*builtInUID);
    ladder.activateEmergencyBuiltInFallback(reason + u"_hfp_timeout"_s,
                                            AmbientListenerService::MicRebuildFallbackMode::automaticDeadCarrier,
                                            *builtInUID, releaseTarget);
    m_peers.scheduleReclaim(releaseTarget);
}
