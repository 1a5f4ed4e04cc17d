// Construction, the routing step with its branches, the master-off step, the permission deferral
// and the deferred wake-word start.
#include "Voice/Roads/Routing/FrontmostDictationModeController.h"

#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Health/GlobalListenMode.h"
#include "Health/PermissionWatcherService.h"
#include "Voice/Shared/AmbientMicLeaseController.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Shared/AudioSafetySettings.h"
#include "TextDelivery/FocusedAppService.h"
#include "Voice/Roads/Routing/AlwaysListenModeResolver.h"
#include "Voice/Roads/Routing/ContinuousDictationCoordinator.h"
#include "Voice/Roads/Routing/DictationModeRoutingPolicy.h"
#include "Voice/Roads/Routing/RoutingSettings.h"
#include "Voice/Roads/Routing/SpeechSafety.h"
#include "Voice/Roads/Routing/WakeWordCoordinator.h"
#include "Voice/Input/Secondary/DualStreamSecondaryService.h"

#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
// Decides which listening road is live for the application in front and moves the coordinators,
// leases and published flags to match. Device, permission, activation and wake signals, as well as
// user actions, end in applyCurrentRouting, which resolves the host to a mode and then disables
// everything, defers, skips or runs the branch for that mode. The steps share the effective mode,
// the last routed host and the signature of the permission deferral in force; together these tell
// a repeated step from a real change. A wake-word start that must wait for an always-on capture is
// polled on the clock and tied to a generation number, so a later step can call it off.
QStringList rawNames(const QList<Permission> &permissions)
{
    QStringList names;
    for (const Permission permission : permissions)
        names.append(rawValue(permission));
    return names;
}

QString joinedRaw(const QList<Permission> &permissions)
{
    return rawNames(permissions).join(u',');
}
}

// Starts from the stored global mode and pause only; the host is not resolved until startAtLaunch
// or another routing step runs. The activation and wake observers are not installed here either,
// that is left to startRoutingInfrastructure.
FrontmostDictationModeController::FrontmostDictationModeController(Peers peers, SettingsStore &settings, Clock &clock,
                                                                   EventLog &eventLog, FaultReporter &, QObject *parent)
    : DictationModeController(parent)
    , m_peers(peers)
    , m_settings(settings)
    , m_clock(clock)
    , m_eventLog(eventLog)
    , m_diagnostics({settings, peers.audioInput, peers.resolver, peers.leases, peers.ambient,
                     peers.wakeDetector, peers.outputMonitor, peers.continuous, peers.permissions},
                    eventLog)
    , m_effectiveMode(GlobalListenMode::current(settings))
    , m_isPaused(persistedPaused(settings))
{
    // Assigned directly instead of through updateSafetySuspension, so construction emits no
    // signal. The query reads the pause and the effective mode, which the initialiser list has
    // already set.
    m_safetySuspended = isBackgroundAmbientSafetySuspended();
    // Routed on a later turn: the device model is still publishing when it signals.
    connect(
        &m_peers.audioInput, &AudioInputDeviceService::didChange, this,
        [this] {
            // The routing step below may end as a no-op, which never reaches setEffectiveMode, so
            // the suspension flag is brought up to date here first.
            updateSafetySuspension();
            applyCurrentRouting(u"audio route changed"_s, std::nullopt, true, false);
        },
        Qt::QueuedConnection);
    // Every routing step refreshes the permissions itself: their answer is acted on a turn later,
    // never inside the step that asked.
    connect(&m_peers.permissions, &PermissionWatcherService::liveSnapshotDidRefresh, this, [this] {
        QMetaObject::invokeMethod(this, &FrontmostDictationModeController::permissionSnapshotRefreshed,
                                  Qt::QueuedConnection);
    });
    // This setting changes only the published suspension flag; no routing step runs for it.
    connect(&m_settings, &SettingsStore::changed, this, [this](const QString &key) {
        if (key == AudioSafetySettings::forceSuspendBackgroundAmbientOnBluetooth.name())
            updateSafetySuspension();
    });
}

