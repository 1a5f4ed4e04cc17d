// Speculative verification on the manual clock with a scripted ambient stream and a verifier
// whose answers the test gives: when an utterance begins and fires, what the verdicts do, the
// rolling re-verify, and that completions for an utterance no longer current change nothing.
#include "Voice/Listening/ArmedSpeculativeEcapaService.h"

#include "Core/SettingsStore.h"
#include "Voice/Listening/Speaker/VerifyResult.h"

#include "support/ManualClock.h"
#include "support/RecordingEventLog.h"
#include "support/ScriptedAmbientListener.h"
#include "support/ScriptedSpeakerVerifier.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThreadPool>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// Builds a verifier answer in which the MFCC score sits 0.1 below the main one, so a test that
// reads both back can tell if they were swapped. Pitch factor and voicing ratio are fixed; the
// voicing of 0.6 turns up again in the slot.
VerifyResult scored(double cosine, bool withEmbedding = true)
{
    VerifyResult result;
    result.cosine = cosine;
    result.mfccCosine = cosine - 0.1;
    result.pitchFactor = 0.9;
    result.f0VoicingRatio = 0.6;
    // The vector has unit length (0.36 + 0.64 = 1), so its dot product with another unit vector is
    // their cosine. With `withEmbedding` false the field stays unset, which is how a test gets a
    // score that has nothing to store.
    if (withEmbedding)
        result.ecapaEmbedding = std::vector<float>{0.6f, 0.8f};
    return result;
}
}

