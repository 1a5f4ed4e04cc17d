// Turning the ambient microphone's voiced stretches into utterance files: the engagement gate,
// the capture with pre-roll, its end, the length checks, the hand-over to processing and what
// follows when a processing ends.
#include "Voice/Roads/Continuous/LiveContinuousDictationCoordinator.h"

#include "Core/EventLog.h"
#include "Voice/Shared/AmbientMicLeaseController.h"
#include "Voice/Roads/Continuous/ContinuousLogging.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace
{
QString flag(bool value)
{
    return value ? u"true"_s : u"false"_s;
}
}

// Voiced opens a capture and silent closes it. A further voiced event during a capture passes the
// gate and is counted, but beginCapture then returns at once.
void LiveContinuousDictationCoordinator::handleActivity(AmbientListenerService::Activity activity)
{
    const bool voiced = activity == AmbientListenerService::Activity::voiced;
    const bool engaged = m_engagement.isEngaged();
    const bool paused = m_engagement.isPausedForOtherFlow();
    const bool pendingDisable = m_engagement.pendingDisableOnCaptureEnd();
    if (voiced) {
        // Mirrors the gate below, so that the log line names its outcome. It is also true for a
        // voiced event during a running capture, even while a disable waits.
        const bool willStart = engaged && !paused && (!pendingDisable || m_capturing);
        const QString host = liveFrontmost();
        const QString mode = rawValue(modeOf(host));
        m_log.log(
            EventKind::gateDrop,
            u"always_on voiced gate: %1 · engaged=%2 pausedOtherFlow=%3 pendingDisable=%4 capturing=%5 mode=%6"_s.arg(
                willStart ? u"START"_s : u"BLOCKED"_s, flag(engaged), flag(paused), flag(pendingDisable),
                flag(m_capturing), mode),
            host,
            {{u"step"_s, u"always_on_voiced_gate"_s},
             {u"will_start"_s, willStart},
             {u"is_engaged"_s, engaged},
             {u"paused_other_flow"_s, paused},
             {u"pending_disable_on_capture_end"_s, pendingDisable},
             {u"is_capturing"_s, m_capturing},
             {u"effective_mode"_s, mode}});
    }
    // While a disable waits, the capture in progress may still close, but no new one opens.
    if (!engaged || paused || (pendingDisable && !m_capturing))
        return;
    qCInfo(lcContinuousCapture).nospace()
        << "[NolvarCapture] activity=" << (voiced ? "voiced" : "silent") << " engaged=" << int(engaged)
        << " paused=" << int(paused) << " capturing=" << int(m_capturing);
    if (!voiced) {
        const std::optional<QDateTime> &startedAt = m_capture.startedAt();
        // Milliseconds to seconds, so 2500 ms gives 2.5; 0 when no capture has a start time.
        const double elapsed = startedAt ? double(startedAt->msecsTo(m_clock.now())) / 1000.0 : 0.0;
        m_log.log(EventKind::perfStep, u"Phase D: continuous capture finish triggered by ambient .silent"_s, {},
                  {{u"step"_s, u"phase_d_unified_close"_s},
                   {u"mode"_s, u"always_on"_s},
                   {u"elapsed_since_session_start_sec"_s, elapsed}});
        finishCapture();
        return;
    }
    m_status.count(&ContinuousDictationCounters::voicedEvents);
    m_sides.lazyStartSecondary();
    beginCapture();
}

void LiveContinuousDictationCoordinator::beginCapture()
{
    if (m_capturing)
        return;
    setCapturing(true);
    m_status.count(&ContinuousDictationCounters::captureStarts);
    // No flush runs down while someone speaks. It comes back when processing ends, or through
    // captureDropped if this capture is refused or thrown away.
    m_queue.cancelFlush();
    if (const std::optional<QString> refusal = m_capture.begin()) {
        // Must be false again before captureDropped, because both the rescheduling and the
        // deferred disable return early while capturing.
        setCapturing(false);
        setLastDropReason(u"ambient.beginUtteranceCapture failed: "_s + *refusal);
        captureDropped(m_status.lastDropReason());
    }
}

// A capture dropped before processing never reaches processingEnded, so the two follow-ups are
// done here: queued words get their flush back, and a waiting disable may complete.
void LiveContinuousDictationCoordinator::captureDropped(const QString &reason)
{
    rescheduleFlushAfterDroppedUtterance(m_capture.host(), reason);
    m_engagement.completeDeferredDisableIfIdle(reason, false);
}

