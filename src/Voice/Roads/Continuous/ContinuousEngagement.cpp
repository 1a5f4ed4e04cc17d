// Engaging always-on for the application in front: the voiceprint check, the always-on lease, the
// subscriptions to the ambient microphone and the dictation phase, and the hand-over of an
// utterance to the clipboard when the focus moves away; the flags it publishes.
#include "Voice/Roads/Continuous/ContinuousEngagement.h"

#include "AppState/AppState.h"
#include "Core/EventLog.h"
#include "TextDelivery/FocusedAppService.h"
#include "Voice/Shared/AmbientMicLeaseController.h"
#include "Voice/Roads/Continuous/AlwaysOnUtteranceCapture.h"
#include "Voice/Roads/Continuous/ClipboardOnlyMarks.h"
#include "Voice/Roads/Continuous/ContinuousSideStreams.h"
#include "Voice/Roads/Continuous/ContinuousStatus.h"
#include "Voice/Roads/Continuous/ContinuousWarming.h"
#include "Voice/Roads/Continuous/PendingUtteranceQueue.h"
#include "Voice/Roads/Continuous/ProcessingTickets.h"
#include "Voice/Roads/Routing/AlwaysListenModeResolver.h"
#include "Voice/Listening/SpeakerVerifierService.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace
{
// Listening and processing count alike, so a step from one to the other is no change for the
// subscription in enable.
bool isOtherFlowActive(const DictationPhase &phase)
{
    return phase.is(DictationPhase::Kind::listening) || phase.is(DictationPhase::Kind::processing);
}
}

ContinuousEngagement::ContinuousEngagement(Peers peers)
    : m_peers(std::move(peers))
{
}

ContinuousEngagement::~ContinuousEngagement()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_subscriptions))
        QObject::disconnect(connection);
}

// Turns the master flag on as well as routing, so a call after masterDisable brings always-on
// back.
void ContinuousEngagement::reevaluateMode()
{
    setMasterEnabled(true);
    applyForCurrentFrontmost();
}

void ContinuousEngagement::masterEnable()
{
    reevaluateMode();
}

AlwaysListenMode ContinuousEngagement::modeOf(const QString &host) const
{
    return m_peers.modes.resolve(host);
}

// Work after the recording: a scheduled flush, queued words or a live ticket. The recording itself
// is not included, so callers ask capturing() separately.
bool ContinuousEngagement::workPending() const
{
    return m_peers.queue.isFlushScheduled() || !m_peers.queue.isEmpty() || m_peers.tickets.liveCount() != 0;
}

