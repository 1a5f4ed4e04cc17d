#include "App/AppDelegate.h"

#include "App/Container/Container.h"
#include "App/LaunchAnalytics.h"
#include "App/LaunchMigrations.h"
#include "App/LaunchSettings.h"
#include "Autocomplete/Coordinator/AutocompleteCoordinator.h"
#include "Autocomplete/Settings/AutocompleteSettingsService.h"
#include "AppState/AppState.h"
#include "AppState/EnvironmentMode.h"
#include "App/State/DictationReadinessBinding.h"
#include "Auth/AuthGate.h"
#include "Auth/DiagnosticsUploadService.h"
#include "Auth/UserSession.h"
#include "Auth/WebAuthCoordinator.h"
#include "Core/AppConstants.h"
#include "Core/BackendDeployment.h"
#include "Core/BuildConfig.h"
#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Diagnostics/DebugLogService.h"
#include "Diagnostics/SentryMonitoringService.h"
#include "DynamicIsland/Panel/IslandPanelController.h"
#include "Triggers/Coordinator/DictationCoordinator.h"
#include "Health/GlobalListenMode.h"
#include "Health/NetworkReachabilityService.h"
#include "Health/PermissionWatcherService.h"
#include "Health/ServiceHealthCoordinator.h"
#include "Localization/LocalizationController.h"
#include "Networking/BackendNotifications.h"
#include "Suggestions/DefaultDictionarySeedService.h"
#include "Suggestions/DictionarySuggestionService.h"
#include "Voice/Listening/Ambient/LiveAmbientListener.h"
#include "Voice/Listening/ArmedSpeculativeEcapaService.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Input/Liveness/AudioLivenessWatchdogService.h"
#include "Voice/Monitors/CPUSpikeMonitorService.h"
#include "Voice/Monitors/MainThreadStallMonitor.h"
#include "Voice/Monitors/MemoryMonitorService.h"
#include "Voice/Monitors/MemoryWatchdogService.h"
#include "Voice/Diagnostics/RuntimeDiagnosticsService.h"
#include "Voice/Shared/SilencePauseSettings.h"
#include "Voice/Roads/Delivery/DictationRecordWriter.h"
#include "Voice/Shared/DictationModeController.h"
#include "Voice/Input/InputBus/AudioInputBusService.h"
#include "TextDelivery/NolvarClipboardHotkeyService.h"
#include "Dictation/Overlays/AmbientGlowController.h"
#include "Dictation/Overlays/GeekHUDController.h"
#include "Voice/Roads/Pipeline/VoicePipeline.h"
#include "Voice/Roads/Pipeline/DebugAudioRetentionService.h"
#include "Voice/Input/Recording/AudioRecorderService.h"
#include "Voice/Input/Secondary/DualStreamSecondaryService.h"
#include "Voice/Listening/SoundAnalysis/SoundClassifierService.h"
#include "Voice/Listening/Speaker/CohortEmbeddingStoreService.h"
#include "Voice/Listening/SpeakerVerifierService.h"
#include "Voice/Input/SystemAudioOutputMonitorService.h"
#include "Voice/Shared/VoiceTuningSettings.h"
#include "Voice/Listening/Environment/EnvironmentMonitorService.h"
#include "Voice/Listening/EndWord/EndWordWatcherService.h"
#include "Voice/Roads/Routing/ContinuousDictationCoordinator.h"
#include "Voice/Roads/Routing/WakeWordCoordinator.h"
#include "Voice/Listening/WakeWord/WakeWordDetectorService.h"
#include "App/SpeakerModelWarmup.h"
#include "App/Update/AppUpdateService.h"
#include "App/Update/AppVersionGateService.h"
#include "App/Instance/SingleInstanceRule.h"
#include "App/Relay/CallbackRelayReceiver.h"
#include "App/Relay/CallbackRelaySender.h"
#include "App/Url/ActivationRecheck.h"
#include "App/Url/AuthSmokeMarker.h"
#include "App/Url/OpenedUrlRouter.h"
#include "Core/RuntimeFolder.h"
#include "Models/ModelContainerProvider.h"
#include "Platform/Instance/AppInstanceBus.h"
#include "Voice/Listening/MicMode/MicModeDetectionService.h"
#include "Voice/Roads/Preflight/DictationPreflightService.h"

