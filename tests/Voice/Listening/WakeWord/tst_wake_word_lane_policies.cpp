/*
 * Checks, with literal inputs and expected results, the rules by which wake word lanes are
 * installed, watched for stalls, retried, rearmed and labelled. Stateless policies take their
 * inputs from Qt Test tables, so a row can be read on its own. The producer lifecycle and the
 * progress tracker remember earlier calls, so their tests are sequences in which the order of
 * steps matters. The gain stage is reached through static calls and shares its state across the
 * process, so its test sets the voicing flag itself. Time is passed in as plain seconds, and no
 * test waits.
 */
#include "Voice/Listening/WakeWord/WakeWordGainStage.h"
#include "Voice/Listening/WakeWord/WakeWordLifecyclePolicy.h"
#include "Voice/Listening/WakeWord/WakeWordProducerProgress.h"
#include "Voice/Listening/WakeWord/WakeWordTextProducerLifecycle.h"

#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

namespace
{
using Action = WakeWordProducerProgressAction;
using Phase = WakeWordTextProducerLifecycle::Phase;

// The recognizer liveness check's constants.
constexpr double kMaximumRegularGap = 12.5;
// Reaching the timeout is enough: a feed flat for exactly 12.0 is repaired, one flat for 11.9 is
// still observed.
constexpr double kTimeout = 12.0;
// The sample being judged counts as one of the three, so the policy acts on 2 earlier flat samples
// and still waits on 1.
constexpr int kMinimumFlatSamples = 3;

// The setup identifier is fixed, so two generations made here differ by their own identifier or
// their lane and nothing else.
WakeWordTextProducerGeneration generation(const QString &id,
                                          WakeWordTextProducerLane lane = WakeWordTextProducerLane::speechRecognizer)
{
    return {u"setup-1"_s, id, lane};
}

// A sample with every gate open: owned, not paused, no output protection, grace elapsed.
WakeWordProducerProgressTracker::Observation sample(WakeWordProducerProgressTracker &tracker, quint64 ambient,
                                                    quint64 textFeed, double now, bool budget = true,
                                                    quint64 revision = 1)
{
    // The five gate flags are positional and share one type, so a swapped pair would compile
    // without a complaint.
    return tracker.sample(revision, ambient, textFeed, now, kMaximumRegularGap, true, false, false, false, true,
                          kTimeout, kMinimumFlatSamples, budget);
}
}

// Test columns store their values through Qt's meta type system. The macro specialises a Qt
// template, so it has to stand at global scope, after the unnamed namespace has closed.
Q_DECLARE_METATYPE(WakeWordProducerProgressAction)
Q_DECLARE_METATYPE(WakeWordRouteGenerationRearmOutcome)

class WakeWordLanePoliciesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void generationsMoveFromInstallingToActive();
    // Qt Test runs the slots in declared order and pairs a slot ending in _data with the one it is
    // named after: the table is filled first, then the test runs once per row. Rename both
    // together, or QFETCH finds no data.
    void flatFeedIsRepairedAfterThreeSamplesAndTwelveSeconds_data();
    void flatFeedIsRepairedAfterThreeSamplesAndTwelveSeconds();
    void irregularSamplesStartANewBaseline();
    void progressPolicyJudgesOnlyAFeedThatShouldMove_data();
    void progressPolicyJudgesOnlyAFeedThatShouldMove();
    void speechLaneRetriesDoubleUntilExhausted_data();
    void speechLaneRetriesDoubleUntilExhausted();
    void sourceChangeRearmsTheRunningLanes();
    void rearmOutcomeNeedsEveryLaneBackOrOwned_data();
    void rearmOutcomeNeedsEveryLaneBackOrOwned();
    void progressCountAddsWithoutWrapping();
    void pathLabelNamesTheRunningLanes_data();
    void pathLabelNamesTheRunningLanes();
    void heldMatchDecisionFollowsSessionAndProducer_data();
    void heldMatchDecisionFollowsSessionAndProducer();
    void onlyTheMissingAudioErrorIsLeftToTheCoordinator();
    void gainStageTracksOnlyVoicedPeaks();
};