// Routes by the mode of the application in front. Away from always-on, it disables at once or
// defers while an utterance is under way. Into always-on, it checks the voiceprint, marks words
// that belong to another host, engages or refreshes the route, and lifts the marks of the host now
// in front.
void ContinuousEngagement::applyForCurrentFrontmost()
{
    if (!m_masterEnabled)
        return;
    const QString host = liveFrontmost();
    // Nolvar's own window takes no always-on dictation: always-on is left there as for an
    // application that does not listen, and taken up again when another one comes forward.
    const bool ownWindow = isOwnWindowToPauseIn(host);
    const AlwaysListenMode resolved = modeOf(host);
    // Paused only if always-on would otherwise apply to the own window. In that case the flag
    // becomes true while mode becomes Keyboard, so the code below treats it as leaving always-on.
    setPausedForSelfWindow(ownWindow && resolved == AlwaysListenMode::AlwaysOn);
    const AlwaysListenMode mode = ownWindow ? AlwaysListenMode::Keyboard : resolved;
    const bool pending = workPending();

    if (mode != AlwaysListenMode::AlwaysOn) {
        if (!m_engaged)
            return;
        if (!m_peers.capturing() && !pending) {
            disable();
            return;
        }
        m_pendingDisableOnCaptureEnd = true;
        m_peers.marks.markCurrentHost();
        // Once the recording is over, the remaining work needs no microphone, so the lease goes
        // now. During a recording it stays, and finishCapture releases it.
        if (!m_peers.capturing()) {
            const QString reason = u"focus left target app while processing pending utterance"_s;
            m_peers.leases.release(AmbientLease::backgroundAlwaysOn, reason, host);
            m_peers.sides.stopSecondary(reason);
        }
        m_peers.log.log(
            EventKind::gateDrop,
            u"focus left target app while utterance was active — deferring disable; will copy to NolvarClipboard after commit"_s,
            host, focusChangePayload(u"deferred_disable"_s, host, pending));
        refreshWarmingStateAfterAmbientReconcile();
        return;
    }

    const bool enrolled = m_peers.speakerVerifier.isEnrolled();
    if (!enrolled || !m_peers.speakerVerifier.speakerModelAvailable()) {
        // enrolled is passed as modelMissing: with a voice enrolled, the missing model is the one
        // cause left. When both are missing, the voiceprint is reported.
        blockForMissingVoiceprint(host, enrolled);
        return;
    }

    // Must come before the marks of the new host are lifted. For example, capture 5 records for A
    // and the focus moves to B: 5 is marked here, and restore for B leaves that mark alone. Back
    // in A, restore for A lifts it, and the words are delivered there again.
    if (host != m_peers.capture.host() && (m_peers.capturing() || pending)) {
        m_peers.marks.markCurrentHost();
        m_peers.log.log(
            EventKind::gateDrop,
            u"focus moved to another always-on host while utterance was active — current capture will commit to clipboard unless user returns"_s,
            host, focusChangePayload(u"always_on_host_switched_mid_utterance"_s, host, pending));
    }
    if (m_engaged)
        ensureAlwaysOnRouteActive(u"always-on route reconcile"_s, host);
    else
        enable();
    m_peers.marks.restore(host);
    // A disable left waiting by an earlier move is called off, whichever always-on host was
    // entered. If it is not the capture's own host, the utterance keeps its clipboard mark while
    // listening goes on.
    if (m_pendingDisableOnCaptureEnd) {
        m_pendingDisableOnCaptureEnd = false;
        const bool returned = host == m_peers.capture.host();
        if (returned)
            m_peers.marks.restore(host);
        ensureAlwaysOnRouteActive(returned ? u"returned to original always-on capture host"_s
                                           : u"entered always-on host while deferred disable pending"_s,
                                  host);
        m_peers.log.log(
            EventKind::gateDrop,
            returned
                ? u"user returned to original always-on capture host — cancelling deferred disable, will paste normally"_s
                : u"user entered another always-on host — cancelling deferred engine stop; current utterance remains clipboard-only"_s,
            host,
            {{u"step"_s, u"deferred_disable_cancelled"_s},
             {u"frontmost_now"_s, host},
             {u"capture_host"_s, m_peers.capture.host()},
             {u"delivery"_s, returned ? u"original_host"_s : u"clipboard"_s}});
    }
}

QVariantMap ContinuousEngagement::focusChangePayload(const QString &step, const QString &frontmost, bool pending) const
{
    return {{u"step"_s, step},
            {u"frontmost_new"_s, frontmost},
            {u"frontmost_capture"_s, m_peers.capture.host()},
            {u"is_capturing"_s, m_peers.capturing()},
            {u"pending_work"_s, pending}};
}

// An onboarding context is the exception in which the own window may take always-on dictation. An
// empty host is never the own window, even if the application ID were empty too.
bool ContinuousEngagement::isOwnWindowToPauseIn(const QString &host) const
{
    return !host.isEmpty() && host == m_peers.focused.ourApplicationID() && !m_peers.modes.onboardingContext(host);
}

void ContinuousEngagement::blockForMissingVoiceprint(const QString &host, bool modelMissing)
{
    // There is no deferral here: without a voiceprint or model the engagement ends at once, and a
    // running capture is discarded.
    if (m_engaged)
        disable();
    setWarming(false, modelMissing ? u"speaker model missing"_s : u"voiceprint missing"_s, {});
    // Each re-route asks again: the error and its log line stand once, not once per focus change.
    if (!m_peers.status.showBlocked(modelMissing))
        return;
    m_peers.log.log(EventKind::gateDrop,
                    modelMissing ? u"Continuous mode blocked: speaker model missing"_s
                                 : u"Continuous mode blocked: voiceprint missing"_s,
                    host,
                    {{u"mode"_s, u"always_on"_s},
                     {u"reason"_s,
                      modelMissing ? u"speakerVerifier.speakerModelAvailable == false"_s
                                   : u"speakerVerifier.isEnrolled == false"_s}});
}