#include <QCoreApplication>
#include <QPointer>
#include <QUrl>

using namespace Qt::StringLiterals;

const QStringList AppDelegate::userInitiatedActivationSources{
    u"hotkey"_s,
    u"menu_bar_toggle_ambient"_s,
    u"menu_bar_toggle_environment"_s,
    u"menu_bar_copy_last_transcript"_s,
    u"menu_bar_restart_voice_detection"_s,
    u"clipboard_hotkey"_s,
    u"pointer_double_press_hold"_s,
    u"island.speak"_s,
    u"island.retry"_s,
    u"home_try_card"_s,
    u"voicelab_test_keyboard"_s,
    u"voicelab_test_wakeword"_s,
    u"voicelab_test_alwayson"_s,
};

namespace
{
bool benchMode()
{
    // Present at all, even empty, is bench mode.
    return qEnvironmentVariableIsSet("NOLVAR_WAKE_BENCH_MANIFEST");
}

QString buildNumber()
{
    return BuildConfig::buildNumber > 0 ? QString::number(BuildConfig::buildNumber) : u"?"_s;
}
}

AppDelegate::AppDelegate(Container &container, QObject *parent)
    : QObject(parent)
    , m_container(container)
{
}

void AppDelegate::step(const char *name)
{
    m_container.eventLog().log(EventKind::perfStep, u"Launch step: "_s + QLatin1StringView(name), {},
                               {{u"step"_s, u"app_launch_step"_s}, {u"name"_s, QString::fromLatin1(name)}});
}

void AppDelegate::finalStep(const char *name)
{
    m_container.eventLog().log(EventKind::perfStep, u"Termination step: "_s + QLatin1StringView(name), {},
                               {{u"step"_s, u"app_termination_step"_s}, {u"name"_s, QString::fromLatin1(name)}});
}

bool AppDelegate::willFinishLaunching(const QStringList &arguments)
{
    Container &c = m_container;
    SingleInstanceRule &rule = c.singleInstanceRule();
    AppInstanceBus &bus = c.appInstanceBus();
    connect(&rule, &SingleInstanceRule::companionOpenRequested, this, &AppDelegate::handleReopen);
    connect(&bus, &AppInstanceBus::activationRequested, this, &AppDelegate::handleReopen);
    // Template links a later launch handed over are shown here, where the user is.
    connect(&bus, &AppInstanceBus::linksReceived, this, [this](const QStringList &links) {
        if (!m_isTerminatingDuplicateLaunch)
            router().openForwardedLinks(links);
    });
    connect(&rule, &SingleInstanceRule::exitRequested, this, &AppDelegate::exitRequested);

    // The marker lives in our private runtime folder: a shared temporary folder would let another
    // user plant or read it.
    m_authSmokeMarkerPath = AuthSmokeMarker::markerPathFromArguments(arguments, RuntimeFolder::root());
    QPointer<AppDelegate> self(this);
    m_isTerminatingDuplicateLaunch = rule.decideAtLaunch([self] { return self && self->hasRelayWork(); });
    // Before anything opens the store (a damaged one would be opened, and fall back, first), but
    // after the copy knows whether another one runs: that one has the store open.
    moveDamagedStoreAsideOnRequest(arguments);
    CallbackRelaySender &sender = c.callbackRelaySender();
    sender.setDuplicateLaunch(m_isTerminatingDuplicateLaunch);
    connect(&sender, &CallbackRelaySender::terminationRequested, this, &AppDelegate::exitRequested);
    // Building the sender built the receiver: from here on callbacks relayed to this copy are heard.
    return m_isTerminatingDuplicateLaunch;
}