// Tests follow one path: publish a voiced event, advance the manual clock past the arm delay, wait
// for the background step to reach the scripted verifier, then answer that call by its index.
// Service time moves only by `advance`, while the background step runs on real threads and needs
// real waiting. Qt Test runs `init` and `cleanup` around every test and every data row, so state
// does not carry over.
class TestArmedSpeculativeVerification : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<ManualClock> m_clock;
    RecordingEventLog m_log;
    std::unique_ptr<ScriptedAmbientListener> m_ambient;
    std::unique_ptr<ScriptedSpeakerVerifier> m_verifier;
    std::unique_ptr<SpeculativeEcapaState> m_slot;
    // Read through the lambdas given to the service, so a test may change the music flag or the
    // mode after `init` has built the service.
    bool m_music = false;
    AlwaysListenMode m_mode = AlwaysListenMode::WakeWord;
    // Declared last, so it would also be destroyed first, ahead of the peers it was given.
    std::unique_ptr<ArmedSpeculativeEcapaService> m_service;

    // `seconds` of ambient audio at `rate` in the ring.
    void fillRing(double seconds, double rate = 16000)
    {
        // The format and the published rate are set together here; a test that needs them to
        // disagree changes one afterwards. The ring is replaced, not extended: 10 s at 48 kHz
        // gives 480000 mono samples of 0.25. No activity is published, so filling the ring starts
        // no utterance.
        m_ambient->format = AudioFormat::float32(rate, 1, false);
        m_ambient->publishedSampleRate = rate;
        m_ambient->ring.assign(size_t(seconds * rate), 0.25f);
    }
    void voiced() { m_ambient->publishActivity(AmbientListenerService::Activity::voiced); }
    void silent() { m_ambient->publishActivity(AmbientListenerService::Activity::silent); }
    void settle()
    {
        // Handling one queued event may post another, so a single pass could return before the
        // last of them has been delivered.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    // Waits until the background step has asked the verifier `count` times.
    bool callsReach(qsizetype count)
    {
        // The wait is in real milliseconds and runs the event loop, but leaves the manual clock
        // where it is. Its result is dropped because the comparison below is stricter: it fails on
        // too few calls after the timeout and also on more calls than expected.
        std::ignore = QTest::qWaitFor([&] { return m_verifier->speculativeCalls.size() >= count; }, 5000);
        return m_verifier->speculativeCalls.size() == count;
    }
    void answer(qsizetype index, std::optional<VerifyResult> result)
    {
        // The index follows the order in which the verifier was asked, so a test can answer an old
        // call after a newer utterance has begun. An empty result stands for a verification that
        // found nothing. Settling afterwards lets the service handle the reply before the test
        // looks at its state.
        m_verifier->answerSpeculative(index, std::move(result));
        settle();
    }
    [[nodiscard]] qsizetype stepCount(const QString &step) const { return m_log.steps().count(step); }

private Q_SLOTS:
    void init()
    {
        // The file name carries the wall-clock time, so an arm delay stored by one test is not
        // picked up by the next.
        m_settings = std::make_unique<SettingsStore>(m_dir.filePath(u"nolvar-%1.conf"_s.arg(QDateTime::currentMSecsSinceEpoch())));
        m_clock = std::make_unique<ManualClock>();
        m_log.clear();
        m_ambient = std::make_unique<ScriptedAmbientListener>();
        m_verifier = std::make_unique<ScriptedSpeakerVerifier>();
        // Two templates are offered and one has no embedding, so the ordinary path has to cope
        // with a mixed list. The owner's embedding is the unit vector (1, 0), which makes a cosine
        // against it simply the other vector's first component.
        VoiceTemplate owner;
        owner.ecapaEmbedding = std::vector<float>{1, 0};
        VoiceTemplate withoutEmbedding;
        m_verifier->templates = {withoutEmbedding, owner};
        m_slot = std::make_unique<SpeculativeEcapaState>(*m_clock);
        m_music = false;
        m_mode = AlwaysListenMode::WakeWord;
        // 10 s is well over the 4 s that a verification needs, so tests that do not touch the ring
        // are not refused for lack of audio.
        fillRing(10);
        m_service = std::make_unique<ArmedSpeculativeEcapaService>(ArmedSpeculativeEcapaService::Peers{
            *m_ambient, *m_verifier, *m_slot, m_log, *m_clock, *m_settings, [this] { return m_music; },
            [this] { return m_mode; }, nullptr});
        // The service is already running when a test body begins; a test that calls `start` itself
        // is therefore making a second call.
        m_service->start();
    }

    void cleanup()
    {
        // Every verification still running ends before its peers go.
        QThreadPool::globalInstance()->waitForDone();
        // Delivers what the finished background steps queued, so the list of calls is complete
        // before the loop below reads it.
        settle();
        // The size is read again on every pass because `answer` runs the event loop, which may add
        // a call. Calls left open by a test are closed with an empty result so that no
        // verification is still waiting when the verifier is destroyed.
        for (qsizetype i = 0; i < m_verifier->speculativeCalls.size(); ++i) {
            if (!m_verifier->speculativeCalls[i]->answered)
                answer(i, std::nullopt);
        }
        // The service goes before the verifier it was given. The other peers stay until the next
        // `init` replaces them, by which time no service refers to them.
        m_service.reset();
        m_verifier.reset();
    }

    // Both ends of the range are excluded: 0.5 and 20 give the default of 4 s instead of being
    // clamped to the nearest allowed value. An invalid QVariant stands for a setting that was not
    // stored.
    void armDelayComesFromItsSettingInsideItsRange_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<double>("seconds");
        QTest::newRow("absent") << QVariant() << 4.0;
        QTest::newRow("0.5 is too short") << QVariant(0.5) << 4.0;
        QTest::newRow("0.6") << QVariant(0.6) << 0.6;
        QTest::newRow("19.9") << QVariant(19.9) << 19.9;
        QTest::newRow("20 is too long") << QVariant(20.0) << 4.0;
    }
    void armDelayComesFromItsSettingInsideItsRange()
    {
        QFETCH(QVariant, stored);
        QFETCH(double, seconds);
        if (stored.isValid())
            m_settings->setValue(QString::fromLatin1(SpeculativeVerificationSettings::armDelaySeconds.key), stored);
        // The setting is stored after `init` has started the service, so the dispatch times below
        // also show that a changed delay applies to the next utterance without a restart.
        QCOMPARE(ArmedSpeculativeEcapaService::armDelaySeconds(*m_settings), seconds);
        // The utterance fires exactly that long after it began.
        voiced();
        // Rounded because a decimal such as 19.9 has no exact binary form, and truncating its
        // product with 1000 could lose a millisecond and shift the boundary being tested.
        const auto delayMs = qint64(std::llround(seconds * 1000));
        // Stops one millisecond short, then steps onto the delay itself: for 0.6 s that is 599 ms
        // without a dispatch and 600 ms with one.
        m_clock->advance(delayMs - 1);
        QCOMPARE(stepCount(u"speculative_ecapa_dispatch"_s), 0);
        m_clock->advance(1);
        QCOMPARE(stepCount(u"speculative_ecapa_dispatch"_s), 1);
        // The flag is up from the dispatch on, before the verifier has answered.
        QVERIFY(m_service->isInferenceInFlight());
    }

    // The limit itself belongs to the new utterance: a gap of exactly 2000 ms is fresh, 1900 ms is
    // not.
    void voicedEventsUnderTwoSecondsApartAreOneUtterance_data()
    {
        QTest::addColumn<qint64>("gapMs");
        QTest::addColumn<bool>("fresh");
        QTest::newRow("1.9 s") << qint64(1900) << false;
        QTest::newRow("2.0 s") << qint64(2000) << true;
    }
    void voicedEventsUnderTwoSecondsApartAreOneUtterance()
    {
        QFETCH(qint64, gapMs);
        QFETCH(bool, fresh);
        // With the default 4 s the first verification would not have fired before the second
        // voiced event. At 0.6 s it is dispatched and answered first, so the slot holds an
        // embedding whose fate can be checked.
        m_settings->setValue(QString::fromLatin1(SpeculativeVerificationSettings::armDelaySeconds.key), 0.6);
        voiced();
        m_clock->advance(600);
        QVERIFY(callsReach(1));
        answer(0, scored(0.7));
        QCOMPARE(m_service->latestVerifyResult()->verdict, u"confirmedOwner"_s);
        // 600 ms have already passed since the first voiced event, so 1300 or 1400 ms more make up
        // the gap.
        m_clock->advance(gapMs - 600);
        voiced();
        QCOMPARE(stepCount(u"speculative_ecapa_armed"_s), fresh ? 2 : 1);
        // A fresh utterance re-arms the slot, dropping the earlier utterance's embedding.
        const auto kept = m_slot->consume();
        QCOMPARE(kept.has_value(), !fresh);
        if (kept) {
            QCOMPARE(kept->embedding, (std::vector<float>{0.6f, 0.8f}));
            // This is the embedding compared with the owner template, (0.6, 0.8) · (1, 0) = 0.6,
            // and not the 0.7 the verifier reported.
            QCOMPARE(kept->bestCosine, 0.6f);
            QCOMPARE(kept->voicing, 0.6f);
            // The embedded audio is the ring's last 4 s when the fire went off.
            QCOMPARE(kept->audioSpan.endMs, qint64(600));
            // The start is −3400, before the clock's zero. That is valid, since the ring was
            // filled with 10 s of audio before the utterance began.
            QCOMPARE(kept->audioSpan.startMs, qint64(600 - 4000));
        }
    }

    // The limit is a duration, not a sample count: 3.9 s at 48 kHz is 187200 samples, far more
    // than the 64000 passed on, and is still refused.
    void theLastFourSecondsAtSixteenKilohertzAreVerified_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("rate");
        QTest::addColumn<bool>("verified");
        QTest::newRow("10 s at 48 kHz") << 10.0 << 48000.0 << true;
        QTest::newRow("4 s at 16 kHz") << 4.0 << 16000.0 << true;
        QTest::newRow("3.9 s at 16 kHz") << 3.9 << 16000.0 << false;
        QTest::newRow("3.9 s at 48 kHz") << 3.9 << 48000.0 << false;
    }
    void theLastFourSecondsAtSixteenKilohertzAreVerified()
    {
        QFETCH(double, seconds);
        QFETCH(double, rate);
        QFETCH(bool, verified);
        // An earlier utterance's result stays when this one has too little audio.
        voiced();
        m_clock->advance(4000);
        QVERIFY(callsReach(1));
        // A score of 0.3 also schedules a re-verify at 16 s on the clock. The second utterance
        // begins at 7 s and fires at 11 s, so the second call counted below is its own and not the
        // re-verify.
        answer(0, scored(0.3));
        const auto earlier = m_service->latestVerifyResult();
        QVERIFY(earlier);

        fillRing(seconds, rate);
        // Puts 7 s between the two voiced events, beyond the 2 s limit, so the next one starts a
        // new utterance.
        m_clock->advance(3000);
        voiced();
        m_clock->advance(4000);
        if (verified) {
            QVERIFY(callsReach(2));
            // 4 s × 16000 = 64000 samples whatever the ring's rate, so the 48 kHz row also proves
            // the conversion: its last 4 s are 192000 samples before it.
            QCOMPARE(m_verifier->speculativeCalls[1]->samples.size(), size_t(64000));
            return;
        }
        // The shortage is found in the background step after the dispatch has raised the flag, so
        // the test must wait for the flag to drop. Checking the call count earlier would pass
        // without proving anything.
        QTRY_VERIFY_WITH_TIMEOUT(!m_service->isInferenceInFlight(), 5000);
        QCOMPARE(m_verifier->speculativeCalls.size(), 1);
        QCOMPARE(m_service->latestVerifyResult(), earlier);
    }

    // The music case is a step of its own with no reason text, hence the empty string; the other
    // three share the aborted step and differ by reason.
    void aFireIsRefusedWithoutWhatItNeeds_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("reason");
        QTest::newRow("music") << u"music"_s << u"ecapa_skipped_music"_s << QString();
        QTest::newRow("sample rate") << u"rate"_s << u"speculative_ecapa_aborted"_s << u"no_sample_rate"_s;
        QTest::newRow("ring") << u"ring"_s << u"speculative_ecapa_aborted"_s << u"empty_ring"_s;
        QTest::newRow("templates") << u"templates"_s << u"speculative_ecapa_aborted"_s << u"no_templates"_s;
    }
    void aFireIsRefusedWithoutWhatItNeeds()
    {
        QFETCH(QString, missing);
        QFETCH(QString, step);
        QFETCH(QString, reason);
        // One requirement is taken away per row while the others stay as `init` left them, so the
        // logged reason can come from nothing else. The template row keeps a template but one
        // without an embedding, which counts as having none.
        if (missing == u"music")
            m_music = true;
        else if (missing == u"rate")
            m_ambient->publishedSampleRate = 0;
        else if (missing == u"ring")
            m_ambient->ring.clear();
        else
            m_verifier->templates = {VoiceTemplate()};
        voiced();
        // Arming succeeds even though something is missing. The requirements are checked when the
        // delay runs out, and a refusal then disarms the slot, so no consumer is left waiting on
        // it.
        QVERIFY(m_slot->isArmed());
        m_clock->advance(4000);
        QVERIFY(!m_slot->isArmed());
        QVERIFY(!m_service->isInferenceInFlight());
        const auto entries = m_log.entries();
        QCOMPARE(entries.last().payload.value(u"step"_s).toString(), step);
        QCOMPARE(entries.last().payload.value(u"reason"_s).toString(), reason);
        // Gives a wrongly started background step the chance to show up before the calls are
        // counted.
        settle();
        QCOMPARE(m_verifier->speculativeCalls.size(), 0);
    }

    // Both thresholds belong to the better verdict: 0.5 is already the owner and 0.2 still grey,
    // while 0.19 is an impostor. In always-on mode the same 0.19 stays pending and is logged as a
    // low score instead.
    void verdictsFollowTheScore_data()
    {
        QTest::addColumn<double>("score");
        QTest::addColumn<AlwaysListenMode>("mode");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<bool>("lowScoreEvent");
        QTest::newRow("0.5 owner") << 0.5 << AlwaysListenMode::WakeWord << u"confirmedOwner"_s << false;
        QTest::newRow("0.49 grey") << 0.49 << AlwaysListenMode::WakeWord << u"pending"_s << false;
        QTest::newRow("0.2 grey") << 0.2 << AlwaysListenMode::WakeWord << u"pending"_s << false;
        QTest::newRow("0.19 impostor") << 0.19 << AlwaysListenMode::WakeWord << u"confirmedImpostor"_s << false;
        QTest::newRow("0.19 always-on keeps pending") << 0.19 << AlwaysListenMode::AlwaysOn << u"pending"_s << true;
        QTest::newRow("0.5 always-on owner") << 0.5 << AlwaysListenMode::AlwaysOn << u"confirmedOwner"_s << false;
    }
    void verdictsFollowTheScore()
    {
        QFETCH(double, score);
        QFETCH(AlwaysListenMode, mode);
        QFETCH(QString, verdict);
        QFETCH(bool, lowScoreEvent);
        m_mode = mode;
        // Connected before the answer arrives, so a signal sent during the completion would be
        // caught. None is expected in any row, the impostor verdict included.
        QSignalSpy impostors(m_service.get(), &ArmedSpeculativeEcapaService::impostorDetected);
        voiced();
        m_clock->advance(4000);
        QVERIFY(callsReach(1));
        answer(0, scored(score));
        const auto latest = m_service->latestVerifyResult();
        QVERIFY(latest);
        QCOMPARE(latest->verdict, verdict);
        // The published scores are floats, so the expected doubles are narrowed in the same way;
        // 0.49 as a double would not equal its float.
        QCOMPARE(latest->calibratedCosine, float(score));
        QCOMPARE(latest->rawMfccCosine, float(score - 0.1));
        QCOMPARE(latest->effectiveMode, rawValue(mode));
        // The clock has not moved since the fire, so exact equality holds.
        QCOMPARE(latest->timestamp, m_clock->now());
        QVERIFY(!latest->abortFired);
        QVERIFY(!m_service->isInferenceInFlight());
        QCOMPARE(stepCount(u"speculative_ecapa_low_score_no_live_abort"_s), lowScoreEvent ? 1 : 0);
        QCOMPARE(impostors.size(), 0);
        // Only a grey verdict schedules the next look, 12 s on.
        const bool grey = verdict == u"pending"_s;
        // The schedule follows the verdict and not the score: 0.19 in always-on mode is pending,
        // so it gets a second look, while the same score in wake-word mode does not.
        QCOMPARE(m_service->reverifyScheduledAt().has_value(), grey);
        if (grey)
            QCOMPARE(*m_service->reverifyScheduledAt(), m_clock->now().addSecs(12));
    }

    void aGreyVerdictIsVerifiedAgainWhileTheUserTalks_data()
    {
        QTest::addColumn<bool>("talking");
        QTest::newRow("still talking") << true;
        QTest::newRow("silent for 2 s") << false;
    }
    void aGreyVerdictIsVerifiedAgainWhileTheUserTalks()
    {
        QFETCH(bool, talking);
        voiced();
        m_clock->advance(4000);
        QVERIFY(callsReach(1));
        answer(0, scored(0.3));
        // The gate reports a transition only: a user who keeps talking sends nothing more.
        if (!talking)
            silent();
        // One millisecond short of the 12 s, where neither case may have re-armed.
        m_clock->advance(11999);
        QCOMPARE(stepCount(u"speculative_ecapa_reverify_armed"_s), 0);
        m_clock->advance(1);
        // If the user has gone quiet by the due time, the schedule is cleared with no arming and
        // no second call to the verifier.
        if (!talking) {
            QVERIFY(!m_service->reverifyScheduledAt());
            QCOMPARE(stepCount(u"speculative_ecapa_reverify_armed"_s), 0);
            settle();
            QCOMPARE(m_verifier->speculativeCalls.size(), 1);
            return;
        }
        QCOMPARE(stepCount(u"speculative_ecapa_reverify_armed"_s), 1);
        QVERIFY(m_slot->isArmed());
        // The second call arrives without the clock moving again, so a re-verify does not wait out
        // another arm delay.
        QVERIFY(callsReach(2));
        // The re-verify's own completion stores its embedding in the re-armed slot.
        answer(1, scored(0.8));
        QCOMPARE(m_service->latestVerifyResult()->verdict, u"confirmedOwner"_s);
        QVERIFY(!m_service->reverifyScheduledAt());
        QVERIFY(m_slot->consume());
    }

    void aRouteBoundaryDropsTheVerificationInFlight()
    {
        voiced();
        m_clock->advance(4000);
        QVERIFY(callsReach(1));
        QVERIFY(m_service->isInferenceInFlight());
        // Drops three things together: the in-flight flag, the armed slot and the claim of the
        // running verification on later state. The reason given is copied into the log entry, and
        // the first reset carries generation 1.
        m_service->resetForAudioRouteBoundary(u"hal_rebind_device_changed"_s);
        QVERIFY(!m_service->isInferenceInFlight());
        QVERIFY(!m_slot->isArmed());
        const auto event = m_log.entries().last();
        QCOMPARE(event.payload.value(u"step"_s).toString(), u"speculative_ecapa_route_boundary_reset"_s);
        QCOMPARE(event.payload.value(u"reason"_s).toString(), u"hal_rebind_device_changed"_s);
        QCOMPARE(event.payload.value(u"generation"_s).toLongLong(), 1);
        // A fresh utterance armed in between gets nothing of the old route's audio.
        voiced();
        QVERIFY(m_slot->isArmed());
        // 0.9 would confirm the owner if it were accepted, so the missing result and the missing
        // completed step show that the late answer was discarded. The slot is armed at this
        // moment, so being armed is not enough for an old answer to be stored.
        answer(0, scored(0.9));
        QVERIFY(!m_service->latestVerifyResult());
        QVERIFY(!m_service->isInferenceInFlight());
        QCOMPARE(stepCount(u"speculative_ecapa_completed"_s), 0);
        QVERIFY(!m_slot->consume());
    }

    void aCompletionForAnOlderUtteranceChangesNothing()
    {
        voiced();
        m_clock->advance(4000);
        QVERIFY(callsReach(1));
        // The first utterance ends and a second begins while its verification still runs.
        silent();
        m_clock->advance(3000);
        voiced();
        // 0.1 would be an impostor verdict if it counted. It is ignored, yet the in-flight flag
        // still drops; the second utterance's own fire below depends on getting through.
        answer(0, scored(0.1));
        QVERIFY(!m_service->latestVerifyResult());
        QVERIFY(!m_service->isInferenceInFlight());
        QVERIFY(!m_service->reverifyScheduledAt());
        // The second utterance's slot stays empty for its own fire, whose verdict is its own.
        QVERIFY(m_slot->isArmed());
        m_clock->advance(4000);
        QVERIFY(callsReach(2));
        answer(1, scored(0.3));
        QCOMPARE(m_service->latestVerifyResult()->verdict, u"pending"_s);
        const auto stored = m_slot->consume();
        QVERIFY(stored);
        // The second utterance began at 4000 + 3000 = 7000 ms and fired 4000 ms later, so the
        // stored span ends at 11000. An end of 4000 would mean the first utterance's audio had
        // been kept.
        QCOMPARE(stored->audioSpan.endMs, qint64(11000));
    }

    void aCompletionAfterStopStillPublishes()
    {
        voiced();
        m_clock->advance(4000);
        QVERIFY(callsReach(1));
        // Stopping differs from a route boundary: the flag and the slot are cleared, but a verdict
        // that arrives later is still published.
        m_service->stop();
        QVERIFY(!m_service->isInferenceInFlight());
        answer(0, scored(0.7));
        QCOMPARE(m_service->latestVerifyResult()->verdict, u"confirmedOwner"_s);
        // The slot was reset by the stop: nothing lands in it.
        QVERIFY(!m_slot->consume());
    }

    void startingTwiceSubscribesOnce()
    {
        // `init` has already started the service. A second subscription would make one voiced
        // event arm twice.
        m_service->start();
        voiced();
        QCOMPARE(stepCount(u"speculative_ecapa_armed"_s), 1);
        QCOMPARE(stepCount(u"speculative_ecapa_start"_s), 1);
        m_service->stop();
        QVERIFY(!m_slot->isArmed());
        // 5 s is longer than the 4 s delay, so a timer that survived the stop would have fired by
        // now and logged a dispatch.
        m_clock->advance(5000);
        voiced();
        QCOMPARE(stepCount(u"speculative_ecapa_armed"_s), 1);
        QCOMPARE(stepCount(u"speculative_ecapa_dispatch"_s), 0);
        m_service->start();
        // Listening resumes after a stop, and this voiced event is the second to arm; the one sent
        // while stopped left no trace.
        voiced();
        QCOMPARE(stepCount(u"speculative_ecapa_armed"_s), 2);
    }

    void aVerificationWithoutEmbeddingStillGivesItsVerdict()
    {
        voiced();
        m_clock->advance(4000);
        QVERIFY(callsReach(1));
        // The verdict depends on the score, and the embedding matters to the slot alone: the owner
        // is confirmed while `consume` returns nothing.
        answer(0, scored(0.7, false));
        QCOMPARE(m_service->latestVerifyResult()->verdict, u"confirmedOwner"_s);
        QVERIFY(!m_slot->consume());
        // One that found nothing only clears the in-flight flag.
        m_clock->advance(3000);
        voiced();
        m_clock->advance(4000);
        QVERIFY(callsReach(2));
        // Taken before the empty answer, so the last comparison shows that the owner verdict from
        // the first utterance outlives a later verification that found nothing.
        const auto before = m_service->latestVerifyResult();
        answer(1, std::nullopt);
        QVERIFY(!m_service->isInferenceInFlight());
        QCOMPARE(m_service->latestVerifyResult(), before);
    }
};

// Creates a QCoreApplication without any GUI, which gives the event loop that `settle` and the
// waits rely on.
QTEST_GUILESS_MAIN(TestArmedSpeculativeVerification)
#include "tst_armed_speculative_verification.moc"
