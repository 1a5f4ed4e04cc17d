// The operations that change what routing works from (mode switch with its preflight, onboarding
// context, master pause) and the observers that make it run again (activations, wake).
#include "Voice/Roads/Routing/FrontmostDictationModeController.h"

#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Health/GlobalListenMode.h"
#include "Health/PermissionWatcherService.h"
#include "Platform/Power/SleepWakeMonitor.h"
#include "Platform/Workspace/ApplicationEquivalents.h"
#include "TextDelivery/FocusedAppService.h"
#include "Voice/Roads/Routing/AlwaysListenModeResolver.h"
#include "Voice/Roads/Routing/RoutingSettings.h"
#include "Voice/Roads/Routing/SpeechSafety.h"
#include "Voice/Listening/SpeakerVerifierService.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace
{
// Called through a class, so that the catalogue tools read the same context as the lookup.
struct DictationModeTexts {
    // Changes what routing works from and then runs the routing step again: the global mode, the
    // onboarding context and the hands-free pause are updated first, and applyCurrentRouting or
    // disableAll follows. A mode switch must pass a preflight before anything is stored. The
    // observers for activations and wakes live here too; each collapses a burst of signals into
    // one delayed step. Starting and stopping them also sets the flag that decides whether
    // permission snapshots are acted on, so a pause or shutdown stops them before it takes the
    // roads down.
    Q_DECLARE_TR_FUNCTIONS(DictationModeTexts)
};
}

ModeSwitchOutcome FrontmostDictationModeController::switchMode(AlwaysListenMode target)
{
    const AlwaysListenMode current = GlobalListenMode::current(m_settings);
    const QString host = m_peers.focused.liveFrontmost();

    // While paused, picking the stored mode again does not count as a repair: it goes through the
    // preflight and then lifts the pause.
    if (target == current && !m_isPaused) {
        // Picking the mode in force again is how the user asks for a repair: no preflight.
        log(u"Dictation mode reselected: "_s + rawValue(target), host,
            {{u"step"_s, u"dictation_mode_switch_reapply"_s}, {u"target_mode"_s, rawValue(target)}});
        startRoutingInfrastructure();
        // For WakeWord the repair is forced, so a road that is merely recovering no longer lets
        // the step end as a no-op.
        applyCurrentRouting(u"mode reselected "_s + rawValue(target), std::nullopt, true,
                            target == AlwaysListenMode::WakeWord);
        return ModeSwitchOutcome::switched();
    }

    const bool enrolled = m_peers.speakerVerifier.isEnrolled();
    // A refusal leaves the stored mode, the pause and the live roads as they were.
    if (const auto message = preflightModeSwitch(target, enrolled, m_settings, m_peers.permissions)) {
        m_eventLog.log(EventKind::gateDrop, u"Dictation mode switch blocked by preflight: "_s + *message, QString(),
                       {{u"step"_s, u"dictation_mode_switch_blocked_preflight"_s},
                        {u"target_mode"_s, rawValue(target)},
                        {u"reason"_s, *message}});
        return ModeSwitchOutcome::refused(*message);
    }

    // Written before the setting changes, so the resolved mode in the entry is the one that held
    // before the switch.
    if (current == AlwaysListenMode::WakeWord || target == AlwaysListenMode::WakeWord) {
        const RoutingDiagnostics::Route route{u"wake_word_global_mode_switch_requested"_s,
                                              host,
                                              u"switchMode"_s,
                                              current,
                                              target,
                                              m_peers.resolver.resolve(host),
                                              std::nullopt};
        log(u"Wake-word global mode switch requested: %1 → %2"_s.arg(rawValue(current), rawValue(target)), host,
            m_diagnostics.routeDiagnosticPayload(route, m_isPaused));
    }

    GlobalListenMode::setCurrent(m_settings, target);
    // The pause is lifted before routing, since applyCurrentRouting goes to disableAll while the
    // flag is set. The new mode is already stored by then, so listeners to the pause change read
    // it.
    setPaused(false);
    startRoutingInfrastructure();
    applyCurrentRouting(u"mode switched to "_s + rawValue(target), std::nullopt, true, false);
    // Reports that the mode was stored. The routing step may still have deferred the road for a
    // missing permission.
    return ModeSwitchOutcome::switched();
}

