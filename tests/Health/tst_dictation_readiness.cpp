/*
 * Checks how service health, the microphone state and the speech permission combine into one
 * DictationReadiness for a listening mode. The table test registers one FakeManagedService per
 * listed entry with a ServiceHealthCoordinator, puts the two permission values on a
 * ScriptedPermissions and compares the answer of readinessForMode. Many rows set up two causes at
 * once, so the table as a whole fixes which cause wins. The other tests cover a keyboard case with
 * two optional permissions missing, what equality of readiness values compares, and labels and fix
 * actions.
 */
#include "Health/DictationReadinessPolicy.h"
#include "Health/ServiceHealthCoordinator.h"
#include "support/ManualClock.h"
#include "support/FakeManagedService.h"
#include "support/ScriptedPermissions.h"

#include <QTest>

using namespace Qt::StringLiterals;

using Services = QList<QPair<QString, ServiceHealth>>;
// Columns of a data table are stored by meta type, so types passed to addColumn and QFETCH have to
// be known to that system.
Q_DECLARE_METATYPE(Services)
Q_DECLARE_METATYPE(AlwaysListenMode)
Q_DECLARE_METATYPE(MicrophonePermissionState)

namespace
{
const ServiceHealth running = ServiceHealth::running();

// The services every hands-free mode needs, all running, plus `extra` replacing or adding.
Services handsFree(const Services &extra = {})
{
    // readiness() registers services in list order, so this is the registration order too. An
    // override keeps its slot and an added id goes to the end.
    Services services{{u"permission_watcher"_s, running}, {u"ambient_listener"_s, running}, {u"sound_classifier"_s, running},
                      {u"wake_word_detector"_s, running}};
    // Example: an extra of wake_word_detector with a failed health returns the same four ids, with
    // three running and the last one failed.
    for (const auto &[id, health] : extra) {
        bool replaced = false;
        for (auto &entry : services) {
            if (entry.first == id) {
                entry.second = health;
                replaced = true;
            }
        }
        // Without the flag a replaced id would be appended as well, and readiness() would register
        // two services under one id.
        if (!replaced)
            services.append({id, health});
    }
    return services;
}
}

