/*
 * Drives a complete WakeWordDetector through WakeWordDetectorWorld, which supplies the clock,
 * recognisers, audio, output monitor and event log. A test starts the detector, feeds buffers,
 * delivers results or errors, and moves the clock by hand, so timeouts of many seconds are exact
 * and cost no waiting. It then checks the didTrigger signals, the detector's state and the logged
 * events. Since most timers start at the last start, swap, result or match, the order of
 * deliveries and clock steps is part of what is tested.
 */
#include "Voice/Listening/WakeWord/WakeWordDetector.h"

#include "support/WakeWordDetectorWorld.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

// Lets Qt Test carry the enum in a table column. The macro must stand at global scope, outside the
// namespace below.
Q_DECLARE_METATYPE(SystemOutputActivity)

namespace
{
using Kind = WakeWordDetectorService::State::Kind;
using Match = WakeWordDetector::Match;

// A recogniser's result for `text`: each word 0.4 s long from the start of the request's audio,
// sure of itself (`confidence`) once final.
SpeechRecognitionResult heard(const QString &text, bool isFinal, float confidence = 0.9f,
                              const QStringList &alternatives = {})
{
    // Shared by the best hearing and the alternatives, so all of them get the same timing and
    // confidence rules.
    const auto transcription = [&](const QString &said) {
        SpeechTranscription t{said, {}};
        double at = 0;
        for (const QString &word : said.split(u' ', Qt::SkipEmptyParts)) {
            // Partial words carry 0, which the confidence gate reads as "not reported" and not as
            // doubt. Times run on from word to word: in "hey nolvar open", "open" starts at 0.8 s.
            t.segments.append({word, isFinal ? confidence : 0.0f, at, 0.4});
            at += 0.4;
        }
        return t;
    };
    // The best hearing is not repeated among the alternatives; a test that wants it there passes
    // it in itself.
    const SpeechTranscription best = transcription(text);
    SpeechRecognitionResult result{best.formattedString, best.segments, {}, isFinal};
    for (const QString &alternative : alternatives)
        result.alternatives.append(transcription(alternative));
    return result;
}

Match matchOf(const QSignalSpy &spy, qsizetype index)
{
    // didTrigger carries the match as its first argument, hence index 0 of the recorded emission.
    return spy.at(index).at(0).value<Match>();
}

std::optional<bool> historyOf(int value)
{
    // Table code for the output history: below 0 means no history, 1 means the speakers played, 0
    // means they were quiet.
    return value < 0 ? std::nullopt : std::optional(value == 1);
}
}

// Every test builds its own world, and so does every row of a table, so swaps, error counts and
// the choice of recogniser do not leak from one case into the next.
class WakeWordSpeechLaneTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void phraseGivesOneMatchWithTheWordsAfterItAndItsEnd();
    void transcriptsThatFireAndThatDoNot_data();
    void transcriptsThatFireAndThatDoNot();
    void phraseTwiceWithinTheDebounceFiresOnce();
    void errorsBackOffByClassUntilTheRetryCap_data();
    void errorsBackOffByClassUntilTheRetryCap();
    void silentOnDeviceRecogniserFallsBackOffBluetooth_data();
    void silentOnDeviceRecogniserFallsBackOffBluetooth();
    void noPartialWatchdogNeedsFortyBuffersAndNoResult_data();
    void noPartialWatchdogNeedsFortyBuffersAndNoResult();
    void warmingTimeoutWaitsForADegradedListener();
    void durationCapWaitsForAPauseAndANewResult();
    void longUnmatchedUtteranceRecycles_data();
    void longUnmatchedUtteranceRecycles();
    void sourceChangesCoalesceIntoOneRearmAtATime();
    void bluetoothInputIsRaisedBeforeTheLane_data();
    void bluetoothInputIsRaisedBeforeTheLane();
    void acousticFireNeedsItsSoloBar_data();
    void acousticFireNeedsItsSoloBar();
    void acousticFireSharesTheDebounceWithText();
    void replayCheckRecordsItsVerdictAndNeverRejects_data();
    void replayCheckRecordsItsVerdictAndNeverRejects();
};