FrontmostDictationModeController::~FrontmostDictationModeController()
{
    // The timer callbacks use this object, so whichever of them is still pending is cancelled
    // before the members go. An empty optional means nothing is scheduled.
    for (const auto timer : {m_pendingActivationTimer, m_pendingWakeTimer, m_deferredWakeWordTimer}) {
        if (timer)
            m_clock.cancel(*timer);
    }
}

// A pause counts as Keyboard even while the effective mode still holds the old value, as it does
// between setPaused(true) and the end of disableAll.
AlwaysListenMode FrontmostDictationModeController::permissionMode() const
{
    return m_isPaused ? AlwaysListenMode::Keyboard : m_effectiveMode;
}

// Computed live on each call; m_safetySuspended is only the value last announced. Paused and
// Keyboard give false whatever the audio route, because there is no background capture to suspend.
bool FrontmostDictationModeController::isBackgroundAmbientSafetySuspended() const
{
    if (m_isPaused || m_effectiveMode == AlwaysListenMode::Keyboard)
        return false;
    return SpeechSafety::shouldSuspendBackgroundAmbientCapture(m_settings, m_peers.audioInput.queries());
}

// Either the global mode or the mode of the application in front is enough. With a global Keyboard
// mode but an application routed to an ambient mode, a toggle therefore pauses rather than
// resumes.
bool FrontmostDictationModeController::handsFreeIsOn() const
{
    if (m_isPaused)
        return false;
    return requiresAmbientCapture(GlobalListenMode::current(m_settings)) || requiresAmbientCapture(m_effectiveMode);
}

void FrontmostDictationModeController::startAtLaunch()
{
    // Done before the mode is checked for missing permissions below, and only when no first
    // refresh has completed yet.
    if (!m_peers.permissions.hasCompletedInitialRefresh())
        m_peers.permissions.forceRefresh();
    setPausedFlag(persistedPaused(m_settings));
    if (m_isPaused) {
        setEffectiveMode(AlwaysListenMode::Keyboard);
        // Returns without starting the infrastructure, so activations and wakes are not watched
        // while the stored pause holds. A resume or a mode switch installs the observers later.
        disableAll(u"launch paused by persisted master"_s);
        return;
    }
    const QString host = m_peers.focused.liveFrontmost();
    const AlwaysListenMode mode = m_peers.resolver.resolve(host);
    // Set ahead of the routing step, which will then see no mode change. The launch step is still
    // not skipped, because no host has been routed yet and that counts as a changed host.
    setEffectiveMode(mode);
    if (requiresAmbientCapture(mode)) {
        const QList<Permission> missing = missingAudioPermissions(mode);
        if (!missing.isEmpty()) {
            // Stored before any queued permission snapshot is handled: one with the same missing
            // set then finds its deferral in force and does nothing, while one with nothing
            // missing finds a signature and re-applies routing.
            m_lastPermissionDeferralSignature = permissionDeferralSignature(mode, missing);
            log(u"DictationMode.startAtLaunch deferred — required permission missing (mode=%1)"_s.arg(rawValue(mode)),
                QString(),
                {{u"step"_s, u"dictation_mode_start_deferred_missing_permission"_s},
                 {u"mode"_s, rawValue(mode)},
                 {u"host"_s, host},
                 {u"missing"_s, joinedRaw(missing)}});
            // Started although no road is live, since permissionSnapshotRefreshed ignores
            // snapshots until then and a later grant would go unnoticed.
            startRoutingInfrastructure();
            return;
        }
    }
    startRoutingInfrastructure();
    applyCurrentRouting(u"launch"_s, std::nullopt, false, false);
}

// Safe to call repeatedly, as starting the infrastructure again does nothing once the observers
// are installed. While paused it repeats the master-off step and installs none.
void FrontmostDictationModeController::reevaluate(const QString &reason)
{
    if (m_isPaused) {
        disableAll(reason + u" while paused"_s);
        return;
    }
    startRoutingInfrastructure();
    applyCurrentRouting(reason, std::nullopt, true, false);
}

