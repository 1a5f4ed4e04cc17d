/*
 * Drives the wake-word coordinator through WakeCoordinatorWorld and judges it by the steps it
 * logs, the pipeline starts it requests and the start and stop calls its detector receives. A test
 * usually sets up the doubles, engages the coordinator, publishes a detection, detector state or
 * route change, then moves the test clock to the edge of a time limit. The backend must be started
 * before the coordinator is built, because building it dereferences the AI service. Replies from
 * the loopback backend arrive through the real event loop, so tests wait for them with QTRY
 * macros, while coordinator timeouts are reached by advancing the clock.
 */
#include "Voice/Roads/WakeCoordinator/WakeCoordinatorWorld.h"

#include "Voice/Shared/AudioSafetySettings.h"
#include "Voice/Roads/WakeCoordinator/WakeWordCoordinatorPolicies.h"
#include "Voice/Roads/WakeCoordinator/WakeWordCoordinatorSettings.h"
#include "Voice/Listening/WakeWord/WakeWordDetector.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
using Kind = WakeWordDetectorService::State::Kind;
// Taken from the detector itself because the coordinator tells this error from others by its
// content: it starts the buffer recovery tests below, while an error such as "recognizer crashed"
// is left to the detector.
const QString noBufferError = WakeWordDetector::noAmbientBufferWarmupErrorMessage();

// The room the speaker gate hears: a second of audio at 16 kHz, or none.
void fillRing(ScriptedAmbientListener &ambient, bool withAudio)
{
    // Format, published rate and ring have to agree: 16000 mono samples at 16000 Hz make exactly
    // one second. An empty ring keeps the same format, so the rows without audio differ in nothing
    // but the missing samples.
    ambient.format = AudioFormat::make(AudioFormat::SampleType::float32, 16000, 1, false);
    ambient.publishedSampleRate = 16000;
    ambient.ring = withAudio ? std::vector<float>(16000, 0.1f) : std::vector<float>();
}
}