void LiveContinuousDictationCoordinator::finishCapture()
{
    if (!m_capturing)
        return;
    // Cleared first, so that the drop paths below are not turned away as still capturing and a
    // second silent event returns at the top.
    setCapturing(false);
    m_status.count(&ContinuousDictationCounters::captureFinishes);
    AlwaysOnUtteranceCapture::Ended ended = m_capture.end();
    if (!ended.path) {
        setLastDropReason(u"no in-flight utterance file at finishCapture"_s);
        // Without a path there is no primary file to wait for, but the secondary stream may have
        // written one, and it is still deleted once closed.
        [[maybe_unused]] QCoro::Task<> deleting = KeptUtteranceRunner::deleteWhenClosed(
            std::nullopt, QString(), std::move(ended.secondaryFinalize), ended.secondaryPath);
        captureDropped(m_status.lastDropReason());
        return;
    }
    const QString &host = m_capture.host();
    // The lease was kept so that this utterance could finish. It is released before the length
    // checks, so a dropped capture gives it up too. The secondary finalize is exchanged for one
    // that stops the secondary stream after its file is written.
    if (m_engagement.pendingDisableOnCaptureEnd()) {
        m_peers.leases.release(AmbientLease::backgroundAlwaysOn,
                               u"deferred disable capture ended; stopping ambient before flush"_s, host);
        ended.secondaryFinalize = m_engagement.stopSecondaryAfterDeferredCapture(std::move(ended.secondaryFinalize),
                                                                                 u"deferred disable capture ended"_s);
    }
    m_capture.logEnded(ended);

    const double duration = ended.durationSeconds;
    // Both limits are themselves accepted: a capture of exactly shortestKeptSeconds or
    // longestKeptSeconds goes on to processing.
    const bool tooShort = duration < shortestKeptSeconds;
    const bool tooLong = duration > longestKeptSeconds;
    if (tooShort || tooLong) {
        m_status.count(&ContinuousDictationCounters::droppedTooShort);
        if (tooShort) {
            const QString seconds = QString::number(duration, 'f', 2);
            setLastDropReason(u"too short (%1s)"_s.arg(seconds));
            m_log.log(EventKind::gateDrop, u"Dropped: too short (%1s)"_s.arg(seconds), host,
                      {{u"audio_seconds"_s, duration}});
        } else {
            const QString seconds = QString::number(duration, 'f', 1);
            setLastDropReason(u"too long (%1s · VAD missed silence?)"_s.arg(seconds));
            m_log.log(EventKind::gateDrop, u"Dropped: too long (%1s — VAD likely missed silence)"_s.arg(seconds), host,
                      {{u"audio_seconds"_s, duration}});
        }
        // The files are still open at this point, so deletion takes over both finalizes and waits
        // for them; nothing here waits for the deletion.
        [[maybe_unused]] QCoro::Task<> deleting = KeptUtteranceRunner::deleteWhenClosed(
            std::move(ended.primaryFinalize), *ended.path, std::move(ended.secondaryFinalize), ended.secondaryPath);
        captureDropped(m_status.lastDropReason());
        return;
    }

    // Tracked before the runner starts, so that a focus change during processing finds the capture
    // under its host and can mark it, and so that processingEnded has something to untrack.
    m_ledger.trackProcessing(m_capture.id(), host);
    KeptUtterance utterance = m_capture.keep(ended);
    m_runner.start(std::move(utterance), std::move(ended.primaryFinalize), std::move(ended.secondaryFinalize));
}

void LiveContinuousDictationCoordinator::processingEnded(const TaskRef &ticket, const KeptUtterance &utterance,
                                                         std::optional<PendingUtterance> queued)
{
    // A result that arrives after its ticket was cancelled is dropped like an empty one.
    const bool kept = queued && !ticket->isCancelled();
    if (kept) {
        queued->captureID = utterance.captureID;
        queued->host = utterance.host;
        queued->window = utterance.window;
        // Read now and not when the capture began, because the mark may have been set or lifted
        // while processing ran.
        queued->forceClipboardDelivery = m_ledger.isClipboardOnly(utterance.captureID);
        m_queue.enqueue(std::move(*queued));
    }
    // The utterance is enqueued before its number leaves the ledger, so prune finds the number in
    // one place or the other. The ticket is released before the follow-ups below, because both
    // hold back for live tickets.
    untrackActiveCapture(utterance.captureID, utterance.host);
    m_tickets.release(ticket);
    if (kept)
        m_queue.scheduleFlush(m_capture.host());
    else
        rescheduleFlushAfterDroppedUtterance(utterance.host,
                                             m_status.lastDropReason().isEmpty() ? u"utterance exited before enqueue"_s
                                                                                 : m_status.lastDropReason());
    // After a drop with nothing queued, this can carry out a waiting disable; words still in the
    // queue hold it back.
    m_engagement.completeDeferredDisableIfIdle(m_status.lastDropReason(), false);
}

// Brings back a flush that beginCapture called off. For example, A is queued, new speech B cancels
// A's flush, and B turns out too short: with no other ticket alive, A would otherwise stay in the
// queue until the next utterance.
void LiveContinuousDictationCoordinator::rescheduleFlushAfterDroppedUtterance(const QString &host,
                                                                              const QString &reason)
{
    // Whatever is still under way brings its own flush; only a drop that leaves the queue alone
    // must bring one back.
    if (!m_engagement.isEngaged() || m_capturing || m_queue.isEmpty() || m_queue.isFlushScheduled()
        || m_tickets.liveCount() != 0)
        return;
    m_log.log(EventKind::stitch, u"flush.rescheduled after dropped utterance"_s, host,
              {{u"queue_count"_s, int(m_queue.utterances().size())}, {u"reason"_s, reason}});
    m_queue.scheduleFlush(m_capture.host());
}

void LiveContinuousDictationCoordinator::forceSendCachedUtterance(const QUrl &audioURL, const QString &host)
{
    // A value means the resend failed; it is kept as the last drop reason.
    if (const std::optional<QString> failure = m_runner.resend(audioURL, host))
        setLastDropReason(*failure);
}
