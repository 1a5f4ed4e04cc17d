/*
 * Drives the wake-word detector through starts, stops, failures and recoveries in a world with a
 * manual clock, scripted recognisers and a recording event log. A start checks its gates at once
 * and leaves the setup to the clock, so tests call start and then advance by zero, or use
 * startAndSettle. From there recogniser results, errors, format changes and activity are fed in by
 * hand, and the tests read the detector's state, its pending timers and the logged steps. Two
 * recoveries take turns: short re-arms of the speech lane, then a slower fallback watchdog once
 * the detector is in error.
 */
#include "Voice/Listening/WakeWord/WakeWordDetector.h"

#include "Core/SettingsStore.h"
#include "Platform/Audio/AudioPcmBuffer.h"
#include "Voice/Shared/AudioSafetySettings.h"
#include "Voice/Input/InputBus/TapSubscription.h"
#include "Voice/Listening/WakeWord/WakeWordPhraseLists.h"
#include "support/WakeWordDetectorWorld.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
using Kind = WakeWordDetectorService::State::Kind;
using Lane = WakeWordDetector::AcousticLaneState;
using DetectorWorld = WakeWordDetectorWorld;

// Every sample the request holds, drained.
std::vector<qint16> drained(SpeechRecognitionRequest &request)
{
    // The request is ended first, so no more audio can join while the loop empties it without
    // waiting. The helper therefore finishes a request: call it only when the test is done
    // feeding.
    std::vector<qint16> all;
    std::vector<qint16> chunk;
    request.endAudio();
    while (request.take(chunk, 0))
        all.insert(all.end(), chunk.begin(), chunk.end());
    return all;
}

// Builds a match that belongs to the detector's present start and speech producer, which the
// generation gate accepts. Tests then change one field to see it refused or delayed.
WakeWordDetector::PendingTextCandidate candidateOf(const WakeWordDetector &detector)
{
    WakeWordDetector::PendingTextCandidate candidate;
    candidate.match.matchedWord = u"hey nolvar"_s;
    candidate.setupID = detector.activeSetupID().value_or(QString());
    // The generation is dereferenced unchecked, so a speech lane must already be installed.
    candidate.producerGeneration = *detector.speechProducerGeneration();
    candidate.producerWasReadyAtDetection = true;
    return candidate;
}
}

class WakeWordDetectorLifecycleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startOutcomes_data();
    void startOutcomes();
    void startIsANoOpWhileALaneOrRecoveryOwnsIt();
    void lowInputVolumeWarnsBelowAQuarter_data();
    void lowInputVolumeWarnsBelowAQuarter();
    void stopTearsEverythingDownOnceAndShutdownStops();
    void localeChangeRestartsOnlyARunningDetector();
    void routeChangeStopsOnlyUnderTheSpeechSuspension();
    void fallbackWatchdogRetriesThenGivesUpUntilListening();
    void missingAmbientAudioIsLeftToTheCoordinator();
    void generationGateCommitsHoldsAndDropsStaleMatches_data();
    void generationGateCommitsHoldsAndDropsStaleMatches();
    void firesWithinTheDebounceAreDroppedAndFiveNewestKept();
    void hotSwapLosesNoBufferAndIgnoresTheOldLoop();
    void failedLaneRearmsAfterOneThenTwoSecondsThenFails();
    void formatChangeRearmsAtOnceOnlyForADifferentFormat();
    void silenceRecyclesOnlyAfterAQuietPauseAndALongSwapInterval_data();
    void silenceRecyclesOnlyAfterAQuietPauseAndALongSwapInterval();
    void everyEventCarriesTheDetectorSnapshot();
    void musicIsNotedWhileTheLaneStaysFed();
    void blockedRearmNamesTheWholeRoute();
};

void WakeWordDetectorLifecycleTest::startOutcomes_data()
{
    // The lane column is the acoustic lane's state. It is idle where the start was refused at
    // sign-in or permissions, and unavailable in the rows that got past them, including those that
    // fail later on.
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<int>("lane");
    QTest::addColumn<QString>("lastStep");

    QTest::newRow("all gates pass") << u"ok"_s << int(Kind::listening) << QString() << int(Lane::unavailable)
                                    << u"wake_word_detector_listening"_s;
    QTest::newRow("no signed-in user") << u"signed_out"_s << int(Kind::idle) << QString() << int(Lane::idle)
                                       << u"wake_word_detector_start_blocked_unauthenticated"_s;
    // Speech recognition is asked first, so it names the refusal when both are missing.
    QTest::newRow("speech and microphone refused")
        << u"no_speech_no_mic"_s << int(Kind::blocked) << u"Speech Recognition permission denied."_s << int(Lane::idle)
        << u"wake_word_detector_start_failed"_s;
    QTest::newRow("microphone refused") << u"no_mic"_s << int(Kind::blocked) << u"Microphone permission denied."_s
                                        << int(Lane::idle) << u"wake_word_detector_start_failed"_s;
    QTest::newRow("speech suspended") << u"suspended"_s << int(Kind::idle) << QString() << int(Lane::unavailable)
                                      << u"wake_word_detector_setup_cancelled_bluetooth_route"_s;
    QTest::newRow("no recogniser for the locale")
        << u"no_locale"_s << int(Kind::error) << u"Speech recognition isn’t available for this locale."_s
        << int(Lane::unavailable) << u"wake_word_detector_recognizer_unavailable"_s;
    // A failed install is not an error yet: the detector stays warming while a re-arm is pending.
    QTest::newRow("install fails, recovery owns the start")
        << u"install_fails"_s << int(Kind::warming) << QString() << int(Lane::unavailable)
        << u"wake_word_detector_waiting_for_sf_recovery"_s;
}