void ContinuousEngagement::enable()
{
    enable(u"continuous coordinator enabled"_s, liveFrontmost());
}

// Engages in a fixed order: flag, warming, activity and phase subscriptions, lease, then the
// subscription to the microphone's state. Each connection is kept in m_subscriptions so that
// disable can undo it.
void ContinuousEngagement::enable(const QString &reason, const QString &host)
{
    if (m_engaged)
        return;
    // Set before the lease is taken, because the warming refresh below counts only for an engaged
    // coordinator and the activity gate asks for it too.
    setEngaged(true);
    // Read before the lease is acquired, so it tells whether the microphone was already running
    // without this engagement; in that case there is no warm-up to show.
    const bool listening = m_peers.ambient.state().kind() == AmbientListenerState::Kind::listening;
    if (listening)
        setWarming(false, reason + u" on already-live ambient"_s, {});
    else
        setWarming(true, reason, {});

    m_subscriptions.append(connect(&m_peers.ambient, &AmbientListenerService::activity, this,
                                   [this](AmbientListenerService::Activity activity) { m_peers.activity(activity); }));
    // The present phase is the baseline, so the handler reports crossings between active and
    // inactive. With listening, then processing, then neither, it calls otherFlowChanged once for
    // the start and once for the end.
    m_lastOtherFlowActive = isOtherFlowActive(m_peers.appState.dictationPhase());
    m_subscriptions.append(connect(&m_peers.appState, &AppState::dictationPhaseChanged, this,
                                   [this](const DictationPhase &phase) {
                                       const bool active = isOtherFlowActive(phase);
                                       if (active == m_lastOtherFlowActive)
                                           return;
                                       m_lastOtherFlowActive = active;
                                       otherFlowChanged(active);
                                   }));
    m_peers.leases.acquire(AmbientLease::backgroundAlwaysOn, reason, host);
    refreshWarmingStateAfterAmbientReconcile();
    // Connected after the acquire, so state changes raised during that call are not handled
    // halfway through the setup; the posted call below delivers the state reached.
    m_subscriptions.append(connect(&m_peers.ambient, &AmbientListenerService::stateChanged, this,
                                   &ContinuousEngagement::ambientStateChanged));
    // Both subscriptions hear the current value once, as soon as the engagement has settled.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // disable may have run before the event loop got here, and its teardown must not be
            // undone.
            if (!m_engaged)
                return;
            otherFlowChanged(m_lastOtherFlowActive);
            ambientStateChanged(m_peers.ambient.state());
        },
        Qt::QueuedConnection);
    if (listening)
        m_peers.sides.keepOutputMonitorOffInBackground(u"continuous coordinator enabled on already-live ambient"_s);
}

// Repairs the route of an engagement that is meant to be live; it does nothing while the master is
// off, nothing is engaged or another flow has paused it. A missing lease is acquired, a held one
// is reconciled if the microphone is not listening, and otherwise the lease is left alone.
void ContinuousEngagement::ensureAlwaysOnRouteActive(const QString &reason, const QString &host)
{
    if (!m_masterEnabled || !m_engaged || m_pausedForOtherFlow)
        return;
    const bool listening = m_peers.ambient.state().kind() == AmbientListenerState::Kind::listening;
    if (!holdsAlwaysOnLease())
        m_peers.leases.acquire(AmbientLease::backgroundAlwaysOn, reason, host);
    else if (!listening)
        m_peers.leases.reconcile(reason, host);
    refreshWarmingStateAfterAmbientReconcile();
    // The state is read again because the acquire or reconcile may have changed it since the first
    // look.
    if (m_peers.ambient.state().kind() == AmbientListenerState::Kind::listening)
        m_peers.sides.keepOutputMonitorOffInBackground(reason);
    m_peers.sides.keepSecondaryOffInBackground(reason);
}

