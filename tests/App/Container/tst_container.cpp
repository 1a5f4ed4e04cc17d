#include "App/Container/Container.h"
#include "DynamicIsland/IslandStore.h"
#include "Auth/AuthGate.h"
#include "Auth/DiagnosticsUploadService.h"
#include "Auth/UserSession.h"
#include "Auth/WebAuthCoordinator.h"
#include "Autocomplete/Network/AutocompleteService.h"
#include "Autocomplete/Settings/AutocompleteSettingKeys.h"
#include "Autocomplete/Settings/AutocompleteSettingsService.h"
#include "Core/SettingsStore.h"
#include "Core/AppConstants.h"
#include "Core/MemoryDiagnostics.h"
#include "Diagnostics/DebugLogService.h"
#include "Diagnostics/SentryMonitoringService.h"
#include "Triggers/Pointer/PointerActivationService.h"
#include "Health/FixAction.h"
#include "Health/ServiceHealthCoordinator.h"
#include "Models/DebugEvent.h"
#include "Networking/AIService.h"
#include "Core/AudioUploadPreparing.h"
#include "Networking/LocalTranscriptionProvider.h"
#include "Models/AppContextService.h"
#include "Platform/Workspace/Workspace.h"
#include "TextDelivery/HostActivation.h"
#include "Models/ModelContainer.h"
#include "Models/ModelContainerProvider.h"
#include "Networking/AuthService.h"
#include "Networking/BackendClient.h"
#include "Suggestions/DictionarySuggestionService.h"
#include "Voice/Listening/MicMode/MicModeDetectionService.h"
#include "Voice/Roads/Routing/ContinuousDictationCoordinator.h"
#include "Voice/Roads/Preflight/DictationPreflightService.h"
#include "Voice/Roads/Text/DictationTextPreprocessor.h"
#include "VoiceCommands/VoiceCommandExecutor.h"
#include "Voice/Listening/Speaker/CohortEmbeddingStoreService.h"
#include "Voice/Listening/Speaker/EnrollmentAudioStore.h"
#include "Voice/Listening/Speaker/PersonalBaseline.h"
#include "Voice/Listening/Speaker/PersonalChannelStatsService.h"
#include "Voice/Listening/SpeakerVerifierService.h"
#include "support/PrivateUserFolders.h"

#include <QCoro/QCoroTask>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

using namespace Qt::StringLiterals;

// The real container, wired as the app wires it, in user folders of the test's own.
class TestContainer : public QObject
{
    Q_OBJECT

    // Made before the container is first built, so that they outlive it: it writes its settings
    // and stores until it is torn down at exit.
    static PrivateUserFolders &userFolders()
    {
        static PrivateUserFolders folders;
        return folders;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(userFolders().isValid());
        QStandardPaths::setTestModeEnabled(true);
    }

    void nothingExistsBeforeTheFirstRead()
    {
        QVERIFY(Container::shared().registry().builtSlotNames().isEmpty());
    }

    // The log comes up without the store: everything built before the tray logs, and opening the
    // store would hold the tray back. The store reports its own failures, so the crash reporter
    // comes before it.
    void theLogLeavesTheStoreClosedAndOthersShareIt()
    {
        Container &container = Container::shared();
        DebugLogService &log = container.debugLogService();
        QCOMPARE(container.registry().builtSlotNames(), (QStringList{u"crashReporter"_s, u"debugLogService"_s}));
        QCOMPARE(&container.debugLogService(), &log);
        QCOMPARE(&container.eventLog(), static_cast<EventLog *>(&log));
        QCOMPARE(&container.faultReporter(), static_cast<FaultReporter *>(&container.crashReporter()));

        ModelContainer &store = container.modelContainer();
        QCOMPARE(container.registry().builtSlotNames(),
                 (QStringList{u"crashReporter"_s, u"debugLogService"_s, u"modelContainer"_s}));
        container.appContextService();
        container.dictionarySuggestionService();
        QCOMPARE(&container.modelContainer(), &store);
        QCOMPARE(container.registry().builtSlotNames().count(u"modelContainer"_s), 1);
        QVERIFY(!ModelContainerProvider::didFallbackToInMemory());
        QVERIFY(QFileInfo::exists(ModelContainerProvider::defaultStorePath()));
    }

