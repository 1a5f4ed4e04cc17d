// Leaving always-on: at once, or deferred until the utterance in progress has been handed on, the
// points where a deferred disable completes or is called off, and the secondary stream's stop
// after the last deferred capture.
#include "Voice/Roads/Continuous/ContinuousEngagement.h"

#include "Core/EventLog.h"
#include "Voice/Shared/AmbientMicLeaseController.h"
#include "Voice/Roads/Continuous/AlwaysOnUtteranceCapture.h"
#include "Voice/Roads/Continuous/ClipboardOnlyMarks.h"
#include "Voice/Roads/Continuous/ContinuousSideStreams.h"
#include "Voice/Roads/Continuous/JoinedTextFlush.h"
#include "Voice/Roads/Continuous/PendingUtteranceQueue.h"
#include "Voice/Roads/Continuous/ProcessingTickets.h"
#include "Voice/Listening/Speaker/SessionTrustService.h"

#include "Core/GuardedSleep.h"

using namespace Qt::StringLiterals;

void ContinuousEngagement::releaseAlwaysOnLease(const QString &reason, const QString &host)
{
    m_peers.leases.release(AmbientLease::backgroundAlwaysOn, reason, host);
}

// Leaves always-on at once. The waiting disable and the marks are cleared even when nothing is
// engaged; the rest runs only for a live engagement, so a second call does no harm.
void ContinuousEngagement::disable()
{
    const QString host = liveFrontmost();
    m_pendingDisableOnCaptureEnd = false;
    m_peers.marks.clear();
    if (!m_engaged)
        return;
    // Disconnected first, so that changes caused by the teardown, such as the microphone going
    // idle when the lease is released, do not come back into this object's handlers.
    for (const QMetaObject::Connection &connection : std::as_const(m_subscriptions))
        QObject::disconnect(connection);
    m_subscriptions.clear();
    setWarming(false, u"continuous coordinator disabled"_s, {});
    // Processing may still end later; processingEnded then sees the cancelled ticket and enqueues
    // nothing.
    m_peers.tickets.cancelAll();
    if (m_peers.capturing()) {
        // Never processed.
        m_peers.capture.discard();
        m_peers.capture.forget();
        m_peers.capturingStopped();
    }
    releaseAlwaysOnLease(u"continuous coordinator disabled"_s, host);
    m_peers.sides.stopOutputMonitor(u"continuous coordinator disabled"_s);
    m_peers.sides.cancelSecondaryStart();
    m_peers.sides.stopSecondaryLater(u"continuous coordinator disabled (deferred)"_s);
    setEngaged(false);
    // Words already transcribed are still delivered.
    if (!m_peers.queue.isEmpty()) {
        // Posted to the event loop, so the flush starts after disable and its callers have
        // finished.
        QPointer<ContinuousEngagement> self(this);
        QMetaObject::invokeMethod(
            this,
            [self] {
                if (self)
                    self->m_peers.flush.start();
            },
            Qt::QueuedConnection);
    }
}

void ContinuousEngagement::masterDisable()
{
    const QString host = liveFrontmost();
    // Turned off before the teardown, so that a re-route set off by it returns early in
    // applyForCurrentFrontmost instead of engaging again.
    setMasterEnabled(false);
    setPausedForSelfWindow(false);
    m_peers.sessionTrust.reset(u"continuous master disabled"_s);
    m_pendingDisableOnCaptureEnd = false;
    if (m_engaged)
        disable();
    m_peers.sides.stopOutputMonitor(u"continuous master disabled"_s);
    // Repeated outside the engaged case, so that a lease or secondary stream left without an
    // engagement goes as well.
    releaseAlwaysOnLease(u"continuous master disabled safety reconcile"_s, host);
    m_peers.sides.stopSecondary(u"continuous master disabled"_s);
}

// Disables at once when nothing is under way. With a recording or pending work it only notes the
// disable and marks the words for the clipboard; completeDeferredDisableIfIdle carries it out
// later, unless the user has returned to an always-on application.
void ContinuousEngagement::hardDisableForCurrentRoute(const QString &reason)
{
    const QString frontmost = liveFrontmost();
    // The route itself left always-on: nothing waits for another window any more.
    setPausedForSelfWindow(false);
    if (m_engaged) {
        const bool pending = workPending();
        if (m_peers.capturing() || pending) {
            m_pendingDisableOnCaptureEnd = true;
            m_peers.marks.markCurrentHost();
            // While recording, the lease stays so that the utterance can finish.
            if (!m_peers.capturing()) {
                releaseAlwaysOnLease(reason, frontmost);
                m_peers.sides.stopSecondaryIfRunningOrCapturing(reason);
            }
            QVariantMap payload = focusChangePayload(u"deferred_disable"_s, frontmost, pending);
            payload.insert(u"reason"_s, reason);
            m_peers.log.log(
                EventKind::gateDrop,
                u"effective route left always-on while utterance was active — deferring disable; will copy to NolvarClipboard after commit unless user returns"_s,
                frontmost, payload);
            refreshWarmingStateAfterAmbientReconcile();
            return;
        }
        disable();
    } else {
        releaseAlwaysOnLease(reason, frontmost);
        m_peers.sides.stopSecondaryIfRunningOrCapturing(reason);
    }
    m_peers.sides.stopOutputMonitor(reason);
    m_pendingDisableOnCaptureEnd = false;
    m_peers.marks.clear();
}

