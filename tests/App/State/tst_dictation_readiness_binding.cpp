/*
 * Runs a DictationReadinessBinding against scripted sources and a hand-moved clock, and checks the
 * readiness that ends up in AppState. Each test builds a fresh World, sets the probe, modes,
 * verifier or service health, binds, and reads state.dictationReadiness(). Changes travel through
 * signals and the event loop, so a change is normally followed by settle() before the result is
 * read. Waiting is simulated with clock.advance(), which lets the tests stop one millisecond short
 * of a limit.
 */
#include "AppState/AppState.h"
#include "App/State/DictationReadinessBinding.h"
#include "support/ManualClock.h"
#include "Core/SettingsStore.h"
#include "Health/PermissionWatcherService.h"
#include "Health/ServiceHealthCoordinator.h"
#include "Voice/Shared/DictationModeController.h"
#include "Voice/Listening/SpeakerVerifierService.h"
#include "support/FakeManagedService.h"
#include "support/RecordingAnalyticsSink.h"
#include "support/RecordingEventLog.h"
#include "support/ScriptedPermissionProbe.h"
#include "support/ScriptedWakeWordDetector.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using Mic = PermissionProbe::MicrophoneAuthorization;
using Speech = PermissionProbe::SpeechAuthorization;

// Registers the enums with Qt's meta-type system, so that addColumn and QFETCH can carry them
// through a data table.
Q_DECLARE_METATYPE(AlwaysListenMode)
Q_DECLARE_METATYPE(Mic)
Q_DECLARE_METATYPE(Speech)

namespace
{
// Listening modes the test sets and announces.
class ScriptedModes final : public DictationModeController
{
public:
    AlwaysListenMode mode = AlwaysListenMode::Keyboard;
    bool paused = false;
    bool suspended = false;

    // Pausing hides the chosen mode without losing it: with mode WakeWord and paused true this
    // gives Keyboard, and WakeWord again once paused is false.
    [[nodiscard]] AlwaysListenMode effectiveMode() const override { return paused ? AlwaysListenMode::Keyboard : mode; }
    [[nodiscard]] bool isPaused() const override { return paused; }
    // Follows the pause as well, so a paused hands-free mode asks for the keyboard permissions
    // only.
    [[nodiscard]] AlwaysListenMode permissionMode() const override { return effectiveMode(); }
    [[nodiscard]] bool isBackgroundAmbientSafetySuspended() const override { return suspended; }
    [[nodiscard]] bool handsFreeIsOn() const override { return !paused && mode != AlwaysListenMode::Keyboard; }
    void startAtLaunch() override { }
    void reevaluate(const QString &) override { }
    // Stores the target before emitting, so a directly connected slot already reads the new mode.
    // It emits even when the target equals the current mode, and it reports success in each case.
    ModeSwitchOutcome switchMode(AlwaysListenMode target) override
    {
        mode = target;
        Q_EMIT effectiveModeChanged();
        return ModeSwitchOutcome::switched();
    }
    void toggleHandsFree(bool) override { }
    void shutdownForAppTermination() override { }

    // Emits pausedChanged alone, although effectiveMode() may change with it. A listener that
    // followed only effectiveModeChanged would miss the pause.
    void setPaused(bool value)
    {
        paused = value;
        Q_EMIT pausedChanged();
    }
};

// Scripts the enrolment answer and nothing else. Writing enrolled announces nothing, so a test
// that changes it after binding has to emit enrolledChanged itself.
class ScriptedVerifier final : public SpeakerVerifierService
{
public:
    ScriptedVerifier()
        : SpeakerVerifierService(nullptr)
    {
    }
    bool enrolled = false;
    [[nodiscard]] bool isEnrolled() const override { return enrolled; }
};

// One app state with every readiness source in reach; the hands-free services all run.
struct World {
    // Brings the world up to the point just before bind(). Tests can still set the probe, modes,
    // verifier and health afterwards, and bindAt() then makes the first derivation.
    explicit World(const QString &settingsPath)
        : settings(settingsPath)
    {
        watcher.start();
        for (auto *service : {&ambient, &classifier, &detector})
            health.registerService(*service);
        // The two lambdas read authorized and stuck when they are called, so a test can flip
        // either flag after the binding exists. They capture this, so the World has to stay at one
        // address; world() keeps it on the heap.
        binding = std::make_unique<DictationReadinessBinding>(
            state,
            DictationReadinessBinding::Sources{health, watcher, modes, verifier, wakeWord, [this] { return authorized; },
                                               [this] { return stuck; }},
            clock);
    }