    // Both ends of the sign-in callback relay exist before the tray; the sign-in coordinator
    // (which reads the keyring as it is built) and the keyring wait for a callback to arrive.
    void theCallbackRelayLeavesSignInAndTheKeyringAlone()
    {
        Container &container = Container::shared();
        container.callbackRelaySender();
        const QStringList built = container.registry().builtSlotNames();
        QVERIFY(built.contains(u"callbackRelayReceiver"_s));
        for (const QString &slot : {u"webAuthCoordinator"_s, u"userSession"_s, u"keychainStorage"_s})
            QVERIFY2(!built.contains(slot), qPrintable(slot));
    }

    void theAccountServiceIsItsOwnSlot()
    {
        Container &container = Container::shared();
        // The backend client reaches the account service only when it refreshes a token.
        container.backendClient();
        QVERIFY(!container.registry().builtSlotNames().contains(u"authService"_s));

        AuthService &service = container.authService();
        QCOMPARE(&container.authService(), &service);
        QCOMPARE(service.baseURL(), AppConstants::backendBaseURL());
        QCOMPARE(container.registry().builtSlotNames().count(u"authService"_s), 1);
    }

    void theAIServiceStandsOnTheSharedClient()
    {
        Container &container = Container::shared();
        AIService &service = container.aiService();
        QCOMPARE(&container.aiService(), &service);
        const QStringList built = container.registry().builtSlotNames();
        for (const QString &slot : {u"backendClient"_s, u"memoryDiagnostics"_s, u"localTranscriptionProvider"_s})
            QVERIFY2(built.indexOf(slot) >= 0 && built.indexOf(slot) < built.indexOf(u"aiService"_s), qPrintable(slot));
        QCOMPARE(&container.memoryDiagnostics(), &container.memoryDiagnostics());

        // Recordings reach the service as 16 kHz mono WAV made by the audio-file helpers.
        const QList<float> tone(4800, 0.25f);
        const auto wav = container.audioUploadPreparation().wavFromSamples(tone, 48000.0);
        QVERIFY(wav);
        QVERIFY(wav->startsWith("RIFF"));
        QCOMPARE(wav->size(), 44 + 1600 * 2);
    }

    // What used to be a process-wide instance of its own is a slot: built once, shared by
    // every service wired to it.
    void formerGlobalsAreSlotsBuiltOnce()
    {
        Container &container = Container::shared();
        container.networkReachabilityService();
        ServiceHealthCoordinator &health = container.serviceHealthCoordinator();
        QCOMPARE(&container.serviceHealthCoordinator(), &health);
        QCOMPARE(&container.backendClient(), &container.backendClient());
        QCOMPARE(&container.backendNotifications(), &container.backendNotifications());
        QCOMPARE(&container.localizationController(), &container.localizationController());
        QCOMPARE(&container.analyticsSink(), &container.analyticsSink());
        const QStringList built = container.registry().builtSlotNames();
        for (const QString &name : {u"serviceHealthCoordinator"_s, u"backendNotifications"_s, u"localizationController"_s,
                                    u"analyticsSink"_s})
            QCOMPARE(built.count(name), 1);
        // Building the backend client builds nothing it only needs at its first request.
        QVERIFY(!built.contains(u"backendTokenStore"_s));
    }

    // The text steps around a polish share one matcher, builder and applier, and reach the
    // clipboard, the windows and the session only when a snippet body asks for them.
    void theTextStepsAreSharedAndOpenNoDesktop()
    {
        Container &container = Container::shared();
        DictationTextPreprocessor &preprocessor = container.dictationTextPreprocessor();
        QCOMPARE(&container.dictationTextPreprocessor(), &preprocessor);
        QCOMPARE(&preprocessor.dictionaryBuilder(), &container.dictionaryPolishBuilder());
        const QStringList built = container.registry().builtSlotNames();
        for (const QString &name : {u"snippetMatcher"_s, u"dictionaryPolishBuilder"_s, u"regexReplacementApplier"_s,
                                    u"dictationTextPreprocessor"_s})
            QCOMPARE(built.count(name), 1);
        for (const QString &name : {u"pasteboard"_s, u"workspace"_s, u"x11Connection"_s, u"userSession"_s})
            QVERIFY2(!built.contains(name), qPrintable(name));

        const auto prepared = preprocessor.prepare(u"nothing to expand"_s, u"slack"_s, true);
        QCOMPARE(prepared.polishInputText, u"nothing to expand"_s);
        QCOMPARE(preprocessor.finalize(u" polished "_s, prepared.snippetExpansions), u" polished "_s);
    }