void WakeWordLanePoliciesTest::generationsMoveFromInstallingToActive()
{
    WakeWordTextProducerLifecycle lifecycle;
    const WakeWordTextProducerGeneration speech = generation(u"a"_s);
    const WakeWordTextProducerGeneration analyser = generation(u"a"_s, WakeWordTextProducerLane::languageModel);

    // Activation needs an earlier begin. Without one it is refused, and neither set gains an
    // entry.
    QVERIFY(!lifecycle.activate(speech));
    QVERIFY(lifecycle.installing.isEmpty() && lifecycle.active.isEmpty());

    lifecycle.begin(speech);
    lifecycle.begin(analyser);
    QCOMPARE(lifecycle.phase(speech), Phase::installing);
    QVERIFY(lifecycle.activate(speech));
    QVERIFY(!lifecycle.activate(speech));
    QCOMPARE(lifecycle.phase(speech), Phase::active);
    // The same identifier on another lane is another generation.
    QCOMPARE(lifecycle.phase(analyser), Phase::installing);

    // Beginning an active generation again takes it back to installing and out of the active set,
    // so it is not in both at once.
    lifecycle.begin(speech);
    QCOMPARE(lifecycle.phase(speech), Phase::installing);
    QVERIFY(!lifecycle.active.contains(speech));

    lifecycle.cancel(speech);
    QCOMPARE(lifecycle.phase(speech), Phase::neither);
    // The analyser was begun but not activated or cancelled, so this shows that a reset also drops
    // what is still installing.
    lifecycle.reset();
    QCOMPARE(lifecycle.phase(analyser), Phase::neither);
}

void WakeWordLanePoliciesTest::flatFeedIsRepairedAfterThreeSamplesAndTwelveSeconds_data()
{
    QTest::addColumn<bool>("budget");
    QTest::addColumn<Action>("third");
    QTest::newRow("budget left") << true << Action::repairStalledFeed;
    QTest::newRow("budget spent") << false << Action::recoveryExhausted;
}

void WakeWordLanePoliciesTest::flatFeedIsRepairedAfterThreeSamplesAndTwelveSeconds()
{
    QFETCH(bool, budget);
    QFETCH(Action, third);

    WakeWordProducerProgressTracker tracker;
    // The first sample has nothing to be compared with, so it sets the baseline whatever its
    // counters say.
    QCOMPARE(sample(tracker, 100, 50, 0.0, budget).action, Action::rebaseline);
    QVERIFY(tracker.isPrimed);

    // Audio keeps arriving, the text lanes receive none of it.
    const WakeWordProducerProgressTracker::Observation at4 = sample(tracker, 110, 50, 4.0, budget);
    QCOMPARE(at4.action, Action::observeFlatFeed);
    QCOMPARE(at4.flatFor, 4.0);
    QCOMPARE(tracker.consecutiveFlatSamples, 1);
    QCOMPARE(sample(tracker, 120, 50, 8.0, budget).action, Action::observeFlatFeed);
    QCOMPARE(tracker.consecutiveFlatSamples, 2);
    // Two flat samples are already counted, this is the third, and 12.0 - 0.0 reaches the timeout.
    // The gap since the previous sample is 4 s, well inside the regular 12.5.
    const WakeWordProducerProgressTracker::Observation at12 = sample(tracker, 130, 50, 12.0, budget);
    QCOMPARE(at12.action, third);
    QCOMPARE(at12.flatFor, 12.0);
    // The sample that triggers the action is not added to the count, which stays at 2, while the
    // ambient baseline below still moves on to 130.
    QCOMPARE(tracker.consecutiveFlatSamples, 2);
    QCOMPARE(tracker.lastAction, third);
    QCOMPARE(tracker.ambientProgress, quint64(130));

    // The feed moving again is healthy: a new baseline.
    QCOMPARE(sample(tracker, 140, 51, 16.0, budget).action, Action::rebaseline);
    QCOMPARE(tracker.consecutiveFlatSamples, 0);
    QCOMPARE(tracker.lastTextFeedProgressAt, 16.0);
}