    // One queued reaction can post another, so a single turn might stop halfway through a chain.
    // Five turns cover the chains used here; a longer chain would need more. The manual clock does
    // not move meanwhile.
    void settle()
    {
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();
    }
    // Writes the mode field directly, without effectiveModeChanged, so bind() has to pick the mode
    // up by itself. Call it after the rest of the setup.
    void bindAt(AlwaysListenMode mode)
    {
        modes.mode = mode;
        binding->bind();
        settle();
    }
    // The probe's fields are plain values that announce nothing when written, so the watcher is
    // told to read them again.
    void refreshPermissions()
    {
        watcher.forceRefresh();
        settle();
    }
    DictationReadiness readiness() const { return state.dictationReadiness(); }

    // The order of these members matters. Each is built before the ones that take it: watcher
    // needs probe, settings, clock, health, analytics and events. Destruction runs backwards, so
    // binding, declared last, goes first while the state and its sources still exist.
    SettingsStore settings;
    ManualClock clock;
    ServiceHealthCoordinator health{clock};
    ScriptedPermissionProbe probe;
    RecordingAnalyticsSink analytics;
    RecordingEventLog events;
    PermissionWatcherService watcher{probe, settings, clock, health, analytics, events};
    FakeManagedService ambient{u"ambient_listener"_s};
    FakeManagedService classifier{u"sound_classifier"_s};
    FakeManagedService detector{u"wake_word_detector"_s};
    ScriptedModes modes;
    ScriptedVerifier verifier;
    ScriptedWakeWordDetector wakeWord;
    AppState state;
    bool authorized = false;
    bool stuck = false;
    std::unique_ptr<DictationReadinessBinding> binding;
};
}

class TestDictationReadinessBinding : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_worlds = 0;

    // Gives each world its own settings file, settings-1.conf, then settings-2.conf and so on. The
    // data rows share one test object and folder, so a common file would carry stored settings
    // from one row to the next.
    std::unique_ptr<World> world()
    {
        return std::make_unique<World>(m_dir.filePath(u"settings-%1.conf"_s.arg(++m_worlds)));
    }