void AppDelegate::moveDamagedStoreAsideOnRequest(const QStringList &arguments)
{
    if (!arguments.contains(QLatin1StringView(moveDamagedStoreAsideOption)))
        return;
    if (m_isTerminatingDuplicateLaunch) {
        Q_EMIT consoleNotice(QCoreApplication::translate("AppDelegate",
                                                         "Nolvar is already running: the local store was "
                                                         "left where it is. Quit Nolvar, then start it "
                                                         "with %1 again.")
                                 .arg(QLatin1StringView(moveDamagedStoreAsideOption)));
        return;
    }
    m_storeMovedAside = DamagedStore::moveAside(ModelContainerProvider::defaultStorePath(), QDateTime::currentDateTimeUtc());
    switch (m_storeMovedAside->kind) {
    case DamagedStore::Outcome::Kind::notDamaged:
        Q_EMIT consoleNotice(QCoreApplication::translate("AppDelegate", "The local store opens: it was left where it is"));
        break;
    case DamagedStore::Outcome::Kind::inUse:
        Q_EMIT consoleNotice(QCoreApplication::translate("AppDelegate",
                                                         "The local store is in use by another program: "
                                                         "it was left where it is"));
        break;
    case DamagedStore::Outcome::Kind::newerVersion:
        Q_EMIT consoleNotice(QCoreApplication::translate("AppDelegate",
                                                         "The local store was written by a newer version "
                                                         "of Nolvar: it was left where it is"));
        break;
    case DamagedStore::Outcome::Kind::movedAside:
        Q_EMIT consoleNotice(QCoreApplication::translate("AppDelegate", "The damaged local store was kept as %1; a fresh one begins")
                                 .arg(m_storeMovedAside->movedTo));
        break;
    case DamagedStore::Outcome::Kind::failed:
        Q_EMIT consoleNotice(QCoreApplication::translate("AppDelegate", "The damaged local store could not be moved aside"));
        break;
    }
}

void AppDelegate::reportStoreState()
{
    EventLog &log = m_container.eventLog();
    if (m_storeMovedAside && m_storeMovedAside->kind == DamagedStore::Outcome::Kind::movedAside)
        log.log(EventKind::error, u"Damaged local store moved aside on request"_s, {},
                {{u"step"_s, u"persistence_damaged_store_moved_aside"_s}});
    const AppState &state = m_container.appState();
    if (!state.persistentStoreFailed())
        return;
    // Only a damaged file is worth keeping aside: a locked one is healthy, a later version's is sound
    // for that version.
    QString notice;
    switch (ModelContainerProvider::fallbackCause()) {
    case StoreError::Cause::busy:
        notice = QCoreApplication::translate(
                     "AppDelegate",
                     "The local store is in use by another program (%1): history, dictionary, snippets "
                     "and notes are kept in memory only and are lost on quit. Close that program, then "
                     "start Nolvar again.")
                     .arg(state.persistentStoreFailureReason());
        break;
    case StoreError::Cause::newerVersion:
        notice = QCoreApplication::translate(
                     "AppDelegate",
                     "The local store was written by a newer version of Nolvar (%1): it is kept as it "
                     "is, and history, dictionary, snippets and notes are kept in memory only and are "
                     "lost on quit. Update Nolvar to use it again.")
                     .arg(state.persistentStoreFailureReason());
        break;
    case StoreError::Cause::other:
        notice = QCoreApplication::translate(
                     "AppDelegate",
                     "The local store could not be opened (%1): history, dictionary, snippets and notes "
                     "are kept in memory only and are lost on quit. Start Nolvar with %2 to keep the "
                     "damaged file aside and begin a fresh store.")
                     .arg(state.persistentStoreFailureReason(), QLatin1StringView(moveDamagedStoreAsideOption));
        break;
    }
    log.log(EventKind::error, notice, {}, {{u"step"_s, u"persistence_local_store_failed"_s}});
    Q_EMIT consoleNotice(notice);
}