// Tests that only read state come first and the permission request last, so no prompt appears for
// a switch that would be refused anyway.
std::optional<QString> FrontmostDictationModeController::preflightModeSwitch(AlwaysListenMode target,
                                                                             bool verifierIsEnrolled,
                                                                             const SettingsStore &settings,
                                                                             PermissionWatcherService &permissions)
{
    // Keyboard passes without any check, so leaving an ambient mode is never blocked here.
    if (target == AlwaysListenMode::Keyboard)
        return std::nullopt;
    if (target == AlwaysListenMode::AlwaysOn && !verifierIsEnrolled) {
        return DictationModeTexts::tr(
            "Always-on mode REQUIRES a voiceprint — without it any voice in the room would paste itself. "
            "Enroll your voice in Voice → Voice profile first.");
    }
    if (target == AlwaysListenMode::WakeWord && SpeechSafety::shouldSuspendCoreSpeech(settings)) {
        return DictationModeTexts::tr(
            "Wake-word is paused while on-device speech is unsafe on this audio route. Always-on and the "
            "hotkey still work.");
    }
    // Refreshed first, so a grant made since the last attempt counts. Only the first missing row
    // is handled: with two missing, one attempt asks for the first and, once that is granted, the
    // next attempt asks for the second.
    permissions.forceRefresh();
    const auto missing =
        permissions.runtimeFirstMissingRequiredRow(PermissionWatcherService::requiredPermissions(target));
    if (!missing)
        return std::nullopt;
    // Takes the user to where the grant is made; the switch itself stays refused until tried again.
    QCoro::Task<> asking = permissions.requestIfPossible(missing->permission);
    // The request is not awaited; the refusal is returned at once, whatever the user answers.
    Q_UNUSED(asking);
    return DictationModeTexts::tr("%1 permission is required before switching dictation modes.").arg(missing->title);
}

void FrontmostDictationModeController::setOnboardingAppMode(const QUuid &owner, AlwaysListenMode mode,
                                                            bool usesGlobalMode)
{
    // The context is bound to this application's own identifier, so the mode is meant for its
    // window and not for other hosts.
    const AlwaysListenModeResolver::OnboardingContext context{owner, m_peers.focused.ourApplicationID(), mode,
                                                              usesGlobalMode};
    // Routes again only when the resolver reports a change, so repeating the same context costs no
    // routing step.
    if (m_peers.resolver.setOnboardingContext(context))
        reevaluate(u"onboarding app mode changed"_s);
}

void FrontmostDictationModeController::clearOnboardingAppMode(const QUuid &owner)
{
    if (m_peers.resolver.clearOnboardingContext(owner))
        reevaluate(u"onboarding app mode ended"_s);
}

void FrontmostDictationModeController::setPaused(bool paused)
{
    // Listeners to pausedChanged run before the settings below are written, so they should read
    // isPaused() and not the stored value.
    setPausedFlag(paused);
    // Stored the other way round: a pause writes false. The time of the pause is kept in seconds
    // with a fraction, so 1500 ms becomes 1.5, and a resume removes it.
    m_settings.set(RoutingSettings::handsFreeMasterEnabled, !paused);
    if (paused)
        m_settings.set(RoutingSettings::handsFreePausedAt, double(m_clock.now().toMSecsSinceEpoch()) / 1000.0);
    else
        m_settings.reset(RoutingSettings::handsFreePausedAt);
}

bool FrontmostDictationModeController::persistedPaused(const SettingsStore &settings)
{
    // The isSet test comes first so that the setting's default can never be read as a pause.
    return settings.isSet(RoutingSettings::handsFreeMasterEnabled)
        && !settings.get(RoutingSettings::handsFreeMasterEnabled);
}

void FrontmostDictationModeController::pauseHandsFree()
{
    // The flag is set first because disableAll picks Keyboard only when paused. The observers stop
    // next, so a debounced activation cannot fire after the roads are down.
    setPaused(true);
    stopWatchingActivations();
    disableAll(u"hands-free paused"_s);
}

void FrontmostDictationModeController::resumeHandsFree(bool)
{
    setPaused(false);
    startRoutingInfrastructure();
    // Not skipped even for the same application, as the pause made disableAll forget the last
    // host.
    applyCurrentRouting(u"hands-free resumed"_s, std::nullopt, true, false);
}

void FrontmostDictationModeController::toggleHandsFree(bool activateDefaultIfKeyboard)
{
    // Unpaused but with no ambient mode in force also counts as off, so the toggle then resumes
    // instead of pausing.
    if (handsFreeIsOn())
        pauseHandsFree();
    else
        resumeHandsFree(activateDefaultIfKeyboard);
}