private Q_SLOTS:
    // Several rows break more than one condition at once; the expected value then shows which rule
    // is looked at first. A row with a single broken condition shows the reason and the fix that
    // belong to it.
    void derivesTheFirstRuleThatApplies_data()
    {
        QTest::addColumn<AlwaysListenMode>("mode");
        QTest::addColumn<bool>("storeFailed");
        QTest::addColumn<Mic>("microphone");
        QTest::addColumn<bool>("accessibility");
        QTest::addColumn<Speech>("speech");
        QTest::addColumn<bool>("suspended");
        QTest::addColumn<bool>("enrolled");
        QTest::addColumn<DictationReadiness>("expected");

        const auto keyboard = AlwaysListenMode::Keyboard;
        const auto wakeWord = AlwaysListenMode::WakeWord;
        const auto alwaysOn = AlwaysListenMode::AlwaysOn;
        const auto ready = DictationReadiness::ready();

        // Keyboard dictation needs no speech recognition: the watcher reports it pending, and
        // nothing about it holds the keyboard mode back.
        QTest::newRow("keyboard ignores a denied speech recognition")
            << keyboard << false << Mic::Authorized << true << Speech::Denied << false << false << ready;
        // Undetermined speech recognition gives the "required" reason; a refused one gives
        // SpeechRecognitionDenied, as followsItsSources checks.
        QTest::newRow("wake word asks for undetermined speech recognition")
            << wakeWord << false << Mic::Authorized << true << Speech::NotDetermined << false << false
            << DictationReadiness::unavailable(BlockReason::SpeechRecognitionPermissionRequired,
                                               FixAction::openSystemSettings(Permission::SpeechRecognition));
        // Microphone and accessibility are both missing here, and only the microphone may be
        // named.
        QTest::newRow("the microphone is named before accessibility")
            << keyboard << false << Mic::NotDetermined << false << Speech::Authorized << false << false
            << DictationReadiness::unavailable(BlockReason::MicPermissionRequired, FixAction::openMicrophoneSettings());
        QTest::newRow("denied microphone")
            << keyboard << false << Mic::Denied << true << Speech::Authorized << false << false
            << DictationReadiness::unavailable(BlockReason::MicDenied, FixAction::openMicrophoneSettings());
        // Microphone, accessibility and speech are all missing too, yet the store failure is
        // reported, and it carries no fix.
        QTest::newRow("store failure beats missing permissions")
            << keyboard << true << Mic::Denied << false << Speech::Denied << false << false
            << DictationReadiness::unavailable(BlockReason::PersistentStoreFailed);
        QTest::newRow("route suspension offers the keyboard mode")
            << wakeWord << false << Mic::Authorized << true << Speech::Authorized << true << false
            << DictationReadiness::unavailable(BlockReason::AudioRouteSuspended, FixAction::toggleListenMode(u"keyboard"_s));
        // Differs from the next row in the mode alone: the same missing voiceprint blocks AlwaysOn
        // and leaves WakeWord ready.
        QTest::newRow("always on needs a voiceprint")
            << alwaysOn << false << Mic::Authorized << true << Speech::Authorized << false << false
            << DictationReadiness::unavailable(BlockReason::VoiceprintMissing, FixAction::openVoiceEnrollment());
        QTest::newRow("wake word does not")
            << wakeWord << false << Mic::Authorized << true << Speech::Authorized << false << false << ready;
        QTest::newRow("always on with a voiceprint")
            << alwaysOn << false << Mic::Authorized << true << Speech::Authorized << false << true << ready;
    }

    void derivesTheFirstRuleThatApplies()
    {
        QFETCH(AlwaysListenMode, mode);
        QFETCH(bool, storeFailed);
        QFETCH(Mic, microphone);
        QFETCH(bool, accessibility);
        QFETCH(Speech, speech);
        QFETCH(bool, suspended);
        QFETCH(bool, enrolled);
        QFETCH(DictationReadiness, expected);

        auto w = world();
        // Everything is set before bindAt(), so this checks the first derivation and not a
        // reaction to a later signal.
        w->probe.microphone = microphone;
        w->probe.accessibility = accessibility;
        w->probe.speech = speech;
        w->refreshPermissions();
        w->state.setPersistentStoreFailure(storeFailed, storeFailed ? u"disk full"_s : QString());
        w->modes.suspended = suspended;
        w->verifier.enrolled = enrolled;
        w->bindAt(mode);

        QCOMPARE(w->state.currentListenMode(), mode);
        QCOMPARE(w->readiness(), expected);
        // The fix is compared separately because followsItsSources matches VoiceprintMissing
        // against a value built without a fix, so equality alone is not relied on to cover it.
        QCOMPARE(w->readiness().fix(), expected.fix());
    }

    void followsItsSources()
    {
        auto w = world();
        w->bindAt(AlwaysListenMode::AlwaysOn);
        QCOMPARE(w->readiness(), DictationReadiness::unavailable(BlockReason::VoiceprintMissing));

        // The flag is written before the signal goes out, so whoever reacts to it reads the new
        // answer.
        w->verifier.enrolled = true;
        Q_EMIT w->verifier.enrolledChanged();
        w->settle();
        QCOMPARE(w->readiness(), DictationReadiness::ready());

        // Pausing checks the keyboard set: a missing speech grant no longer matters.
        w->probe.speech = Speech::Denied;
        w->refreshPermissions();
        QCOMPARE(w->readiness().blockReason(), BlockReason::SpeechRecognitionDenied);
        w->modes.setPaused(true);
        w->settle();
        QCOMPARE(w->state.currentListenMode(), AlwaysListenMode::Keyboard);
        // The expected value comes from the coordinator, so the test does not depend on how the
        // keyboard set is judged in detail, only on it not being Unavailable.
        QCOMPARE(w->readiness(), w->health.readinessForMode(AlwaysListenMode::Keyboard));
        QVERIFY(w->readiness().kind() != DictationReadiness::Kind::Unavailable);

        // A second binding subscribes nothing more, but still derives.
        QSignalSpy modeStores(&w->state, &AppState::currentListenModeChanged);
        w->binding->bind();
        w->modes.setPaused(false);
        w->settle();
        // The second bind() runs while paused, when the stored mode is already Keyboard, so it
        // changes nothing. Resuming moves Keyboard to AlwaysOn, which is the one change counted.
        QCOMPARE(modeStores.count(), 1);
    }

    // The rows enclose two limits. A general warm-up is hidden at 0.4 s and shown at 0.8 s. When
    // sound analysis is warming while the recognizer hears, 0.8 s is still hidden and 1.2 s is
    // shown.
    void holdsBackShortWarmupsAfterReady_data()
    {
        QTest::addColumn<bool>("ambientWarmup");
        QTest::addColumn<bool>("recognizerAlive");
        QTest::addColumn<qint64>("warmupMs");
        QTest::addColumn<bool>("published");

        QTest::newRow("any warm-up gone within 0.5 s") << false << false << qint64(400) << false;
        QTest::newRow("another warm-up lasting 0.8 s") << false << true << qint64(800) << true;
        QTest::newRow("sound analysis, recognizer hearing, 0.8 s") << true << true << qint64(800) << false;
        QTest::newRow("sound analysis, recognizer idle, 0.8 s") << true << false << qint64(800) << true;
        QTest::newRow("sound analysis, recognizer hearing, 1.2 s") << true << true << qint64(1200) << true;
    }

    void holdsBackShortWarmupsAfterReady()
    {
        QFETCH(bool, ambientWarmup);
        QFETCH(bool, recognizerAlive);
        QFETCH(qint64, warmupMs);
        QFETCH(bool, published);

        auto w = world();
        // Being alive takes both a listening state and a recognised result, given before the
        // binding looks.
        if (recognizerAlive) {
            w->wakeWord.publishState({WakeWordDetectorService::State::Kind::listening, {}});
            w->wakeWord.recogniseResult();
        }
        w->bindAt(AlwaysListenMode::WakeWord);
        // The hold-back applies to leaving Ready, so the test must start from there. The spy is
        // created afterwards to leave out the changes made by binding.
        QCOMPARE(w->readiness(), DictationReadiness::ready());
        QSignalSpy changes(&w->state, &AppState::dictationReadinessChanged);

        // Picks the service that warms up: the classifier, degraded with a warming text, for sound
        // analysis, or the detector, not started, for the general case.
        FakeManagedService &blip = ambientWarmup ? w->classifier : w->detector;
        blip.setHealth(ambientWarmup ? ServiceHealth::degraded(u"Warming up"_s) : ServiceHealth::notStarted());
        w->settle();
        QCOMPARE(changes.count(), 0);

        qint64 elapsed = 0;
        bool seenWarming = false;
        // Moves in steps of 100 ms and lets events run after each, so a Warming value is noticed
        // while it lasts. A row of 1200 ms takes twelve steps.
        while (elapsed < warmupMs) {
            w->clock.advance(100);
            elapsed += 100;
            w->settle();
            seenWarming = seenWarming || w->readiness().kind() == DictationReadiness::Kind::Warming;
        }
        blip.setHealth(ServiceHealth::running());
        w->settle();

        QCOMPARE(seenWarming, published);
        QCOMPARE(w->readiness(), DictationReadiness::ready());
        // A published warm-up makes two changes, Ready to Warming and back. A hidden one makes
        // none.
        QCOMPARE(changes.count(), published ? 2 : 0);
    }

    void commitsAWarmupAtOnceWhenNotReady()
    {
        auto w = world();
        w->detector.setHealth(ServiceHealth::notStarted());
        w->bindAt(AlwaysListenMode::WakeWord);
        QCOMPARE(w->readiness(), DictationReadiness::warming(WarmingReason::BootInitialization));

        // A refused microphone outranks the warm-up. Once it is granted, Warming returns without
        // the clock moving, since the state being left is Unavailable and not Ready.
        w->probe.microphone = Mic::Denied;
        w->refreshPermissions();
        QCOMPARE(w->readiness().blockReason(), BlockReason::MicDenied);
        w->probe.microphone = Mic::Authorized;
        w->refreshPermissions();
        QCOMPARE(w->readiness(), DictationReadiness::warming(WarmingReason::BootInitialization));
    }

    void reportsAListenerParkedForTwelveSeconds()
    {
        auto w = world();
        // The listener is only expected to capture for an authorized user; with the default false
        // no wait would lead to a stopped listener.
        w->authorized = true;
        w->bindAt(AlwaysListenMode::WakeWord);
        QCOMPARE(w->readiness(), DictationReadiness::ready());

        // Twelve seconds, spelt out: a shorter wait would report a listener that is only restarting.
        w->clock.advance(12'000 - 1);
        w->settle();
        QCOMPARE(w->readiness(), DictationReadiness::ready());
        // Completes exactly 12000 ms, so the confirmation is due at the limit itself and not after
        // it.
        w->clock.advance(1);
        w->settle();
        const auto parked = DictationReadiness::unavailable(BlockReason::ListeningStopped, FixAction::restartListening());
        QCOMPARE(w->readiness(), parked);
        QCOMPARE(w->readiness().fix(), parked.fix());

        // A store failure still wins over it.
        w->state.setPersistentStoreFailure(true, u"disk full"_s);
        w->settle();
        QCOMPARE(w->readiness().blockReason(), BlockReason::PersistentStoreFailed);
        w->state.setPersistentStoreFailure(false, {});
        w->settle();
        // The parked listener was only covered by the store failure. It shows again without a
        // second twelve-second wait.
        QCOMPARE(w->readiness(), parked);

        // Capturing again clears it at once, without waiting for any other source.
        w->state.setAmbientListening(true);
        // There is no settle() before this check: the readiness has to change within the
        // setAmbientListening() call.
        QCOMPARE(w->readiness(), DictationReadiness::ready());
        QVERIFY(!w->binding->isAmbientParkedConfirmed());
    }

    void aConfirmationThatWakesToAPauseConfirmsNothing()
    {
        auto w = world();
        w->authorized = true;
        w->bindAt(AlwaysListenMode::WakeWord);
        w->clock.advance(5'000);
        // A pause moves the mode but leaves the listening flag and the liveness alone, so the
        // pending confirmation is not cancelled: it must find the expectation gone when it wakes.
        w->modes.setPaused(true);
        w->settle();
        // Together with the five seconds before the pause this goes beyond the wait begun at
        // binding, so the pending confirmation has certainly come due.
        w->clock.advance(DictationReadinessBinding::parkedConfirmationMs);
        w->settle();
        QVERIFY(!w->binding->isAmbientParkedConfirmed());

        // Resumed, the listener is not reported stopped on the strength of the paused wait.
        w->modes.setPaused(false);
        w->settle();
        // The clock has not moved since resuming, so a wait started now cannot have run out.
        QVERIFY(!w->binding->isAmbientParkedConfirmed());
        QCOMPARE(w->readiness(), DictationReadiness::ready());
    }

    void aListenerBackInTimeIsNeverParked()
    {
        auto w = world();
        w->authorized = true;
        w->bindAt(AlwaysListenMode::WakeWord);
        w->clock.advance(5'000);
        w->state.setAmbientListening(true);
        // Had the first wait survived, it would run out here, five seconds before the end of this
        // step.
        w->clock.advance(DictationReadinessBinding::parkedConfirmationMs);
        w->settle();
        QVERIFY(!w->binding->isAmbientParkedConfirmed());
        QCOMPARE(w->readiness(), DictationReadiness::ready());

        // Signed out, nothing is expected of the listener.
        w->authorized = false;
        // Authorization has no signal of its own in this world. It is cleared first, so that the
        // change of the listening flag is judged with the user already signed out.
        w->state.setAmbientListening(false);
        w->clock.advance(DictationReadinessBinding::parkedConfirmationMs);
        w->settle();
        QVERIFY(!w->binding->isAmbientParkedConfirmed());

        // A stuck microphone is the liveness watchdog's to report, not a stopped listener.
        w->authorized = true;
        w->stuck = true;
        // The stuck flag is a plain value too, so the binding has to be told to read it.
        // Authorization is back and listening is off, which leaves the stuck input as the thing
        // that prevents a parked report.
        w->binding->inputStuckDelivered();
        w->clock.advance(DictationReadinessBinding::parkedConfirmationMs);
        w->settle();
        QVERIFY(!w->binding->isAmbientParkedConfirmed());
        QCOMPARE(w->readiness(), DictationReadiness::ready());
    }
};

// A QCoreApplication is enough here: the tests need an event loop for settle(), but no windows.
QTEST_GUILESS_MAIN(TestDictationReadinessBinding)
#include "tst_dictation_readiness_binding.moc"