void WakeWordLanePoliciesTest::irregularSamplesStartANewBaseline()
{
    WakeWordProducerProgressTracker tracker;
    sample(tracker, 100, 50, 0.0);
    QCOMPARE(sample(tracker, 110, 50, 4.0).action, Action::observeFlatFeed);
    // 13 s after the last sample: too long a gap to judge, even with a flat feed.
    QCOMPARE(sample(tracker, 120, 50, 17.0).action, Action::rebaseline);
    QCOMPARE(tracker.consecutiveFlatSamples, 0);
    // A rebaseline also moves the time of the last check, which is why the next sample, at 16.0,
    // lies in the past.
    QCOMPARE(tracker.lastCheckAt, 17.0);
    // Time running backwards.
    QCOMPARE(sample(tracker, 130, 50, 16.0).action, Action::rebaseline);
    // A new producer generation.
    QCOMPARE(sample(tracker, 140, 50, 20.0).action, Action::observeFlatFeed);
    // The gap is a regular 4 s and the feed is flat, so the revision going from 1 to 2 is the one
    // reason left for a new baseline.
    QCOMPARE(sample(tracker, 150, 50, 24.0, true, 2).action, Action::rebaseline);
    QCOMPARE(tracker.generationRevision, quint64(2));
}

void WakeWordLanePoliciesTest::progressPolicyJudgesOnlyAFeedThatShouldMove_data()
{
    QTest::addColumn<int>("closedGate");
    QTest::addColumn<bool>("ambientProgressed");
    QTest::addColumn<bool>("textFeedProgressed");
    QTest::addColumn<int>("flatSamples");
    QTest::addColumn<double>("flatFor");
    QTest::addColumn<Action>("action");

    // closedGate: 0 none, 1 not owned, 2 paused, 3 output protection, 4 recovery owned, 5 in grace.
    QTest::newRow("stalled") << 0 << true << false << 2 << 12.0 << Action::repairStalledFeed;
    // The numbers equal those of the stalled row, so the closed gate alone turns a repair into a
    // new baseline.
    for (int gate = 1; gate <= 5; ++gate)
        QTest::addRow("stalled, gate %d closed", gate) << gate << true << false << 2 << 12.0 << Action::rebaseline;
    QTest::newRow("no audio") << 0 << false << false << 2 << 12.0 << Action::rebaseline;
    QTest::newRow("feed moving") << 0 << true << true << 2 << 12.0 << Action::rebaseline;
    // One earlier sample plus this one makes 2 of the required 3, so even 30 s of flat feed is not
    // enough. The next row has the samples and lacks the time: both conditions must hold.
    QTest::newRow("long but too few samples") << 0 << true << false << 1 << 30.0 << Action::observeFlatFeed;
    QTest::newRow("enough samples but short") << 0 << true << false << 5 << 11.9 << Action::observeFlatFeed;
}

void WakeWordLanePoliciesTest::progressPolicyJudgesOnlyAFeedThatShouldMove()
{
    QFETCH(int, closedGate);
    QFETCH(bool, ambientProgressed);
    QFETCH(bool, textFeedProgressed);
    QFETCH(int, flatSamples);
    QFETCH(double, flatFor);
    QFETCH(Action, action);
    // Ownership and elapsed grace are open when true, the other three gates when false, hence the
    // mix of != and ==. With gate 0 no comparison matches a closed gate, so all five are open.
    QCOMPARE(WakeWordProducerProgressPolicy::action(closedGate != 1, closedGate == 2, closedGate == 3,
                                                    closedGate == 4, closedGate != 5, ambientProgressed,
                                                    textFeedProgressed, flatSamples, kMinimumFlatSamples, flatFor,
                                                    kTimeout, true),
             action);
}