// The order matters: pause first, then missing permissions, then the no-op test, and only then a
// change to the roads. The debounced activation passes its own host; the other callers pass none
// and get the application in front at this moment.
void FrontmostDictationModeController::applyCurrentRouting(const QString &reason, const std::optional<QString> &hostArg,
                                                           bool refreshPermissions, bool forceWakeWordRepair)
{
    if (refreshPermissions)
        m_peers.permissions.forceRefresh();
    if (m_isPaused) {
        disableAll(reason + u" while paused"_s);
        return;
    }
    const QString host = hostArg.value_or(m_peers.focused.liveFrontmost());
    const AlwaysListenMode resolved = m_peers.resolver.resolve(host);
    const AlwaysListenMode previous = m_effectiveMode;
    // disableAll forgets the last host, so the first step after a pause counts as a host change
    // and cannot be taken for a no-op.
    const bool hostChanged = !m_lastRoutedHost || *m_lastRoutedHost != host;
    // Keyboard needs the microphone only; a live read, not the published snapshot.
    const QList<Permission> missing = missingAudioPermissions(resolved);
    // Recorded even when the step goes on to defer, so a retry for the same application will not
    // show a changed host. Recovery has to be recognised by the signature instead.
    m_lastRoutedHost = host;
    // Read before the signature is cleared further down. Any trigger that finds a deferral in
    // force counts as a recovery, such as an application change that arrives before the permission
    // snapshot does.
    const bool deferralRecovery =
        m_lastPermissionDeferralSignature.has_value() || reason == u"required_permissions_granted"_s;

    if (!missing.isEmpty()) {
        deferForMissingPermissions(resolved, previous, host, reason, missing);
        return;
    }

    // From here the deferral is over; if the permissions go missing again, that is a new deferral
    // with its own log entry and re-route.
    m_lastPermissionDeferralSignature.reset();
    const bool modeChanged = previous != resolved;
    const WakeWordRuntimeStatus status = m_peers.wakeWord.runtimeStatusForCurrentRoute();
    // Example: WakeWord was deferred for this host and the permission is now granted. The host is
    // unchanged and the deferral already set the effective mode to WakeWord, so both look like a
    // no-op; only deferralRecovery makes the step go through and start the road.
    const bool skip = DictationModeRoutingPolicy::canSkipRouteApply({hostChanged, !modeChanged,
                                                                     resolved == AlwaysListenMode::WakeWord,
                                                                     deferralRecovery, status, forceWakeWordRepair});
    if (skip) {
        log(u"Dictation mode route noop: "_s + rawValue(resolved), host,
            m_diagnostics.routeDiagnosticPayload(
                diagnosticRoute(u"dictation_mode_route_noop"_s, host, reason, resolved, resolved), m_isPaused));
        return;
    }

    const AlwaysListenMode global = GlobalListenMode::current(m_settings);
    const bool wakeWordInvolved = global == AlwaysListenMode::WakeWord || previous == AlwaysListenMode::WakeWord
        || resolved == AlwaysListenMode::WakeWord;
    // Logged before anything moves, so the payload shows the state the change starts from. A
    // switch between two other modes is logged too when the global mode is WakeWord.
    if (modeChanged && wakeWordInvolved) {
        log(u"Wake-word route apply begin: %1 → %2"_s.arg(rawValue(previous), rawValue(resolved)), host,
            m_diagnostics.routeDiagnosticPayload(
                diagnosticRoute(u"wake_word_route_apply_begin"_s, host, reason, resolved, previous), m_isPaused));
    }

    // Published before the branch runs, so code called from the branch that asks for
    // effectiveMode() gets the new mode. The branch receives the old one as previous.
    setEffectiveMode(resolved);
    applyRouteBranch(resolved, previous, host, reason, forceWakeWordRepair);

    // Switching between applications that share a mode is routine: only the branch runs.
    if (!modeChanged && reason == u"frontmost app changed"_s)
        return;
    log(u"Dictation mode routed: "_s + rawValue(resolved), host,
        m_diagnostics.routeCommitPayload(host, reason, resolved, previous, m_isPaused));
    // Comes after the branch, so the check sees the roads as this step left them.
    m_diagnostics.logRouteInvariantIfNeeded(host, reason, resolved);
}

