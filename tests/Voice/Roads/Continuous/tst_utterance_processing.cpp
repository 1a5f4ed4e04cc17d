// The processing of kept always-on utterances: the synthetic-speech screen, the owner-voice gate
// and its thresholds, the transcript guards, the queue and the resend of a dropped utterance.
#include "UtteranceProcessingWorld.h"

#include "Voice/Roads/Continuous/OwnerVoiceGate.h"
#include "Voice/Roads/Continuous/SyntheticSpeechScreen.h"

#include <QFileInfo>
#include <QTest>

#include <limits>

using Kind = SyntheticSpeechScreen::Kind;
using Drop = UtteranceReport::Drop;

// Drives kept utterances through screening, owner verification, transcription and queueing, and
// checks what comes out at each stage. The table-driven cases call the stateless screen and gate
// directly with plain numbers. The others build a fresh UtteranceProcessingWorld per test row,
// script its verifier, classifier ticks and backend replies first, and then process one utterance
// or speak through an engaged coordinator. Results are read back from the world's reports, session
// trust, debug events and the files left on disk. Scripting has to come before processing, because
// the scripted values are consumed while the utterance runs.
class TestUtteranceProcessing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rows pin two conditions that must hold together: a class mean has to reach its floor,
    // 0.55 for the synthesizer, and has to exceed 1.5 times the speech mean. Most rows sit right
    // beside one of these limits, so a small change of either constant shows up here.
    void synthesizedSpeechAndSingingScreen_data()
    {
        QTest::addColumn<float>("synthesizer");
        QTest::addColumn<float>("singing");
        QTest::addColumn<float>("speech");
        QTest::addColumn<int>("expected"); // -1 none, else Kind

        // Comparisons with NaN are false, so undefined means must end in no rejection. A condition
        // rewritten as a negated "less than" would turn this around and reject.
        const float nan = std::numeric_limits<float>::quiet_NaN();
        // 1.5 × 0.39 is 0.585, which 0.60 exceeds; in the next row 1.5 × 0.40 equals 0.60, and
        // equality is not enough.
        QTest::newRow("synth 0.60 over speech 0.39") << 0.60f << 0.0f << 0.39f << int(Kind::synthesizedSpeech);
        QTest::newRow("synth 0.60 not over 1.5 × 0.40") << 0.60f << 0.0f << 0.40f << -1;
        // The synthesizer ties with 1.5 × 0.40 and is passed over, yet the screen goes on to
        // singing, where 0.70 is more than 0.60.
        QTest::newRow("synth 0.60 vs 0.40, singing decides") << 0.60f << 0.70f << 0.40f << int(Kind::singing);
        // The floor is inclusive: 0.55 itself counts, and it beats 1.5 × 0.30 = 0.45.
        QTest::newRow("synth exactly 0.55 over 0.30") << 0.55f << 0.0f << 0.30f << int(Kind::synthesizedSpeech);
        // With speech at zero any positive mean wins the ratio, so this row isolates the floor.
        QTest::newRow("synth 0.54 never rejects") << 0.54f << 0.0f << 0.0f << -1;
        // Both classes clear 1.5 × 0.1 = 0.15 by far; the order of the two checks decides which
        // kind is reported.
        QTest::newRow("both hold: synthesized first") << 0.9f << 0.9f << 0.1f << int(Kind::synthesizedSpeech);
        // 1.5 × 0.5 is 0.75, above the singing mean of 0.7; with speech at 0.4 the bar falls to
        // 0.60 and singing is reported.
        QTest::newRow("singing 0.7 not over 1.5 × 0.5") << 0.2f << 0.7f << 0.5f << -1;
        QTest::newRow("singing 0.7 over 1.5 × 0.4") << 0.2f << 0.7f << 0.4f << int(Kind::singing);
        QTest::newRow("no ticks") << 0.0f << 0.0f << 0.0f << -1;
        QTest::newRow("undefined means") << nan << nan << 0.1f << -1;
    }
    void synthesizedSpeechAndSingingScreen()
    {
        QFETCH(float, synthesizer);
        QFETCH(float, singing);
        QFETCH(float, speech);
        QFETCH(int, expected);
        const std::optional<Kind> kind = SyntheticSpeechScreen::screen({synthesizer, singing, speech, 0, 3});
        // Folding the empty optional to -1 lets a single comparison cover both "not rejected" and
        // "rejected as the wrong kind".
        QCOMPARE(kind ? int(*kind) : -1, expected);
    }

    // Each row gives the gate's inputs and the four outputs expected from them. T is the combined
    // threshold: the base, plus a penalty for little analysed speech, minus the relief. E is the
    // effective score, and P the threshold for the microphone. The threshold column is T even
    // where P is what decided, so the two must not be mixed up when rows are added.
    void ownerGateDecides_data()
    {
        QTest::addColumn<double>("cosine");
        QTest::addColumn<double>("mfcc");
        QTest::addColumn<double>("analyzed");
        QTest::addColumn<double>("duration");
        QTest::addColumn<double>("relief");
        QTest::addColumn<double>("perMic"); // < 0: the verifier gave nothing
        QTest::addColumn<bool>("bypass");
        QTest::addColumn<double>("correlation");
        QTest::addColumn<double>("threshold");
        QTest::addColumn<double>("score");
        QTest::addColumn<bool>("passed");
        QTest::addColumn<QString>("reason");

        // B is 0.74 throughout.
        QTest::newRow("2.0 s analysed lowers T to 0.69") << 0.70 << 0.5 << 2.0 << 2.0 << 0.0 << 0.69 << false << 0.0
                                                         << 0.69 << 0.70 << true << "per_mic_threshold";
        // Below 1.5 s the penalty doubles from 0.05 to 0.10, giving 0.74 − 0.10 = 0.64. The score
        // of 0.60 misses even that lowered bar.
        QTest::newRow("1.49 s analysed: penalty 0.10") << 0.60 << 0.5 << 1.49 << 2.0 << 0.0 << 0.64 << false << 0.0
                                                       << 0.64 << 0.60 << false << "rejected_below_threshold";
        // From 3 s on T is the full 0.74, and a score exactly on the threshold is accepted.
        QTest::newRow("3.0 s analysed: no penalty") << 0.74 << 0.5 << 3.0 << 3.0 << 0.0 << 0.74 << false << 0.0
                                                    << 0.74 << 0.74 << true << "per_mic_threshold";
        // The relief asked for is 0.08, but T falls by 0.06 to 0.68. Uncapped it would be 0.66,
        // and the score of 0.67 would lie above it.
        QTest::newRow("relief capped at 0.06") << 0.67 << 0.5 << 3.0 << 3.0 << 0.08 << 0.68 << false << 0.0 << 0.68
                                               << 0.67 << false << "rejected_below_threshold";
        // The strong MFCC match raises the cosine of 0.97, and the sum is cut off at 1.0 so that
        // the score stays a valid share.
        QTest::newRow("bonus capped at 1.0") << 0.97 << 0.95 << 3.0 << 3.0 << 0.0 << 0.74 << false << 0.0 << 0.74
                                             << 1.0 << true << "per_mic_threshold";
        QTest::newRow("E equal to P passes") << 0.60 << 0.5 << 3.0 << 3.0 << 0.0 << 0.60 << false << 0.0 << 0.74
                                             << 0.60 << false << "rejected_below_threshold";
        // P may lie below T: 0.70 is under 0.74 but above the gate's floor of 0.74 − 0.06 = 0.68,
        // so P decides, and equality passes.
        QTest::newRow("E equal to a young mic's P passes") << 0.70 << 0.5 << 3.0 << 3.0 << 0.0 << 0.70 << false
                                                           << 0.0 << 0.74 << 0.70 << true << "per_mic_threshold";
        // Without a result there is no score and no analysed speech, so E is 0 and the full
        // short-speech penalty applies: 0.74 − 0.10 = 0.64. The 2 s duration does not stand in for
        // the analysed seconds.
        QTest::newRow("no verification drops") << 0.0 << 0.0 << 0.0 << 2.0 << 0.0 << -1.0 << false << 0.0 << 0.64
                                               << 0.0 << false << "rejected_below_threshold";
        // The bypass changes the verdict and the reason alone; score and threshold are still
        // reported as computed, 0.20 against 0.74.
        QTest::newRow("bypass passes a stranger") << 0.20 << 0.5 << 3.0 << 3.0 << 0.0 << 0.74 << true << 0.0 << 0.74
                                                  << 0.20 << true << "bypass";
        // The replay check outranks the bypass as well as a score of 0.95. Its limit is inclusive,
        // as 0.5 drops and the 0.49 of the next row does not.
        QTest::newRow("replay at 0.5 drops even bypassed") << 0.95 << 0.5 << 3.0 << 3.0 << 0.0 << 0.74 << true << 0.5
                                                           << 0.74 << 0.95 << false << "rejected_system_replay";
        QTest::newRow("replay at 0.49 is none") << 0.95 << 0.5 << 3.0 << 3.0 << 0.0 << 0.74 << false << 0.49 << 0.74
                                                << 0.95 << true << "per_mic_threshold";
        // A microphone without the owner's templates: the ramp answers 0.05, the gate holds T − 0.06.
        QTest::newRow("new microphone, stranger") << 0.50 << 0.5 << 3.0 << 3.0 << 0.0 << 0.05 << false << 0.0 << 0.74
                                                  << 0.50 << false << "rejected_below_threshold";
        // 0.69 is below T but above the floor of 0.68, so the owner gets through on a microphone
        // without templates while the 0.50 of the row before does not.
        QTest::newRow("new microphone, owner") << 0.69 << 0.5 << 3.0 << 3.0 << 0.0 << 0.05 << false << 0.0 << 0.74
                                               << 0.69 << true << "per_mic_threshold";
    }
    // Builds the gate's inputs from the row, calls the gate once and compares the four outputs.
    // The verifier's part is filled in as a unit, so a row without verification leaves both the
    // result and the per-microphone threshold at their defaults.
    void ownerGateDecides()
    {
        QFETCH(double, cosine);
        QFETCH(double, mfcc);
        QFETCH(double, analyzed);
        QFETCH(double, duration);
        QFETCH(double, relief);
        QFETCH(double, perMic);
        QFETCH(bool, bypass);
        QFETCH(double, correlation);
        OwnerVoiceGate::Inputs in;
        // A negative perMic means that no result is set, and the row's cosine, mfcc and analysed
        // values are then not used at all.
        if (perMic >= 0) {
            VerifyResult r;
            r.cosine = cosine;
            r.mfccCosine = mfcc;
            r.analyzedSeconds = analyzed;
            in.result = r;
            in.perMicThreshold = perMic;
        }
        in.durationSeconds = duration;
        // The row's relief is split evenly over the two sources, so the cap is tested on their
        // sum: 0.08 goes in as 0.04 and 0.04, neither of which would reach 0.06 alone.
        in.postEnrolmentRelief = relief / 2;
        in.environmentRelief = relief / 2;
        in.bypassSpeakerGate = bypass;
        in.replayCorrelation = correlation;
        const OwnerVoiceGate::Outcome outcome = OwnerVoiceGate::decide(in);
        // For doubles Qt Test compares with a relative tolerance, so sums such as 0.74 − 0.05 need
        // not match the written decimal to the last bit.
        QTEST(outcome.combinedThreshold, "threshold");
        QTEST(outcome.effectiveScore, "score");
        QTEST(outcome.passed, "passed");
        QTEST(outcome.acceptReason, "reason");
    }

    // Grace lets a score just under the threshold through when the other voice features fit the
    // owner. The five rows share one near miss and vary the length, the baseline size and the
    // features, so a changed verdict can be traced to those inputs.
    void graceForgivesANearMissOfTheOwnersShape_data()
    {
        QTest::addColumn<double>("duration");
        QTest::addColumn<int>("baseline");
        QTest::addColumn<double>("mfcc");
        QTest::addColumn<double>("pitch");
        QTest::addColumn<double>("f0Iqr");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("passed");

        // A baseline of 6 samples takes the borderline route. The next row changes nothing but the
        // F0 spread, from 0 to 140 Hz, and loses the grace.
        QTest::newRow("borderline, F0 spread 0") << 2.0 << 6 << 0.92 << 0.95 << 0.0 << "borderline" << true;
        QTest::newRow("borderline, music-like F0") << 2.0 << 6 << 0.92 << 0.95 << 140.0 << "none" << false;
        // With 2 baseline samples the cold-start route applies and asks for more: an MFCC match of
        // 0.97 is enough, while 0.95 in the next row is not, although the borderline route accepts
        // 0.92.
        QTest::newRow("cold start") << 2.0 << 2 << 0.97 << 0.97 << 20.0 << "cold_start" << true;
        QTest::newRow("cold start needs a strong match") << 2.0 << 2 << 0.95 << 0.97 << 20.0 << "none" << false;
        // Same features as the first row. The clip length of 0.9 s refuses the grace even though
        // the result claims 3 s analysed, so it is the duration that is measured here.
        QTest::newRow("under 1 s never") << 0.9 << 6 << 0.92 << 0.95 << 0.0 << "none" << false;
    }
    // Holds the score at 0.70 and the threshold at 0.71 for all rows, then checks that the grace
    // kind, the verdict, the decision threshold and the reason agree with one another.
    void graceForgivesANearMissOfTheOwnersShape()
    {
        QFETCH(double, duration);
        QFETCH(int, baseline);
        QFETCH(double, mfcc);
        QFETCH(double, pitch);
        QFETCH(double, f0Iqr);
        // T 0.71 (0.74 − 0.03 relief, 3 s analysed), E 0.70: a near miss in the 0.025 window.
        VerifyResult r;
        // An MFCC match from 0.92 up adds a bonus of 0.05, so the cosine starts at 0.65 to arrive
        // at 0.70. A row with a weaker match would get no bonus and starts at 0.70 directly.
        r.cosine = mfcc >= 0.92 ? 0.65 : 0.70;
        r.mfccCosine = mfcc;
        r.pitchFactor = pitch;
        r.personalBaselineSampleCount = baseline;
        r.voiceLikeness = 0.9;
        r.universalVoiceLikeness = 0.6;
        r.hnr = 6;
        r.f0VoicingRatio = 0.5;
        r.f0IqrHz = f0Iqr;
        r.analyzedSeconds = 3.0;
        r.ecapaEmbedding = std::vector<float>{1};
        OwnerVoiceGate::Inputs in;
        in.result = r;
        in.durationSeconds = duration;
        in.postEnrolmentRelief = 0.03;
        in.perMicThreshold = 0.71;
        const OwnerVoiceGate::Outcome outcome = OwnerVoiceGate::decide(in);
        // Guards the setup: if the bonus changed, the rows would no longer describe a near miss
        // and their verdicts would mean nothing.
        QCOMPARE(outcome.effectiveScore, 0.70);
        QTEST(outcome.graceKind, "kind");
        QTEST(outcome.passed, "passed");
        // Granting grace lowers the decision threshold to the score itself, 0.70, while the
        // combined threshold stays at 0.71 for the record. Without grace the two are the same.
        QCOMPARE(outcome.decisionThreshold, outcome.graceApplied ? 0.70 : outcome.combinedThreshold);
        if (outcome.graceApplied)
            QCOMPARE(outcome.acceptReason, QStringLiteral("session_trust"));
    }

    // The early screen judges an utterance from the classifier ticks inside its capture time. A
    // rejection has to reach four places: the return value, the drop report, the session trust and
    // the debug event.
    void earlyScreenDropsBeforeTheFileIsRead()
    {
        UtteranceProcessingWorld world;
        KeptUtterance kept = world.utterance(2.0);
        // One tick half a second into the capture is enough. Its 0.8 is the synthesizer's score,
        // as the reason below shows, and lies well over the 0.55 floor.
        world.classifier.addTick(kept.captureStartedAt.addMSecs(500), 0.3f, 0.8f, 0.0f);
        QVERIFY(world.rejectEarly(kept));
        QCOMPARE(world.reports.drops, QList<Drop>{Drop::notOwner});
        QCOMPARE(world.reports.reason, QStringLiteral("synthesized speech / TTS detected (early)"));
        // The rejection is also noted in the session trust, under its own reason and not as a
        // speaker mismatch.
        QCOMPARE(world.trust.snapshot(world.clock.now()).lastRejectReason,
                 SessionTrustService::RejectReason::synthesizedSpeech);
        const auto event = world.withMessage(QStringLiteral("Apple classified as synthesized speech (early"));
        QCOMPARE(event.size(), 1);
        // The payload names the stage, which tells this drop apart from one made by a later
        // screen.
        QCOMPARE(event.first().payload.value(QStringLiteral("early_reject_stage")).toString(),
                 QStringLiteral("pre_finalize"));

        // The pre-roll's ticks do not count, and a resend is never screened.
        UtteranceProcessingWorld other;
        KeptUtterance early = other.utterance(2.0);
        // A score of 0.9 would reject if it counted, but the tick lies 500 ms before the capture
        // start and falls outside the window.
        other.classifier.addTick(early.captureStartedAt.addMSecs(-500), 0.0f, 0.9f, 0.0f);
        QVERIFY(!other.rejectEarly(early));
        KeptUtterance resend = other.utterance(2.0);
        // The tick is placed before the start time is cleared below. An invalid QDateTime stays
        // invalid under addMSecs, so in the other order the tick would have no usable time.
        other.classifier.addTick(resend.captureStartedAt.addMSecs(500), 0.0f, 0.9f, 0.0f);
        resend.bypassSpeakerGate = true;
        resend.captureStartedAt = QDateTime();
        QVERIFY(!other.rejectEarly(resend));
    }

    // The two ways out that come before verification and upload. They differ in what they report:
    // a missing voiceprint counts as a drop and raises an error, while a cancelled utterance
    // leaves just an event.
    void exitsBeforeAnythingIsSent_data()
    {
        QTest::addColumn<bool>("enrolled");
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<QList<Drop>>("drops");
        QTest::addColumn<QString>("event");

        QTest::newRow("no voiceprint") << false << false << QList<Drop>{Drop::notEnrolled}
                                       << "VOICEPRINT MISSING — re-enroll required";
        QTest::newRow("cancelled") << true << true << QList<Drop>{}
                                   << "Pipeline cancelled before audio gain normalisation";
    }
    // Runs the pipeline with one precondition broken and checks that neither the verifier nor the
    // backend was touched.
    void exitsBeforeAnythingIsSent()
    {
        QFETCH(bool, enrolled);
        QFETCH(bool, cancelled);
        QFETCH(QString, event);
        UtteranceProcessingWorld world;
        world.verifier.setEnrolled(enrolled);
        // The ticket is cancelled before processing starts, so the pipeline must notice it at a
        // checkpoint of its own and cannot depend on being interrupted midway.
        auto ticket = std::make_shared<ProcessingTicket>();
        if (cancelled)
            ticket->cancel();
        const KeptUtterance kept = world.utterance(2.0);
        QVERIFY(!world.process(kept, ticket));
        QTEST(world.reports.drops, "drops");
        QCOMPARE(world.messagesStartingWith(event), 1);
        QCOMPARE(world.reports.error.has_value(), !enrolled);
        if (!enrolled) {
            QCOMPARE(world.reports.error->kind, ContinuousPipelineError::Kind::voiceprintMissing);
            // The way out names this build's pane.
            QCOMPARE(world.reports.error->detail, QStringLiteral("Re-enroll in Settings → Voice → Voice profile"));
        }
        // No request and no verified file show that the exit came early enough. The recording must
        // be gone all the same, or each early exit would leave a file behind.
        QCOMPARE(world.transcribeRequests, 0);
        QVERIFY(world.verifier.verifiedFiles.isEmpty());
        QVERIFY(!QFileInfo::exists(kept.audioPath));
    }

    // The plain successful path: the owner is accepted, the transcript comes back with its
    // language, and the utterance is returned ready to queue. Along the way the trust streak, the
    // last voice reading and the language order are updated.
    void acceptedUtteranceIsTranscribedAndHandedBack()
    {
        UtteranceProcessingWorld world;
        world.verifier.fileResults = {UtteranceProcessingWorld::verification(0.90)};
        // Two languages leave the choice open, so the request goes out with the hint "auto". The
        // backend's answer, "en", is second in this list, which makes the reordering checked below
        // visible.
        world.spoken.set({QStringLiteral("de"), QStringLiteral("en")});
        KeptUtterance kept = world.utterance(2.0);
        // The span covers 3800 ms while the clip lasts 2 s. The mismatch shows that the span is
        // handed to the verifier as given and not worked out from the duration.
        kept.captureSpan = CaptureSpan{40000, 43800};
        const std::optional<PendingUtterance> queued = world.process(kept);
        QVERIFY(queued);
        // The owner check hears where the utterance was captured, so the speculative embedding
        // of its own audio can stand in for a pass of its own.
        QCOMPARE(world.verifier.verifiedSpans.size(), 1);
        // The recorded span is optional, so it is checked before the two lines below dereference
        // it.
        QVERIFY(world.verifier.verifiedSpans.constFirst());
        QCOMPARE(world.verifier.verifiedSpans.constFirst()->startMs, 40000);
        QCOMPARE(world.verifier.verifiedSpans.constFirst()->endMs, 43800);
        QCOMPARE(queued->text, world.transcript);
        QCOMPARE(queued->language, QStringLiteral("en"));
        QCOMPARE(queued->micUID, QStringLiteral("builtin"));
        QCOMPARE(world.reports.reason, QStringLiteral("Whisper [en, hint=auto] completed"));
        QVERIFY(world.reports.drops.isEmpty());
        // The reading is an optional pair of confidence and verdict; the check for a value has to
        // come before the access to its second half.
        QVERIFY(world.reports.lastVoice && world.reports.lastVoice->second);
        // Compared as a whole percentage, so rounding in the float or double arithmetic cannot
        // fail the test.
        QCOMPARE(qRound(world.reports.lastVoice->first * 100), 90);
        QCOMPARE(world.trust.successStreak(), 1);
        // The session language moved to the front of the user's languages.
        QCOMPARE(world.spoken.languages().constFirst(), QStringLiteral("en"));
        const auto started = world.withMessage(QStringLiteral("Speculative Whisper kicked off"));
        QCOMPARE(started.size(), 1);
        QCOMPARE(started.first().payload.value(QStringLiteral("language_hint")).toString(), QStringLiteral("auto"));
        // Success removes the recording too: once the text is queued, the audio is not needed any
        // more.
        QVERIFY(!QFileInfo::exists(kept.audioPath));
    }

    // The head start needs both a trusted session and an echo-cancelled copy. Each of the last two
    // rows takes away one of them and expects no prestart.
    void trustedSessionSendsTheEchoCancelledCopyAhead_data()
    {
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<bool>("secondary");
        QTest::addColumn<bool>("prestarted");

        QTest::newRow("trusted with a copy") << true << true << true;
        QTest::newRow("trusted without a copy") << true << false << false;
        QTest::newRow("warming with a copy") << false << true << false;
    }
    void trustedSessionSendsTheEchoCancelledCopyAhead()
    {
        QFETCH(bool, trusted);
        QFETCH(bool, secondary);
        QFETCH(bool, prestarted);
        UtteranceProcessingWorld world;
        // The number of strong utterances comes from the service's own constant, so the trusted
        // rows stay right if it changes. A single one leaves the session short of trusted.
        const int strong = trusted ? SessionTrustService::strongUtterancesToTrust : 1;
        for (int i = 0; i < strong; ++i)
            world.trust.recordAcceptedUtterance({0.95, 0.74, 2.0, QStringLiteral("builtin"), false, false, 0, 0, 12},
                                                world.clock.now());
        // Confirms the starting state before the real test, so a change in the trust rules fails
        // here and not in a confusing way further down.
        QCOMPARE(world.trust.state() == SessionTrustService::State::trusted, trusted);
        // With one language there is nothing to detect, so "de" is sent as the hint in place of
        // "auto".
        world.spoken.set({QStringLiteral("de")});
        world.verifier.fileResults = {UtteranceProcessingWorld::verification(0.90)};
        KeptUtterance kept = world.utterance(2.0);
        if (secondary)
            kept.secondaryPath = world.recording(2.0);
        QVERIFY(world.process(kept));

        const auto ahead = world.withMessage(QStringLiteral("Session-trust prestarted Whisper"));
        QCOMPARE(ahead.size(), prestarted ? 1 : 0);
        if (prestarted) {
            QCOMPARE(ahead.first().payload.value(QStringLiteral("language_hint")).toString(), QStringLiteral("de"));
            QCOMPARE(ahead.first().payload.value(QStringLiteral("session_state")).toString(), QStringLiteral("trusted"));
        }
        // One request either way, with the single candidate as its hint; the verifier hears the original.
        QCOMPARE(world.transcribeRequests, 1);
        // The last request at the loopback backend is the transcription. Reading its JSON checks
        // the hint that really went over the wire, not just the one in the event.
        const QJsonObject input = world.ai.backend.requests().constLast().json().value(QStringLiteral("input")).toObject();
        QCOMPARE(input.value(QStringLiteral("language")).toString(), QStringLiteral("de"));
        // The copy goes to the transcription alone. The owner check must hear the untouched
        // recording, whichever file was sent ahead.
        QCOMPARE(world.verifier.verifiedFiles, QStringList{kept.audioPath});
        const auto started = world.withMessage(QStringLiteral("Speculative Whisper kicked off"));
        // The ordinary start event is written in both cases; its flag says whether the request was
        // already under way.
        QCOMPARE(started.first().payload.value(QStringLiteral("session_prestarted_whisper")).toBool(), prestarted);
    }

    // The user's own list is trimmed, lower-cased, cut to the bare language and freed of
    // duplicates: " en-US " and "EN" both become "en", which keeps its first place. With no list,
    // a remembered language serves for clips up to and including 2.5 s.
    void languageCandidates_data()
    {
        QTest::addColumn<QStringList>("user");
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QStringList>("expected"); // empty: none

        QTest::newRow("user list normalised, in order")
            << QStringList{QStringLiteral(" en-US "), QStringLiteral("EN"), QStringLiteral("de-DE")} << QString() << 2.0
            << QStringList{QStringLiteral("en"), QStringLiteral("de")};
        QTest::newRow("remembered hint for a 2.5 s clip") << QStringList() << QStringLiteral("fr") << 2.5
                                                          << QStringList{QStringLiteral("fr")};
        QTest::newRow("none for a 2.6 s clip") << QStringList() << QStringLiteral("fr") << 2.6 << QStringList();
    }
    // Asks the coordinator for its candidates directly, without audio, so the length is just a
    // number here.
    void languageCandidates()
    {
        QFETCH(QStringList, user);
        QFETCH(QString, remembered);
        QFETCH(double, seconds);
        UtteranceProcessingWorld world;
        world.spoken.set(user);
        // Rows without a remembered language leave the hint store untouched, so nothing is saved
        // as an empty hint.
        if (!remembered.isEmpty())
            world.hints.saveSessionLanguageHint(remembered);
        const std::optional<QStringList> candidates = world.live.languageCandidates(editorID, seconds);
        // A missing list and an empty one are treated alike here, so this comparison does not tell
        // them apart.
        QTEST(candidates.value_or(QStringList()), "expected");
    }

    // The guards run on the finished transcript and catch text that speech recognition tends to
    // invent on silence or noise. The density rows vary the word count, the length and the HNR to
    // show that a low word rate alone does not drop an utterance.
    void transcriptGuards_data()
    {
        QTest::addColumn<QString>("transcript");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("hnr"); // < 0: no verification result (only with bypass)
        QTest::addColumn<int>("drop"); // -1: kept
        QTest::addColumn<QString>("reason"); // how the drop reason begins

        const int empty = int(Drop::empty);
        // The phrase is stripped from the edges and nothing remains, so the empty-transcript
        // reason applies and not the hallucination one.
        QTest::newRow("only invented phrases") << QStringLiteral("Thanks for watching!") << 2.0 << 12.0 << empty
                                               << "empty transcript";
        // Stripping the edges takes off a limited number of phrases. Six of them leave some text
        // over, which the second guard then has to recognise.
        QTest::newRow("more phrases than the edges shed")
            << QStringLiteral("Thanks for watching. ").repeated(6) << 2.0 << 12.0 << empty << "hallucination filtered";
        // Three words in 4 s are 0.75 words a second at an HNR of 1, which is dropped. The next
        // row has the same HNR but 1 word a second, and is kept.
        QTest::newRow("3 words in 4 s on noise") << QStringLiteral("one two three") << 4.0 << 1.0 << empty
                                                 << "low-density transcript on noise-level audio";
        QTest::newRow("2 words in 2 s") << QStringLiteral("one two") << 2.0 << 1.0 << -1 << "";
        // One word in 1.4 s is about 0.71 a second, less than the row dropped above and on noisier
        // audio, yet it is kept: a short clip may hold a single word.
        QTest::newRow("1 word in 1.4 s") << QStringLiteral("one") << 1.4 << 0.5 << -1 << "";
        // The rate is just 0.33 words a second, but an HNR of 2.5 is voiced enough to keep the
        // word.
        QTest::newRow("1 word in 3 s at HNR 2.5") << QStringLiteral("one") << 3.0 << 2.5 << -1 << "";
        // Without a verification there is no HNR to speak for the audio, and the same single word
        // is dropped.
        QTest::newRow("1 word in 3 s, no verification") << QStringLiteral("one") << 3.0 << -1.0 << empty
                                                        << "low-density transcript on noise-level audio";
        // The service itself refuses a blank transcript: counted as a failed transcription, but
        // neither shown to the user nor kept for a retry.
        QTest::newRow("blank") << QStringLiteral(" \n ") << 2.0 << 12.0 << int(Drop::transcribeFail)
                               << "transcribe: ";
    }
    // Sends one utterance with a scripted transcript through the whole pipeline. Kept rows end
    // after the first checks; what follows them applies to drops.
    void transcriptGuards()
    {
        QFETCH(QString, transcript);
        QFETCH(double, seconds);
        QFETCH(double, hnr);
        QFETCH(int, drop);
        QFETCH(QString, reason);
        UtteranceProcessingWorld world;
        world.transcript = transcript;
        KeptUtterance kept = world.utterance(seconds);
        // A negative HNR goes with the gate bypass, because an utterance without a verification
        // result would otherwise be dropped as not the owner before its transcript was looked at.
        if (hnr >= 0) {
            VerifyResult result = UtteranceProcessingWorld::verification(0.90);
            result.hnr = hnr;
            world.verifier.fileResults = {result};
        } else {
            kept.bypassSpeakerGate = true;
        }
        const std::optional<PendingUtterance> queued = world.process(kept);
        if (drop < 0) {
            QVERIFY(queued);
            QVERIFY(world.reports.drops.isEmpty());
            return;
        }
        QVERIFY(!queued);
        QCOMPARE(world.reports.drops, QList<Drop>{Drop(drop)});
        // The reason is matched by its beginning, since the rest may carry details of the case. On
        // failure the full text is printed.
        QVERIFY2(world.reports.reason.startsWith(reason), qPrintable(world.reports.reason));
        QVERIFY(!world.reports.error);
        // A guarded transcript must not leave audio for a retry: sending the same recording again
        // would bring the same text.
        QVERIFY(world.retention.listRetryCacheEntries().isEmpty());
    }

    // Follows one rejected utterance from the microphone to the stored debug row, then uses the
    // retry action on that row to send the same audio again with the gate bypassed.
    void strangerOnANewMicrophoneIsDroppedWithARetryThatBypassesTheGate()
    {
        UtteranceProcessingWorld world;
        LiveContinuousDictationCoordinator &coordinator = world.engagedLive();
        // No template was recorded on this microphone: the verifier's own ramp would let 0.5 pass.
        world.verifier.fileResults = {UtteranceProcessingWorld::verification(0.50, QStringLiteral("usb-new"))};
        // The drop happens asynchronously, so the event loop is pumped until the counter moves;
        // the checks below rely on the drop being complete.
        world.speakRecorded(2000);
        world.pump([&] { return coordinator.counters().droppedNotOwner == 1; });
        QCOMPARE(coordinator.counters().droppedNotOwner, 1);
        // The text stops before the threshold, which depends on the gate's penalties and is not
        // what this test is about.
        QVERIFY(coordinator.lastDropReason().startsWith(QStringLiteral("not owner (combined 50% < ")));
        QCOMPARE(qRound(coordinator.lastVoiceConfidence() * 100), 50);
        QVERIFY(!coordinator.lastVoicePassed());
        QVERIFY(coordinator.pendingUtterances().isEmpty());
        QCOMPARE(world.trust.snapshot(world.clock.now()).lastRejectReason,
                 SessionTrustService::RejectReason::speakerMismatch);

        // The retry is read from the stored row, so the test also covers that the action survives
        // being saved.
        const std::shared_ptr<DebugEvent> row = world.storedRow(QStringLiteral("Speaker gate: combined"));
        QVERIFY(row);
        const std::optional<DebugEvent::RetryAction> action = row->retryAction();
        // The variant is checked before std::get, which would throw on another alternative.
        QVERIFY(action && std::holds_alternative<DebugEvent::BypassSpeakerGateRetry>(*action));
        const auto retry = std::get<DebugEvent::BypassSpeakerGateRetry>(*action);
        // The dropped recording has to be kept on disk, as the action holds nothing but its
        // location, the host and the length.
        QVERIFY(QFileInfo::exists(retry.audioURL.toLocalFile()));
        QCOMPARE(retry.host, editorID);
        QCOMPARE(retry.durationMs, 2000);

        // Sent again, the same stranger's voice is queued: the user vouched for it.
        world.verifier.fileResults = {UtteranceProcessingWorld::verification(0.50, QStringLiteral("usb-new"))};
        // Uses the row's own URL and host, the way a click on the retry would. The stranger's
        // verification is scripted again just before, so it is the bypass that lets the utterance
        // through and not a better score.
        coordinator.forceSendCachedUtterance(retry.audioURL, retry.host);
        world.pump([&] { return !coordinator.pendingUtterances().isEmpty(); });
        QCOMPARE(coordinator.pendingUtterances().size(), 1);
        const PendingUtterance &queued = coordinator.pendingUtterances().constFirst();
        QCOMPARE(queued.text, world.transcript);
        QCOMPARE(queued.host, editorID);
        // A resend belongs to no live capture and carries the id 0.
        QCOMPARE(queued.captureID, quint64(0));
        // The length was not passed in with the resend, yet it matches the 2000 ms recording.
        QCOMPARE(queued.durationSeconds, 2.0);
        QVERIFY(coordinator.lastVoicePassed());
        // The kept copy stays for another try; the resend's own copy is gone.
        QVERIFY(QFileInfo::exists(retry.audioURL.toLocalFile()));
        QCOMPARE(coordinator.inflightTaskCount(), 0);
    }

    // The failure is reported before the call returns: there is no pumping in between, and no task
    // is left running.
    void resendOfAMissingFileSaysSo()
    {
        UtteranceProcessingWorld world;
        LiveContinuousDictationCoordinator &coordinator = world.engagedLive();
        coordinator.forceSendCachedUtterance(QUrl::fromLocalFile(world.store.filePath(QStringLiteral("gone.wav"))),
                                             editorID);
        QCOMPARE(coordinator.lastDropReason(), QStringLiteral("Force-send failed: cached audio missing"));
        QCOMPARE(coordinator.inflightTaskCount(), 0);
    }

    // A failed upload must not lose what was said. The drop is counted, shown as an error and
    // noted in the trust service, and the stored row offers a retry that points to the kept
    // recording.
    void failedTranscriptionKeepsItsRecordingForARetry()
    {
        UtteranceProcessingWorld world;
        LiveContinuousDictationCoordinator &coordinator = world.engagedLive();
        // Ten failures are queued before speaking, so repeated attempts by the service meet an
        // error as well and do not fall through to the normal reply.
        for (int i = 0; i < 10; ++i)
            world.transcribeReplies.append(LoopbackBackend::Reply::json(500, QJsonObject()));
        world.verifier.fileResults = {UtteranceProcessingWorld::verification(0.90)};
        world.speakRecorded(2000);
        world.pump([&] { return coordinator.counters().droppedTranscribeFail == 1; });
        QCOMPARE(coordinator.counters().droppedTranscribeFail, 1);
        QVERIFY(coordinator.lastDropReason().startsWith(QStringLiteral("transcribe: ")));
        // Unlike the guarded transcripts, a server failure is shown to the user; the optional is
        // checked before its title is read.
        QVERIFY(coordinator.lastError());
        QCOMPARE(coordinator.lastError()->title, QStringLiteral("Transcribe failed"));
        QCOMPARE(world.trust.snapshot(world.clock.now()).lastRejectReason,
                 SessionTrustService::RejectReason::transcribeFailed);

        const std::shared_ptr<DebugEvent> row = world.storedRow(QStringLiteral("Whisper transcribe FAILED after "));
        QVERIFY(row);
        const std::optional<DebugEvent::RetryAction> action = row->retryAction();
        // The action is a transcription retry and not a gate bypass, since the speaker had already
        // been accepted.
        QVERIFY(action && std::holds_alternative<DebugEvent::TranscribeRetry>(*action));
        const auto retry = std::get<DebugEvent::TranscribeRetry>(*action);
        QVERIFY(QFileInfo::exists(retry.audioURL.toLocalFile()));
        QCOMPARE(retry.durationMs, 2000);
    }

    // Speaks 31 utterances into a queue of 30 and checks that the oldest one moves to the
    // clipboard history, so its text is not lost.
    void queueHoldsThirtyAndEvictsToTheClipboardHistory()
    {
        UtteranceProcessingWorld world;
        LiveContinuousDictationCoordinator &coordinator = world.engagedLive();
        for (int i = 0; i < 31; ++i) {
            // The number in the text identifies the utterance later. It is set before speaking
            // because the backend answers with the world's current transcript.
            world.transcript = QStringLiteral("utterance number %1 was spoken").arg(i);
            world.verifier.fileResults = {UtteranceProcessingWorld::verification(0.90)};
            world.speakRecorded(2000);
            // Waiting for idle after each round keeps the arrival order fixed, and with it which
            // utterance is the oldest.
            world.pump([&] { return coordinator.inflightTaskCount() == 0; });
            // The size grows to 30 at i = 29 and stays there at i = 30, when the first eviction
            // takes place.
            QCOMPARE(coordinator.pendingUtterances().size(), std::min(i + 1, 30));
        }
        QCOMPARE(coordinator.counters().pendingInBuffer, 30);
        // Number 0 has left, so number 1 is now at the front; the history holds exactly the
        // evicted one.
        QCOMPARE(coordinator.pendingUtterances().constFirst().text, QStringLiteral("utterance number 1 was spoken"));
        QCOMPARE(world.history.items().size(), 1);
        QCOMPARE(world.history.items().constFirst().text, QStringLiteral("utterance number 0 was spoken"));
        // One event for one eviction: filling the queue up to its limit must not report an
        // overflow.
        const auto overflow = world.withMessage(QStringLiteral("pendingUtterances overflow — evicted 1 oldest"));
        QCOMPARE(overflow.size(), 1);
        QCOMPARE(overflow.first().payload.value(QStringLiteral("cap")).toInt(), 30);
    }
};

// The class with Q_OBJECT lives in this .cpp, so its moc output is included below it; without that
// the meta-object would be undefined at link time.
QTEST_MAIN(TestUtteranceProcessing)
#include "tst_utterance_processing.moc"