void WakeWordLanePoliciesTest::speechLaneRetriesDoubleUntilExhausted_data()
{
    QTest::addColumn<int>("failedAttempts");
    QTest::addColumn<int>("maximumAttempts");
    QTest::addColumn<bool>("exhausted");
    QTest::addColumn<double>("delay");

    QTest::newRow("first failure") << 1 << 2 << false << 1.0;
    // The limit is passed only by exceeding it: failure 2 of 2 still gets a retry, after 1.0
    // doubled once, and failure 3 is exhausted with no delay.
    QTest::newRow("second failure") << 2 << 2 << false << 2.0;
    QTest::newRow("third failure") << 3 << 2 << true << 0.0;
    // Doubling 1.0 four times gives 16.0, which the cap cuts to 8.0.
    QTest::newRow("capped") << 5 << 10 << false << 8.0;
    // Zero failures are treated like the first one, so the delay does not drop to half the base.
    QTest::newRow("no failure yet") << 0 << 2 << false << 1.0;
}

void WakeWordLanePoliciesTest::speechLaneRetriesDoubleUntilExhausted()
{
    QFETCH(int, failedAttempts);
    QFETCH(int, maximumAttempts);
    QFETCH(bool, exhausted);
    QFETCH(double, delay);
    QCOMPARE(WakeWordSpeechLaneRecoveryPolicy::action(failedAttempts, maximumAttempts, 1.0, 8.0),
             (WakeWordLaneRecoveryRetryAction{exhausted, delay}));
}

void WakeWordLanePoliciesTest::sourceChangeRearmsTheRunningLanes()
{
    using Step = WakeWordRouteRearmStep;
    // The speech lane gets a step in each case, rearmed when it was running and restored when it
    // was missing, while an absent language model gets none. List comparison is ordered, so the
    // language model must come first. The outer parentheses keep the macro from splitting the
    // braces at their commas.
    QCOMPARE(WakeWordRouteGenerationRearmPolicy::steps(true, true),
             (QList<Step>{Step::rearmLanguageModel, Step::rearmSpeechRecognizer}));
    QCOMPARE(WakeWordRouteGenerationRearmPolicy::steps(true, false),
             (QList<Step>{Step::rearmLanguageModel, Step::restoreMissingSpeechRecognizer}));
    QCOMPARE(WakeWordRouteGenerationRearmPolicy::steps(false, true), QList<Step>{Step::rearmSpeechRecognizer});
    QCOMPARE(WakeWordRouteGenerationRearmPolicy::steps(false, false),
             QList<Step>{Step::restoreMissingSpeechRecognizer});
}

// The speech lane is needed in each case, the analyser only if there was one before. A needed lane
// that is neither back nor owned by a retry means failed; otherwise one owned lane is enough for
// recoveryOwned, and completed needs the needed lanes back.
void WakeWordLanePoliciesTest::rearmOutcomeNeedsEveryLaneBackOrOwned_data()
{
    QTest::addColumn<bool>("hadAI");
    QTest::addColumn<bool>("aiRearmed");
    QTest::addColumn<bool>("aiOwned");
    QTest::addColumn<bool>("speechRearmed");
    QTest::addColumn<bool>("speechOwned");
    QTest::addColumn<WakeWordRouteGenerationRearmOutcome>("outcome");

    using Outcome = WakeWordRouteGenerationRearmOutcome;
    QTest::newRow("speech lane only, back") << false << false << false << true << false << Outcome::completed;
    QTest::newRow("both back") << true << true << false << true << false << Outcome::completed;
    QTest::newRow("speech retry owns it") << false << false << false << false << true << Outcome::recoveryOwned;
    QTest::newRow("speech lane lost") << false << false << false << false << false << Outcome::failed;
    // The analyser's retry owns its recovery while the speech lane is back.
    QTest::newRow("analyser retry owns it") << true << false << true << true << false << Outcome::recoveryOwned;
    QTest::newRow("analyser lost") << true << false << false << true << false << Outcome::failed;
    QTest::newRow("both owned") << true << false << true << false << true << Outcome::recoveryOwned;
    // Failure outranks ownership: the analyser's retry cannot make up for a speech lane that
    // nobody is bringing back.
    QTest::newRow("analyser owned, speech lost") << true << false << true << false << false << Outcome::failed;
    QTest::newRow("analyser back, speech owned") << true << true << false << false << true << Outcome::recoveryOwned;
}