// Qt Test runs the private slots, feeding a test once per row of the slot with the same name plus
// "_data". Each test that needs a coordinator builds its own world, so no engagement, log or clock
// carries over from one row to the next.
class TestWakeWordCoordinator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rows sit on both sides of each limit, with the other inputs chosen so that a single gate
    // decides the outcome. A row names the step that must be logged and the total number of
    // starts, including the one from a prior session.
    void gates_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("priorSessionMs"); // a session accepted this long before; -1 none
        QTest::addColumn<int>("sinceEngagedMs");
        QTest::addColumn<bool>("enrolled");
        QTest::addColumn<bool>("bluetooth");
        QTest::addColumn<int>("templates");
        QTest::addColumn<bool>("ringHasAudio");
        QTest::addColumn<double>("score"); // negative: the verifier cannot score
        QTest::addColumn<QString>("expectedStep");
        QTest::addColumn<int>("expectedStarts");

        // The first two rows bracket the re-entry cooldown: 1900 ms after an accepted start a
        // detection is dropped and the total stays 1, while at exactly 2000 ms it is let through
        // and the total becomes 2.
        const QString hey = u"hey nolvar"_s;
        QTest::newRow("cooldown 1.9 s") << hey << QString() << 1900 << 0 << false << false << 0 << true << -1.0
                                        << u"wake_word_trigger_drop_reentry_cooldown"_s << 1;
        QTest::newRow("cooldown 2.0 s") << hey << QString() << 2000 << 0 << false << false << 0 << true << -1.0
                                        << u"wake_word_pipeline_start"_s << 2;
        // An empty matched word cannot be compared with the phrases of the frontmost app, and it
        // passes the filter instead of being dropped.
        QTest::newRow("empty word") << QString() << QString() << -1 << 0 << false << false << 0 << true << -1.0
                                    << u"wake_word_trigger_per_app_filter_pass"_s << 1;
        // The word is neither among the detector's phrases nor in the garbles list, so nothing
        // vouches for it.
        QTest::newRow("foreign word dropped") << u"computer"_s << QString() << -1 << 0 << false << false << 0 << true
                                              << -1.0 << u"wake_word_trigger_drop_per_app_filter"_s << 0;
        // The phrase belongs to the editor, which the world brings to the front, and it passes
        // although it is not one of the default phrases.
        QTest::newRow("frontmost's own word") << u"hey editor"_s << QString() << -1 << 0 << false << false << 0
                                              << true << -1.0 << u"wake_word_trigger_per_app_filter_pass"_s << 1;
        // No phrase list holds this spelling. It passes because the test puts it into garbles,
        // which answers the coordinator's question whether a phrase is a known mishearing.
        QTest::newRow("garbled name") << u"hey nolvr"_s << QString() << -1 << 0 << false << false << 0 << true << -1.0
                                      << u"wake_word_trigger_per_app_filter_pass"_s << 1;
        // The score of 0.1 is far below the 0.74 threshold, so the start proves that the speaker
        // gate was bypassed: once the repeated phrase is removed no words remain, and the
        // utterance counts as short.
        QTest::newRow("repeated phrase stripped") << hey << hey << -1 << 0 << true << false << 8 << true << 0.1
                                                  << u"wake_word_trigger_speaker_bypass_short_utterance"_s << 1;
        // The Bluetooth pair fixes where learning ends. With 7 templates a score of 0.1 is
        // forgiven, and with 8 the same score drops the detection. The words "open mail" are
        // needed, since a bare phrase would take the short-utterance bypass first.
        QTest::newRow("bluetooth mic with 7 templates") << hey << u"open mail"_s << -1 << 0 << true << true << 7
                                                        << true << 0.1
                                                        << u"wake_word_trigger_speaker_bypass_bluetooth_learning"_s
                                                        << 1;
        QTest::newRow("bluetooth mic with 8 templates") << hey << u"open mail"_s << -1 << 0 << true << true << 8
                                                        << true << 0.1 << u"wake_word_trigger_drop_speaker"_s << 0;
        // The comparison includes the threshold: 0.74 against 0.74 passes.
        QTest::newRow("score equal to the threshold") << hey << u"open mail"_s << -1 << 0 << true << false << 8
                                                      << true << 0.74 << u"wake_word_trigger_speaker_pass"_s << 1;
        // With an enrolled owner a missing score counts against the speaker. The detection is
        // dropped, not waved through.
        QTest::newRow("verifier cannot score") << hey << u"open mail"_s << -1 << 0 << true << false << 8 << true
                                               << -1.0 << u"wake_word_trigger_drop_speaker"_s << 0;
        // The score of 0.9 would pass, so in these two rows the empty ring alone decides. Up to
        // 1.4 s after engaging, missing audio is put down to warm-up and the start goes ahead;
        // from 1.5 s it drops the detection.
        QTest::newRow("no audio 1.4 s after engaging") << hey << u"open mail"_s << -1 << 1400 << true << false << 8
                                                       << false << 0.9
                                                       << u"wake_word_trigger_speaker_empty_recent_audio_warmup"_s << 1;
        QTest::newRow("no audio 1.5 s after engaging") << hey << u"open mail"_s << -1 << 1500 << true << false << 8
                                                       << false << 0.9
                                                       << u"wake_word_trigger_drop_speaker_empty_recent_audio"_s << 0;
    }

    void gates()
    {
        QFETCH(QString, word);
        QFETCH(QString, after);
        QFETCH(int, priorSessionMs);
        QFETCH(int, sinceEngagedMs);
        QFETCH(bool, enrolled);
        QFETCH(bool, bluetooth);
        QFETCH(int, templates);
        QFETCH(bool, ringHasAudio);
        QFETCH(double, score);
        QFETCH(QString, expectedStep);
        QFETCH(int, expectedStarts);

        WakeCoordinatorWorld w;
        QVERIFY(w.startBackend());
        // A confident "directed" answer keeps the relevance check from dropping anything, which
        // leaves the result of each row to the gate it names.
        w.answerRelevance(true, 0.9);
        w.garbles = {u"hey nolvr"_s};
        w.enrolled = enrolled;
        w.micTemplates = templates;
        // A negative score in the table becomes an empty optional, the form in which the verifier
        // reports that it could not score.
        w.ownerScore = score < 0 ? std::nullopt : std::optional(score);
        if (bluetooth) {
            // Changing the default input is not enough on its own; the device service has to
            // refresh to take up the headset before the coordinator is engaged.
            w.audio.hardware.setDefaultInput(w.audio.headset);
            w.devices.refresh();
        }
        fillRing(w.ambient, ringHasAudio);
        w.engaged();
        if (priorSessionMs >= 0) {
            // A bare phrase has no following words to check for relevance, so the start is
            // recorded at once and the cooldown counts from this moment.
            w.detector.detect(WakeCoordinatorWorld::match(u"hey nolvar"_s));
            QCOMPARE(w.starts.size(), 1);
            w.clock.advance(priorSessionMs);
        }
        w.clock.advance(sinceEngagedMs);
        // Engaging and the prior session log steps of their own. In the 2.0 s cooldown row the
        // first detection already logs wake_word_pipeline_start, so without this the row would
        // pass even if the second one were dropped.
        w.audio.log.clear();

        // The detection runs synchronously up to the relevance check. If that is pending, the
        // verdict comes from the loopback backend, and the start count may be read only after it
        // has arrived.
        w.detector.detect(WakeCoordinatorWorld::match(word, after));
        if (w.coordinator->relevanceCheckPending())
            QTRY_VERIFY(!w.coordinator->relevanceCheckPending());

        QVERIFY2(w.logged(expectedStep), qPrintable(w.steps().join(u", "_s)));
        QCOMPARE(w.starts.size(), expectedStarts);
        // The request is examined only when the detection under test added a start. In the 1.9 s
        // row the total of 1 comes from the prior session, and 1 > 1 skips the block; in the 2.0 s
        // row 2 > 1 enters it.
        if (expectedStarts > (priorSessionMs >= 0 ? 1 : 0)) {
            const VoicePipeline::StartRequest &request = w.starts.constLast();
            QCOMPARE(request.activationSource, u"wake_word"_s);
            QCOMPARE(request.completionPolicy, VoicePipeline::CompletionPolicy::endOfUtterance);
            // The word is passed on as it was heard, so the garbled "hey nolvr" reaches the
            // pipeline uncorrected.
            QCOMPARE(request.wakeWordMatchedWord, word);
            // The repeated phrase leaves nothing to hint; words after the phrase are the hint.
            QCOMPARE(request.postTriggerHint, after == u"hey nolvar"_s ? QString() : after);
        }
    }

    // These two gates come before the word is looked at, which is why the received step must be
    // missing from the log as well.
    void dropsBeforeTheWordGates_data()
    {
        QTest::addColumn<bool>("authorized");
        QTest::addColumn<bool>("busy");
        QTest::addColumn<QString>("expectedStep");
        QTest::newRow("signed out") << false << false << u"wake_word_trigger_drop_unauthenticated"_s;
        QTest::newRow("dictation running") << true << true << u"wake_word_trigger_drop_phase_busy"_s;
    }

    void dropsBeforeTheWordGates()
    {
        QFETCH(bool, authorized);
        QFETCH(bool, busy);
        QFETCH(QString, expectedStep);
        WakeCoordinatorWorld w;
        QVERIFY(w.startBackend());
        w.engaged();
        // Set after engaging, so the coordinator is already listening when the sign-in is lost.
        // Its callback reads this field on every call, and the next detection sees the new value.
        w.authorized = authorized;
        if (busy)
            w.appState.setDictationPhase(DictationPhase::processing());
        w.detector.detect(WakeCoordinatorWorld::match(u"hey nolvar"_s));
        QVERIFY(w.logged(expectedStep));
        QVERIFY(!w.logged(u"wake_word_trigger_received"_s));
        QVERIFY(w.starts.isEmpty());
    }

    // A drop needs both a "not directed" verdict and a confidence of at least 0.85. At 0.84 the
    // doubt favours the speaker and the session starts; a "directed" verdict starts it even at
    // 0.99.
    void relevance_data()
    {
        QTest::addColumn<bool>("directed");
        QTest::addColumn<double>("confidence");
        QTest::addColumn<bool>("starts");
        QTest::newRow("not directed, 0.85") << false << 0.85 << false;
        QTest::newRow("not directed, 0.84") << false << 0.84 << true;
        QTest::newRow("directed, any confidence") << true << 0.99 << true;
    }

    void relevance()
    {
        QFETCH(bool, directed);
        QFETCH(double, confidence);
        QFETCH(bool, starts);
        WakeCoordinatorWorld w;
        QVERIFY(w.startBackend());
        w.answerRelevance(directed, confidence);
        w.engaged();
        w.detector.detect(WakeCoordinatorWorld::match(u"hey nolvar"_s, u"open mail"_s));
        QTRY_VERIFY(!w.coordinator->relevanceCheckPending());
        QCOMPARE(w.logged(u"wake_word_relevance_drop"_s), !starts);
        QCOMPARE(w.starts.size(), starts ? 1 : 0);
        // The backend must be sent the whole utterance, wake phrase included. match() builds that
        // transcript by joining "hey nolvar" and "open mail" with a space.
        const auto request = w.backend.backend.requests("POST", u"/v2/ai"_s).constLast().json();
        QCOMPARE(request.value(u"schemaId"_s).toString(), u"is_directed_at_assistant"_s);
        QCOMPARE(request.value(u"input"_s).toObject().value(u"transcript"_s).toString(), u"hey nolvar open mail"_s);
    }

    void relevanceTimeOutProceedsAndANewerUtteranceCancels()
    {
        WakeCoordinatorWorld w;
        QVERIFY(w.startBackend());
        // The replies are held back, and their content would drop the utterance if it were heeded.
        // A start in this test can therefore come only from the timeout.
        w.answerRelevance(false, 0.99, true);
        w.engaged();
        w.detector.detect(WakeCoordinatorWorld::match(u"hey nolvar"_s, u"open mail"_s));
        // Waiting until the request is held makes sure the first check is really under way before
        // the second detection replaces it.
        QTRY_COMPARE(w.backend.backend.heldCount(), 1);
        // A newer utterance replaces the check; the older one ends without a word.
        w.detector.detect(WakeCoordinatorWorld::match(u"hey nolvar"_s, u"open calendar"_s));
        QTRY_COMPARE(w.backend.backend.heldCount(), 2);
        // The limit is 1500 ms from the newer detection. Waiting for the held requests takes real
        // time but does not move the test clock, so 1499 plus 1 lands exactly on it.
        w.clock.advance(1499);
        QVERIFY(w.starts.isEmpty());
        w.clock.advance(1);
        QCOMPARE(w.starts.size(), 1);
        QCOMPARE(w.starts.constFirst().postTriggerHint, u"open calendar"_s);
        // A single proceed step shows that the replaced check did not time out as well. The
        // result_missing mark tells a start without an answer from one the backend approved.
        QCOMPARE(w.withStep(u"wake_word_relevance_proceed"_s).size(), 1);
        QCOMPARE(w.withStep(u"wake_word_relevance_proceed"_s).constFirst().payload.value(u"result_missing"_s), true);
        // The late "not directed" answers change nothing.
        w.backend.backend.releaseHeld();
        // Real time is needed here: the released replies travel through the event loop, and
        // checking at once would prove nothing about them.
        QTest::qWait(50);
        QCOMPARE(w.starts.size(), 1);
        QVERIFY(!w.logged(u"wake_word_relevance_drop"_s));
    }

    // The phase is checked a second time when the answer arrives. The reply says "directed" with
    // 0.9 and would start a session, but dictation began while it was held, so the detection gives
    // way.
    void aSessionStartedDuringTheCheckWins()
    {
        WakeCoordinatorWorld w;
        QVERIFY(w.startBackend());
        w.answerRelevance(true, 0.9, true);
        w.engaged();
        w.detector.detect(WakeCoordinatorWorld::match(u"hey nolvar"_s, u"open mail"_s));
        QTRY_COMPARE(w.backend.backend.heldCount(), 1);
        w.appState.setDictationPhase(DictationPhase::listening(0.1, 0.2));
        w.backend.backend.releaseHeld();
        QTRY_VERIFY(w.logged(u"wake_word_trigger_drop_phase_busy_after_relevance"_s));
        QVERIFY(w.starts.isEmpty());
    }

    void aRefusedStartArmsNoCooldown()
    {
        WakeCoordinatorWorld w;
        QVERIFY(w.startBackend());
        w.engaged();
        w.pipelineAccepts = false;
        // The refusal is synchronous, as there are no words after the phrase to check. The world
        // records the request before it refuses it, so a refused start still counts in starts.
        w.detector.detect(WakeCoordinatorWorld::match(u"hey nolvar"_s, {}, WakeWordDetection::Origin::acousticBrandModel));
        const auto refused = w.withStep(u"wake_word_pipeline_start_refused"_s);
        QCOMPARE(refused.size(), 1);
        QCOMPARE(refused.constFirst().kind, EventKind::gateDrop);
        QCOMPARE(refused.constFirst().payload.value(u"start_path"_s), u"immediate"_s);
        QCOMPARE(refused.constFirst().message, u"[KWS] Wake-word VoicePipeline.start returned false"_s);
        // The acoustic lane hears no end word.
        QVERIFY(!w.starts.constFirst().armEndWordWatcher);
        w.pipelineAccepts = true;
        // 500 ms is well inside the 2 s cooldown, so a second request can appear only if the
        // refused one armed nothing. Its origin is the speech recognizer, which does arm the
        // end-word watcher.
        w.clock.advance(500);
        w.detector.detect(WakeCoordinatorWorld::match(u"hey nolvar"_s));
        QCOMPARE(w.starts.size(), 2);
        QVERIFY(w.starts.constLast().armEndWordWatcher);
    }

    // Covers the pairing of lease and detector. Disabling gives up the lease at once but defers
    // the detector's stop to a timer of zero length, which runs at the next advance of the clock.
    void engageAndDisengage()
    {
        WakeCoordinatorWorld w;
        QVERIFY(w.startBackend());
        LiveWakeWordCoordinator &c = w.engaged();
        QVERIFY(c.isEngaged());
        QVERIFY(w.ambient.leases.contains(AmbientLease::backgroundWakeWord));
        QCOMPARE(w.detector.lifecycleCalls, QStringList{u"start"_s});
        QCOMPARE(c.runtimeStatusForCurrentRoute(), WakeWordRuntimeStatus::healthy);

        c.enable();
        QVERIFY(w.logged(u"wake_word_coordinator_enable_noop"_s));
        QCOMPARE(w.detector.lifecycleCalls.size(), 1);

        // Disabled and enabled again in one turn: the deferred stop finds a new engagement.
        c.disable();
        QVERIFY(!w.ambient.leases.contains(AmbientLease::backgroundWakeWord));
        c.enable();
        // Advancing by zero runs the deferred stop without moving time. It must recognise that the
        // engagement it was scheduled for is over, or it would silence the detector of the new
        // one.
        w.clock.advance(0);
        QVERIFY(!w.detector.lifecycleCalls.contains(u"stop"_s));

        c.disable();
        w.clock.advance(0);
        QCOMPARE(w.detector.lifecycleCalls.constLast(), u"stop"_s);
        c.disable();
        QVERIFY(w.logged(u"wake_word_coordinator_disable_noop"_s));
        QCOMPARE(c.runtimeStatusForCurrentRoute(), WakeWordRuntimeStatus::needsRepair);
    }

    void enableDefersForMissingPermissions()
    {
        WakeCoordinatorWorld w;
        QVERIFY(w.startBackend());
        // Both permissions are denied before the first enable, so the coordinator must report the
        // two together, in a fixed order, and take no microphone lease.
        w.probe.microphone = PermissionProbe::MicrophoneAuthorization::Denied;
        w.probe.speech = PermissionProbe::SpeechAuthorization::Denied;
        LiveWakeWordCoordinator &c = w.make();
        c.enable();
        const auto deferred = w.withStep(u"wake_word_enable_deferred_missing_permission"_s);
        QCOMPARE(deferred.size(), 1);
        QCOMPARE(deferred.constFirst().payload.value(u"missing"_s), u"microphone,speechRecognition"_s);
        QVERIFY(!c.isEngaged());
        QVERIFY(!w.ambient.leases.contains(AmbientLease::backgroundWakeWord));
    }

    // Only a listening phase pauses the detector. Processing already resumes it, so the wake word
    // can be heard again before the session has ended, and a paused runtime still reports healthy
    // so that nothing tries to repair it.
    void pausesWhileASessionRecords()
    {
        WakeCoordinatorWorld w;
        QVERIFY(w.startBackend());
        LiveWakeWordCoordinator &c = w.engaged();
        w.detector.lifecycleCalls.clear();
        w.appState.setDictationPhase(DictationPhase::listening(0.1, 0.2));
        QVERIFY(c.isPausedForDictation());
        QCOMPARE(w.detector.lifecycleCalls, QStringList{u"stop"_s});
        QCOMPARE(c.runtimeStatusForCurrentRoute(), WakeWordRuntimeStatus::healthy);
        // Route changes and repairs leave a paused detector alone; the lease stays.
        c.ensureListeningForCurrentRoute(u"test"_s);
        QCOMPARE(w.detector.lifecycleCalls, QStringList{u"stop"_s});
        QVERIFY(w.ambient.leases.contains(AmbientLease::backgroundWakeWord));

        w.appState.setDictationPhase(DictationPhase::processing());
        QVERIFY(!c.isPausedForDictation());
        QCOMPARE(w.detector.lifecycleCalls, (QStringList{u"stop"_s, u"start"_s}));
        w.appState.setDictationPhase(DictationPhase::listening(0.5, 0.2));
        QVERIFY(c.isPausedForDictation());
    }

    void reconcile_data()
    {
        QTest::addColumn<bool>("coreSpeechSuspended");
        QTest::addColumn<bool>("expectsAudio");
        QTest::addColumn<QString>("expectedStep");
        QTest::newRow("core speech suspended") << true << true << u"wake_word_route_suspended_no_lane"_s;
        QTest::newRow("no ambient audio expected") << false << false
                                                   << u"wake_word_detector_route_suspended_background_ambient"_s;
    }

    // Either cause must stop a running detector when the route changes. The call list is cleared
    // first, so a lone "stop" also shows that no restart followed.
    void reconcile()
    {
        QFETCH(bool, coreSpeechSuspended);
        QFETCH(bool, expectsAudio);
        QFETCH(QString, expectedStep);
        WakeCoordinatorWorld w;
        QVERIFY(w.startBackend());
        w.engaged();
        w.audio.settings.set(AudioSafetySettings::forceSuspendCoreSpeech, coreSpeechSuspended);
        w.ambient.expectsAudio = expectsAudio;
        w.detector.lifecycleCalls.clear();
        Q_EMIT w.devices.routeChanged({});
        QCOMPARE(w.detector.lifecycleCalls, QStringList{u"stop"_s});
        QVERIFY(w.logged(expectedStep));
    }

    // The policy is a pure function and needs no world. Force outranks both recoveries and turns a
    // skip into a restart; without force, a recovery in progress is left alone, a listening
    // detector is kept and an idle one is started.
    void reconcilePolicy()
    {
        using A = WakeWordDetectorReconcileAction;
        // coordinator recovery, error, detector recovery, listening, forced
        QCOMPARE(WakeWordDetectorReconcilePolicy::action(true, true, false, false, false), A::skipCoordinatorRecovery);
        QCOMPARE(WakeWordDetectorReconcilePolicy::action(true, true, false, false, true), A::restart);
        QCOMPARE(WakeWordDetectorReconcilePolicy::action(false, true, true, false, false), A::skipDetectorRecovery);
        QCOMPARE(WakeWordDetectorReconcilePolicy::action(false, true, true, false, true), A::restart);
        QCOMPARE(WakeWordDetectorReconcilePolicy::action(false, false, false, true, false), A::keep);
        QCOMPARE(WakeWordDetectorReconcilePolicy::action(false, false, false, false, false), A::start);
    }

    void runtimeStatus_data()
    {
        QTest::addColumn<bool>("owned");
        QTest::addColumn<bool>("listening");
        QTest::addColumn<bool>("ambientOperational");
        QTest::addColumn<bool>("leaseAndAudio");
        QTest::addColumn<bool>("exhausted");
        QTest::addColumn<WakeWordRuntimeStatus>("status");
        QTest::newRow("all well") << false << true << true << true << false << WakeWordRuntimeStatus::healthy;
        QTest::newRow("ambient down") << false << true << false << true << false << WakeWordRuntimeStatus::needsRepair;
        // Together with the two rows below this fixes the order of the rules. A recovery in
        // progress excuses an idle detector and a failed ambient listener, but not a missing lease
        // or an exhausted budget, which ask for repair even while recovery is owned.
        QTest::newRow("owned recovery before the checks")
            << true << false << false << true << false << WakeWordRuntimeStatus::recovering;
        QTest::newRow("lease missing") << true << true << true << false << false << WakeWordRuntimeStatus::needsRepair;
        QTest::newRow("exhausted") << true << true << true << true << true << WakeWordRuntimeStatus::needsRepair;
    }

    void runtimeStatus()
    {
        QFETCH(bool, owned);
        QFETCH(bool, listening);
        QFETCH(bool, ambientOperational);
        QFETCH(bool, leaseAndAudio);
        QFETCH(bool, exhausted);
        QFETCH(WakeWordRuntimeStatus, status);
        QCOMPARE(WakeWordRuntimeHealthPolicy::status(true, false, owned, listening, ambientOperational, leaseAndAudio,
                                                     leaseAndAudio, exhausted),
                 status);
        // With the second argument true, the status is healthy although every check fails and the
        // budget is spent. The owned flag of the row makes no difference.
        QCOMPARE(WakeWordRuntimeHealthPolicy::status(true, true, owned, false, false, false, false, true),
                 WakeWordRuntimeStatus::healthy);
    }

    // The heartbeat repairs only what a repair can help. A degraded ambient listener is still
    // accepted while one not started is not, and an idle detector is left alone while core speech
    // is suspended. Losing the sign-in ends the engagement.
    void heartbeat_data()
    {
        QTest::addColumn<bool>("authorized");
        QTest::addColumn<bool>("detectorListens");
        QTest::addColumn<ServiceHealth>("ambientHealth");
        QTest::addColumn<bool>("coreSpeechSuspended");
        QTest::addColumn<QString>("action");
        QTest::newRow("healthy, ambient degraded") << true << true << ServiceHealth::degraded(u"warming"_s) << false
                                                   << u"none"_s;
        QTest::newRow("ambient not started") << true << true << ServiceHealth::notStarted() << false
                                             << u"repairUnownedIdle"_s;
        QTest::newRow("detector idle") << true << false << ServiceHealth::running() << false << u"repairUnownedIdle"_s;
        QTest::newRow("core speech suspended") << true << false << ServiceHealth::running() << true << u"none"_s;
        QTest::newRow("signed out") << false << true << ServiceHealth::running() << false
                                    << u"disengageUnauthorized"_s;
    }

    void heartbeat()
    {
        QFETCH(bool, authorized);
        QFETCH(bool, detectorListens);
        QFETCH(ServiceHealth, ambientHealth);
        QFETCH(bool, coreSpeechSuspended);
        QFETCH(QString, action);
        WakeCoordinatorWorld w;
        QVERIFY(w.startBackend());
        // This has to be set before engaging, because it decides whether the start made there
        // brings the detector to listening.
        w.detector.startListens = detectorListens;
        LiveWakeWordCoordinator &c = w.engaged();
        w.ambientHealth.setHealth(ambientHealth);
        w.audio.settings.set(AudioSafetySettings::forceSuspendCoreSpeech, coreSpeechSuspended);
        w.authorized = authorized;
        w.audio.log.clear();
        // The heartbeat comes every 30 s: nothing is logged at 29999 ms, and exactly one beat at
        // 30000 ms.
        w.clock.advance(29999);
        QVERIFY(!w.logged(u"wake_word_coordinator_heartbeat"_s));
        w.clock.advance(1);
        const auto beats = w.withStep(u"wake_word_coordinator_heartbeat"_s);
        QCOMPARE(beats.size(), 1);
        QCOMPARE(beats.constFirst().payload.value(u"supervision_action"_s).toString(), action);
        QCOMPARE(w.logged(u"wake_word_heartbeat_repair_unowned_idle"_s), action == u"repairUnownedIdle"_s);
        QCOMPARE(c.isEngaged(), action != u"disengageUnauthorized"_s);
        QCOMPARE(w.logged(u"wake_word_heartbeat_disengage_unauthorized"_s), action == u"disengageUnauthorized"_s);
    }

    void textFeedStallIsRepairedOnTheThirdFlatSample_data()
    {
        QTest::addColumn<bool>("voiced");
        QTest::newRow("voiced room") << true;
        QTest::newRow("silent room") << false;
    }

    void textFeedStallIsRepairedOnTheThirdFlatSample()
    {
        QFETCH(bool, voiced);
        WakeCoordinatorWorld w;
        QVERIFY(w.startBackend());
        w.output.activity = SystemOutputActivity::inactive;
        w.engaged();
        w.detector.lifecycleCalls.clear();
        // The microphone delivers, the text lanes take nothing; the recogniser still reports
        // something, so only the feed is judged.
        const auto pass = [&w, voiced] {
            // Activity is published anew on each pass, so the room counts as voiced or silent at
            // the time of each sample.
            w.ambient.publishActivity(voiced ? AmbientListenerService::Activity::voiced
                                             : AmbientListenerService::Activity::silent);
            w.ambient.bufferSequence += 50;
            ++w.detector.recognizerProgress;
            w.clock.advance(5000);
        };
        // The first pass gives the baseline and the next two are flat samples one and two, which
        // must not touch the detector. The fourth pass is the third flat sample, 20 s in, before
        // the 30 s heartbeat could interfere.
        for (int i = 1; i <= 3; ++i) {
            pass();
            QVERIFY(w.detector.lifecycleCalls.isEmpty());
        }
        pass();
        QCOMPARE(w.logged(u"wake_word_text_feed_liveness_recovery"_s), voiced);
        QCOMPARE(w.logged(u"wake_word_text_feed_stall_waived_silent_room"_s), !voiced);
        // A voiced room gets one stop and start. In a silent room the same flat feed is no proof
        // of a fault, so the stall is waived and the detector keeps running.
        QCOMPARE(w.detector.lifecycleCalls,
                 voiced ? (QStringList{u"stop"_s, u"start"_s}) : QStringList());
    }

    void threeRearmsIn180sThenExhausted()
    {
        WakeCoordinatorWorld w;
        QVERIFY(w.startBackend());
        LiveWakeWordCoordinator &c = w.engaged();
        w.ambient.publishActivity(AmbientListenerService::Activity::voiced);
        // A voiced room the recogniser never answers: a re-arm every stall timeout.
        int rearms = 0;
        // The bound of 40 steps of 5 s covers 200 s, longer than the 180 s budget window, and ends
        // the loop if exhaustion never comes. The text feed grows on each step, so only the
        // recogniser's missing progress can cause a re-arm.
        for (int step = 0; step < 40 && !c.recognizerRecoveryExhausted(); ++step) {
            w.ambient.publishActivity(AmbientListenerService::Activity::voiced);
            w.ambient.bufferSequence += 50;
            w.detector.textFeed += 50;
            w.clock.advance(5000);
            rearms = int(w.withStep(u"wake_word_recognizer_liveness_recovery_rearm"_s).size());
        }
        QCOMPARE(rearms, 3);
        QVERIFY(c.recognizerRecoveryExhausted());
        QCOMPARE(w.withStep(u"wake_word_recognizer_liveness_recovery_exhausted"_s).size(), 1);
        QCOMPARE(c.runtimeStatusForCurrentRoute(), WakeWordRuntimeStatus::needsRepair);
        // The explicit repair gives a fresh budget.
        c.ensureListeningForCurrentRoute(u"route repair"_s);
        QVERIFY(!c.recognizerRecoveryExhausted());
        QCOMPARE(c.runtimeStatusForCurrentRoute(), WakeWordRuntimeStatus::healthy);
    }

    void slotStarvationRearms()
    {
        WakeCoordinatorWorld w;
        QVERIFY(w.startBackend());
        w.engaged();
        // The streak alone is not enough. At 5 s the grace period still protects the detector, and
        // at 10 s the same streak leads to a stop and start.
        w.detector.starvationStreak = 120;
        w.clock.advance(5000);
        QVERIFY(!w.logged(u"wake_word_sf_slot_starvation_recovery"_s)); // within the grace
        w.detector.lifecycleCalls.clear();
        w.clock.advance(5000);
        QVERIFY(w.logged(u"wake_word_sf_slot_starvation_recovery"_s));
        QCOMPARE(w.detector.lifecycleCalls, (QStringList{u"stop"_s, u"start"_s}));
    }

    // Usable values are clamped to 6 to 30 s, so 3 becomes 6 and 45 becomes 30. Zero and text are
    // not clamped but fall back to the default of 12, the same as a setting that was never stored.
    void stallTimeoutSetting_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<double>("seconds");
        QTest::newRow("below") << QVariant(3) << 6.0;
        QTest::newRow("above") << QVariant(45) << 30.0;
        QTest::newRow("zero") << QVariant(0) << 12.0;
        QTest::newRow("text") << QVariant(u"soon"_s) << 12.0;
        QTest::newRow("absent") << QVariant() << 12.0;
    }

    void stallTimeoutSetting()
    {
        QFETCH(QVariant, stored);
        QFETCH(double, seconds);
        WakeCoordinatorWorld w;
        QVERIFY(w.startBackend());
        // An invalid QVariant stands for the absent setting and is not written. The others are
        // stored under the raw key, which lets the test save text where a number is expected.
        if (stored.isValid())
            w.audio.settings.setValue(WakeWordCoordinatorSettings::recognizerStallTimeoutSec.name(), stored);
        QCOMPARE(w.make().stallTimeoutSeconds(), seconds);
    }

    void noBufferRecoveryWindowAndRelease()
    {
        WakeCoordinatorWorld w;
        QVERIFY(w.startBackend());
        LiveWakeWordCoordinator &c = w.engaged();
        const auto fail = [&w] { w.detector.publishState({Kind::error, noBufferError}); };

        // Two rebuilds in a window, each retried after 1.5 s.
        for (int rebuild = 1; rebuild <= 2; ++rebuild) {
            fail();
            QCOMPARE(w.withStep(u"wake_word_detector_no_ambient_buffers_recover"_s).size(), rebuild);
            QCOMPARE(c.runtimeStatusForCurrentRoute(), WakeWordRuntimeStatus::recovering);
            w.clock.advance(1500);
            QVERIFY(!c.recoveryInFlight());
            QCOMPARE(w.detector.state().kind, Kind::listening);
        }
        // Each rebuild refreshes the ambient listener's route once. The deferred third error below
        // must not be counted on for another refresh.
        QCOMPARE(w.ambient.routeRefreshes.size(), 2);

        // The third in the window defers; with the ambient listener healthy nothing would ever
        // revive it, so the deferral ends with the window and the runtime is open to repair.
        w.clock.advance(10000);
        fail();
        QVERIFY(w.logged(u"wake_word_detector_no_ambient_buffers_recovery_exhausted"_s));
        QCOMPARE(c.runtimeStatusForCurrentRoute(), WakeWordRuntimeStatus::recovering);
        // The window opened with the first error, 13 s ago.
        w.clock.advance(180000 - 13000 - 1);
        QCOMPARE(c.runtimeStatusForCurrentRoute(), WakeWordRuntimeStatus::recovering);
        w.clock.advance(1);
        QVERIFY(!c.recoveryInFlight());
        QVERIFY(!c.revivalPendingAfterAmbientRecovery());
        QCOMPARE(c.runtimeStatusForCurrentRoute(), WakeWordRuntimeStatus::needsRepair);
        // The heartbeat then repairs it.
        w.clock.advance(30000);
        QVERIFY(w.logged(u"wake_word_heartbeat_repair_unowned_idle"_s));
        QCOMPARE(w.detector.state().kind, Kind::listening);
        QCOMPARE(c.runtimeStatusForCurrentRoute(), WakeWordRuntimeStatus::healthy);
    }

    void noBufferCircuitBreakerPausesRebuildsForAnIncident()
    {
        WakeCoordinatorWorld w;
        QVERIFY(w.startBackend());
        LiveWakeWordCoordinator &c = w.engaged();
        const auto fail = [&w] { w.detector.publishState({Kind::error, noBufferError}); };
        // Two rebuilds in each of three windows, never 300 s apart: six in a row.
        for (int window = 0; window < 3; ++window) {
            fail();
            w.clock.advance(1500);
            fail();
            w.clock.advance(1500);
            w.clock.advance(180000 - 3000);
        }
        QCOMPARE(w.withStep(u"wake_word_detector_no_ambient_buffers_recover"_s).size(), 6);
        // This error falls in a new window and would be allowed a rebuild by the window's count.
        // The run of six stops it instead, so the rebuild count stays at 6.
        fail();
        QCOMPARE(w.withStep(u"wake_word_detector_no_ambient_buffers_circuit_breaker"_s).size(), 1);
        QCOMPARE(w.withStep(u"wake_word_detector_no_ambient_buffers_recover"_s).size(), 6);
        // The breaker holds for 300 s, not for the 180 s of a window. When it ends the runtime
        // reports needsRepair, which hands it back to the heartbeat or an explicit repair.
        w.clock.advance(300000 - 1);
        QCOMPARE(c.runtimeStatusForCurrentRoute(), WakeWordRuntimeStatus::recovering);
        w.clock.advance(1);
        QCOMPARE(c.runtimeStatusForCurrentRoute(), WakeWordRuntimeStatus::needsRepair);
    }

    void noBufferRecoveryWaitsForAFailedAmbientListener()
    {
        WakeCoordinatorWorld w;
        QVERIFY(w.startBackend());
        LiveWakeWordCoordinator &c = w.engaged();
        // Health and state both fail before the detector reports its error, so the coordinator
        // finds the cause in the ambient listener and does not spend a route refresh on it.
        w.ambientHealth.setHealth(ServiceHealth::failed(u"device gone"_s));
        w.ambient.setState(AmbientListenerState::error(u"device gone"_s));
        w.detector.publishState({Kind::error, noBufferError});
        QVERIFY(w.logged(u"wake_word_detector_no_ambient_buffers_ambient_failed"_s));
        QVERIFY(w.ambient.routeRefreshes.isEmpty());
        // No window ends this deferral: the ambient listener's return revives the detector.
        w.clock.advance(400000);
        QVERIFY(c.revivalPendingAfterAmbientRecovery());
        // Health is restored before the listening state is published, so both are good by the time
        // the state change is seen and the detector can be revived on it.
        w.ambientHealth.setHealth(ServiceHealth::running());
        w.ambient.setState(AmbientListenerState::listening());
        QVERIFY(w.logged(u"wake_word_detector_revived_after_ambient_recovery"_s));
        QCOMPARE(w.detector.state().kind, Kind::listening);
        QVERIFY(!c.recoveryInFlight());
    }

    void noBufferRetryAfterDisableDoesNothing()
    {
        WakeCoordinatorWorld w;
        QVERIFY(w.startBackend());
        LiveWakeWordCoordinator &c = w.engaged();
        // The error schedules a retry 1.5 s later. Disabling and enabling again begins a new
        // engagement, and the old retry must not restart a detector that now belongs to it.
        w.detector.publishState({Kind::error, noBufferError});
        c.disable();
        c.enable();
        // Clearing here discards the calls made by the switch itself, so anything recorded
        // afterwards comes from the old retry or the deferred stop, and both must do nothing.
        w.detector.lifecycleCalls.clear();
        w.clock.advance(1500);
        QVERIFY(w.detector.lifecycleCalls.isEmpty());
    }

    // The detector watches over its own errors. If the coordinator started a recovery here too,
    // both would restart the same detector, so it only logs who owns the error.
    void otherDetectorErrorsAreTheDetectorsOwn()
    {
        WakeCoordinatorWorld w;
        QVERIFY(w.startBackend());
        LiveWakeWordCoordinator &c = w.engaged();
        w.detector.publishState({Kind::error, u"recognizer crashed"_s});
        QVERIFY(w.logged(u"wake_word_detector_error_owned_by_detector_watchdog"_s));
        QVERIFY(!c.recoveryInFlight());
    }
};

// The guiless main creates a QCoreApplication, which gives the event loop that the loopback
// backend and the QTRY waits need without a display. The moc include after it is required because
// the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestWakeWordCoordinator)
#include "tst_wake_word_coordinator.moc"