void WakeWordSpeechLaneTest::phraseGivesOneMatchWithTheWordsAfterItAndItsEnd()
{
    WakeWordDetectorWorld world;
    world.startAndSettle();
    QSignalSpy triggers(world.detector.get(), &WakeWordDetector::didTrigger);
    // Read before the buffer goes in, as the expected end of the phrase is counted from this
    // moment.
    const QDateTime fedAt = world.clock.now();
    world.play(0.1f);
    // Kept so that the test can later see that this very task was replaced and cancelled.
    const auto firstTask = world.task();

    world.recognizers->deliver(heard(u"Hey Nolvar, open mail"_s, true));

    QCOMPARE(triggers.count(), 1);
    const Match match = matchOf(triggers, 0);
    // The transcript is lower-cased but keeps its comma, while the text after the phrase starts at
    // the first word.
    QCOMPARE(match.rawTranscript, u"hey nolvar, open mail"_s);
    QCOMPARE(match.postTriggerText, u"open mail"_s);
    QCOMPARE(match.matchedWord, u"hey nolvar"_s);
    QCOMPARE(match.origin, Match::Origin::speechRecognizer);
    // The audio began one buffer (100 ms) before it was handed over; "nolvar" ends 0.8 s in.
    QCOMPARE(match.keywordEndedAt, std::optional(fedAt.addMSecs(-100 + 800)));
    QCOMPARE(world.detector->matchCount(), 1);
    QCOMPARE(world.detector->speechFireCount(), 1);
    QCOMPARE(world.detector->lastFirePath(), u"sfspeech"_s);
    QCOMPARE(world.detector->lastHeard(), u"hey nolvar, open mail"_s);
    // The next utterance gets a fresh request on the same subscription.
    QVERIFY(world.task() != firstTask);
    // Its recogniser saying it listens, without words, counts as a result but leaves what was heard.
    world.recognizers->deliver(heard(QString(), false));
    QCOMPARE(world.detector->partialCount(), 1);
    QCOMPARE(world.detector->lastHeard(), u"hey nolvar, open mail"_s);
    QVERIFY(firstTask->cancelled);
    // Swapping the request must not subscribe to the audio again: the count stays at the one from
    // the start.
    QCOMPARE(world.subscriptions, 1);
    QCOMPARE(world.detector->state().kind, Kind::listening);
    // A final phrase followed by words is handed on at once, so exactly one decision is logged,
    // with no delay.
    const auto arbitration = world.events(u"wake_word_detector_text_arbitration"_s);
    QCOMPARE(arbitration.size(), 1);
    QCOMPARE(arbitration.constFirst().payload.value(u"decision"_s).toString(), u"immediate"_s);
    QCOMPARE(arbitration.constFirst().payload.value(u"delay_ms"_s).toLongLong(), 0);

    // Without audio there is no start to count from, and so no end.
    WakeWordDetectorWorld unfed;
    unfed.startAndSettle();
    QSignalSpy unfedTriggers(unfed.detector.get(), &WakeWordDetector::didTrigger);
    // Not final and with no buffer played: the match itself still fires, it just has no end time.
    unfed.recognizers->deliver(heard(u"hey nolvar open mail"_s, false));
    QCOMPARE(unfedTriggers.count(), 1);
    QCOMPARE(matchOf(unfedTriggers, 0).keywordEndedAt, std::nullopt);
}

void WakeWordSpeechLaneTest::transcriptsThatFireAndThatDoNot_data()
{
    // An empty rawTranscript means that nothing may fire; step names the event that must be logged
    // exactly once.
    QTest::addColumn<QString>("best");
    QTest::addColumn<QStringList>("alternatives");
    QTest::addColumn<bool>("isFinal");
    QTest::addColumn<float>("confidence");
    QTest::addColumn<QString>("rawTranscript");
    QTest::addColumn<QString>("step");

    // A partial result is enough to fire, and its confidence of 0 does not count against it.
    QTest::newRow("phrase heard while still speaking")
        << u"hey nolvar open"_s << QStringList() << false << 0.0f << u"hey nolvar open"_s
        << u"wake_word_detector_sf_match_candidate"_s;
    QTest::newRow("no phrase") << u"please open the mail"_s << QStringList() << true << 0.9f << QString()
                               << u"wake_word_detector_partial_no_match"_s;
    // The list repeats the best hearing on purpose: three hearings, but two different candidates
    // to scan.
    QTest::newRow("phrase only in another hearing")
        << u"hey no bar open mail"_s << QStringList{u"hey no bar open mail"_s, u"hey nolvar open mail"_s} << true
        << 0.9f << u"hey nolvar open mail"_s << u"wake_word_detector_sf_match_candidate"_s;
    // 0.3 is below the 0.55 that the confidence gate asks of words in a final result, so the
    // phrase is found and then turned down.
    QTest::newRow("final phrase the recogniser doubts")
        << u"hey nolvar open mail"_s << QStringList() << true << 0.3f << QString()
        << u"wake_word_detector_match_rejected_low_confidence"_s;
}