// Brings the roads in line with one mode. It runs for an unchanged mode too, after a host change,
// a recovery or a forced repair, so each branch must cope with a road that is already in the
// wanted state.
void FrontmostDictationModeController::applyRouteBranch(AlwaysListenMode resolved, AlwaysListenMode previous,
                                                        const QString &host, const QString &reason,
                                                        bool forceWakeWordRepair)
{
    ContinuousDictationCoordinator &continuous = m_peers.continuous;
    WakeWordCoordinator &wakeWord = m_peers.wakeWord;
    // Whether the always-on road may have anything to shut down. It is worked out before the
    // branch touches a coordinator, and it spares a hard disable when the mode is unchanged and
    // nothing is engaged, running or capturing.
    const bool leftover = previous != resolved || continuous.isEngaged() || m_peers.secondary.isRunning()
        || m_peers.secondary.isCapturing();

    switch (resolved) {
    case AlwaysListenMode::AlwaysOn:
        cancelDeferredWakeWordEnable();
        continuous.reevaluateMode();
        // An engaged wake-word coordinator gives its own lease back when disabled.
        if (wakeWord.isEngaged())
            wakeWord.disable();
        else
            m_peers.leases.release(AmbientLease::backgroundWakeWord, u"effective route is always-on"_s, host);
        return;
    case AlwaysListenMode::WakeWord:
        if (continuous.isCaptureHandoffBusy()) {
            // The always-on utterance finishes first; the lease is held meanwhile so the
            // microphone does not close and reopen under it.
            wakeWord.disable();
            // Must follow the disable above: an engaged coordinator gives back this same lease
            // when disabled, so a reservation made earlier would be lost with it.
            reserveWakeWordAmbientLease(reason, host);
            continuous.hardDisableForCurrentRoute(u"effective route is wake-word"_s);
            // Comes last, since the always-on road has now been told to stop and the poll only has
            // to wait for its capture to drain.
            scheduleWakeWordEnableAfterContinuousCapture(reason, host);
            return;
        }
        // A poll left from an earlier step would still find WakeWord resolved when its capture
        // drained, and would enable the road a second time.
        cancelDeferredWakeWordEnable();
        // The status is read again, not handed down from applyCurrentRouting, because
        // setEffectiveMode may have run listeners in between.
        switch (DictationModeRoutingPolicy::wakeWordRouteAction(wakeWord.isEngaged(),
                                                                wakeWord.runtimeStatusForCurrentRoute(),
                                                                forceWakeWordRepair)) {
        case WakeWordRouteAction::enable:
            wakeWord.enable();
            break;
        case WakeWordRouteAction::repair:
            wakeWord.ensureListeningForCurrentRoute(u"dictation route self-heal: "_s + reason);
            break;
        case WakeWordRouteAction::none:
            break;
        }
        // The wake-word road is enabled or repaired before the always-on one is shut;
        // finishDeferredWakeWordEnable keeps the same order.
        if (leftover)
            continuous.hardDisableForCurrentRoute(u"effective route is wake-word"_s);
        return;
    case AlwaysListenMode::Keyboard:
        cancelDeferredWakeWordEnable();
        if (wakeWord.isEngaged())
            wakeWord.disable();
        // Released even when the coordinator is not engaged: a lease reserved during a capture
        // handoff has no engaged coordinator behind it to give it back.
        m_peers.leases.release(AmbientLease::backgroundWakeWord, u"effective route is keyboard"_s, host);
        if (leftover)
            continuous.hardDisableForCurrentRoute(u"effective route is keyboard"_s);
        return;
    }
}

