/*
 * Brings the application up in one fixed sequence, journalling a step's name before its work
 * starts. The order matters: crash reporting is started before the other services, session
 * notifications are observed before the session is restored, and older settings are migrated
 * before the listening mode is routed. Services are borrowed from the container, and none is owned
 * here. run() also leaves a delayed bootstrap on the container's clock, which refreshes the audio
 * devices and may route the listening mode again. A bench run, marked by an environment variable,
 * skips the session restore and the diagnostics upload.
 */
#include "App/LaunchSequence.h"

#include "App/Container/Container.h"
#include "App/LaunchAnalytics.h"
#include "App/LaunchNotices.h"
#include "App/LaunchMigrations.h"
#include "App/LaunchSettings.h"
#include "App/SessionRuntime.h"
#include "Autocomplete/Coordinator/AutocompleteCoordinator.h"
#include "Autocomplete/Settings/AutocompleteSettingsService.h"
#include "AppState/EnvironmentMode.h"
#include "App/State/DictationReadinessBinding.h"
#include "Auth/DiagnosticsUploadService.h"
#include "Auth/UserSession.h"
#include "Core/BuildConfig.h"
#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Diagnostics/SentryMonitoringService.h"
#include "DynamicIsland/Panel/IslandPanelController.h"
#include "Triggers/Coordinator/DictationCoordinator.h"
#include "Health/GlobalListenMode.h"
#include "Health/NetworkReachabilityService.h"
#include "Health/PermissionWatcherService.h"
#include "Health/ServiceHealthCoordinator.h"
#include "Localization/LocalizationController.h"
#include "Networking/BackendNotifications.h"
#include "Platform/Keys/XTestKeyboard.h"
#include "Suggestions/DefaultDictionarySeedService.h"
#include "Suggestions/DictionarySuggestionService.h"
#include "Voice/Listening/ArmedSpeculativeEcapaService.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Input/Liveness/AudioLivenessWatchdogService.h"
#include "Voice/Monitors/CPUSpikeMonitorService.h"
#include "Voice/Monitors/MainThreadStallMonitor.h"
#include "Voice/Monitors/MemoryMonitorService.h"
#include "Voice/Monitors/MemoryWatchdogService.h"
#include "Voice/Diagnostics/RuntimeDiagnosticsService.h"
#include "Voice/Shared/SilencePauseSettings.h"
#include "Voice/Shared/DictationModeController.h"
#include "Voice/Input/InputBus/AudioInputBusService.h"
#include "TextDelivery/NolvarClipboardHotkeyService.h"
#include "Dictation/Overlays/AmbientGlowController.h"
#include "Dictation/Overlays/GeekHUDController.h"
#include "Voice/Roads/Pipeline/DebugAudioRetentionService.h"
#include "Voice/Listening/SoundAnalysis/SoundClassifierService.h"
#include "Voice/Listening/Speaker/CohortEmbeddingStoreService.h"
#include "Voice/Listening/SpeakerVerifierService.h"
#include "App/SpeakerModelWarmup.h"
#include "App/Update/AppUpdateService.h"
#include "App/Update/AppVersionGateService.h"
#include "Voice/Listening/MicMode/MicModeDetectionService.h"
#include "Voice/Roads/Preflight/DictationPreflightService.h"

#include <QLocale>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace
{
bool benchMode()
{
    // Present at all, even empty, is bench mode.
    return qEnvironmentVariableIsSet("NOLVAR_WAKE_BENCH_MANIFEST");
}

QString buildNumber()
{
    // A build number of 412 gives "412"; zero or a negative one gives "?", so the quarantine below
    // still gets a non-empty label.
    return BuildConfig::buildNumber > 0 ? QString::number(BuildConfig::buildNumber) : u"?"_s;
}
}

// Keeps references only: the container, the notices and the session runtime must outlive this
// object, the delayed bootstrap and the connected handlers included.
LaunchSequence::LaunchSequence(Container &container, LaunchNotices &notices, SessionRuntime &session, QObject *parent)
    : QObject(parent)
    , m_container(container)
    , m_notices(notices)
    , m_session(session)
{
}

void LaunchSequence::step(const char *name)
{
    // Logged before the step's work, so when a launch stops halfway the last name in the journal
    // is the last step that was entered, not the last one finished. Both forms of the name are
    // read as Latin-1, so step names should stay plain ASCII.
    m_container.eventLog().log(EventKind::perfStep, u"Launch step: "_s + QLatin1StringView(name), {},
                               {{u"step"_s, u"app_launch_step"_s}, {u"name"_s, QString::fromLatin1(name)}});
}