void AppDelegate::reportSettingsSetAside()
{
    SettingsStore &settings = m_container.settings();
    connect(&settings, &SettingsStore::changeRefused, this, [this](const SettingsStore::SetAside &refused) {
        const QString notice = refused.keptAs.isEmpty()
            ? QCoreApplication::translate("AppDelegate",
                                          "A change made to the settings file while Nolvar was running could not be "
                                          "read safely (%1) and was left as it is: Nolvar keeps its settings.")
                  .arg(refused.reason.translated())
            : QCoreApplication::translate("AppDelegate",
                                          "A change made to the settings file while Nolvar was running could not be "
                                          "read safely (%1): it was kept as %2 and Nolvar keeps its settings.")
                  .arg(refused.reason.translated(), refused.keptAs);
        m_container.eventLog().log(EventKind::error, notice, {},
                                   {{u"step"_s, u"settings_file_change_refused"_s},
                                    {u"keptAs"_s, refused.keptAs},
                                    {u"reason"_s, refused.reason.inEnglish()}});
        Q_EMIT consoleNotice(notice);
    });
    const auto &setAside = settings.setAside();
    if (!setAside)
        return;
    const QString notice = setAside->keptAs.isEmpty()
        ? QCoreApplication::translate("AppDelegate",
                                      "The settings file could not be read safely (%1) and could not be "
                                      "moved aside: settings are kept in memory only and are lost on quit.")
              .arg(setAside->reason.translated())
        : QCoreApplication::translate("AppDelegate",
                                      "The settings file could not be read safely (%1): it was kept as %2 "
                                      "and Nolvar starts with its default settings.")
              .arg(setAside->reason.translated(), setAside->keptAs);
    // The reason stays in English beside the notice, for whoever reads the journal of a report.
    m_container.eventLog().log(EventKind::error, notice, {},
                               {{u"step"_s, u"settings_file_set_aside"_s},
                                {u"keptAs"_s, setAside->keptAs},
                                {u"reason"_s, setAside->reason.inEnglish()}});
    Q_EMIT consoleNotice(notice);
}

bool AppDelegate::hasRelayWork() const
{
    return m_container.callbackRelaySender().hasRelayWork();
}