void ContinuousEngagement::otherFlowChanged(bool active)
{
    if (!active) {
        // The pause is cleared before routing, because ensureAlwaysOnRouteActive refuses to act
        // while it is set. An end without a preceding pause, such as the first posted call, just
        // refreshes the warming state.
        const bool wasPaused = std::exchange(m_pausedForOtherFlow, false);
        if (wasPaused && m_masterEnabled)
            applyForCurrentFrontmost();
        else
            refreshWarmingStateAfterAmbientReconcile();
        return;
    }
    // Set first, so that cancelDeferredDisable below cannot take the lease again through
    // ensureAlwaysOnRouteActive.
    m_pausedForOtherFlow = true;
    cancelDeferredDisable(u"other dictation flow became active"_s);
    // Running work is cancelled and the flush called off before the queue is emptied into the
    // clipboard history, so no words are pasted into the other flow and those already transcribed
    // are kept.
    m_peers.tickets.cancelAll();
    m_peers.queue.cancelFlush();
    m_peers.queue.moveToClipboardHistory(u"other dictation flow became active"_s);
    if (m_peers.capturing()) {
        // The paused utterance is never processed.
        m_peers.capture.discard();
        m_peers.capturingStopped();
    }
}

void ContinuousEngagement::ambientStateChanged(const AmbientListenerState &state)
{
    switch (state.kind()) {
    case AmbientListenerState::Kind::idle: {
        m_peers.sides.stopSecondaryIfRunning(u"ambient state idle"_s);
        refreshWarmingStateAfterAmbientReconcile();
        return;
    }
    case AmbientListenerState::Kind::listening: {
        setWarming(false, u"ambient state listening"_s, {});
        // Only the microphone's own error is lifted by its recovery; any other, such as a missing
        // voiceprint, stays until its own cause is settled.
        if (m_peers.status.lastError()
            && m_peers.status.lastError()->kind == ContinuousPipelineError::Kind::ambientMicFailed)
            m_peers.status.clearLastError();
        m_peers.sides.keepOutputMonitorOffInBackground(u"ambient listener ready"_s);
        m_peers.sides.keepSecondaryOffInBackground(u"ambient listener ready"_s);
        return;
    }
    case AmbientListenerState::Kind::error:
        break;
    }
    // Reached only in the error state, as the other cases return. The warm-up is ended too, since
    // it would otherwise go on showing beside the error.
    setWarming(false, u"ambient state error"_s, {{u"ambient_error"_s, state.message()}});
    m_peers.status.setLastError(ContinuousPipelineError::Kind::ambientMicFailed,
                                QCoreApplication::translate("ContinuousDictation", "Ambient mic failed"),
                                state.message());
}

void ContinuousEngagement::setWarming(bool warming, const QString &reason, const QVariantMap &payload)
{
    m_peers.warming.set(warming, reason, payload);
}

void ContinuousEngagement::refreshWarmingStateAfterAmbientReconcile()
{
    // All four conditions must hold; a paused engagement, or one that gave up its lease while a
    // disable waits, is not warming up.
    m_peers.warming.refresh(m_masterEnabled && m_engaged && !m_pausedForOtherFlow && holdsAlwaysOnLease());
}

void ContinuousEngagement::setPausedForSelfWindow(bool paused)
{
    // Announces real changes only, and only after the field is set, so a listener reading it back
    // gets the new value. setEngaged and setMasterEnabled follow the same rule.
    if (m_pausedForSelfWindow == paused)
        return;
    m_pausedForSelfWindow = paused;
    m_peers.pausedForSelfWindowChanged();
}

void ContinuousEngagement::setEngaged(bool engaged)
{
    if (m_engaged == engaged)
        return;
    m_engaged = engaged;
    m_peers.engagedChanged();
}

void ContinuousEngagement::setMasterEnabled(bool enabled)
{
    if (m_masterEnabled == enabled)
        return;
    m_masterEnabled = enabled;
    m_peers.masterEnabledChanged();
}

QString ContinuousEngagement::liveFrontmost() const
{
    return m_peers.focused.liveFrontmost();
}

bool ContinuousEngagement::holdsAlwaysOnLease() const
{
    // Asked of the controller each time and not remembered here, because finishCapture releases
    // this lease without going through the engagement.
    return m_peers.leases.activeLeases().contains(AmbientLease::backgroundAlwaysOn);
}