// Leaves the pause flag and its setting alone, so the next launch starts with the choice the user
// last made.
void FrontmostDictationModeController::shutdownForAppTermination()
{
    stopWatchingActivations();
    disableAll(u"app terminating"_s);
}

bool FrontmostDictationModeController::isTransientOverlay(const QString &applicationID)
{
    return ApplicationEquivalents::transientOverlayApplications().contains(applicationID);
}

void FrontmostDictationModeController::startRoutingInfrastructure()
{
    m_routingInfrastructureStarted = true;
    startWatchingActivations();
}

void FrontmostDictationModeController::startWatchingActivations()
{
    // The activation connections tell whether watching is on; without this test a second start
    // would connect the slot twice and each activation would be handled twice.
    if (!m_activationConnections.isEmpty())
        return;
    if (m_wakeConnections.isEmpty()) {
        m_wakeConnections = {
            connect(&m_peers.sleepWake, &SleepWakeMonitor::didWake, this,
                    &FrontmostDictationModeController::scheduleWakeReroute),
            connect(&m_peers.sleepWake, &SleepWakeMonitor::screensDidWake, this,
                    &FrontmostDictationModeController::scheduleWakeReroute),
        };
    }
    m_activationConnections = {connect(&m_peers.focused, &FocusedAppService::liveFrontmostActivated, this,
                                       &FrontmostDictationModeController::applicationActivated)};
}

// Drops pending timers as well as connections, since a timer already scheduled would otherwise
// still route. The connections made in the constructor stay.
void FrontmostDictationModeController::stopWatchingActivations()
{
    m_routingInfrastructureStarted = false;
    if (m_pendingActivationTimer) {
        m_clock.cancel(*m_pendingActivationTimer);
        m_pendingActivationTimer.reset();
    }
    m_pendingActivationApplicationID.reset();
    if (m_pendingWakeTimer) {
        m_clock.cancel(*m_pendingWakeTimer);
        m_pendingWakeTimer.reset();
    }
    for (const auto &connection : std::as_const(m_wakeConnections))
        disconnect(connection);
    m_wakeConnections.clear();
    for (const auto &connection : std::as_const(m_activationConnections))
        disconnect(connection);
    m_activationConnections.clear();
}

void FrontmostDictationModeController::applicationActivated(const QString &applicationID)
{
    if (isTransientOverlay(applicationID)) {
        // The pending activation, if any, keeps running: the overlay is no new host.
        log(u"Frontmost overlay ignored — preserving previous mode"_s, QString(),
            {{u"step"_s, u"frontmost_overlay_ignored"_s}, {u"overlay_bundle_id"_s, applicationID}});
        return;
    }
    // Example: A is activated at 0 ms and B at 100 ms. A's timer is cancelled and one step runs at
    // 250 ms, for B.
    m_pendingActivationApplicationID = applicationID;
    if (m_pendingActivationTimer)
        m_clock.cancel(*m_pendingActivationTimer);
    // A burst of activations routes once, for the last application.
    m_pendingActivationTimer = m_clock.schedule(activationDebounceMs, this, [this] {
        // The timer has fired, so its id is forgotten; otherwise the next activation would cancel
        // an id that is no longer pending.
        m_pendingActivationTimer.reset();
        const std::optional<QString> host = std::exchange(m_pendingActivationApplicationID, std::nullopt);
        applyCurrentRouting(u"frontmost app changed"_s, host, true, false);
    });
}

void FrontmostDictationModeController::scheduleWakeReroute()
{
    // Both wake signals lead here and each restarts the delay: signals at 0 s and 2 s give one
    // re-route at 7 s.
    if (m_pendingWakeTimer)
        m_clock.cancel(*m_pendingWakeTimer);
    // Devices and the sound server settle after a wake; one re-route after the last wake signal.
    m_pendingWakeTimer = m_clock.schedule(wakeRerouteDelayMs, this, [this] {
        m_pendingWakeTimer.reset();
        // Checked when the timer fires, because reevaluate would start the infrastructure again on
        // a controller that has been stopped.
        if (!m_routingInfrastructureStarted || m_isPaused)
            return;
        log(u"System woke — re-applying dictation routing"_s, QString(),
            {{u"step"_s, u"dictation_mode_wake_reroute"_s}});
        reevaluate(u"system woke"_s);
    });
}
