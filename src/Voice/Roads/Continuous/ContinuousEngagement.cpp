// Engaging always-on for the application in front: the voiceprint check, the always-on lease, the
// subscriptions to the ambient microphone and the dictation phase, and the hand-over of an
// utterance to the clipboard when the focus moves away.
#include "Voice/Roads/Continuous/LiveContinuousDictationCoordinator.h"

#include "AppState/AppState.h"
#include "Core/EventLog.h"
#include "TextDelivery/FocusedAppService.h"
#include "Voice/Shared/AmbientMicLeaseController.h"
#include "Voice/Roads/Routing/AlwaysListenModeResolver.h"
#include "Voice/Listening/SpeakerVerifierService.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace
{
bool isOtherFlowActive(const DictationPhase &phase)
{
    return phase.is(DictationPhase::Kind::listening) || phase.is(DictationPhase::Kind::processing);
}
}

void LiveContinuousDictationCoordinator::reevaluateMode()
{
    setMasterEnabled(true);
    applyForCurrentFrontmost();
}

void LiveContinuousDictationCoordinator::masterEnable()
{
    reevaluateMode();
}

AlwaysListenMode LiveContinuousDictationCoordinator::modeOf(const QString &host) const
{
    return m_peers.modes.resolve(host);
}

bool LiveContinuousDictationCoordinator::workPending() const
{
    return m_queue.isFlushScheduled() || !m_queue.isEmpty() || m_tickets.liveCount() != 0;
}

void LiveContinuousDictationCoordinator::applyForCurrentFrontmost()
{
    if (!m_masterEnabled)
        return;
    const QString host = liveFrontmost();
    // Nolvar's own window takes no always-on dictation: always-on is left there as for an
    // application that does not listen, and taken up again when another one comes forward.
    const bool ownWindow = isOwnWindowToPauseIn(host);
    const AlwaysListenMode resolved = modeOf(host);
    setPausedForSelfWindow(ownWindow && resolved == AlwaysListenMode::AlwaysOn);
    const AlwaysListenMode mode = ownWindow ? AlwaysListenMode::Keyboard : resolved;
    const bool pending = workPending();

    if (mode != AlwaysListenMode::AlwaysOn) {
        if (!m_engaged)
            return;
        if (!m_capturing && !pending) {
            disable();
            return;
        }
        m_pendingDisableOnCaptureEnd = true;
        m_marks.markCurrentHost();
        if (!m_capturing) {
            const QString reason = u"focus left target app while processing pending utterance"_s;
            m_peers.leases.release(AmbientLease::backgroundAlwaysOn, reason, host);
            m_sides.stopSecondary(reason);
        }
        m_log.log(
            EventKind::gateDrop,
            u"focus left target app while utterance was active — deferring disable; will copy to NolvarClipboard after commit"_s,
            host, focusChangePayload(u"deferred_disable"_s, host, pending));
        refreshWarmingStateAfterAmbientReconcile();
        return;
    }

    const bool enrolled = m_peers.speakerVerifier.isEnrolled();
    if (!enrolled || !m_peers.speakerVerifier.speakerModelAvailable()) {
        blockForMissingVoiceprint(host, enrolled);
        return;
    }

    if (host != m_capture.host() && (m_capturing || pending)) {
        m_marks.markCurrentHost();
        m_log.log(
            EventKind::gateDrop,
            u"focus moved to another always-on host while utterance was active — current capture will commit to clipboard unless user returns"_s,
            host, focusChangePayload(u"always_on_host_switched_mid_utterance"_s, host, pending));
    }
    if (m_engaged)
        ensureAlwaysOnRouteActive(u"always-on route reconcile"_s, host);
    else
        enable();
    m_marks.restore(host);
    if (m_pendingDisableOnCaptureEnd) {
        m_pendingDisableOnCaptureEnd = false;
        const bool returned = host == m_capture.host();
        if (returned)
            m_marks.restore(host);
        ensureAlwaysOnRouteActive(returned ? u"returned to original always-on capture host"_s
                                           : u"entered always-on host while deferred disable pending"_s,
                                  host);
        m_log.log(
            EventKind::gateDrop,
            returned
                ? u"user returned to original always-on capture host — cancelling deferred disable, will paste normally"_s
                : u"user entered another always-on host — cancelling deferred engine stop; current utterance remains clipboard-only"_s,
            host,
            {{u"step"_s, u"deferred_disable_cancelled"_s},
             {u"frontmost_now"_s, host},
             {u"capture_host"_s, m_capture.host()},
             {u"delivery"_s, returned ? u"original_host"_s : u"clipboard"_s}});
    }
}

QVariantMap LiveContinuousDictationCoordinator::focusChangePayload(const QString &step, const QString &frontmost,
                                                                   bool pending) const
{
    return {{u"step"_s, step},
            {u"frontmost_new"_s, frontmost},
            {u"frontmost_capture"_s, m_capture.host()},
            {u"is_capturing"_s, m_capturing},
            {u"pending_work"_s, pending}};
}