void WakeWordLanePoliciesTest::rearmOutcomeNeedsEveryLaneBackOrOwned()
{
    QFETCH(bool, hadAI);
    QFETCH(bool, aiRearmed);
    QFETCH(bool, aiOwned);
    QFETCH(bool, speechRearmed);
    QFETCH(bool, speechOwned);
    QFETCH(WakeWordRouteGenerationRearmOutcome, outcome);
    QCOMPARE(WakeWordRouteGenerationRearmPolicy::outcome(hadAI, aiRearmed, aiOwned, speechRearmed, speechOwned),
             outcome);
}

void WakeWordLanePoliciesTest::progressCountAddsWithoutWrapping()
{
    QCOMPARE(WakeWordRecognizerProgressPolicy::aggregate(3, {4, 5}, 2), qint64(14));
    // Negative counters do not pull the total below zero: -3 and -1 give 0, not -4.
    QCOMPARE(WakeWordRecognizerProgressPolicy::aggregate(-3, {}, -1), qint64(0));
    constexpr quint64 nearTop = std::numeric_limits<quint64>::max() - 1;
    // Plain unsigned addition would wrap here: 5 + 7 plus twice the near-top value leaves 8 in 64
    // bits. The sum must stop at the signed maximum instead, because the result is a qint64.
    QCOMPARE(WakeWordRecognizerProgressPolicy::aggregate(5, {nearTop, nearTop}, 7),
             std::numeric_limits<qint64>::max());
    QCOMPARE(WakeWordRecognizerProgressPolicy::aggregate(std::numeric_limits<qint64>::max(), {1}, 0),
             std::numeric_limits<qint64>::max());
}

void WakeWordLanePoliciesTest::pathLabelNamesTheRunningLanes_data()
{
    QTest::addColumn<bool>("ai");
    QTest::addColumn<int>("secondaries");
    QTest::addColumn<bool>("sf");
    QTest::addColumn<bool>("acoustic");
    QTest::addColumn<QString>("label");

    QTest::newRow("nothing") << false << 0 << false << false << u"none"_s;
    QTest::newRow("speech lane") << false << 0 << true << false << u"sfspeech"_s;
    QTest::newRow("speech and acoustic") << false << 0 << true << true << u"sfspeech+acoustic"_s;
    QTest::newRow("acoustic alone") << false << 0 << false << true << u"acoustic"_s;
    // Beside an analyser the speech lane is shortened to "sf" and the secondaries appear as a bare
    // number; without an analyser the lane is spelled "sfspeech".
    QTest::newRow("analyser, two more and speech") << true << 2 << true << false << u"ai+2+sf"_s;
    QTest::newRow("everything") << true << 1 << true << true << u"ai+1+sf+acoustic"_s;
    // Secondaries count only beside a primary analyser.
    QTest::newRow("secondaries without primary") << false << 3 << true << false << u"sfspeech"_s;
}

void WakeWordLanePoliciesTest::pathLabelNamesTheRunningLanes()
{
    QFETCH(bool, ai);
    QFETCH(int, secondaries);
    QFETCH(bool, sf);
    QFETCH(bool, acoustic);
    QFETCH(QString, label);
    QCOMPARE(WakeWordTextEnsemblePolicy::pathLabel(ai, secondaries, sf, acoustic), label);
}