    // Restoring the session and the sign-in reads the keyring without running the event loop: a
    // timer due meanwhile, and a request another copy made, run once both slots are built, and
    // find them there rather than demanding a slot that is still being built.
    void theKeyringReadRunsNothingElseWhileTheSlotsAreBuilt()
    {
        Container &container = Container::shared();
        QVERIFY(!container.registry().isBuilt("userSession"));
        UserSession *seen = nullptr;
        WebAuthCoordinator *coordinatorSeen = nullptr;
        QTimer::singleShot(0, [&] {
            seen = &container.userSession();
            coordinatorSeen = &container.webAuthCoordinator();
        });
        WebAuthCoordinator &coordinator = container.webAuthCoordinator();
        QCOMPARE(seen, nullptr);
        QTRY_VERIFY(seen);
        QCOMPARE(seen, &container.userSession());
        QCOMPARE(coordinatorSeen, &coordinator);
        QCOMPARE(container.registry().builtSlotNames().count(u"userSession"_s), 1);
    }

    void theSessionIsOneSlotAndSignsOutWithoutTheWipesStores()
    {
        Container &container = Container::shared();
        UserSession &session = container.userSession();
        QCOMPARE(&container.userSession(), &session);
        container.authGate();
        container.diagnosticsUploadService();
        QCOMPARE(container.registry().builtSlotNames().count(u"userSession"_s), 1);

        // Only a wiping sign-out reaches the stores it erases.
        session.signOut(false);
        QVERIFY(!session.isSignedIn());
        QVERIFY(!container.registry().isBuilt("permissionWatcherService"));
    }

    // The session's end reaches a browser sign-in already built: it goes back to idle.
    void signOutAbandonsTheBrowserSignIn()
    {
        Container &container = Container::shared();
        WebAuthCoordinator &coordinator = container.webAuthCoordinator();
        // With nothing pending a callback only fails the coordinator; no request goes out.
        coordinator.handleCallback(QUrl(u"nolvar://auth?code=x"_s));
        QCOMPARE(coordinator.phase().kind, WebAuthPhase::Kind::Failed);
        container.userSession().signOut(false);
        QCOMPARE(coordinator.phase().kind, WebAuthPhase::Kind::Idle);
    }

    // The launch preflight and the mode watch are built on demand, once; building starts nothing,
    // and the preflight runs once however often the launch asks.
    void theLaunchPreflightAndTheModeWatchAreBuiltOnce()
    {
        Container &container = Container::shared();
        DictationPreflightService &preflight = container.dictationPreflightService();
        MicModeDetectionService &micMode = container.micModeDetectionService();
        QCOMPARE(&container.dictationPreflightService(), &preflight);
        QCOMPARE(&container.micModeDetectionService(), &micMode);
        QVERIFY(!preflight.hasRun());
        QVERIFY(!micMode.isRunning());
        preflight.runAtLaunch();
        preflight.runAtLaunch();
        QVERIFY(preflight.hasRun());
        const QStringList built = container.registry().builtSlotNames();
        for (const QString &name : {u"dictationPreflightService"_s, u"micModeDetectionService"_s,
                                    u"audioInputDeviceService"_s, u"wakeWordDetectorService"_s})
            QCOMPARE(built.count(name), 1);
    }

    // Autocomplete's settings and request are slots of their own; building them writes nothing,
    // least of all the switch that lets typed text go out.
    void theAutocompleteSlotsAreBuiltOnceAndWriteNothing()
    {
        Container &container = Container::shared();
        AutocompleteSettingsService &settings = container.autocompleteSettingsService();
        QCOMPARE(&container.autocompleteSettingsService(), &settings);
        AutocompleteService &service = container.autocompleteService();
        QCOMPARE(&container.autocompleteService(), &service);
        QCOMPARE(service.baseURL(), AppConstants::backendBaseURL());
        QVERIFY(service.endpoint().path().endsWith(u"/v2/autocomplete"_s));
        const QStringList built = container.registry().builtSlotNames();
        QCOMPARE(built.count(u"autocompleteSettingsService"_s), 1);
        QCOMPARE(built.count(u"autocompleteService"_s), 1);
        QVERIFY(!container.settings().isSet(AutocompleteSettingKeys::settings));
        QVERIFY(!container.settings().isSet(AutocompleteSettingKeys::delegateStreamingEnabled));
    }