void AppDelegate::didFinishLaunching()
{
    // A copy that gave way starts nothing: it only relays and exits.
    if (m_launched || m_isTerminatingDuplicateLaunch)
        return;
    m_launched = true;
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
    LaunchMigrations::quarantineAcousticLaneAfterCrash(settings, log,
                                                       crashReporter.isEnabled() && crashReporter.crashedLastRun(), build);

    // Dates, numbers and relative times follow the chosen interface language.
    auto &localization = c.localizationController();
    const auto applyLocale = [&localization] { QLocale::setDefault(localization.locale()); };
    applyLocale();
    connect(&localization, &LocalizationController::localeChanged, this, applyLocale);

    // Without its backend's address and app secret nothing reaches the backend: sign-in and every
    // dictation fail. A new user sees only those failures, so the cause is said once, up front, by
    // the names of what is missing (never a value).
    if (const QStringList missing = BackendDeployment::missingSettings(); !missing.isEmpty()) {
        const QString names = missing.join(u", "_s);
        const QString notice = u"Backend is not configured (missing %1): sign-in and dictation cannot reach the "
                               u"backend"_s.arg(names);
        log.log(EventKind::gateDrop, notice, {}, {{u"step"_s, u"backend_not_configured"_s}, {u"missing"_s, names}});
        Q_EMIT consoleNotice(notice);
    }

    reportSettingsSetAside();
    reportStoreState();

    // Recordings, the journal and the sign-in's lock all live in the private runtime folder:
    // without one they cannot work, and the user is told why rather than left with silence.
    if (RuntimeFolder::root().isEmpty()) {
        const QString notice = QCoreApplication::translate(
            "AppDelegate", "No private folder for temporary files could be made (check XDG_RUNTIME_DIR and the temporary "
                           "folder): dictation and the event journal cannot work");
        log.log(EventKind::error, notice, {}, {{u"step"_s, u"runtime_folder_unavailable"_s}});
        Q_EMIT consoleNotice(notice);
    }

    step("user_binding_and_analytics");
    UserSession &session = c.userSession();
    const std::optional<QString> restoredUserId = session.currentUserId();
    if (restoredUserId)
        crashReporter.bindUser(restoredUserId);
    LaunchAnalytics::run(c.analyticsSink(), c.installAttribution(), settings, restoredUserId);

    if (!benchMode()) {
        step("session_restore");
        observeSessionNotifications(c.backendNotifications(), session, this);
        session.rehydrateFromBackendSessionIfNeeded();
        step("diagnostics_upload");
        c.diagnosticsUploadService().start();
    } else {
        observeSessionNotifications(c.backendNotifications(), session, this);
    }

    step("process_start_time");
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
    observeSettingsAndSession();

    step("permission_watcher");
    c.permissionWatcherService().start();
    step("mic_mode_detection");
    c.micModeDetectionService().start();
    step("network_reachability");
    c.networkReachabilityService().start();
    observeSessionLifetime();
    // Run-time diagnostics start here when a usable backend session exists.
    if (session.hasUsableBackendSession())
        c.runtimeDiagnosticsService().start();
    step("autocomplete_switch");
    observeAutocompleteSettings();

    step("settings_migrations");
    LaunchMigrations::clampSpeakerThreshold(settings, log);
    LaunchMigrations::migrateLegacyHandsFree(settings, log);
    LaunchMigrations::resetUnfinishedOnboardingMode(settings, log);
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

    QPointer<AppDelegate> self(this);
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
    DefaultDictionarySeedService::seedIfNeeded(c.modelContainer(), settings, c.clock());
    auto &suggestions = c.dictionarySuggestionService();
    suggestions.scanIfStale();
    suggestions.startPeriodicScan();

    // An away setting never outlives the run it was chosen in.
    step("environment_mode_home");
    EnvironmentModes::resetForLaunch(settings);
    // A new user meets onboarding in the companion window; once it is finished the application
    // starts quietly in the tray.
    if (!settings.get(LaunchSettings::onboardingCompleted))
        QMetaObject::invokeMethod(this, &AppDelegate::companionWindowRequested, Qt::QueuedConnection);
    Q_EMIT launchFinished();
}

void AppDelegate::observeSettingsAndSession()
{
    // Verification reads its tuning from a snapshot, so every change of a tuning key renews it.
    SettingsStore &settings = m_container.settings();
    connect(&settings, &SettingsStore::changed, this, [&settings](const QString &key) {
        if (key.startsWith(u"nolvar.tuning."_s))
            VoiceTuningSettings::refresh(settings);
    });
    BackendNotifications &notifications = m_container.backendNotifications();
    connect(&notifications, &BackendNotifications::dictationDeniedNeedsSignIn, this, [this](const QVariantMap &info) {
        const QVariant source = info.value(u"activationSource"_s);
        const QString text = source.typeId() == QMetaType::QString ? source.toString() : QString();
        if (!userInitiatedActivationSources.contains(text))
            return;
        QMetaObject::invokeMethod(this, &AppDelegate::companionWindowRequested, Qt::QueuedConnection);
    });
    connect(&notifications, &BackendNotifications::userSessionDidExchangeTokens, this,
            [this] { QMetaObject::invokeMethod(this, &AppDelegate::startSessionBoundRuntime, Qt::QueuedConnection); });
}