void FrontmostDictationModeController::deferForMissingPermissions(AlwaysListenMode resolved, AlwaysListenMode previous,
                                                                  const QString &host, const QString &routingReason,
                                                                  const QList<Permission> &missing)
{
    m_lastPermissionDeferralSignature = permissionDeferralSignature(resolved, missing);
    // The effective mode becomes the one being waited for, although no road runs. Had it stayed
    // Keyboard while WakeWord was deferred, the next snapshot would check Keyboard, drop the
    // signature and miss the grant.
    setEffectiveMode(resolved);
    cancelDeferredWakeWordEnable();
    if (m_peers.wakeWord.isEngaged())
        m_peers.wakeWord.disable();
    const QString offReason = u"missing required permission for "_s + rawValue(resolved);
    m_peers.leases.release(AmbientLease::backgroundWakeWord, offReason, host);
    // Called without the leftover test of applyRouteBranch: a deferral shuts the always-on road
    // whatever state it is in.
    m_peers.continuous.hardDisableForCurrentRoute(offReason);

    QVariantMap payload = m_diagnostics.routeDiagnosticPayload(
        diagnosticRoute(u"dictation_mode_route_deferred_missing_permission"_s, host, routingReason, resolved, previous),
        m_isPaused);
    payload.insert(u"missing"_s, joinedRaw(missing));
    log(u"Dictation mode routing deferred — required permission missing"_s, host, payload);
}

void FrontmostDictationModeController::disableAll(const QString &reason)
{
    cancelDeferredWakeWordEnable();
    // Makes the next routing step see a changed host, even if the same application is still in
    // front.
    m_lastRoutedHost.reset();
    m_peers.wakeWord.disable();
    m_peers.continuous.masterDisable();
    const QString frontmost = m_peers.focused.liveFrontmost();
    // Runs after both coordinators were told to stop, so it also covers a lease that was only
    // reserved for a handoff.
    m_peers.leases.releaseBackgroundLeases(reason, frontmost);
    m_peers.secondary.stop(reason);
    // On shutdown without a pause the effective mode stays the one resolved for the application in
    // front, though every road is off. A pause always leaves Keyboard.
    setEffectiveMode(m_isPaused ? AlwaysListenMode::Keyboard : m_peers.resolver.resolve(frontmost));
    log(u"Dictation modes disabled: "_s + reason, QString(),
        {{u"step"_s, u"dictation_mode_disable"_s},
         {u"reason"_s, reason},
         {u"global_mode"_s, rawValue(GlobalListenMode::current(m_settings))}});
}

// Acts on changes, not on every snapshot: it re-routes when the missing set differs from the
// deferral in force, or when a deferral can end.
void FrontmostDictationModeController::permissionSnapshotRefreshed()
{
    // The call was queued, so a pause or shutdown may have come between the refresh and this turn.
    if (!m_routingInfrastructureStarted || m_isPaused)
        return;
    const AlwaysListenMode mode = permissionMode();
    if (mode == AlwaysListenMode::Keyboard) {
        m_lastPermissionDeferralSignature.reset();
        return;
    }
    const QList<Permission> missing = missingAudioPermissions(mode);
    QString reason;
    if (!missing.isEmpty()) {
        // Example: two permissions are missing and one is granted. The signature now lists one
        // name, differs from the stored one, and the step defers again with the shorter list.
        const QString signature = permissionDeferralSignature(mode, missing);
        // The same deferral is already in force: snapshots arrive often.
        if (m_lastPermissionDeferralSignature == signature)
            return;
        m_lastPermissionDeferralSignature = signature;
        log(u"Required permission missing — stopping/defering ambient routing"_s, QString(),
            {{u"step"_s, u"required_permissions_missing_reroute"_s},
             {u"effective_mode"_s, rawValue(m_effectiveMode)},
             {u"missing"_s, joinedRaw(missing)}});
        reason = u"required_permissions_missing"_s;
    } else {
        // Nothing was deferred and nothing is missing, which is the ordinary snapshot.
        if (!m_lastPermissionDeferralSignature)
            return;
        log(u"Required permissions granted — re-applying routing"_s, QString(),
            {{u"step"_s, u"required_permissions_grant_reapply_routing"_s},
             {u"effective_mode"_s, rawValue(m_effectiveMode)}});
        // The signature is left in place on purpose; applyCurrentRouting reads it as a recovery
        // and clears it once nothing is missing.
        reason = u"required_permissions_granted"_s;
    }
    // No refresh is asked for: this step is already the answer to one, and another would queue
    // this method again.
    applyCurrentRouting(reason, std::nullopt, false, false);
}