void WakeWordDetectorLifecycleTest::startOutcomes()
{
    QFETCH(QString, scenario);
    QFETCH(int, kind);
    QFETCH(QString, detail);
    QFETCH(int, lane);
    QFETCH(QString, lastStep);

    DetectorWorld world;
    world.signedIn = scenario != u"signed_out"_s;
    // The name "no_speech_no_mic" also contains "mic", so the next condition refuses the
    // microphone too and this row has both permissions missing.
    if (scenario == u"no_speech_no_mic"_s)
        world.permissions.speechRecognition = PermissionStatus::Denied;
    if (scenario.contains(u"mic"_s))
        world.permissions.microphone = PermissionStatus::Denied;
    world.settings.set(AudioSafetySettings::forceSuspendCoreSpeech, scenario == u"suspended"_s);
    // A locale without a recogniser ends the start in an error, whereas the unavailable recogniser
    // below makes the install fail and leads to a retry.
    if (scenario == u"no_locale"_s)
        world.locale = u"xx-XX"_s;
    world.recognizers->available = scenario != u"install_fails"_s;

    world.detector->start();
    // Even with a permission refused, start itself only reaches warming; the refusal shows once
    // the setup has run.
    if (world.signedIn)
        QCOMPARE(world.detector->state().kind, Kind::warming);
    // Advancing by zero runs what is already due, here the setup that start put off.
    world.clock.advance(0);

    QCOMPARE(int(world.detector->state().kind), kind);
    QCOMPARE(world.detector->state().detail, detail);
    QCOMPARE(int(world.detector->acousticLaneState()), lane);
    // Looks for the step anywhere in the log, because an outcome may log further steps after it,
    // such as a scheduled retry.
    QVERIFY2(world.log.steps().contains(lastStep), qPrintable(world.log.steps().join(u' ')));
    const bool listening = kind == int(Kind::listening);
    // Only listening counts as ready. While warming or in error the path label says none.
    QCOMPARE(world.detector->hasReadyWakeLane(), listening);
    QCOMPARE(world.detector->wakeWordPathLabel(), listening ? u"sfspeech"_s : u"none"_s);
    // A suspended route never reaches the recogniser.
    if (scenario == u"suspended"_s) {
        // The suspension is checked before a recogniser is created, and the cancelled setup leaves
        // no identifier behind.
        QVERIFY(world.recognizers->createdFor.isEmpty());
        QVERIFY(!world.detector->activeSetupID());
    }
    if (scenario == u"install_fails"_s) {
        QVERIFY(world.detector->hasPendingLaneRecovery());
        // The failed first install goes through the same re-arm path as a later crash, beginning
        // with one second.
        QCOMPARE(world.rearmDelays(), QList<qint64>{1000});
        QCOMPARE(world.events(u"wake_sf_rearm_scheduled"_s).constFirst().payload.value(u"reason"_s).toString(),
                 u"initial_install_failed"_s);
    }
    if (listening) {
        // Output tracking is switched on once, with the start that reaches listening.
        QCOMPARE(world.outputTracking, QList<bool>{true});
        QVERIFY(world.task()->request->requiresOnDeviceRecognition);
        QVERIFY(world.task()->request->contextualStrings.contains(u"hey nolvar"_s));
        QCOMPARE(world.detector->localeIdentifier(), u"en-US"_s);
    }
}

void WakeWordDetectorLifecycleTest::startIsANoOpWhileALaneOrRecoveryOwnsIt()
{
    DetectorWorld world;
    world.detector->start();
    // The identifier exists as soon as start returns, which is how a second start can find the
    // first one in flight.
    const auto setup = world.detector->activeSetupID();
    // The setup itself has not run yet: a second start finds it in flight.
    world.detector->start();
    QCOMPARE(world.detector->activeSetupID(), setup);
    QCOMPARE(world.log.steps().count(u"wake_word_detector_start_noop_owned"_s), 1);

    world.clock.advance(0);
    QCOMPARE(world.detector->state().kind, Kind::listening);
    world.detector->start();
    QCOMPARE(world.detector->activeSetupID(), setup);
    QCOMPARE(world.log.steps().count(u"wake_word_detector_start_noop_owned"_s), 2);
    // One recognition task after three starts: the repeated ones neither replaced the lane nor
    // added another.
    QCOMPARE(world.recognizers->tasks->size(), 1);

    // Signed out, a failed detector stays exactly as it was.
    world.detector->stop();
    // Changing the locale after the stop makes the next start fail, which gives the error state
    // needed below.
    world.locale = u"xx-XX"_s;
    world.startAndSettle();
    QCOMPARE(world.detector->state().kind, Kind::error);
    world.signedIn = false;
    world.detector->start();
    // The sign-in check comes before anything is changed, so the earlier error stays visible
    // instead of becoming idle or warming.
    QCOMPARE(world.detector->state().kind, Kind::error);
    QCOMPARE(world.log.steps().constLast(), u"wake_word_detector_start_blocked_unauthenticated"_s);
}