// The checks rank in this order: another session drops the match, then a handoff or an active
// producer commits it, then an installing producer makes it wait. With none of these the match is
// stale.
void WakeWordLanePoliciesTest::heldMatchDecisionFollowsSessionAndProducer_data()
{
    using Decision = WakeWordCandidateGenerationDecision;
    QTest::addColumn<bool>("setupMatches");
    QTest::addColumn<bool>("handoff");
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("installing");
    QTest::addColumn<Decision>("decision");

    QTest::newRow("other session, even admitted") << false << true << true << false << Decision::dropStale;
    QTest::newRow("producer active") << true << false << true << false << Decision::commit;
    QTest::newRow("admitted, producer gone") << true << true << false << false << Decision::commit;
    QTest::newRow("producer installing") << true << false << false << true << Decision::waitForProducerReadiness;
    QTest::newRow("producer gone") << true << false << false << false << Decision::dropStale;
}

void WakeWordLanePoliciesTest::heldMatchDecisionFollowsSessionAndProducer()
{
    QFETCH(bool, setupMatches);
    QFETCH(bool, handoff);
    QFETCH(bool, active);
    QFETCH(bool, installing);
    QFETCH(WakeWordCandidateGenerationDecision, decision);
    QCOMPARE(WakeWordCandidateGenerationPolicy::decision(setupMatches, handoff, active, installing), decision);
}

// Inside this function Action names the lifecycle policy's enum and hides the alias for progress
// actions at the top.
void WakeWordLanePoliciesTest::onlyTheMissingAudioErrorIsLeftToTheCoordinator()
{
    using Action = WakeWordLifecyclePolicy::ErrorAction;
    const QString noAudio = u"Wake-word detector did not receive audio from ambient listener"_s;
    // The known text is found inside a longer message, here with a prefix and a full stop around
    // it, so equality would not do.
    QCOMPARE(WakeWordLifecyclePolicy::errorAction(u"Recovery: "_s + noAudio + u"."_s, noAudio),
             Action::cancelFallbackWatchdog);
    QCOMPARE(WakeWordLifecyclePolicy::errorAction(u"Microphone permission denied."_s, noAudio),
             Action::scheduleFallbackWatchdog);
}

// The tracked peak starts at the first voiced peak of at least 0.004 and then moves a tenth of the
// way towards each later one; quieter peaks and silence leave it alone. The gain does not follow it.
void WakeWordLanePoliciesTest::gainStageTracksOnlyVoicedPeaks()
{
    // The negative sample is half as large, so the loudest magnitude equals the peak passed in.
    // Samples are built anew on each call, and the returned gain is what the last checks compare.
    const auto played = [](float peak, bool bluetooth) {
        std::vector<float> samples{0.0f, peak, -peak / 2};
        return WakeWordGainStage::apply(samples, bluetooth);
    };
    WakeWordGainStage::setVoicedActive(true);
    played(0.3f, false);
    const float first = WakeWordGainStage::trackedPeak();
    QVERIFY(first > 0);
    played(first + 0.1f, true);
    // A tenth of the 0.1 step is 0.01. QCOMPARE compares floats approximately, so rounding does
    // not matter.
    QCOMPARE(WakeWordGainStage::trackedPeak(), first + 0.01f);
    const float before = WakeWordGainStage::trackedPeak();
    played(0.003f, false);
    QCOMPARE(WakeWordGainStage::trackedPeak(), before);
    // With voicing off even a loud 0.9 must leave the tracked peak alone, though the gain is still
    // computed below.
    WakeWordGainStage::setVoicedActive(false);
    played(0.9f, false);
    QCOMPARE(WakeWordGainStage::trackedPeak(), before);
    QCOMPARE(played(0.05f, true), 8.0f);
    // 4.75 lifts a peak of 0.2 to 0.95. The same level would take a gain of 19 for the 0.05 above,
    // where the result stops at 8.0.
    QCOMPARE(WakeWordGainStage::gainForPeak(0.2f), 4.75f);
}

// The guiless main runs without a display. The moc output is included below because the Q_OBJECT
// class is defined in this source file.
QTEST_GUILESS_MAIN(WakeWordLanePoliciesTest)
#include "tst_wake_word_lane_policies.moc"
