#include "Triggers/Coordinator/DictationCoordinator.h"

#include "Triggers/Coordinator/CoordinatorLogging.h"
#include "Health/GlobalListenMode.h"

#include "AppState/AppState.h"
#include "Core/EventLog.h"
#include "Triggers/Hotkey/HotkeyService.h"
#include "Triggers/Pointer/PointerActivationService.h"
#include "Health/PermissionWatcherService.h"
#include "Voice/Shared/DictationModeController.h"
#include "TextDelivery/FocusedAppService.h"
#include "Triggers/Hotkey/HotkeyPreferenceService.h"
#include "Voice/Roads/Pipeline/VoicePipeline.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace
{
VoicePipeline::StartRequest startRequest(const char *activationSource, VoicePipeline::Presentation presentation)
{
    VoicePipeline::StartRequest request;
    request.activationSource = QString::fromLatin1(activationSource);
    request.presentation = presentation;
    request.completionPolicy = VoicePipeline::CompletionPolicy::manualReleaseOnly;
    return request;
}
}

DictationCoordinator::DictationCoordinator(Peers peers, SettingsStore &settings, EventLog &eventLog,
                                           FaultReporter &faultReporter, QObject *parent)
    : QObject(parent)
    , m_peers(peers)
    , m_settings(settings)
    , m_eventLog(eventLog)
    , m_faultReporter(faultReporter)
{
}

DictationCoordinator::~DictationCoordinator()
{
    for (const QMetaObject::Connection &subscription : std::as_const(m_subscriptions))
        disconnect(subscription);
}

void DictationCoordinator::start()
{
    for (const QMetaObject::Connection &subscription : std::as_const(m_subscriptions))
        disconnect(subscription);
    m_subscriptions.clear();

    // Queued, so that every handler runs after the sender has returned, in the order sent.
    const auto queued = Qt::QueuedConnection;
    HotkeyService &hotkey = m_peers.hotkey;
    PointerActivationService &pointer = m_peers.pointer;
    m_subscriptions << connect(&hotkey, &HotkeyService::pressed, this, &DictationCoordinator::handleHotkeyPress, queued)
                    << connect(&hotkey, &HotkeyService::released, this, &DictationCoordinator::handleHotkeyRelease, queued)
                    << connect(&pointer, &PointerActivationService::preCaptureBegan, this,
                               &DictationCoordinator::handlePointerPreCapture, queued)
                    << connect(&pointer, &PointerActivationService::committed, this,
                               &DictationCoordinator::handlePointerCommit, queued)
                    << connect(&pointer, &PointerActivationService::released, this,
                               &DictationCoordinator::handlePointerRelease, queued)
                    << connect(&pointer, &PointerActivationService::cancelled, this,
                               &DictationCoordinator::handlePointerCancel, queued);

    registerHotkey();
    pointer.start();

    m_subscriptions << connect(&m_peers.hotkeyPreference, &HotkeyPreferenceService::didChange, this,
                               [this](const HotkeyPreset &preset) {
                                   m_peers.hotkey.registerHotkey(preset.keyCode, preset.modifiersRaw);
                               },
                               queued);
    // The status in force now registered the hotkey above; only a later change registers again.
    m_inputMonitoring = m_peers.permissions.snapshot().inputMonitoring;
    m_subscriptions << connect(&m_peers.permissions, &PermissionWatcherService::snapshotChanged, this,
                               &DictationCoordinator::inputMonitoringChanged, queued);
}

void DictationCoordinator::stop()
{
    for (const QMetaObject::Connection &subscription : std::as_const(m_subscriptions))
        disconnect(subscription);
    m_subscriptions.clear();
    m_peers.hotkey.unregister();
    m_peers.pointer.stop();
    m_pointerOwnsSession = false;
    m_pointerCommitted = false;
    m_peers.pipeline.cancel();
}

void DictationCoordinator::registerHotkey()
{
    const HotkeyPreset current = m_peers.hotkeyPreference.current();
    m_peers.hotkey.registerHotkey(current.keyCode, current.modifiersRaw);
}