void WakeWordSpeechLaneTest::transcriptsThatFireAndThatDoNot()
{
    QFETCH(QString, best);
    QFETCH(QStringList, alternatives);
    QFETCH(bool, isFinal);
    QFETCH(float, confidence);
    QFETCH(QString, rawTranscript);
    QFETCH(QString, step);

    WakeWordDetectorWorld world;
    world.startAndSettle();
    QSignalSpy triggers(world.detector.get(), &WakeWordDetector::didTrigger);
    world.recognizers->deliver(heard(best, isFinal, confidence, alternatives));

    QCOMPARE(world.events(step).size(), 1);
    QCOMPARE(triggers.count(), rawTranscript.isEmpty() ? 0 : 1);
    QCOMPARE(world.detector->matchCount(), rawTranscript.isEmpty() ? 0 : 1);
    // The remaining checks read the match and its candidate event, which exist only in rows that
    // fire.
    if (rawTranscript.isEmpty())
        return;
    QCOMPARE(matchOf(triggers, 0).rawTranscript, rawTranscript);
    const auto candidate = world.events(u"wake_word_detector_sf_match_candidate"_s).constFirst();
    // Tells whether the phrase was found in the best hearing or in one of the alternatives.
    QCOMPARE(candidate.payload.value(u"matched_on_best"_s).toBool(), rawTranscript == best);
    // Two hearings that say the same are one candidate.
    QCOMPARE(candidate.payload.value(u"candidates_scanned"_s).toInt(), alternatives.isEmpty() ? 1 : 2);
}

void WakeWordSpeechLaneTest::phraseTwiceWithinTheDebounceFiresOnce()
{
    WakeWordDetectorWorld world;
    world.startAndSettle();
    QSignalSpy triggers(world.detector.get(), &WakeWordDetector::didTrigger);

    world.recognizers->deliver(heard(u"hey nolvar"_s, false));
    // Still inside the debounce that began with the first match.
    world.clock.advance(500);
    world.recognizers->deliver(heard(u"hey nolvar"_s, false));
    QCOMPARE(triggers.count(), 1);
    QCOMPARE(world.events(u"wake_word_detector_match_debounced"_s).size(), 1);
    // A debounced match still counts as heard.
    QCOMPARE(world.detector->matchCount(), 2);

    // Now 800 ms after the match that fired but 300 ms after the debounced one. That this fires
    // shows that the debounce runs from the last fire and is not prolonged by matches it swallows.
    world.clock.advance(300);
    world.recognizers->deliver(heard(u"nolvar"_s, false));
    QCOMPARE(triggers.count(), 2);
}

void WakeWordSpeechLaneTest::errorsBackOffByClassUntilTheRetryCap_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QList<qint64>>("delays");
    QTest::addColumn<int>("consecutiveErrors");

    // The code alone marks this as silence; the text says nothing of it. Two quick retries after
    // 300 ms are followed by a slower one, and the error count stays at 0.
    QTest::newRow("no speech by code, fast") << 1110 << u"retry"_s << QList<qint64>{300, 300, 1500} << 0;
    // The code says nothing here, so the class comes from the description.
    QTest::newRow("no speech by text, fast") << 0 << u"No speech detected"_s << QList<qint64>{300, 300, 1500} << 0;
    // Real errors double the wait each time, 1 s, 2 s and 4 s, and are counted.
    QTest::newRow("real errors") << 7 << u"decoder crashed"_s << QList<qint64>{1000, 2000, 4000} << 3;
}

void WakeWordSpeechLaneTest::errorsBackOffByClassUntilTheRetryCap()
{
    QFETCH(int, code);
    QFETCH(QString, description);
    QFETCH(QList<qint64>, delays);
    QFETCH(int, consecutiveErrors);

    WakeWordDetectorWorld world;
    world.startAndSettle();
    for (const qint64 delay : std::as_const(delays)) {
        world.recognizers->fail({code, description});
        // Moves exactly as far as the expected wait, so the re-arm is done and the next error hits
        // a listening lane.
        world.clock.advance(delay);
    }
    QCOMPARE(world.rearmDelays(), delays);
    QCOMPARE(world.detector->consecutiveErrors(), consecutiveErrors);
    QCOMPARE(world.detector->state().kind, Kind::listening);

    // One more real error than the cap allows gives the lane up.
    world.recognizers->fail({code, description});
    // Silence is not counted towards the cap, so those rows end here, with the lane still in use
    // after a fourth error.
    if (consecutiveErrors == 0) {
        QVERIFY(world.events(u"wake_word_detector_retry_cap"_s).isEmpty());
        return;
    }
    // The fourth real error in a row goes past the cap of three: the state becomes an error that
    // quotes the recogniser's own description.
    QCOMPARE(world.events(u"wake_word_detector_retry_cap"_s).size(), 1);
    QCOMPARE(world.detector->state(),
             (WakeWordDetectorService::State{
                 Kind::error, u"Wake-word recogniser keeps failing: decoder crashed. Toggle Hands-free off and on to retry."_s}));
    QVERIFY(world.task()->cancelled);
    // Still the three earlier waits: giving up schedules no further re-arm.
    QCOMPARE(world.rearmDelays().size(), 3);
}