void AppDelegate::observeAutocompleteSettings()
{
    connect(&m_container.autocompleteSettingsService(), &AutocompleteSettingsService::didChange, this,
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

void AppDelegate::observeSessionLifetime()
{
    // Run-time diagnostics start on every token exchange (a second start changes nothing); the
    // hard stop follows every session end.
    connect(&m_container.backendNotifications(), &BackendNotifications::userSessionDidExchangeTokens, this,
            [this] { m_container.runtimeDiagnosticsService().start(); });
    connect(&m_container.backendNotifications(), &BackendNotifications::userSessionDidEnd, this,
            &AppDelegate::hardStopVoiceRuntimeOnSignOut);
}

void AppDelegate::observeSessionNotifications(BackendNotifications &notifications, UserSession &session,
                                              QObject *context)
{
    // Signing out someone nobody is signed in as would end a session that does not exist.
    connect(&notifications, &BackendNotifications::userSessionTokenExchangeFailed, context, [&session] {
        if (session.isSignedIn())
            session.signOut(false);
    });
}

void AppDelegate::startSessionBoundRuntime()
{
    Container &c = m_container;
    if (const auto userId = c.userSession().currentUserId())
        c.crashReporter().bindUser(userId);
    c.permissionWatcherService().start();
    c.dictationModeController().reevaluate(u"user signed in"_s);
    c.appState().recomputeDictationReadiness();
    c.islandPanelController().start();
    c.dictationCoordinator().start();
    c.nolvarClipboardHotkeyService().start();
    // The sign-out stopped the daily suggestion scan; signed in again, it runs as after launch.
    DictionarySuggestionService &suggestions = c.dictionarySuggestionService();
    suggestions.scanIfStale();
    suggestions.startPeriodicScan();
    c.eventLog().log(EventKind::perfStep, u"Voice runtime started on sign-in"_s, {},
                     {{u"step"_s, u"voice_runtime_start_on_sign_in"_s}});
}

void AppDelegate::hardStopVoiceRuntimeOnSignOut()
{
    Container &c = m_container;
    c.runtimeDiagnosticsService().stop();
    c.dictationCoordinator().stop();
    c.nolvarClipboardHotkeyService().stop();
    c.voicePipeline().cancel();
    ContinuousDictationCoordinator &continuous = c.continuousDictationCoordinator();
    continuous.cancelCurrentCapture();
    continuous.clearPendingFlushOnSignOut();
    continuous.disable();
    c.wakeWordCoordinator().disable();
    WakeWordDetectorService &detector = c.wakeWordDetectorService();
    detector.stop();
    detector.prepareForShutdown();
    c.audioRecorder().cancel();
    c.liveAmbientListener().stop();
    c.dualStreamSecondaryService().stop(u"userSessionDidEnd"_s);
    c.audioInputBusService().shutdown(false);
    // No scan of the dictation history runs while nobody is signed in.
    c.dictionarySuggestionService().stopPeriodicScan();
    c.islandPanelController().resetForSessionEnd(true);
    c.eventLog().log(EventKind::perfStep, u"Voice runtime hard-stopped on sign-out"_s, {},
                     {{u"step"_s, u"voice_runtime_hard_stop_on_sign_out"_s}});
    // A relayed callback acknowledged for this user must never be acknowledged for the next one.
    c.callbackRelayReceiver().clearDurableCompletedCallbackKey();
    c.crashReporter().bindUser(std::nullopt);
}

void AppDelegate::runBootstrap()
{
    Container &c = m_container;
    c.eventLog().log(EventKind::perfStep, u"Process-restart bootstrap: forcing initial route + engine init"_s, {},
                     {{u"step"_s, u"process_restart_bootstrap"_s}});
    c.audioInputDeviceService().refresh();
    DictationModeController &modes = c.dictationModeController();
    const AlwaysListenMode effective = modes.effectiveMode();
    if (modes.isPaused() || !requiresAmbientCapture(effective))
        return;
    PermissionWatcherService &permissions = c.permissionWatcherService();
    const auto missing =
        permissions.runtimeMissingPermissions(PermissionWatcherService::audioRequiredPermissions(modes.permissionMode()));
    if (!missing.isEmpty())
        return;
    permissions.forceRefresh();
    if (permissions.microphonePermissionService().currentState() != MicrophonePermissionState::Authorized) {
        c.eventLog().log(EventKind::perfStep, u"Process-restart bootstrap deferred — mic permission not granted"_s, {},
                         {{u"step"_s, u"process_restart_bootstrap_deferred_no_mic"_s}});
        return;
    }
    modes.reevaluate(u"process_restart_bootstrap"_s);
}

void AppDelegate::willTerminate()
{
    if (m_terminated)
        return;
    m_terminated = true;
    if (m_isTerminatingDuplicateLaunch) {
        // Nothing was started; only what the routing logged is left to keep.
        m_container.debugLogService().flushPendingSaveNow();
        m_container.debugLogService().finishJournalWrites();
        return;
    }
    Container &c = m_container;
    EventLog &log = c.eventLog();
    log.log(EventKind::perfStep, u"App termination audio cleanup begin"_s, {},
            {{u"step"_s, u"app_termination_audio_cleanup_begin"_s}});
    if (m_launched) {
        finalStep("autocomplete");
        c.autocompleteCoordinator().disable();
        finalStep("dictation_coordinator");
        c.dictationCoordinator().stop();
        finalStep("listening_mode_routing");
        c.dictationModeController().shutdownForAppTermination();
        c.armedSpeculativeEcapaService().stop();
        c.systemAudioOutputMonitor().stop(u"app terminating"_s);
        finalStep("secondary_stream");
        c.dualStreamSecondaryService().stop(u"app terminating"_s);
        // The detector's shutdown is started, not awaited: nothing of it outlives the stop here.
        c.wakeWordDetectorService().stop();
        c.wakeWordDetectorService().prepareForShutdown();
        finalStep("end_word_watcher");
        c.endWordWatcherService().stop();
        finalStep("clipboard_hotkeys");
        c.nolvarClipboardHotkeyService().stop();
        finalStep("island");
        c.islandPanelController().stop();
        finalStep("ambient_listener");
        c.liveAmbientListener().stop();
        // Its snapshots read the listening machinery: stopped once that is quiet, before the
        // input bus it also reads goes down.
        finalStep("runtime_diagnostics");
        c.runtimeDiagnosticsService().stop();
        finalStep("input_bus");
        c.audioInputBusService().shutdown(true);
        // Neither the archive's sweep nor the daily suggestion scan may tick while the process
        // winds down.
        c.debugAudioRetentionService().stop();
        c.dictionarySuggestionService().stopPeriodicScan();
        finalStep("environment_monitor");
        c.environmentMonitorService().stop();
        // The stall monitor has no stop: it watches until the process exits.
        finalStep("liveness_watchdog");
        c.cpuSpikeMonitorService().stop();
        c.memoryMonitorService().stop();
        c.memoryWatchdogService().stop();
        c.audioLivenessWatchdog().stop();
        // A debounced template write still waiting would be lost with the process.
        c.speakerVerifierService().persistVoiceTemplatesNow();
        // A dictation that finished just before the quit is still being saved off the main
        // thread: the process must not end before its history record is on disk.
        c.dictationRecordWriter().waitUntilIdle();
    }
    c.permissionWatcherService().stop();
    log.log(EventKind::perfStep, u"App termination audio cleanup end"_s, {},
            {{u"step"_s, u"app_termination_audio_cleanup_end"_s}});
    c.debugLogService().flushPendingSaveNow();
    // The container is never torn down, so the journal's writer is never drained on its own:
    // the lines of the stopping order itself would be lost.
    c.debugLogService().finishJournalWrites();
    c.settings().sync();
}

OpenedUrlRouter &AppDelegate::router()
{
    OpenedUrlRouter &opened = m_container.openedUrlRouter();
    if (!m_routerConnected) {
        m_routerConnected = true;
        connect(&opened, &OpenedUrlRouter::companionWindowRequested, this, &AppDelegate::companionWindowRequested);
    }
    return opened;
}

void AppDelegate::openLaunchArguments(const QStringList &arguments)
{
    OpenedUrlRouter &opened = router();
    opened.setAuthSmokeMarkerPath(m_authSmokeMarkerPath);
    opened.openArguments(arguments);
}

void AppDelegate::applicationDidBecomeActive()
{
    if (!m_launched || m_isTerminatingDuplicateLaunch)
        return;
    m_container.activationRecheck().applicationDidBecomeActive();
}

void AppDelegate::handleReopen()
{
    if (m_isTerminatingDuplicateLaunch)
        return;
    Q_EMIT companionWindowRequested();
}