void LaunchSequence::run()
{
    Container &c = m_container;
    SettingsStore &settings = c.settings();
    EventLog &log = c.eventLog();

    // Crash reporting first, so every later step is covered; the acoustic lane's quarantine
    // needs to know whether the previous run crashed.
    step("crash_reporting");
    SentryMonitoringService &crashReporter = c.crashReporter();
    crashReporter.start();
    const QString build = buildNumber();
    step("acoustic_lane_quarantine");
    // A reporter that is not enabled counts as no crash: the && then never asks crashedLastRun().
    // This has to follow start() above and come before the listening services are started further
    // down.
    LaunchMigrations::quarantineAcousticLaneAfterCrash(
        settings, log, crashReporter.isEnabled() && crashReporter.crashedLastRun(), build);
    // A copy killed while its paste held Control and V left them down in the server, for good: every
    // key typed since is a shortcut, the hotkey's among them. Only the copy that stays lets go of
    // them, never one that gives way to a copy in the middle of its paste.
    XTestKeyboard::releaseHeldKeys(c.x11Connection());

    // Dates, numbers and relative times follow the chosen interface language.
    auto &localization = c.localizationController();
    // The capture refers to the container's controller itself, not to a local of run(), so the
    // handler connected below stays valid after run() returns for as long as that controller
    // lives.
    const auto applyLocale = [&localization] { QLocale::setDefault(localization.locale()); };
    applyLocale();
    connect(&localization, &LocalizationController::localeChanged, this, applyLocale);

    // Called after the default locale is set, so a notice that formats a date or number with the
    // default QLocale already follows the chosen language.
    m_notices.reportWhatIsAmiss();

    step("user_binding_and_analytics");
    UserSession &session = c.userSession();
    // Read before the session is restored below: crash reporting and analytics see the user known
    // at this moment, and no user when none is known yet.
    const std::optional<QString> restoredUserId = session.currentUserId();
    if (restoredUserId)
        crashReporter.bindUser(restoredUserId);
    LaunchAnalytics::run(c.analyticsSink(), c.installAttribution(), settings, restoredUserId);

    if (!benchMode()) {
        step("session_restore");
        // Connected before the restore on the next line, so a notification sent while the session
        // is being restored already finds its observer.
        SessionRuntime::observeSessionNotifications(c.backendNotifications(), session, this);
        session.rehydrateFromBackendSessionIfNeeded();
        step("diagnostics_upload");
        c.diagnosticsUploadService().start();
    } else {
        // A bench run still follows session notifications, but neither restores a session nor
        // uploads diagnostics.
        SessionRuntime::observeSessionNotifications(c.backendNotifications(), session, this);
    }

    step("process_start_time");
    // The returned service is not used here; the call fixes the moment at which the launch first
    // asks for it, ahead of the listening services started below.
    c.audioInputBusService();
    SpeakerVerifierService::recordProcessLaunch(c.clock());
    c.cohortEmbeddingStoreService().clearOncePerInstallation();

    step("health_registration");
    c.serviceHealthCoordinator().registerService(c.ambientListenerHealth());
    c.serviceHealthCoordinator().registerService(c.soundClassifierService());
    c.serviceHealthCoordinator().registerService(c.speakerVerifierHealth());

    step("silence_setting_migration");
    SilencePauseSettings::migrateLegacyKeyIfNeeded(settings);
    step("dictation_preflight");
    c.dictationPreflightService().runAtLaunch();

    step("observers");
    m_session.observeSettingsAndSignIn();

    step("permission_watcher");
    c.permissionWatcherService().start();
    step("mic_mode_detection");
    c.micModeDetectionService().start();
    step("network_reachability");
    c.networkReachabilityService().start();
    m_session.observeSessionLifetime();
    // Run-time diagnostics start here when a usable backend session exists.
    if (session.hasUsableBackendSession())
        c.runtimeDiagnosticsService().start();
    step("autocomplete_switch");
    observeAutocompleteSettings();

    step("settings_migrations");
    // The three migrations come before the mode is read and before startAtLaunch() routes it, so
    // that both work from settings already brought up to date.
    LaunchMigrations::clampSpeakerThreshold(settings, log);
    LaunchMigrations::migrateLegacyHandsFree(settings, log);
    LaunchMigrations::resetUnfinishedOnboardingMode(settings, log);
    // Read after the migrations, so the journal names the mode this run will really use and not
    // the one an older version left behind.
    const QString mode = rawValue(GlobalListenMode::current(settings));
    log.log(EventKind::gateDrop, u"Launch: mode="_s + mode, {}, {{u"mode"_s, mode}});

    step("listening_mode_routing");
    c.dictationModeController().startAtLaunch();
    step("dictation_readiness");
    c.dictationReadinessBinding().bind();
    step("island_panel");
    c.islandPanelController().start();
    step("dictation_coordinator");
    c.dictationCoordinator().start();
    step("clipboard_hotkeys");
    c.nolvarClipboardHotkeyService().start();
    c.armedSpeculativeEcapaService().start();
    // The two overlay settings are read once here; run() itself does not follow a later change of
    // either.
    if (settings.get(LaunchSettings::ambientGlowEnabled))
        c.ambientGlowController().start();
    if (settings.get(LaunchSettings::geekHUDEnabled))
        c.geekHUDController().start();

    step("liveness_watchdog");
    // The debug-audio archive is swept now and every half hour; the CPU and memory monitors and
    // the memory watchdog start before the liveness watchdog.
    c.debugAudioRetentionService().start();
    c.cpuSpikeMonitorService().start();
    c.memoryMonitorService().start();
    c.memoryWatchdogService().start();
    c.audioLivenessWatchdog().start();

    // The bootstrap fires long after run() has returned; the guarded pointer turns it into nothing
    // if this object has gone by then.
    QPointer<LaunchSequence> self(this);
    // The delay counts from this call and not from the start of the launch: with 2000 ms, a launch
    // that took 700 ms to get here has its bootstrap no sooner than 2700 ms after it began.
    c.clock().schedule(bootstrapDelayMs, this, [self] {
        if (self)
            self->runBootstrap();
    });
    c.mainThreadStallMonitor().start();
    step("updater");
    c.appUpdateService().start();
    step("forced_update_gate");
    c.appVersionGateService().start();
    step("speaker_model_warmup");
    SpeakerModelWarmup::run(settings, c.weSpeakerEmbedder(), c.speakerVerifierService(), log);

    step("dictionary");
    // Seeding comes before the suggestion scan, so the scan does not start on a dictionary still
    // waiting for its default entries.
    DefaultDictionarySeedService::seedIfNeeded(c.modelContainer(), settings, c.clock());
    auto &suggestions = c.dictionarySuggestionService();
    // One scan now if the last is out of date, then the periodic ones; without this call a stale
    // result would wait for the first period to pass.
    suggestions.scanIfStale();
    suggestions.startPeriodicScan();

    // An away setting never outlives the run it was chosen in.
    step("environment_mode_home");
    // Placed before the onboarding check, which may ask for the window, so a window opened at
    // launch comes after the reset.
    EnvironmentModes::resetForLaunch(settings);
    // A new user meets onboarding in the companion window; once it is finished the application
    // starts quietly in the tray.
    if (!settings.get(LaunchSettings::onboardingCompleted))
        QMetaObject::invokeMethod(this, &LaunchSequence::companionWindowRequested, Qt::QueuedConnection);
}