bool LiveContinuousDictationCoordinator::isOwnWindowToPauseIn(const QString &host) const
{
    return !host.isEmpty() && host == m_peers.focused.ourApplicationID() && !m_peers.modes.onboardingContext(host);
}

void LiveContinuousDictationCoordinator::blockForMissingVoiceprint(const QString &host, bool modelMissing)
{
    if (m_engaged)
        disable();
    setWarming(false, modelMissing ? u"speaker model missing"_s : u"voiceprint missing"_s, {});
    // Each re-route asks again: the error and its log line stand once, not once per focus change.
    if (!m_status.showBlocked(modelMissing))
        return;
    m_log.log(EventKind::gateDrop,
              modelMissing ? u"Continuous mode blocked: speaker model missing"_s
                           : u"Continuous mode blocked: voiceprint missing"_s,
              host,
              {{u"mode"_s, u"always_on"_s},
               {u"reason"_s, modelMissing ? u"speakerVerifier.speakerModelAvailable == false"_s
                                          : u"speakerVerifier.isEnrolled == false"_s}});
}

void LiveContinuousDictationCoordinator::enable()
{
    enable(u"continuous coordinator enabled"_s, liveFrontmost());
}

void LiveContinuousDictationCoordinator::enable(const QString &reason, const QString &host)
{
    if (m_engaged)
        return;
    setEngaged(true);
    const bool listening = m_peers.ambient.state().kind() == AmbientListenerState::Kind::listening;
    if (listening)
        setWarming(false, reason + u" on already-live ambient"_s, {});
    else
        setWarming(true, reason, {});

    m_subscriptions.append(connect(&m_peers.ambient, &AmbientListenerService::activity, this,
                                   &LiveContinuousDictationCoordinator::handleActivity));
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
    m_subscriptions.append(connect(&m_peers.ambient, &AmbientListenerService::stateChanged, this,
                                   &LiveContinuousDictationCoordinator::ambientStateChanged));
    // Both subscriptions hear the current value once, as soon as the engagement has settled.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!m_engaged)
                return;
            otherFlowChanged(m_lastOtherFlowActive);
            ambientStateChanged(m_peers.ambient.state());
        },
        Qt::QueuedConnection);
    if (listening)
        m_sides.keepOutputMonitorOffInBackground(u"continuous coordinator enabled on already-live ambient"_s);
}

void LiveContinuousDictationCoordinator::ensureAlwaysOnRouteActive(const QString &reason, const QString &host)
{
    if (!m_masterEnabled || !m_engaged || m_pausedForOtherFlow)
        return;
    const bool listening = m_peers.ambient.state().kind() == AmbientListenerState::Kind::listening;
    if (!holdsAlwaysOnLease())
        m_peers.leases.acquire(AmbientLease::backgroundAlwaysOn, reason, host);
    else if (!listening)
        m_peers.leases.reconcile(reason, host);
    refreshWarmingStateAfterAmbientReconcile();
    if (m_peers.ambient.state().kind() == AmbientListenerState::Kind::listening)
        m_sides.keepOutputMonitorOffInBackground(reason);
    m_sides.keepSecondaryOffInBackground(reason);
}

void LiveContinuousDictationCoordinator::otherFlowChanged(bool active)
{
    if (!active) {
        const bool wasPaused = std::exchange(m_pausedForOtherFlow, false);
        if (wasPaused && m_masterEnabled)
            applyForCurrentFrontmost();
        else
            refreshWarmingStateAfterAmbientReconcile();
        return;
    }
    m_pausedForOtherFlow = true;
    cancelDeferredDisable(u"other dictation flow became active"_s);
    m_tickets.cancelAll();
    m_queue.cancelFlush();
    m_queue.moveToClipboardHistory(u"other dictation flow became active"_s);
    if (m_capturing) {
        // The paused utterance is never processed.
        m_capture.discard();
        setCapturing(false);
    }
}

void LiveContinuousDictationCoordinator::ambientStateChanged(const AmbientListenerState &state)
{
    switch (state.kind()) {
    case AmbientListenerState::Kind::idle: {
        m_sides.stopSecondaryIfRunning(u"ambient state idle"_s);
        refreshWarmingStateAfterAmbientReconcile();
        return;
    }
    case AmbientListenerState::Kind::listening: {
        setWarming(false, u"ambient state listening"_s, {});
        if (m_status.lastError() && m_status.lastError()->kind == ContinuousPipelineError::Kind::ambientMicFailed)
            clearLastError();
        m_sides.keepOutputMonitorOffInBackground(u"ambient listener ready"_s);
        m_sides.keepSecondaryOffInBackground(u"ambient listener ready"_s);
        return;
    }
    case AmbientListenerState::Kind::error:
        break;
    }
    setWarming(false, u"ambient state error"_s, {{u"ambient_error"_s, state.message()}});
    setLastError(ContinuousPipelineError::Kind::ambientMicFailed,
                 QCoreApplication::translate("ContinuousDictation", "Ambient mic failed"), state.message());
}