void WakeWordSpeechLaneTest::silentOnDeviceRecogniserFallsBackOffBluetooth_data()
{
    QTest::addColumn<bool>("bluetooth");
    QTest::addColumn<int>("buffers");
    QTest::addColumn<bool>("fallsBack");

    // 48 is a multiple of 16, so all 48 buffers are visible to the check, which asks for 40.
    QTest::newRow("48 buffers, built-in microphone") << false << 48 << true;
    // The count is published every 16th buffer: 40 appended still reads 32.
    QTest::newRow("40 buffers read as 32") << false << 40 << false;
    // Same audio and same error as the first row; the Bluetooth input alone keeps recognition on
    // the device.
    QTest::newRow("48 buffers, Bluetooth headset") << true << 48 << false;
}

void WakeWordSpeechLaneTest::silentOnDeviceRecogniserFallsBackOffBluetooth()
{
    QFETCH(bool, bluetooth);
    QFETCH(int, buffers);
    QFETCH(bool, fallsBack);

    WakeWordDetectorWorld world;
    // Set before the start, so that the detector sees the headset from the beginning.
    world.bluetooth = bluetooth;
    world.startAndSettle();
    for (int i = 0; i < buffers; ++i)
        world.play(0.01f);
    world.recognizers->fail({7, u"decoder stalled"_s});

    // The error leads to one of two things: a fallback right away, or a normal re-arm after a
    // wait, but not both.
    QCOMPARE(world.events(u"wake_word_detector_network_fallback"_s).size(), fallsBack ? 1 : 0);
    QCOMPARE(world.detector->forcesNetworkRecognition(), fallsBack);
    QCOMPARE(world.events(u"wake_word_detector_rearm_scheduled"_s).size(), fallsBack ? 0 : 1);
    if (fallsBack) {
        // The replacement request is allowed to use the server, and the detector reports the same.
        QVERIFY(!world.task()->request->requiresOnDeviceRecognition);
        QVERIFY(!world.detector->usingOnDeviceRecognition());
        // The choice outlives a restart.
        world.detector->stop();
        world.startAndSettle();
        QVERIFY(!world.task()->request->requiresOnDeviceRecognition);
    }
}

void WakeWordSpeechLaneTest::noPartialWatchdogNeedsFortyBuffersAndNoResult_data()
{
    QTest::addColumn<int>("buffers");
    QTest::addColumn<bool>("decoding");
    QTest::addColumn<bool>("resultHeard");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("fallsBack");

    // Three things have to come together for the fallback: at least 40 published buffers, no
    // result at all, and audio left untaken by the recogniser.
    QTest::newRow("48 buffers, a recogniser that takes no audio") << 48 << false << false << QString() << true;
    // A quiet room: the recogniser takes every buffer and rightly hears nothing in it.
    QTest::newRow("48 buffers decoded without a word") << 48 << true << false << QString() << false;
    // Below the 40 buffers, so too little audio has gone in to blame the recogniser.
    QTest::newRow("32 buffers") << 32 << false << false << QString() << false;
    QTest::newRow("48 buffers and a result") << 48 << false << true << u"so"_s << false;
    // A recogniser that transcribes only around a phrase says it is listening with empty results.
    QTest::newRow("48 buffers and a result without words") << 48 << false << true << QString() << false;
}