// Connects the handler for later changes only; it does not apply the settings as they stand at
// launch. The connection is queued, so the handler gets its own copy of the settings and runs from
// the event loop, after the code that changed them has returned.
void LaunchSequence::observeAutocompleteSettings()
{
    connect(
        &m_container.autocompleteSettingsService(), &AutocompleteSettingsService::didChange, this,
        [this](const AutocompleteSettings &settings) {
            // Autocomplete is held off in this product: the switch is fixed, so no settings
            // change turns it on or off.
            if (autocompleteHeldOff)
                return;
            if (settings.globalEnabled)
                m_container.autocompleteCoordinator().enable();
            else
                m_container.autocompleteCoordinator().disable();
        },
        Qt::QueuedConnection);
}

// Works through its conditions from cheap to costly and returns at the first that fails. Only a
// mode that needs ambient capture, is not paused and has its permissions gets as far as being
// routed again.
void LaunchSequence::runBootstrap()
{
    Container &c = m_container;
    c.eventLog().log(EventKind::perfStep, u"Process-restart bootstrap: forcing initial route + engine init"_s, {},
                     {{u"step"_s, u"process_restart_bootstrap"_s}});
    // Comes before the checks, so the device list is refreshed in keyboard mode and while paused
    // too.
    c.audioInputDeviceService().refresh();
    DictationModeController &modes = c.dictationModeController();
    const AlwaysListenMode effective = modes.effectiveMode();
    if (modes.isPaused() || !requiresAmbientCapture(effective))
        return;
    PermissionWatcherService &permissions = c.permissionWatcherService();
    // Asks only for the permissions the current mode needs for audio; something missing here ends
    // the bootstrap without a journal line, unlike the microphone case below.
    const auto missing = permissions.runtimeMissingPermissions(
        PermissionWatcherService::audioRequiredPermissions(modes.permissionMode()));
    if (!missing.isEmpty())
        return;
    // The check above may rest on an earlier reading, so the permissions are read afresh before
    // the microphone's state decides. Swapping the two would let an outdated grant through.
    permissions.forceRefresh();
    if (permissions.microphonePermissionService().currentState() != MicrophonePermissionState::Authorized) {
        c.eventLog().log(EventKind::perfStep, u"Process-restart bootstrap deferred — mic permission not granted"_s, {},
                         {{u"step"_s, u"process_restart_bootstrap_deferred_no_mic"_s}});
        return;
    }
    modes.reevaluate(u"process_restart_bootstrap"_s);
}