// Carries out a waiting disable once nothing is recorded, processed or queued. A caller whose own
// ticket is still alive passes allowingCurrentInflight: one live ticket is then accepted, two are
// not.
void ContinuousEngagement::completeDeferredDisableIfIdle(const QString &reason, bool allowingCurrentInflight)
{
    // Marks alone are reason enough to go on, because they need pruning even when no disable
    // waits.
    if (!m_pendingDisableOnCaptureEnd && !m_peers.marks.any())
        return;
    if (m_peers.capturing())
        return;
    const int live = m_peers.tickets.liveCount();
    if (live != 0 && !(live == 1 && allowingCurrentInflight))
        return;
    m_peers.marks.prune();
    if (!m_peers.queue.isEmpty() || !m_pendingDisableOnCaptureEnd)
        return;
    // The mode is asked again here, since the user may have come back after the disable was
    // deferred.
    if (cancelDeferredLifecycleStopIfCurrentRouteIsAlwaysOn(reason))
        return;
    m_pendingDisableOnCaptureEnd = false;
    m_peers.log.log(EventKind::gateDrop, u"deferred disable fired after dropped utterance — now stopping engine"_s, {},
                    {{u"step"_s, u"deferred_disable_after_drop"_s}, {u"reason"_s, reason}});
    disable();
}

// True when the stop was called off and always-on is running or being engaged again; false when
// nothing was changed and the caller has to go on stopping.
bool ContinuousEngagement::cancelDeferredLifecycleStopIfCurrentRouteIsAlwaysOn(const QString &reason)
{
    const QString frontmost = liveFrontmost();
    if (modeOf(frontmost) != AlwaysListenMode::AlwaysOn || !m_masterEnabled)
        return false;
    m_pendingDisableOnCaptureEnd = false;
    m_peers.marks.restore(frontmost);
    if (m_engaged)
        ensureAlwaysOnRouteActive(u"deferred disable skipped: "_s + reason, frontmost);
    else
        enable();
    m_peers.log.log(EventKind::gateDrop, u"deferred disable skipped — current route is always-on"_s, frontmost,
                    {{u"step"_s, u"deferred_disable_skipped_current_always_on"_s},
                     {u"frontmost_now"_s, frontmost},
                     {u"effective_mode"_s, u"always_on"_s},
                     {u"reason"_s, reason}});
    return true;
}

// Drops the waiting disable without carrying it out, so the engagement stays and only the lease
// follows the current mode. During another flow's pause, ensureAlwaysOnRouteActive returns at once
// and the lease is left as it is.
void ContinuousEngagement::cancelDeferredDisable(const QString &reason)
{
    if (m_pendingDisableOnCaptureEnd) {
        m_pendingDisableOnCaptureEnd = false;
        m_peers.marks.clear();
        const QString frontmost = liveFrontmost();
        if (m_masterEnabled && modeOf(frontmost) == AlwaysListenMode::AlwaysOn)
            ensureAlwaysOnRouteActive(u"cancel deferred disable: "_s + reason, frontmost);
        else
            releaseAlwaysOnLease(u"cancel deferred disable: "_s + reason, frontmost);
    } else if (m_peers.marks.any()) {
        m_peers.marks.clear();
    }
}

QCoro::Task<> ContinuousEngagement::forceReset()
{
    const bool wasMasterEnabled = m_masterEnabled;
    m_peers.sessionTrust.reset(u"continuous force reset"_s);
    m_pendingDisableOnCaptureEnd = false;
    if (m_engaged)
        disable();
    // disable leaves the master flag alone; always-on stays down for 250 ms before it is enabled
    // again. When the wait yields false, no member is touched.
    if (!co_await GuardedSleep(m_peers.clock, 250, *this))
        co_return;
    if (wasMasterEnabled)
        masterEnable();
}

// Returns the finalize the caller must use in place of the one it gave. Without one the stop is
// posted to the event loop; with one it is tied to the end of that finalize, so the stream is not
// stopped while its file is being written.
std::optional<ContinuousEngagement::SecondaryFinalize> ContinuousEngagement::stopSecondaryAfterDeferredCapture(
    std::optional<SecondaryFinalize> finalize, const QString &reason)
{
    QPointer<ContinuousEngagement> self(this);
    if (!finalize) {
        QMetaObject::invokeMethod(
            this,
            [self, reason] {
                if (self)
                    self->stopSecondaryAfterDeferredCaptureEnded(reason);
            },
            Qt::QueuedConnection);
        return std::nullopt;
    }
    return finalizeThenStop(self, std::move(*finalize), reason);
}

// The parameters are taken by value because a coroutine keeps its own copies across the wait,
// where references could dangle. The engagement may be gone by then, so self is checked, and the
// written path is passed on either way.
QCoro::Task<std::optional<QString>> ContinuousEngagement::finalizeThenStop(QPointer<ContinuousEngagement> self,
                                                                           SecondaryFinalize finalize, QString reason)
{
    std::optional<QString> written = co_await finalize;
    if (self)
        self->stopSecondaryAfterDeferredCaptureEnded(reason);
    co_return written;
}

void ContinuousEngagement::stopSecondaryAfterDeferredCaptureEnded(const QString &reason)
{
    // A disable or a cancellation in the meantime has cleared the flag, and the stream is then not
    // this call's to stop.
    if (!m_pendingDisableOnCaptureEnd)
        return;
    if (cancelDeferredLifecycleStopIfCurrentRouteIsAlwaysOn(reason))
        return;
    // The flag stays set: just the secondary stream ends here, and completeDeferredDisableIfIdle
    // does the rest when the work is done.
    m_peers.sides.stopSecondary(reason);
}