    // The hotkey and the pointer gesture watch the desktop through one raw-input observer: a
    // second selection on the same display connection would silence the first. Last: it opens the
    // display.
    void theTriggersShareOneRawInputObserver()
    {
        Container &container = Container::shared();
        PointerActivationService &pointer = container.pointerActivationService();
        QCOMPARE(&container.pointerActivationService(), &pointer);
        container.hotkeyService();
        const QStringList built = container.registry().builtSlotNames();
        for (const QString &name : {u"rawInputObserver"_s, u"pointerActivationService"_s, u"hotkeyService"_s})
            QCOMPARE(built.count(name), 1);
        QVERIFY(built.indexOf(u"rawInputObserver"_s) < built.indexOf(u"pointerActivationService"_s));
        QVERIFY(!pointer.isObserving());
    }

    // One executor acts on the shared display, sound server and workspace; the user's commands
    // are one store for the router and the commands page.
    void voiceCommandsShareTheDesktopSlots()
    {
        Container &container = Container::shared();
        VoiceCommandExecutor &executor = container.voiceCommandExecutor();
        QCOMPARE(&container.voiceCommandExecutor(), &executor);
        QCOMPARE(&container.voiceCommandStore(), &container.voiceCommandStore());
        const QStringList built = container.registry().builtSlotNames();
        for (const QString &name : {u"voiceCommandExecutor"_s, u"windowControl"_s, u"sessionControl"_s,
                                    u"applicationDirectory"_s, u"applicationLauncher"_s, u"keyPoster"_s,
                                    u"workspace"_s, u"x11Connection"_s, u"voiceCommandStore"_s})
            QCOMPARE(built.count(name), 1);
        // Nothing is scanned or started before a command asks.
        QVERIFY(executor.shortcutCandidates(10).isEmpty());
    }

    // Host activation asks the focused-app tracker's windows: text goes to the window of the
    // application the user was last in, and not there once the user chose another window.
    void hostActivationFindsTheWindowTheUserWasIn()
    {
        Container &container = Container::shared();
        Workspace &workspace = container.workspace();
        HostActivation &activation = container.hostActivation();
        const QString editor = u"org.example.Editor"_s;
        // The editor's second window came forward last; the desktop lists neither.
        const RunningApplication began{editor, u"Editor"_s, 4242, 0x5000002};
        Q_EMIT workspace.applicationActivated({editor, u"Editor"_s, 4242, 0x5000001});
        Q_EMIT workspace.applicationActivated(began);

        const TargetWindow target = activation.windowOf(editor);
        QVERIFY(target.isKnown());
        QVERIFY(target.isWindow(began));
        QVERIFY(!target.userChoseAnotherWindow());
        Q_EMIT workspace.applicationActivated({u"org.example.Browser"_s, u"Browser"_s, 4343, 0x6000001});
        QVERIFY(target.userChoseAnotherWindow());
        QVERIFY(!QCoro::waitFor(activation.activateAndVerify(target)));
    }

    // The always-on road hands its joined text to one delivery, and to the shared command router.
    void theAlwaysOnRoadBuildsItsDeliveryOnce()
    {
        Container &container = Container::shared();
        ContinuousDictationCoordinator &coordinator = container.continuousDictationCoordinator();
        QCOMPARE(&container.continuousDictationCoordinator(), &coordinator);
        QVERIFY(!coordinator.isEngaged());
        const QStringList built = container.registry().builtSlotNames();
        for (const QString &name : {u"continuousDictationCoordinator"_s, u"continuousFlushDelivery"_s,
                                    u"voiceCommandRouter"_s, u"dictationRecordWriter"_s, u"pasteService"_s})
            QCOMPARE(built.count(name), 1);
        QVERIFY(built.indexOf(u"continuousFlushDelivery"_s) < built.indexOf(u"continuousDictationCoordinator"_s));
        // The dictation session is not built for it.
        QCOMPARE(built.count(u"voicePipeline"_s), 0);
    }