void DictationCoordinator::inputMonitoringChanged(const PermissionSnapshot &snapshot)
{
    if (snapshot.inputMonitoring == m_inputMonitoring)
        return;
    m_inputMonitoring = snapshot.inputMonitoring;
    // A grant finds a hotkey that already hears the keys when the launch registered it before the
    // desktop's answers came in: registering again then gains nothing and would drop a press on
    // its way, the user's first.
    if (m_inputMonitoring == PermissionStatus::Granted && m_peers.hotkey.hasGlobalMonitor())
        return;
    // Registering again lets go of a hotkey held down, which would end the dictation of a user who
    // is speaking: the same hotkey is registered again once they release it. The press may still
    // be on its way here, so the key's own state counts too.
    if (m_hotkeyHeld || m_peers.hotkey.isHolding()) {
        qCDebug(lcCoordinator) << "input monitoring changed while the hotkey is held; registering it on release";
        m_registerAfterRelease = true;
        return;
    }
    qCDebug(lcCoordinator) << "input monitoring changed; registering the hotkey again";
    registerHotkey();
}

void DictationCoordinator::handleHotkeyPress()
{
    m_hotkeyHeld = true;
    const RoutingContext context = routingContext();
    const DictationPhase phase = m_peers.appState.dictationPhase();
    if (phase.is(DictationPhase::Kind::listening) || phase.is(DictationPhase::Kind::processing)) {
        logDeferred(EventKind::gateDrop, u"Hotkey press ignored: dictation already active"_s, context.host,
                    {{u"step"_s, u"hotkey_press_ignored_active_phase"_s}, {u"phase"_s, context.phase}});
        return;
    }
    // A press while a result or an error is still shown starts a new session at once.
    const bool started = m_peers.pipeline.start(startRequest(hotkeySource, VoicePipeline::Presentation::standard));

    QVariantMap routed = context.payload;
    routed.insert(u"step"_s, u"hotkey_press_routed"_s);
    routed.insert(u"pipeline_started"_s, started);
    logDeferred(EventKind::perfStep, u"Hotkey press routed to pipeline"_s, context.host, routed);
    if (!started) {
        // Why, so a user who presses and sees nothing can read what stood in the way.
        QVariantMap refused = m_peers.pipeline.lastStartRefusal();
        const QString reason = refused.value(u"reason"_s).toString();
        refused.insert(u"step"_s, u"hotkey_press_start_refused"_s);
        refused.insert(u"phase"_s, context.phase);
        logDeferred(EventKind::gateDrop, u"Hotkey press ignored: pipeline refused start ("_s + reason + u')',
                    context.host, refused);
    }
}

void DictationCoordinator::handleHotkeyRelease()
{
    const RoutingContext context = routingContext();
    // Whatever the phase: a release also ends a hands-free session's capture, and after a refused
    // press it finds nothing to stop.
    m_peers.pipeline.stop(VoicePipeline::StopTrigger::manual);
    QVariantMap routed = context.payload;
    routed.insert(u"step"_s, u"hotkey_release_routed"_s);
    logDeferred(EventKind::perfStep, u"Hotkey release routed to pipeline"_s, context.host, routed);
    m_hotkeyHeld = false;
    if (std::exchange(m_registerAfterRelease, false))
        registerHotkey();
}

void DictationCoordinator::handlePointerPreCapture()
{
    if (m_pointerOwnsSession)
        return;
    m_pointerCommitted = false;
    // Whether a start is accepted while another session is live is the pipeline's decision.
    m_pointerOwnsSession = m_peers.pipeline.start(startRequest(pointerSource, VoicePipeline::Presentation::suppressed));
}

void DictationCoordinator::handlePointerCommit()
{
    if (!m_pointerOwnsSession)
        return;
    m_pointerCommitted = true;
    m_peers.pipeline.revealPresentation();
}

void DictationCoordinator::handlePointerRelease()
{
    if (!m_pointerOwnsSession)
        return;
    if (m_pointerCommitted)
        m_peers.pipeline.stop(VoicePipeline::StopTrigger::manual);
    else
        m_peers.pipeline.cancel();
    m_pointerOwnsSession = false;
}

void DictationCoordinator::handlePointerCancel()
{
    if (!m_pointerOwnsSession)
        return;
    m_pointerOwnsSession = false;
    m_peers.pipeline.cancel();
}

DictationCoordinator::RoutingContext DictationCoordinator::routingContext() const
{
    const QString phase = m_peers.appState.dictationPhase().description();
    return {m_peers.focused.liveFrontmost(), phase,
            {{u"phase"_s, phase},
             {u"global_mode"_s, rawValue(GlobalListenMode::current(m_settings))},
             {u"effective_mode"_s, rawValue(m_peers.modes.effectiveMode())}}};
}

void DictationCoordinator::logDeferred(EventKind kind, const QString &message, const QString &host,
                                       const QVariantMap &payload)
{
    QMetaObject::invokeMethod(
        this, [this, kind, message, host, payload] { m_eventLog.log(kind, message, host, payload); },
        Qt::QueuedConnection);
}