void FrontmostDictationModeController::scheduleWakeWordEnableAfterContinuousCapture(const QString &reason,
                                                                                     const QString &originalHost)
{
    // Cancelling raises the generation, so it has to come before the number is captured; otherwise
    // the new poll would be stale from the start.
    cancelDeferredWakeWordEnable();
    const quint64 generation = m_deferredWakeWordGeneration;
    // Zero delay leaves the routing step first, then looks at once whether the capture has already
    // drained.
    m_deferredWakeWordTimer = m_clock.schedule(0, this, [this, generation, reason, originalHost] {
        pollDeferredWakeWordEnable(generation, reason, originalHost);
    });
}

void FrontmostDictationModeController::pollDeferredWakeWordEnable(quint64 generation, const QString &reason,
                                                                  const QString &originalHost)
{
    // Covers a callback that still runs after its start was cancelled or replaced.
    if (generation != m_deferredWakeWordGeneration)
        return;
    // Polls until the capture drains or a later step cancels; there is no time limit. An utterance
    // with 3 seconds left takes about 30 polls at 100 ms.
    if (m_peers.continuous.isCaptureHandoffBusy()) {
        m_deferredWakeWordTimer = m_clock.schedule(deferredWakeWordPollMs, this, [this, generation, reason, originalHost] {
            pollDeferredWakeWordEnable(generation, reason, originalHost);
        });
        return;
    }
    m_deferredWakeWordTimer.reset();
    finishDeferredWakeWordEnable(reason, originalHost);
}

// Repeats the checks on route, permissions and audio safety, because each may have changed while
// the capture drained.
void FrontmostDictationModeController::finishDeferredWakeWordEnable(const QString &reason, const QString &originalHost)
{
    // The application in front may differ from originalHost. Only its mode counts, so another
    // wake-word application still gets the road.
    const QString host = m_peers.focused.liveFrontmost();
    // The route moved on while the capture drained: whoever moved it owns the roads now.
    if (m_isPaused || m_peers.resolver.resolve(host) != AlwaysListenMode::WakeWord)
        return;
    if (!missingAudioPermissions(AlwaysListenMode::WakeWord).isEmpty()) {
        m_peers.wakeWord.disable();
        log(u"Deferred wake-word enable skipped — required permission missing"_s, host,
            {{u"step"_s, u"wake_word_deferred_enable_missing_permission"_s},
             {u"effective_mode"_s, rawValue(AlwaysListenMode::WakeWord)}});
        return;
    }
    if (SpeechSafety::shouldSuspendBackgroundAmbientCapture(m_settings, m_peers.audioInput.queries())) {
        m_peers.wakeWord.disable();
        const QVariantMap facts = m_diagnostics.routeFacts();
        QVariantMap payload{{u"step"_s, u"wake_word_deferred_enable_background_ambient_suspended"_s},
                            {u"effective_mode"_s, rawValue(AlwaysListenMode::WakeWord)}};
        // Copies just these facts into the log entry; a key absent from the facts arrives as an
        // invalid QVariant.
        for (const QString &key : {u"route_uses_bluetooth"_s, u"input_is_bluetooth"_s, u"output_is_bluetooth"_s,
                                   u"safe_ambient_input_available"_s})
            payload.insert(key, facts.value(key));
        log(u"Deferred wake-word enable skipped — background ambient suspended for current audio route"_s, host,
            payload);
        return;
    }
    m_peers.wakeWord.enable();
    m_peers.continuous.hardDisableForCurrentRoute(u"deferred wake-word enable after continuous capture ended"_s);
    log(u"Wake-word enabled after continuous capture drained"_s, host,
        {{u"step"_s, u"wake_word_deferred_enable_after_continuous_capture"_s},
         {u"original_host"_s, originalHost},
         {u"host"_s, host},
         {u"reason"_s, reason},
         {u"effective_mode"_s, rawValue(AlwaysListenMode::WakeWord)},
         {u"active_leases"_s, m_peers.leases.leaseLabels()},
         {u"active_lease_count"_s, qsizetype(m_peers.leases.activeLeases().size())}});
}