// The slots share no state: each builds its own clock, coordinator and services. QTest pairs
// readiness with readiness_data by name.
class TestDictationReadiness : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readiness_data()
    {
        QTest::addColumn<AlwaysListenMode>("mode");
        // Lists just the services that get registered. One left out is unknown to the coordinator,
        // which is a different case from one registered as not started.
        QTest::addColumn<Services>("services");
        QTest::addColumn<MicrophonePermissionState>("microphone");
        QTest::addColumn<PermissionStatus>("speech");
        QTest::addColumn<DictationReadiness>("expected");

        const auto keyboard = AlwaysListenMode::Keyboard;
        const auto alwaysOn = AlwaysListenMode::AlwaysOn;
        const auto wakeWord = AlwaysListenMode::WakeWord;
        const auto authorized = MicrophonePermissionState::Authorized;
        const auto granted = PermissionStatus::Granted;
        // Rows using this value still expect no eta, so the number given here must not surface in
        // the readiness.
        const auto failed = ServiceHealth::failed(u"recogniser crashed"_s, 5.0);

        QTest::newRow("keyboard: watcher alone is enough")
            << keyboard << Services{{u"permission_watcher"_s, running}} << authorized << granted << DictationReadiness::ready();
        QTest::newRow("every mode ready when all run")
            << wakeWord << handsFree() << authorized << granted << DictationReadiness::ready();
        // Three of the needed services are absent and the fourth has failed, yet the answer is
        // Offline. Reachability therefore has to be looked at before the services the mode
        // requires.
        QTest::newRow("offline beats failed and missing services")
            << wakeWord << Services{{u"network_reachability"_s, ServiceHealth::degraded(u"Offline"_s)}, {u"ambient_listener"_s, failed}}
            << authorized << granted << DictationReadiness::unavailable(BlockReason::Offline);
        // A not started network service counts neither as offline nor as boot warm-up, although a
        // required service in that state does.
        QTest::newRow("reachability not started is ignored")
            << keyboard << Services{{u"network_reachability"_s, ServiceHealth::notStarted()}, {u"permission_watcher"_s, running}}
            << authorized << granted << DictationReadiness::ready();
        // An unregistered service has nothing to restart, so canRestart is false. The registered
        // but failed recogniser further down expects true.
        QTest::newRow("always on before the sound classifier registered")
            << alwaysOn << Services{{u"permission_watcher"_s, running}, {u"ambient_listener"_s, running}} << authorized << granted
            << DictationReadiness::failed(u"sound_classifier"_s, u"Required service is unavailable: sound_classifier"_s, false);
        // The denied permission outranks the recogniser's own failure, so the fix leads to the
        // settings and not to a restart.
        QTest::newRow("wake word: recogniser failed, speech denied")
            << wakeWord << handsFree({{u"wake_word_detector"_s, failed}}) << authorized << PermissionStatus::Denied
            << DictationReadiness::unavailable(BlockReason::SpeechRecognitionDenied, FixAction::openSpeechRecognitionSettings());
        // Same fix as for a denial, but a separate reason, so the two speech states must stay
        // distinguishable.
        QTest::newRow("wake word: recogniser failed, speech never asked")
            << wakeWord << handsFree({{u"wake_word_detector"_s, failed}}) << authorized << PermissionStatus::NotDetermined
            << DictationReadiness::unavailable(BlockReason::SpeechRecognitionPermissionRequired, FixAction::openSpeechRecognitionSettings());
        // With the permissions in place the failure itself is reported, and the service's message
        // is passed on unchanged.
        QTest::newRow("wake word: recogniser failed with every grant")
            << wakeWord << handsFree({{u"wake_word_detector"_s, failed}}) << authorized << granted
            << DictationReadiness::failed(u"wake_word_detector"_s, u"recogniser crashed"_s, true);
        // When the watcher is fatal, the microphone state picks the reason and the watcher's own
        // text is dropped. This row and the next two walk through never asked, denied and unknown.
        QTest::newRow("watcher fatal, microphone never asked")
            << keyboard << Services{{u"permission_watcher"_s, ServiceHealth::fatal(u"x"_s)}} << MicrophonePermissionState::NotDetermined
            << granted << DictationReadiness::unavailable(BlockReason::MicPermissionRequired, FixAction::openMicrophoneSettings());
        QTest::newRow("watcher fatal, microphone denied")
            << keyboard << Services{{u"permission_watcher"_s, ServiceHealth::fatal(u"x"_s)}} << MicrophonePermissionState::Denied
            << granted << DictationReadiness::unavailable(BlockReason::MicDenied, FixAction::openMicrophoneSettings());
        QTest::newRow("watcher fatal, microphone unreachable")
            << keyboard << Services{{u"permission_watcher"_s, ServiceHealth::fatal(u"x"_s)}} << MicrophonePermissionState::Unknown
            << granted << DictationReadiness::unavailable(BlockReason::MicrophoneUnavailable, FixAction::restartService(u"permission_watcher"_s));
        // Same reason as the row above, but the fix names the service that is fatal here,
        // ambient_listener instead of permission_watcher.
        QTest::newRow("ambient fatal with the microphone authorised")
            << alwaysOn << handsFree({{u"ambient_listener"_s, ServiceHealth::fatal(u"engine"_s)}}) << authorized << granted
            << DictationReadiness::unavailable(BlockReason::MicrophoneUnavailable, FixAction::restartService(u"ambient_listener"_s));
        QTest::newRow("ambient failed without a microphone: permission before failure")
            << alwaysOn << handsFree({{u"ambient_listener"_s, failed}}) << MicrophonePermissionState::Denied << granted
            << DictationReadiness::unavailable(BlockReason::MicDenied, FixAction::openMicrophoneSettings());
        // A fatal classifier or recogniser gives BackendDown without a fix, unlike a fatal watcher
        // or listener.
        QTest::newRow("sound classifier fatal")
            << alwaysOn << handsFree({{u"sound_classifier"_s, ServiceHealth::fatal(u"model"_s)}}) << authorized << granted
            << DictationReadiness::unavailable(BlockReason::BackendDown);
        QTest::newRow("wake-word recogniser fatal")
            << wakeWord << handsFree({{u"wake_word_detector"_s, ServiceHealth::fatal(u"model"_s)}}) << authorized << granted
            << DictationReadiness::unavailable(BlockReason::BackendDown);
        // The degraded listener is registered before the fatal classifier, so stopping at the
        // first service with a problem would answer warming. Severity has to be weighed across the
        // required services.
        QTest::newRow("fatal beats warming")
            << alwaysOn
            << handsFree({{u"ambient_listener"_s, ServiceHealth::degraded(u"x"_s)}, {u"sound_classifier"_s, ServiceHealth::fatal(u"m"_s)}})
            << authorized << granted << DictationReadiness::unavailable(BlockReason::BackendDown);
        // For the listener the reason text plays no part. For the classifier in the next two rows
        // it decides between warming and degraded.
        QTest::newRow("ambient degraded for any reason is warming")
            << alwaysOn << handsFree({{u"ambient_listener"_s, ServiceHealth::degraded(u"route change"_s)}}) << authorized << granted
            << DictationReadiness::warming(WarmingReason::AmbientSoundAnalysisWarmup);
        // Taking the text from the policy keeps this row matching the exact reason the policy
        // compares with, even if its wording changes.
        QTest::newRow("sound classifier warming up")
            << alwaysOn << handsFree({{u"sound_classifier"_s, ServiceHealth::degraded(DictationReadinessPolicy::soundClassifierWarmingUpReason())}})
            << authorized << granted << DictationReadiness::warming(WarmingReason::AmbientSoundAnalysisWarmup);
        // Other classifier reasons are shown to the user with a prefix: "low confidence" becomes
        // "Degraded: low confidence".
        QTest::newRow("sound classifier degraded otherwise")
            << alwaysOn << handsFree({{u"sound_classifier"_s, ServiceHealth::degraded(u"low confidence"_s)}}) << authorized << granted
            << DictationReadiness::degraded(u"Degraded: low confidence"_s);
        QTest::newRow("optional permission pending is degraded")
            << keyboard << Services{{u"permission_watcher"_s, ServiceHealth::degraded(u"Optional permissions pending: Accessibility"_s)}}
            << authorized << granted << DictationReadiness::degraded(u"Degraded: Optional permissions pending: Accessibility"_s);
        // Keyboard dictation never asks for speech recognition: its absence holds nothing back there.
        const auto speechPending = ServiceHealth::degraded(u"Optional permissions pending: Speech Recognition"_s);
        // The watcher is degraded, but speech recognition is the one permission it names, so
        // keyboard mode still answers ready.
        QTest::newRow("keyboard: speech denied is no matter")
            << keyboard << Services{{u"permission_watcher"_s, speechPending}} << authorized << PermissionStatus::Denied
            << DictationReadiness::ready();
        QTest::newRow("keyboard: speech never asked is no matter")
            << keyboard << Services{{u"permission_watcher"_s, speechPending}} << authorized << PermissionStatus::NotDetermined
            << DictationReadiness::ready();
        // The identical watcher health counts in wake word mode, because that mode does use speech
        // recognition.
        QTest::newRow("wake word: speech denied is degraded")
            << wakeWord << handsFree({{u"permission_watcher"_s, speechPending}}) << authorized << PermissionStatus::Denied
            << DictationReadiness::degraded(u"Degraded: Optional permissions pending: Speech Recognition"_s);

        // The degraded watcher is registered first and must not hide the failed classifier behind
        // it.
        QTest::newRow("failed beats degraded")
            << alwaysOn
            << handsFree({{u"permission_watcher"_s, ServiceHealth::degraded(u"p"_s)}, {u"sound_classifier"_s, ServiceHealth::failed(u"gone"_s)}})
            << authorized << granted << DictationReadiness::failed(u"sound_classifier"_s, u"gone"_s, true);
        // Registered but not started means booting, so it is warming, where an unregistered
        // service gives a failure.
        QTest::newRow("required service not started")
            << wakeWord << handsFree({{u"wake_word_detector"_s, ServiceHealth::notStarted()}}) << authorized << granted
            << DictationReadiness::warming(WarmingReason::BootInitialization);
        QTest::newRow("services a mode does not need are ignored")
            << keyboard << handsFree({{u"ambient_listener"_s, ServiceHealth::fatal(u"x"_s)}, {u"wake_word_detector"_s, failed}})
            << authorized << granted << DictationReadiness::ready();
        QTest::newRow("always on ignores the wake-word recogniser")
            << alwaysOn << handsFree({{u"wake_word_detector"_s, failed}}) << authorized << granted << DictationReadiness::ready();
    }

    // Runs one row: registers a fake per listed service, scripts the permissions and asks once for
    // the mode's readiness.
    void readiness()
    {
        QFETCH(AlwaysListenMode, mode);
        QFETCH(Services, services);
        QFETCH(MicrophonePermissionState, microphone);
        QFETCH(PermissionStatus, speech);
        QFETCH(DictationReadiness, expected);

        // Through the registry, so the snapshots are in its order.
        ManualClock clock;
        ServiceHealthCoordinator coordinator(clock);
        // A QObject can be neither copied nor moved, and registerService is given a reference, so
        // each fake sits on the heap where its address survives growth of the vector.
        std::vector<std::unique_ptr<FakeManagedService>> registered;
        for (const auto &[id, health] : services) {
            registered.push_back(std::make_unique<FakeManagedService>(id, health));
            coordinator.registerService(*registered.back());
        }
        ScriptedPermissions permissions;
        permissions.microphone = microphone;
        permissions.speech = speech;

        // No event loop runs between registration and this call, so the answer has to rest on the
        // health each service had when it was registered.
        const DictationReadiness actual = coordinator.readinessForMode(mode, permissions);
        QCOMPARE(actual, expected);
        // Equality looks at one key value; the rest must match too.
        QCOMPARE(actual.fix(), expected.fix());
        QCOMPARE(actual.message(), expected.message());
        QCOMPARE(actual.canRestart(), expected.canRestart());
        // No row expects a time estimate, the ones with a failed service included.
        QVERIFY(!actual.eta());
    }

    // With speech recognition out of the way, what keyboard dictation does need still shows.
    void keyboardStillWaitsForThePermissionsItNeeds()
    {
        ManualClock clock;
        ServiceHealthCoordinator coordinator(clock);
        // Names one permission keyboard mode ignores and one it needs. The second is enough to
        // keep the mode degraded.
        const QString reason = u"Optional permissions pending: Speech Recognition, Accessibility"_s;
        FakeManagedService watcher(u"permission_watcher"_s, ServiceHealth::degraded(reason));
        coordinator.registerService(watcher);
        ScriptedPermissions permissions;
        permissions.speech = PermissionStatus::Denied;
        permissions.others.insert(Permission::Accessibility, PermissionStatus::NotDetermined);
        // The whole reason is expected, speech recognition included: the text is not trimmed to
        // the permissions the mode uses.
        QCOMPARE(coordinator.readinessForMode(AlwaysListenMode::Keyboard, permissions),
                 DictationReadiness::degraded(u"Degraded: "_s + reason));
    }

    void equalityLooksAtTheKeyValueOnly()
    {
        // The block reason is the key of an unavailable value, so a missing fix makes no
        // difference.
        QCOMPARE(DictationReadiness::unavailable(BlockReason::MicDenied, FixAction::openMicrophoneSettings()),
                 DictationReadiness::unavailable(BlockReason::MicDenied));
        // The service id is the key of a failed value; message and canRestart may differ. This is
        // why readiness() compares those fields separately.
        QCOMPARE(DictationReadiness::failed(u"a"_s, u"one"_s, true), DictationReadiness::failed(u"a"_s, u"two"_s, false));
        // An eta of 3.0 against none still compares equal, since the warming reason alone is the
        // key.
        QCOMPARE(DictationReadiness::warming(WarmingReason::BootInitialization, 3.0), DictationReadiness::warming(WarmingReason::BootInitialization));
        QVERIFY(DictationReadiness::failed(u"a"_s, u"m"_s, true) != DictationReadiness::failed(u"b"_s, u"m"_s, true));
        QVERIFY(DictationReadiness::degraded(u"x"_s) != DictationReadiness::degraded(u"y"_s));
        QVERIFY(DictationReadiness::unavailable(BlockReason::Offline) != DictationReadiness::unavailable(BlockReason::BackendDown));
        QVERIFY(DictationReadiness::ready() != DictationReadiness::warming(WarmingReason::BootInitialization));
    }

    void labelsAndFixes()
    {
        QCOMPARE(shortLabel(BlockReason::MicrophoneUnavailable), u"Mic unavailable"_s);
        QCOMPARE(shortLabel(BlockReason::Offline), u"Offline"_s);
        QCOMPARE(shortLabel(WarmingReason::AmbientSoundAnalysisWarmup), u"Warming up voice detection"_s);
        QCOMPARE(FixAction::openInputMonitoringSettings().permission(), Permission::InputMonitoring);
        QCOMPARE(FixAction::openInputMonitoringSettings().kind(), FixAction::Kind::OpenSystemSettings);
        QVERIFY(FixAction::openMicrophoneSettings() != FixAction::openAccessibilitySettings());
        // A restart concerns a service and not a permission, so permission() is empty for it.
        QCOMPARE(FixAction::restartService(u"a"_s).permission(), std::nullopt);
        // Unlike readiness values, two restart fixes for different services must differ, or the
        // checks on fix() could not tell which service is meant.
        QVERIFY(FixAction::restartService(u"a"_s) != FixAction::restartService(u"b"_s));
    }
};

// Creates a QCoreApplication only, so the test needs no display.
QTEST_GUILESS_MAIN(TestDictationReadiness)
#include "tst_dictation_readiness.moc"