void WakeWordDetectorLifecycleTest::lowInputVolumeWarnsBelowAQuarter_data()
{
    QTest::addColumn<double>("volume");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("warnings");
    QTest::newRow("quiet") << 0.2 << 20 << 1;
    // The limit itself is not low: 25 percent gives no warning, so the comparison is strict.
    QTest::newRow("exactly a quarter") << 0.25 << 25 << 0;
    QTest::newRow("loud") << 0.9 << 90 << 0;
}

void WakeWordDetectorLifecycleTest::lowInputVolumeWarnsBelowAQuarter()
{
    QFETCH(double, volume);
    QFETCH(int, percent);
    QFETCH(int, warnings);
    DetectorWorld world;
    world.volume = float(volume);
    world.startAndSettle();
    const auto checks = world.events(u"wake_word_detector_input_volume_check"_s);
    QCOMPARE(checks.size(), 1);
    QCOMPARE(checks.constFirst().message, u"Input volume %1%"_s.arg(percent));
    QCOMPARE(checks.constFirst().payload.value(u"input_volume_pct"_s).toInt(), percent);
    QCOMPARE(world.lowVolumeWarnings, warnings);
    // A low volume only warns; the detector listens all the same.
    QCOMPARE(world.detector->state().kind, Kind::listening);
}

void WakeWordDetectorLifecycleTest::stopTearsEverythingDownOnceAndShutdownStops()
{
    DetectorWorld world;
    world.startAndSettle();
    // Kept from before the stop, so that the cancelled task and its ended request can still be
    // examined afterwards.
    const auto task = world.task();
    QVERIFY(world.feed);
    // Gives lastHeard a text, so that finding it empty after the stop means something.
    world.recognizers->deliver(SpeechRecognitionResult{u"the mail"_s, {}});
    QCOMPARE(world.detector->lastHeard(), u"the mail"_s);

    // Cleared so that the comparison below sees the steps of the stop alone, in order.
    world.log.clear();
    world.detector->stop();
    QCOMPARE(world.log.steps(), (QStringList{u"wake_word_detector_stop_begin"_s, u"wake_word_detector_stop_end"_s}));
    QCOMPARE(world.detector->state().kind, Kind::idle);
    QVERIFY(world.detector->lastHeard().isEmpty());
    QCOMPARE(world.detector->acousticLaneState(), Lane::idle);
    QVERIFY(!world.detector->activeSetupID());
    QVERIFY(!world.detector->activeRecognitionLoopID());
    QVERIFY(task->cancelled);
    QVERIFY(task->request->hasEnded());
    QVERIFY(!world.feed);
    QVERIFY(!world.detector->usingOnDeviceRecognition());
    QCOMPARE(world.outputTracking, (QList<bool>{true, false}));
    // No timer survives the stop, so nothing can wake the detector later.
    QCOMPARE(world.clock.pendingCount(), 0);

    world.log.clear();
    world.detector->stop();
    QCOMPARE(world.log.steps(), QStringList{u"wake_word_detector_stop_noop"_s});

    // A failed start is not idle: its stop runs in full.
    world.locale = u"xx-XX"_s;
    world.startAndSettle();
    QCOMPARE(world.detector->state().kind, Kind::error);
    world.log.clear();
    // Shutdown wraps the ordinary stop between two steps of its own. The failed start before it
    // had a fallback retry pending, which the stop has to cancel as well.
    world.detector->prepareForShutdown();
    QCOMPARE(world.log.steps(),
             (QStringList{u"wake_word_detector_prepare_shutdown"_s, u"wake_word_detector_stop_begin"_s,
                          u"wake_word_detector_stop_end"_s, u"wake_word_detector_prepare_shutdown_complete"_s}));
    QCOMPARE(world.events(u"wake_word_detector_prepare_shutdown"_s).constFirst().payload.value(u"had_ai_path"_s),
             QVariant(false));
    QCOMPARE(world.detector->state().kind, Kind::idle);
    // Stopping is no failure: nothing retries it.
    QVERIFY(!world.detector->hasPendingLaneRecovery());
    QCOMPARE(world.clock.pendingCount(), 0);
}

void WakeWordDetectorLifecycleTest::localeChangeRestartsOnlyARunningDetector()
{
    DetectorWorld world;
    // An idle detector ignores the change and doesn't log a start request.
    world.detector->restartForLocaleChange(u"fr"_s);
    QCOMPARE(world.detector->state().kind, Kind::idle);
    QVERIFY(!world.log.steps().contains(u"wake_word_detector_start_requested"_s));

    world.startAndSettle();
    const auto firstSetup = world.detector->activeSetupID();
    world.locale = u"fr-FR"_s;
    // The new locale needs a recogniser of its own, or the restart would end in an error.
    world.recognizers->locales.append(u"fr-FR"_s);
    world.detector->restartForLocaleChange(u"fr"_s);
    const auto request = world.events(u"wake_word_detector_locale_change_requested"_s).constLast().payload;
    QCOMPARE(request.value(u"new_primary"_s).toString(), u"fr"_s);
    QCOMPARE(request.value(u"was_listening"_s), QVariant(true));
    // The event is written before the restart, so it still names the old locale.
    QCOMPARE(request.value(u"current_locale"_s).toString(), u"en-US"_s);
    world.clock.advance(0);
    QCOMPARE(world.detector->state().kind, Kind::listening);
    // The restart is a complete new start with its own identifier, so matches from the old one can
    // be told apart.
    QVERIFY(world.detector->activeSetupID() != firstSetup);
    QCOMPARE(world.recognizers->createdFor.constLast(), u"fr-FR"_s);
    QCOMPARE(world.detector->localeIdentifier(), u"fr-FR"_s);
}