void FrontmostDictationModeController::cancelDeferredWakeWordEnable()
{
    // Raised even with no timer pending. Example: a poll holding generation 4 finds 5 after a
    // cancel and returns without touching the roads.
    ++m_deferredWakeWordGeneration;
    if (m_deferredWakeWordTimer) {
        m_clock.cancel(*m_deferredWakeWordTimer);
        m_deferredWakeWordTimer.reset();
    }
}

void FrontmostDictationModeController::reserveWakeWordAmbientLease(const QString &reason, const QString &host)
{
    m_peers.leases.acquire(AmbientLease::backgroundWakeWord,
                           u"reserve wake-word ambient during continuous handoff: "_s + reason, host);
}

QList<Permission> FrontmostDictationModeController::missingAudioPermissions(AlwaysListenMode mode) const
{
    return m_peers.permissions.runtimeMissingPermissions(PermissionWatcherService::audioRequiredPermissions(mode));
}

// The mode is part of the text, so the same missing permissions under another mode count as a new
// deferral. Two missing names give the form mode|first,second.
QString FrontmostDictationModeController::permissionDeferralSignature(AlwaysListenMode mode,
                                                                      const QList<Permission> &missing)
{
    QStringList names = rawNames(missing);
    // Sorted by name, so the same missing set always reads the same whatever order it came in.
    std::sort(names.begin(), names.end());
    return rawValue(mode) + u'|' + names.join(u',');
}

RoutingDiagnostics::Route FrontmostDictationModeController::diagnosticRoute(const QString &step, const QString &host,
                                                                            const QString &reason,
                                                                            AlwaysListenMode resolved,
                                                                            std::optional<AlwaysListenMode> previous) const
{
    const AlwaysListenMode global = GlobalListenMode::current(m_settings);
    // The global mode fills both the before and the after place, as a routing step does not change
    // it; switchMode builds its own route with two different values.
    return {step, host, reason, global, global, resolved, previous};
}

void FrontmostDictationModeController::log(const QString &message, const QString &host,
                                           const QVariantMap &payload) const
{
    m_eventLog.log(EventKind::perfStep, message, host, payload);
}

void FrontmostDictationModeController::setEffectiveMode(AlwaysListenMode mode)
{
    if (m_effectiveMode != mode) {
        m_effectiveMode = mode;
        Q_EMIT effectiveModeChanged();
    }
    // Runs even when the mode is unchanged, because the audio route or the safety setting may have
    // moved the answer. Listeners hear of the mode before the suspension.
    updateSafetySuspension();
}

// Changes the flag in memory only; setPaused also stores it.
void FrontmostDictationModeController::setPausedFlag(bool paused)
{
    if (m_isPaused != paused) {
        m_isPaused = paused;
        Q_EMIT pausedChanged();
    }
    updateSafetySuspension();
}

void FrontmostDictationModeController::updateSafetySuspension()
{
    const bool suspended = isBackgroundAmbientSafetySuspended();
    if (suspended == m_safetySuspended)
        return;
    // Stored before the signal, so a listener that leads back here finds the values equal and the
    // signal is not repeated.
    m_safetySuspended = suspended;
    Q_EMIT backgroundAmbientSafetySuspendedChanged();
}