void WakeWordSpeechLaneTest::noPartialWatchdogNeedsFortyBuffersAndNoResult()
{
    QFETCH(int, buffers);
    QFETCH(bool, decoding);
    QFETCH(bool, resultHeard);
    QFETCH(QString, result);
    QFETCH(bool, fallsBack);

    WakeWordDetectorWorld world;
    world.startAndSettle();
    for (int i = 0; i < buffers; ++i)
        world.play(0.01f);
    // Plays the part of a recogniser that consumes its audio. Each buffer reaches the request as
    // 1600 samples, so 48 of them give 76800.
    if (decoding) {
        std::vector<qint16> taken;
        QVERIFY(world.task()->request->take(taken, 0));
        QCOMPARE(taken.size(), size_t(buffers) * 1600);
    }
    // An empty text is delivered as well, because any result, even one without words, shows that
    // the recogniser is alive.
    if (resultHeard)
        world.recognizers->deliver(heard(result, false));
    // Counted before the deadline, so the one added task can be put down to the fallback.
    const qsizetype tasks = world.recognizers->tasks->size();
    // One millisecond short of the 3 s deadline; the next step of 1 ms reaches it.
    world.clock.advance(2999);
    QVERIFY(world.events(u"wake_word_detector_network_fallback"_s).isEmpty());
    world.clock.advance(1);
    QCOMPARE(world.events(u"wake_word_detector_network_fallback"_s).size(), fallsBack ? 1 : 0);
    QCOMPARE(world.recognizers->tasks->size(), tasks + (fallsBack ? 1 : 0));

    // A request that may use the server is not watched.
    if (fallsBack) {
        // The same silent audio again, and more than three times the deadline, yet the fallback
        // event must not be logged a second time.
        for (int i = 0; i < buffers; ++i)
            world.play(0.01f);
        world.clock.advance(10'000);
        QCOMPARE(world.events(u"wake_word_detector_network_fallback"_s).size(), 1);
    }
}

void WakeWordSpeechLaneTest::warmingTimeoutWaitsForADegradedListener()
{
    WakeWordDetectorWorld world;
    // No buffer is played in this test, so the timeout would apply; the listener's own trouble is
    // what holds it back.
    world.ambientDegraded = u"waiting for the first tap frame"_s;
    world.startAndSettle();
    // Covers two periods of 25 s. Each one ends in a deferral that records the listener's reason,
    // and the detector goes on listening.
    world.clock.advance(50'000);
    const auto deferred = world.events(u"wake_word_detector_warming_timeout_deferred"_s);
    QCOMPARE(deferred.size(), 2);
    QCOMPARE(deferred.constFirst().payload.value(u"ambient_health"_s).toString(), u"waiting for the first tap frame"_s);
    QCOMPARE(world.detector->state().kind, Kind::listening);

    // With the listener healthy again the missing audio has no excuse left, so the next period of
    // 25 s ends in the error.
    world.ambientDegraded.reset();
    world.clock.advance(25'000);
    QCOMPARE(world.detector->state(),
             (WakeWordDetectorService::State{Kind::error, WakeWordDetector::noAmbientBufferWarmupErrorMessage()}));
}

void WakeWordSpeechLaneTest::durationCapWaitsForAPauseAndANewResult()
{
    WakeWordDetectorWorld world;
    world.startAndSettle();
    // One buffer is enough to count as audio; without it the 25 s warm-up timeout would strike
    // during the wait below.
    world.play(0.01f);
    world.clock.advance(28'000);
    // Speech from 28 s to 33 s, a result every half second.
    for (int i = 0; i <= 10; ++i) {
        // A single word keeps clear of the recycling of long unmatched utterances, which starts at
        // three words.
        world.recognizers->deliver(heard(u"so"_s, false));
        world.clock.advance(500);
    }
    // The clock is at 33.5 s, half a second after the last result. As long as results kept coming,
    // the swap had to wait, so that no words are cut off.
    QVERIFY(world.events(u"wake_word_detector_sf_duration_cap_recycle"_s).isEmpty());
    // The first 1.5 s pause after the speech, at 34.5 s.
    world.clock.advance(500);
    // At 34 s the pause has lasted 1 s, which is still too short.
    QVERIFY(world.events(u"wake_word_detector_sf_duration_cap_recycle"_s).isEmpty());
    world.clock.advance(500);
    QCOMPARE(world.events(u"wake_word_detector_sf_duration_cap_recycle"_s).size(), 1);

    // Nothing heard since that swap: the request is left as it is.
    world.clock.advance(120'000);
    QCOMPARE(world.events(u"wake_word_detector_sf_duration_cap_recycle"_s).size(), 1);
}

void WakeWordSpeechLaneTest::longUnmatchedUtteranceRecycles_data()
{
    QTest::addColumn<QString>("transcript");
    QTest::addColumn<int>("msAfterSwap");
    QTest::addColumn<bool>("recycles");

    // Two conditions are needed: at least three words without a phrase, and a last swap that is
    // not too recent, somewhere between 0.9 s and 1.2 s ago in these rows. The other two rows each
    // miss one of them.
    QTest::newRow("three words, 1.2 s after a swap") << u"so what then"_s << 1200 << true;
    QTest::newRow("two words") << u"so what"_s << 1200 << false;
    QTest::newRow("three words, 0.9 s after a swap") << u"so what then"_s << 900 << false;
}

void WakeWordSpeechLaneTest::longUnmatchedUtteranceRecycles()
{
    QFETCH(QString, transcript);
    QFETCH(int, msAfterSwap);
    QFETCH(bool, recycles);

    WakeWordDetectorWorld world;
    world.startAndSettle();
    // Swaps the request by hand to start the time since the last swap at a known point. The loop
    // ID can be dereferenced because the detector is running.
    QVERIFY(!world.detector->hotSwapRequest(*world.detector->activeRecognitionLoopID()));
    world.clock.advance(msAfterSwap);
    // Read after the manual swap, so a different task later on can only come from the recycling.
    const auto task = world.task();
    world.recognizers->deliver(heard(transcript, false));
    QCOMPARE(world.events(u"wake_word_auto_recycle_long_unmatched"_s).size(), recycles ? 1 : 0);
    QCOMPARE(world.task() != task, recycles);
}

void WakeWordSpeechLaneTest::bluetoothInputIsRaisedBeforeTheLane_data()
{
    QTest::addColumn<bool>("bluetooth");
    QTest::addColumn<float>("level");
    QTest::addColumn<float>("heard");

    // 0.05 times 8 is 0.4, still below the ceiling.
    QTest::newRow("a quiet headset, eight times") << true << 0.05f << 0.4f;
    // 0.2 times 8 would be 1.6, beyond full scale, so the level stops at 0.95.
    QTest::newRow("a louder headset, up to 0.95") << true << 0.2f << 0.95f;
    QTest::newRow("a built-in microphone, as captured") << false << 0.05f << 0.05f;
}

void WakeWordSpeechLaneTest::bluetoothInputIsRaisedBeforeTheLane()
{
    QFETCH(bool, bluetooth);
    QFETCH(float, level);
    // This local value hides the helper function of the same name, which the test does not need.
    QFETCH(float, heard);

    WakeWordDetectorWorld world;
    world.startAndSettle();
    // Set after the start, unlike in the fallback test: the gain has to follow the input in use
    // when the buffer arrives.
    world.bluetooth = bluetooth;
    world.play(level);
    std::vector<qint16> taken;
    QVERIFY(world.task()->request->take(taken, 0));
    QCOMPARE(taken.size(), size_t(1600));
    // Expected 16-bit sample: 0.4 gives 13107 and 0.95 gives 31129. The check below allows a
    // difference of 1 for rounding.
    const auto expected = qint16(std::lround(heard * 32767.0f));
    QVERIFY2(std::all_of(taken.cbegin(), taken.cend(), [&](qint16 sample) { return std::abs(sample - expected) <= 1; }),
             qPrintable(u"%1 for %2"_s.arg(taken.front()).arg(expected)));
}

void WakeWordSpeechLaneTest::sourceChangesCoalesceIntoOneRearmAtATime()
{
    WakeWordDetectorWorld world;
    world.startAndSettle();
    const auto loop = world.detector->activeRecognitionLoopID();
    const auto change = [&world](quint64 revision) {
        Q_EMIT world.listener.audioSourceDiscontinuity({revision, u"rebind"_s, 48000, 1});
    };
    // Revisions in the order in which their re-arms began, read from the event log; changes that
    // were merged away do not appear.
    const auto appliedRevisions = [&world] {
        QList<quint64> revisions;
        for (const auto &entry : world.events(u"wake_word_source_discontinuity_rearm_begin"_s))
            revisions.append(entry.payload.value(u"source_revision"_s).toULongLong());
        return revisions;
    };

    QVERIFY(!world.detector->hasPendingLaneRecovery());
    // Starts a wait of 200 ms before the re-arm.
    change(5);
    // The coordinator leaves a lane to the re-arm that is about to rebuild it.
    QVERIFY(world.detector->hasPendingLaneRecovery());
    world.clock.advance(100);
    // Arrives 100 ms into that wait and starts it afresh. After another 199 ms nothing has been
    // applied, although revision 5 is by then 299 ms old.
    change(6);
    world.clock.advance(199);
    QVERIFY(appliedRevisions().isEmpty());
    // 7 arrives while 6 is being applied: it waits for 6 to finish, then goes next.
    *world.recognizers->onTaskStarted = [&] {
        *world.recognizers->onTaskStarted = nullptr;
        // The hook was cleared first; otherwise the re-arm for 7 would start a task, call the hook
        // again and send 7 once more.
        change(7);
    };
    // The last millisecond of the wait. Only 6 is applied: 5 was replaced by it and gets no re-arm
    // of its own.
    world.clock.advance(1);
    QCOMPARE(appliedRevisions(), (QList<quint64>{6}));
    // A re-arm builds a new recognition loop, whereas a swap of the request stays within the old
    // one.
    QVERIFY(world.detector->activeRecognitionLoopID() != loop);
    QCOMPARE(world.events(u"wake_word_source_discontinuity_rearm_end"_s).constFirst().payload.value(u"outcome"_s).toString(),
             u"completed"_s);
    world.clock.advance(200);
    QCOMPARE(appliedRevisions(), (QList<quint64>{6, 7}));

    // Older than the 7 already applied, so it is ignored even after a full second.
    change(4);
    world.clock.advance(1000);
    QCOMPARE(appliedRevisions(), (QList<quint64>{6, 7}));
    QCOMPARE(world.detector->state().kind, Kind::listening);

    // A stopped detector notes the change and does nothing.
    world.detector->stop();
    change(8);
    world.clock.advance(1000);
    QCOMPARE(appliedRevisions().size(), 2);
}

void WakeWordSpeechLaneTest::acousticFireNeedsItsSoloBar_data()
{
    QTest::addColumn<float>("score");
    QTest::addColumn<SystemOutputActivity>("output");
    QTest::addColumn<bool>("fires");

    // The bar is inclusive: 0.3 fires and 0.29 does not.
    QTest::newRow("at the bar, speakers quiet") << 0.3f << SystemOutputActivity::inactive << true;
    QTest::newRow("below the bar") << 0.29f << SystemOutputActivity::inactive << false;
    // An unknown output state is treated like quiet speakers, with the lower bar.
    QTest::newRow("speakers unknown") << 0.3f << SystemOutputActivity::unavailable << true;
    // While the speakers play, the bar rises to 0.5, so a score that would otherwise fire is held.
    QTest::newRow("speakers playing") << 0.3f << SystemOutputActivity::active << false;
    QTest::newRow("speakers playing, higher bar met") << 0.5f << SystemOutputActivity::active << true;
}

void WakeWordSpeechLaneTest::acousticFireNeedsItsSoloBar()
{
    QFETCH(float, score);
    QFETCH(SystemOutputActivity, output);
    QFETCH(bool, fires);

    WakeWordDetectorWorld world;
    world.startAndSettle();
    world.outputMonitor.activity = output;
    QSignalSpy triggers(world.detector.get(), &WakeWordDetector::didTrigger);
    // The setup ID ties the score to the current start of the detector; the end of this test shows
    // what a different one does.
    world.detector->commitAcousticV2Match(score, *world.detector->activeSetupID());

    QCOMPARE(triggers.count(), fires ? 1 : 0);
    QCOMPARE(world.detector->acousticFireCount(), fires ? 1 : 0);
    // A score below its bar leaves a trace in the log, so a held match can be told from one that
    // never came.
    const auto held = world.events(u"acoustic_v2_gray_zone_hold"_s);
    QCOMPARE(held.size(), fires ? 0 : 1);
    if (!fires) {
        // The lower bar is a float, and 0.3f widened to double is not the literal 0.3, hence the
        // cast. 0.5 has an exact value in both types.
        QCOMPARE(held.constFirst().payload.value(u"solo_bar"_s).toDouble(),
                 output == SystemOutputActivity::active ? 0.5 : double(0.3f));
        return;
    }
    // The acoustic model hears the name and nothing else, so the match has no text after it and no
    // end time.
    QCOMPARE(matchOf(triggers, 0),
             (Match{u"nolvar"_s, QString(), u"nolvar"_s, Match::Origin::acousticBrandModel, std::nullopt}));
    QCOMPARE(world.detector->lastFirePath(), u"acoustic_v2"_s);
    QCOMPARE(world.detector->recentMatches().constFirst().path, u"acoustic_v2"_s);
    // Fires for another start are not this detector's.
    world.clock.advance(5000);
    // The score is high and the clock is 5 s past the last fire, so the foreign setup ID is what
    // keeps this from firing.
    world.detector->commitAcousticV2Match(0.9f, u"an-earlier-start"_s);
    QCOMPARE(triggers.count(), 1);
}

void WakeWordSpeechLaneTest::acousticFireSharesTheDebounceWithText()
{
    WakeWordDetectorWorld world;
    world.startAndSettle();
    QSignalSpy triggers(world.detector.get(), &WakeWordDetector::didTrigger);
    // Taken once and used for both scores, as a swap of the request does not change the setup.
    const QString setup = *world.detector->activeSetupID();
    world.recognizers->deliver(heard(u"hey nolvar"_s, false));
    world.clock.advance(500);
    // A score of 0.9 clears both bars; it is held back because the text path fired 500 ms earlier.
    world.detector->commitAcousticV2Match(0.9f, setup);
    QCOMPARE(triggers.count(), 1);
    QVERIFY(world.events(u"wake_word_detector_acoustic_v2_fired"_s).isEmpty());
    world.clock.advance(300);
    // 800 ms after the text match the debounce is over, and the same score fires.
    world.detector->commitAcousticV2Match(0.9f, setup);
    QCOMPARE(triggers.count(), 2);
    QCOMPARE(matchOf(triggers, 1).origin, Match::Origin::acousticBrandModel);
}

void WakeWordSpeechLaneTest::replayCheckRecordsItsVerdictAndNeverRejects_data()
{
    QTest::addColumn<int>("history");
    QTest::addColumn<SystemOutputActivity>("present");
    QTest::addColumn<QString>("decision");
    QTest::addColumn<bool>("suggestsReplay");

    // A known history decides by itself: the speakers are playing now, but were quiet while the
    // phrase was spoken.
    QTest::newRow("quiet history") << 0 << SystemOutputActivity::active << u"allowCleanHistory"_s << false;
    // The reverse case: quiet now, but sound during the phrase, which points to a replay.
    QTest::newRow("speakers played") << 1 << SystemOutputActivity::inactive << u"allowActiveHistoryAdvisory"_s << true;
    // Without a history the present state takes its place; the next row does the same with playing
    // speakers.
    QTest::newRow("no history, quiet now")
        << -1 << SystemOutputActivity::inactive << u"allowInactiveFallback"_s << false;
    QTest::newRow("no history, playing now")
        << -1 << SystemOutputActivity::active << u"allowActiveFallbackAdvisory"_s << true;
    // With neither source there is no evidence, and so no suggestion of a replay.
    QTest::newRow("nothing known")
        << -1 << SystemOutputActivity::unavailable << u"allowUnavailableAdvisory"_s << false;
}

void WakeWordSpeechLaneTest::replayCheckRecordsItsVerdictAndNeverRejects()
{
    QFETCH(int, history);
    QFETCH(SystemOutputActivity, present);
    QFETCH(QString, decision);
    QFETCH(bool, suggestsReplay);

    WakeWordDetectorWorld world;
    // Both answers are in place before the result is delivered, because the check is made when the
    // phrase matches.
    world.outputMonitor.activeInHistory = historyOf(history);
    world.outputMonitor.activity = present;
    world.startAndSettle();
    QSignalSpy triggers(world.detector.get(), &WakeWordDetector::didTrigger);
    world.recognizers->deliver(heard(u"hey nolvar"_s, false));

    // Holds in every row, including those that suggest a replay: the verdict is logged as advice
    // and does not stop the trigger.
    QCOMPARE(triggers.count(), 1);
    const auto verdicts = world.events(u"wake_text_replay_decision"_s);
    QCOMPARE(verdicts.size(), 1);
    QCOMPARE(verdicts.constFirst().payload.value(u"decision"_s).toString(), decision);
    QCOMPARE(verdicts.constFirst().payload.value(u"output_evidence_suggests_replay"_s).toBool(), suggestsReplay);
    QCOMPARE(verdicts.constFirst().payload.value(u"history_available"_s).toBool(), history >= 0);
    QCOMPARE(verdicts.constFirst().payload.value(u"history_activity"_s).toString(),
             history < 0 ? u"unavailable"_s : (history == 1 ? u"active"_s : u"inactive"_s));
    // The present state is recorded only if it was consulted. With a known history this field
    // reads "unavailable", whatever the speakers are doing now.
    QCOMPARE(verdicts.constFirst().payload.value(u"fallback_activity"_s).toString(),
             history >= 0 ? u"unavailable"_s
                          : (present == SystemOutputActivity::active     ? u"active"_s
                             : present == SystemOutputActivity::inactive ? u"inactive"_s
                                                                         : u"unavailable"_s));
}

// Supplies a main function of its own, so this test builds into a separate program.
QTEST_GUILESS_MAIN(WakeWordSpeechLaneTest)
#include "tst_wake_word_speech_lane.moc"