void WakeWordDetectorLifecycleTest::routeChangeStopsOnlyUnderTheSpeechSuspension()
{
    DetectorWorld world;
    world.detector->restartAfterInputRouteChange();
    // While idle, a route change leaves no trace, not even in the log.
    QVERIFY(world.log.steps().isEmpty());

    world.startAndSettle();
    world.detector->restartAfterInputRouteChange();
    QCOMPARE(world.log.steps().constLast(), u"wake_word_detector_input_route_changed"_s);
    // Without the suspension the change is only logged and the running lane is kept.
    QCOMPARE(world.detector->state().kind, Kind::listening);

    // The setting is changed while the detector runs, and the route change that follows acts on
    // the new value.
    world.settings.set(AudioSafetySettings::forceSuspendCoreSpeech, true);
    world.detector->restartAfterInputRouteChange();
    QVERIFY(world.log.steps().contains(u"wake_word_detector_route_change_suspended_bluetooth_route"_s));
    QCOMPARE(world.detector->state().kind, Kind::idle);
}

void WakeWordDetectorLifecycleTest::fallbackWatchdogRetriesThenGivesUpUntilListening()
{
    DetectorWorld world;
    world.locale = u"xx-XX"_s;
    // The unknown locale makes the start and each retry fail, which keeps the watchdog going.
    world.startAndSettle();
    QCOMPARE(world.detector->state().kind, Kind::error);
    QVERIFY(world.detector->hasPendingFallbackRecovery());

    QList<qint64> delays;
    for (const auto &entry : world.events(u"wake_word_detector_fallback_watchdog_scheduled"_s))
        delays.append(entry.payload.value(u"delay_sec"_s).toLongLong());
    QCOMPARE(delays, QList<qint64>{30});

    // Each retry fails again and waits longer; none comes a moment early.
    for (const qint64 wait : {30'000, 60'000, 120'000}) {
        const int retries = world.events(u"wake_word_detector_fallback_watchdog_retry"_s).size();
        world.clock.advance(wait - 1);
        QCOMPARE(world.events(u"wake_word_detector_fallback_watchdog_retry"_s).size(), retries);
        world.clock.advance(1);
        QCOMPARE(world.events(u"wake_word_detector_fallback_watchdog_retry"_s).size(), retries + 1);
        // The retry begins a start whose setup runs with the next advance. When it fails, the next
        // and longer wait is scheduled, or after the third retry the watchdog gives up.
        world.clock.advance(0);
        QCOMPARE(world.detector->state().kind, Kind::error);
    }
    delays.clear();
    for (const auto &entry : world.events(u"wake_word_detector_fallback_watchdog_scheduled"_s))
        delays.append(entry.payload.value(u"delay_sec"_s).toLongLong());
    // Three waits for three retries. The failure of the last one logs the exhaustion and schedules
    // nothing more.
    QCOMPARE(delays, (QList<qint64>{30, 60, 120}));
    const auto exhausted = world.events(u"wake_word_detector_fallback_watchdog_exhausted"_s);
    QCOMPARE(exhausted.size(), 1);
    QCOMPARE(exhausted.constFirst().payload.value(u"attempts"_s).toInt(), 3);
    QCOMPARE(exhausted.constFirst().kind, EventKind::error);
    QVERIFY(!world.detector->hasPendingFallbackRecovery());
    QVERIFY(!world.detector->hasPendingLaneRecovery());

    // A retry that reaches listening resets the count: the next failure waits 30 s again.
    DetectorWorld healing;
    healing.locale = u"xx-XX"_s;
    healing.startAndSettle();
    healing.clock.advance(30'000);
    // The count is of retries scheduled: one by the failed start, another when the retry at 30 s
    // failed too.
    QCOMPARE(healing.detector->fallbackWatchdogAttempts(), 2);
    healing.locale = u"en-US"_s;
    // The second retry is due after 60 s and finds a locale that works.
    healing.clock.advance(60'000);
    QCOMPARE(healing.detector->state().kind, Kind::listening);
    QCOMPARE(healing.detector->fallbackWatchdogAttempts(), 0);
    *healing.recognizers->outage = true;
    healing.task()->handler(std::nullopt, u"recogniser crashed"_s);
    // The crash leads to re-arms after 1, 1 and 2 s. They all fail during the outage, and only
    // then does the detector enter error and the watchdog take over.
    healing.clock.advance(1000 + 1000 + 2000);
    QCOMPARE(healing.detector->state().kind, Kind::error);
    QCOMPARE(healing.events(u"wake_word_detector_fallback_watchdog_scheduled"_s)
                 .constLast()
                 .payload.value(u"delay_sec"_s)
                 .toInt(),
             30);
    // One retry is pending again, not a later one.
    QCOMPARE(healing.detector->fallbackWatchdogAttempts(), 1);
}

void WakeWordDetectorLifecycleTest::missingAmbientAudioIsLeftToTheCoordinator()
{
    DetectorWorld world;
    world.startAndSettle();
    QCOMPARE(world.detector->state().kind, Kind::listening);
    // After 25 s of listening without a single buffer the detector reports an error by itself.
    world.clock.advance(25'000);
    QCOMPARE(world.detector->state().kind, Kind::error);
    QCOMPARE(world.detector->state().detail, WakeWordDetector::noAmbientBufferWarmupErrorMessage());
    // Unlike the error for an unknown locale, this one schedules no fallback retry.
    QVERIFY(world.events(u"wake_word_detector_fallback_watchdog_scheduled"_s).isEmpty());
    QVERIFY(!world.detector->hasPendingFallbackRecovery());

    // Audio that arrives in time disarms the watchdog.
    DetectorWorld fed;
    fed.startAndSettle();
    fed.play(0.1f);
    QCOMPARE(fed.events(u"wake_word_detector_first_buffer"_s).size(), 1);
    QCOMPARE(fed.detector->bufferCount(), 1);
    // Far beyond the 25 s limit, so a watchdog that was still armed would have fired.
    fed.clock.advance(60'000);
    QCOMPARE(fed.detector->state().kind, Kind::listening);
}

void WakeWordDetectorLifecycleTest::generationGateCommitsHoldsAndDropsStaleMatches_data()
{
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<QString>("decision");
    QTest::addColumn<bool>("fires");

    QTest::newRow("producer running") << u"current"_s << u"commit"_s << true;
    QTest::newRow("other session") << u"other_setup"_s << u"dropStale"_s << false;
    QTest::newRow("producer replaced") << u"replaced"_s << u"dropStale"_s << false;
    // Same old generation as in the row above; only the hand-off mark turns the drop into a
    // commit.
    QTest::newRow("hand-off of a replaced producer") << u"handoff"_s << u"commit"_s << true;
}

void WakeWordDetectorLifecycleTest::generationGateCommitsHoldsAndDropsStaleMatches()
{
    QFETCH(QString, candidate);
    QFETCH(QString, decision);
    QFETCH(bool, fires);

    DetectorWorld world;
    world.startAndSettle();
    QSignalSpy triggers(world.detector.get(), &WakeWordDetector::didTrigger);
    // Built before the swap below, so it carries the old producer's generation once that producer
    // has been replaced.
    auto held = candidateOf(*world.detector);
    if (candidate == u"other_setup"_s)
        held.setupID = u"an-earlier-start"_s;
    // The hot swap replaces the speech producer and keeps the setup, so the candidate's setup
    // still matches and only its generation is stale. A result that tests false means the swap
    // worked.
    if (candidate == u"replaced"_s || candidate == u"handoff"_s)
        QVERIFY(!world.detector->hotSwapRequest(*world.detector->activeRecognitionLoopID()));
    held.admittedForIntentionalHandoff = candidate == u"handoff"_s;
    // Without a time to wait for, the gate decides within this call, so the log and the signals
    // can be read at once.
    world.detector->holdTextCandidate(held);

    const auto gate = world.events(u"wake_text_generation_gate"_s);
    QCOMPARE(gate.size(), 1);
    QCOMPARE(gate.constFirst().payload.value(u"decision"_s).toString(), decision);
    // A refusal is logged under another event kind than a wake, though both use the same step
    // name.
    QCOMPARE(gate.constFirst().kind, fires ? EventKind::wakeWord : EventKind::gateDrop);
    QCOMPARE(triggers.count(), fires ? 1 : 0);
    QCOMPARE(world.detector->speechFireCount(), fires ? 1 : 0);
    // The replay check records its verdict before every fire.
    QCOMPARE(world.events(u"wake_text_replay_decision"_s).size(), fires ? 1 : 0);
    QCOMPARE(world.events(u"wake_text_trigger_committed"_s).size(), fires ? 1 : 0);
}

void WakeWordDetectorLifecycleTest::firesWithinTheDebounceAreDroppedAndFiveNewestKept()
{
    DetectorWorld world;
    world.startAndSettle();
    QSignalSpy triggers(world.detector.get(), &WakeWordDetector::didTrigger);

    // A match held for its window fires when the window ends, not before.
    auto held = candidateOf(*world.detector);
    // The candidate may fire no earlier than 300 ms from now, and the clock then moves by exactly
    // that much.
    held.commitNotBefore = world.clock.now().addMSecs(300);
    world.detector->holdTextCandidate(held);
    QCOMPARE(triggers.count(), 0);
    world.clock.advance(300);
    QCOMPARE(triggers.count(), 1);

    // 500 ms after the first fire the match is dropped. 300 ms later, at 800 ms, one fires, so the
    // dropped match did not begin the debounce afresh.
    world.clock.advance(500);
    world.detector->holdTextCandidate(candidateOf(*world.detector));
    QCOMPARE(triggers.count(), 1);
    world.clock.advance(300);
    world.detector->holdTextCandidate(candidateOf(*world.detector));
    QCOMPARE(triggers.count(), 2);

    // Matches a second apart are clear of the debounce. These five join the two before them, so
    // the list has to let go of the oldest two.
    for (int i = 0; i < 5; ++i) {
        world.clock.advance(1000);
        auto next = candidateOf(*world.detector);
        next.match.matchedWord = u"phrase %1"_s.arg(i);
        world.detector->holdTextCandidate(next);
    }
    const auto recent = world.detector->recentMatches();
    QCOMPARE(recent.size(), 5);
    // The newest match comes first, and its time is the clock's present time because nothing has
    // advanced since.
    QCOMPARE(recent.constFirst().word, u"phrase 4"_s);
    QCOMPARE(recent.constLast().word, u"phrase 0"_s);
    QCOMPARE(recent.constFirst().path, u"sf"_s);
    QCOMPARE(recent.constFirst().at, world.clock.now());
}

void WakeWordDetectorLifecycleTest::hotSwapLosesNoBufferAndIgnoresTheOldLoop()
{
    DetectorWorld world;
    world.startAndSettle();
    // Task, loop and revision are noted before the swap, for comparison with what replaces them.
    const auto oldTask = world.task();
    const auto oldLoop = world.detector->activeRecognitionLoopID();
    const quint64 revision = world.detector->textProducerGenerationRevision();
    world.play(0.25f);
    world.play(0.25f);

    QVERIFY(!world.detector->hotSwapRequest(*oldLoop));
    const auto newTask = world.task();
    QVERIFY(newTask != oldTask);
    QVERIFY(oldTask->cancelled);
    QVERIFY(oldTask->request->hasEnded());
    QVERIFY(world.detector->activeRecognitionLoopID() != oldLoop);
    QVERIFY(world.detector->textProducerGenerationRevision() > revision);
    // The swap changes the request behind the existing audio subscription. A new subscription
    // could lose buffers between the two.
    QCOMPARE(world.subscriptions, 1);
    world.play(0.5f);

    // Every sample went to exactly one request, in order.
    QCOMPARE(drained(*oldTask->request).size(), size_t(3200));
    const auto after = drained(*newTask->request);
    QCOMPARE(after.size(), size_t(1600));
    // A level of 0.5 is about 16,000 as a 16-bit sample and 0.25 about 8,000, so a first sample
    // over 10,000 was played after the swap.
    QVERIFY(after.front() > 10000);
    QCOMPARE(world.detector->speechAppendFailStreak(), quint64(0));
    // The count of buffers fed runs on over the swap: two before it and one after.
    QCOMPARE(world.detector->textFeedBufferCount(), quint64(3));

    // The old task's late result is dropped; the new task's counts.
    oldTask->handler(SpeechRecognitionResult{u"hey nolvar"_s, {}}, {});
    QCOMPARE(world.events(u"wake_word_detector_callback_ignored_stale_loop"_s).size(), 1);
    QCOMPARE(world.detector->partialCount(), 0);
    // Goes through the present task, so this result counts where the late one did not.
    world.recognizers->hear(u"hey"_s, 0.5f);
    QCOMPARE(world.detector->partialCount(), 1);
    QCOMPARE(world.detector->state().kind, Kind::listening);
}

void WakeWordDetectorLifecycleTest::musicIsNotedWhileTheLaneStaysFed()
{
    DetectorWorld world;
    world.startAndSettle();
    // The classification is advisory: buffers played while music is noted still reach the speech
    // lane, as the count of two shows.
    world.detector->noteMusicClassification(true);
    QVERIFY(world.detector->musicClassified());
    world.play(0.2f);
    world.play(0.2f);
    QCOMPARE(world.detector->textFeedBufferCount(), quint64(2));
    world.detector->noteMusicClassification(false);
    QVERIFY(!world.detector->musicClassified());

    const auto entered = world.events(u"wake_word_music_advisory_entered"_s);
    const auto cleared = world.events(u"wake_word_music_advisory_cleared"_s);
    QCOMPARE(entered.size(), 1);
    QCOMPARE(cleared.size(), 1);
    QCOMPARE(entered[0].message, u"Wake-word: music classified; text lanes remain fed"_s);
    QCOMPARE(cleared[0].message, u"Wake-word: music advisory cleared"_s);
    for (const auto &note : {entered[0], cleared[0]}) {
        // Both notes are performance steps, and both say that the text lanes were not suspended.
        QCOMPARE(note.kind, EventKind::perfStep);
        QCOMPARE(note.payload.value(u"text_lanes_suspended"_s), QVariant(false));
        // A note, not a lane decision: no detector snapshot.
        QVERIFY(!note.payload.contains(u"state"_s));
    }
}

// A match under the speech suspension stops the lane, and the event says how the route ran:
// the output side and both transports too.
void WakeWordDetectorLifecycleTest::blockedRearmNamesTheWholeRoute()
{
    DetectorWorld world;
    // Only the output side is marked as Bluetooth. The two transport numbers differ, so an event
    // that swapped input and output would be noticed.
    world.route = {true, 7, 9};
    world.startAndSettle();
    // Switched on after the start, so the lane is already running and the suspension is first met
    // when the match tries to re-arm.
    world.settings.set(AudioSafetySettings::forceSuspendCoreSpeech, true);
    world.recognizers->hear(u"hey nolvar open mail"_s, 0.9f);

    const auto blocked = world.events(u"wake_word_detector_rearm_blocked_bluetooth_route"_s);
    QCOMPARE(blocked.size(), 1);
    const QVariantMap route = blocked[0].payload;
    // One Bluetooth side is enough for the route as a whole to count as Bluetooth, although the
    // input is not.
    QCOMPARE(route.value(u"route_uses_bluetooth"_s), QVariant(true));
    QCOMPARE(route.value(u"input_is_bluetooth"_s), QVariant(false));
    QCOMPARE(route.value(u"output_is_bluetooth"_s), QVariant(true));
    QCOMPARE(route.value(u"input_transport"_s).toUInt(), 7u);
    QCOMPARE(route.value(u"output_transport"_s).toUInt(), 9u);
    QCOMPARE(world.detector->state().kind, Kind::idle);
}

void WakeWordDetectorLifecycleTest::failedLaneRearmsAfterOneThenTwoSecondsThenFails()
{
    DetectorWorld world;
    world.startAndSettle();
    *world.recognizers->outage = true;
    world.task()->handler(std::nullopt, u"recogniser crashed"_s);
    // A crash takes the detector back to warming, not to error, for as long as a re-arm is
    // pending.
    QCOMPARE(world.detector->state().kind, Kind::warming);
    QVERIFY(world.detector->hasPendingLaneRecovery());
    QCOMPARE(world.detector->consecutiveErrors(), 1);

    // The crash schedules the first re-arm after 1 s. It fails and schedules another after 1 s,
    // which fails and schedules the last after 2 s.
    world.clock.advance(1000);
    world.clock.advance(1000);
    QCOMPARE(world.detector->state().kind, Kind::warming);
    // One millisecond short of the last re-arm: the recovery must not have given up yet.
    world.clock.advance(1999);
    QVERIFY(world.events(u"wake_sf_ensemble_recovery_exhausted"_s).isEmpty());
    world.clock.advance(1);
    QCOMPARE(world.rearmDelays(), (QList<qint64>{1000, 1000, 2000}));
    // Three failed re-arms, then a single event for giving up, and the state becomes an error.
    QCOMPARE(world.events(u"wake_sf_rearm_failed"_s).size(), 3);
    QCOMPARE(world.events(u"wake_sf_ensemble_recovery_exhausted"_s).size(), 1);
    QCOMPARE(world.detector->state(),
             (WakeWordDetectorService::State{Kind::error, u"Speech recognition isn’t available for this locale."_s}));

    // A re-arm that succeeds brings the lane back and forgets the failures.
    DetectorWorld recovering;
    recovering.startAndSettle();
    *recovering.recognizers->outage = true;
    recovering.task()->handler(std::nullopt, u"recogniser crashed"_s);
    // The first re-arm still meets the outage. The outage then ends, so the second one succeeds.
    recovering.clock.advance(1000);
    *recovering.recognizers->outage = false;
    recovering.clock.advance(1000);
    QCOMPARE(recovering.events(u"wake_sf_rearm_ready"_s).size(), 1);
    QCOMPARE(recovering.detector->state().kind, Kind::listening);
    QVERIFY(!recovering.detector->hasPendingLaneRecovery());
}

void WakeWordDetectorLifecycleTest::formatChangeRearmsAtOnceOnlyForADifferentFormat()
{
    DetectorWorld world;
    // Set before the start, so the lane begins with this format and a later change has something
    // to be compared with.
    world.listener.format = AudioFormat::float32(48000, 2, false);
    world.startAndSettle();
    const auto loop = world.detector->activeRecognitionLoopID();

    // The same format announced again must not cost a re-arm, so the loop identifier stays.
    Q_EMIT world.listener.audioFormatChanged(*AudioFormat::float32(48000, 2, false));
    QCOMPARE(world.detector->activeRecognitionLoopID(), loop);
    QVERIFY(world.events(u"wake_word_detector_format_changed"_s).isEmpty());

    Q_EMIT world.listener.audioFormatChanged(*AudioFormat::float32(16000, 1, false));
    QCOMPARE(world.events(u"wake_word_detector_format_changed"_s).size(), 1);
    // A format change re-arms without delay, unlike a crash, which waits a second first.
    QCOMPARE(world.rearmDelays(), QList<qint64>{0});
    QCOMPARE(world.events(u"wake_sf_rearm_scheduled"_s).constFirst().payload.value(u"reason"_s).toString(),
             u"format_change"_s);
    // A delay of zero still goes through the clock, so the new loop appears only with this
    // advance.
    world.clock.advance(0);
    QCOMPARE(world.detector->state().kind, Kind::listening);
    QVERIFY(world.detector->activeRecognitionLoopID() != loop);
}

void WakeWordDetectorLifecycleTest::silenceRecyclesOnlyAfterAQuietPauseAndALongSwapInterval_data()
{
    QTest::addColumn<qint64>("sincePartial");
    QTest::addColumn<qint64>("sinceSwap");
    QTest::addColumn<bool>("bluetooth");
    QTest::addColumn<bool>("heard");
    QTest::addColumn<bool>("recycles");

    // The rows lie on either side of two limits: the pause since the last result is too short at
    // 1.4 s and enough at 1.6 s, and the time since the swap is too short at 20 s and enough at 31
    // s.
    QTest::newRow("pause too short") << qint64(1400) << qint64(31'000) << false << true << false;
    QTest::newRow("pause long enough") << qint64(1600) << qint64(31'000) << false << true << true;
    QTest::newRow("swapped too recently") << qint64(1600) << qint64(20'000) << false << true << false;
    // Even with both intervals long enough, a Bluetooth input prevents the recycle.
    QTest::newRow("bluetooth input") << qint64(1600) << qint64(31'000) << true << true << false;
    // A quiet room: the request heard nothing its replacement would not, and loading its models
    // again every half minute would be all the recycle did.
    QTest::newRow("nothing heard since the swap") << qint64(1600) << qint64(31'000) << false << false << false;
}

void WakeWordDetectorLifecycleTest::silenceRecyclesOnlyAfterAQuietPauseAndALongSwapInterval()
{
    QFETCH(qint64, sincePartial);
    QFETCH(qint64, sinceSwap);
    QFETCH(bool, bluetooth);
    QFETCH(bool, heard);
    QFETCH(bool, recycles);

    DetectorWorld world;
    world.startAndSettle();
    // Swapping now gives the interval a known beginning.
    QVERIFY(!world.detector->hotSwapRequest(*world.detector->activeRecognitionLoopID()));
    // The two advances add up to sinceSwap. For 31,000 and 1,600 the clock moves 29,400 ms, the
    // result is heard, and 1,600 ms follow.
    world.clock.advance(sinceSwap - sincePartial);
    world.play(0.1f);
    if (heard)
        world.recognizers->hear(u"hello"_s, 0.5f);
    world.clock.advance(sincePartial);
    world.bluetooth = bluetooth;
    const auto loop = world.detector->activeRecognitionLoopID();

    // Voice alone recycles nothing; the decision falls when the activity turns silent.
    world.listener.publishActivity(AmbientListenerService::Activity::voiced);
    QCOMPARE(world.detector->activeRecognitionLoopID(), loop);
    world.listener.publishActivity(AmbientListenerService::Activity::silent);

    // A recycle is a hot swap: the loop changes while the detector goes on listening.
    QCOMPARE(world.detector->activeRecognitionLoopID() != loop, recycles);
    QCOMPARE(world.events(u"wake_word_detector_silence_boundary_recycle"_s).size(), recycles ? 1 : 0);
    QCOMPARE(world.detector->state().kind, Kind::listening);
}

void WakeWordDetectorLifecycleTest::everyEventCarriesTheDetectorSnapshot()
{
    DetectorWorld world;
    // Stopping an idle detector still logs a step, which gives a snapshot taken before any start.
    world.detector->stop();
    const auto before = world.log.entries().constLast();
    QCOMPARE(before.host, u"org.gnome.TextEditor"_s);
    QStringList keys{u"step"_s,
                           u"state"_s,
                           u"setup_id"_s,
                           u"loop_id"_s,
                           u"locale"_s,
                           u"recognizer_available"_s,
                           u"supports_on_device"_s,
                           u"using_on_device"_s,
                           u"buffer_subscription_active"_s,
                           u"sf_buffer_subscription_active"_s,
                           u"ai_buffer_subscription_active"_s,
                           u"buffer_count"_s,
                           u"partial_count"_s,
                           u"ai_buffed_count"_s,
                           u"ai_results_progress_count"_s,
                           u"wake_path"_s,
                           u"match_count"_s,
                           u"consecutive_errors"_s,
                           u"network_fallback_active"_s,
                           u"wake_word_count"_s,
                           u"wake_word_sample"_s};
    // A QVariantMap returns its keys sorted, so the expected list is sorted too. Comparing whole
    // lists finds an extra key as well as an absent one.
    QStringList sorted = keys;
    sorted.sort();
    QCOMPARE(QStringList(before.payload.keys()), sorted);
    QCOMPARE(before.payload.value(u"locale"_s).toString(), u"not-initialized"_s);
    QCOMPARE(before.payload.value(u"recognizer_available"_s), QVariant(false));
    // The sample is limited to the first five wake words, which keeps the event small when the
    // list is long.
    QCOMPARE(before.payload.value(u"wake_word_sample"_s).toStringList(), world.detector->currentWakeWords().mid(0, 5));

    world.startAndSettle();
    const auto listening = world.events(u"wake_word_detector_listening"_s).constFirst().payload;
    QCOMPARE(listening.value(u"state"_s).toString(), u"listening"_s);
    QCOMPARE(listening.value(u"locale"_s).toString(), u"en-US"_s);
    QCOMPARE(listening.value(u"wake_path"_s).toString(), u"sfspeech"_s);
    // The snapshot follows the live detector: the identifier logged is the one of the start now
    // running.
    QCOMPARE(listening.value(u"setup_id"_s).toString(), *world.detector->activeSetupID());
    QCOMPARE(listening.value(u"buffer_subscription_active"_s), QVariant(true));
}

QTEST_GUILESS_MAIN(WakeWordDetectorLifecycleTest)
#include "tst_wake_word_detector_lifecycle.moc"