    // What was recorded of the voice before signing in follows the account that signs in; a
    // wiping sign-out takes that account's baseline and the speaker statistics with it. Last: it
    // wipes the sandbox's local data.
    void theVoiceDataFollowsTheAccount()
    {
        Container &container = Container::shared();
        SettingsStore &settings = container.settings();
        UserSession &session = container.userSession();
        SpeakerVerifierService &verifier = container.speakerVerifierService();
        const QString anonymous = QString::fromLatin1(SpeakerVerifierService::anonymousUserId);
        PersonalBaseline::save(settings, anonymous, PersonalBaseline::Kind::centroid, RunningBaseline{1000, 0, 6});
        container.cohortEmbeddingStoreService().ingest({1, 0}, u"ecapa"_s);
        container.personalChannelStatsService().observe(std::vector<float>{1, 0}, u"mic"_s, u"ecapa"_s);
        const QTemporaryDir sources;
        QFile take(sources.filePath(u"take.wav"_s));
        QVERIFY(take.open(QIODevice::WriteOnly) && take.write("RIFF") == 4);
        take.close();

        session.signIn(
            UserAccount{u"voice-owner"_s, std::nullopt, std::nullopt, std::nullopt, QDateTime::currentDateTimeUtc()});
        QCOMPARE(verifier.currentBaselineUserId(), u"voice-owner"_s);
        QVERIFY(verifier.hasPersonalBaseline(u"voice-owner"_s));
        QVERIFY(!verifier.hasPersonalBaseline(anonymous));
        // Recordings of the account signing out and of nobody signed in: both go.
        QVERIFY(EnrollmentAudioStore::archive({take.fileName()}, u"voice-owner"_s));
        QVERIFY(EnrollmentAudioStore::archive({take.fileName()}, std::nullopt));

        QVERIFY(session.signOutReportingWipe(true));
        QVERIFY(EnrollmentAudioStore::archivedSamples(u"voice-owner"_s).isEmpty());
        QVERIFY(EnrollmentAudioStore::archivedSamples(std::nullopt).isEmpty());
        QCOMPARE(verifier.currentBaselineUserId(), anonymous);
        QVERIFY(!verifier.hasPersonalBaseline(u"voice-owner"_s));
        QCOMPARE(container.cohortEmbeddingStoreService().count(u"ecapa"_s), 0);
        QVERIFY(!container.personalChannelStatsService().centroid(u"mic"_s, u"ecapa"_s));
    }

    // The island's store reads the session, the watchdog and the always-on road through the
    // container; without a user it rests. It builds much of the container.
    void theIslandStoreRestsWithoutAUser()
    {
        Container &container = Container::shared();
        IslandStore &island = container.islandStore();
        QCOMPARE(&container.islandStore(), &island);
        QCoreApplication::processEvents();
        QCOMPARE(island.state(), IslandState::idle());
        QCOMPARE(container.registry().builtSlotNames().count(u"islandStore"_s), 1);
    }

    // The island's "Restart listening" fix restarts the microphone cold at once, even while nothing
    // listens: a rebuild would wait for the microphone to come back by itself, or do nothing at all.
    // Last: it builds the island's actions on top of the rest.
    void theIslandsRestartListeningFixRestartsTheMicrophoneCold()
    {
        Container &container = Container::shared();
        IslandStore &island = container.islandStore();
        container.islandActions();
        QSignalSpy logged(&container.debugLogService(), &DebugLogService::didLog);
        const auto steps = [&logged] {
            QStringList seen;
            for (const QList<QVariant> &arguments : std::as_const(logged)) {
                const auto event = arguments.first().value<std::shared_ptr<const DebugEvent>>();
                const QJsonObject payload = QJsonDocument::fromJson(event->payloadJSON().toUtf8()).object();
                seen.append(payload.value(u"step"_s).toString());
            }
            return seen;
        };
        QVERIFY(island.onReadinessFixRequested);
        island.onReadinessFixRequested(FixAction::restartListening());
        // The log keeps the trigger to itself; the steps tell the two roads apart.
        QTRY_VERIFY2(steps().contains(u"mic_cold_restart_started"_s), qPrintable(steps().join(u", "_s)));
        QVERIFY(!steps().contains(u"mic_rebuild_fallback_armed"_s));
    }
};

QTEST_GUILESS_MAIN(TestContainer)
#include "tst_container.moc"
