// The sound classifier service over the scripted analyser on the manual clock: the life of a run
// (keeping a run of the same format, the warm-up watchdog, start and runtime failures), the push
// path's bound and copies, stale work, results and their publication, health, the threshold
// setting and the health pane's restart.
#include "support/ManualClock.h"
#include "Core/SettingsStore.h"
#include "Platform/Audio/AudioPcmBuffer.h"
#include "Voice/Listening/SoundAnalysis/SoundClassifierService.h"
#include "support/RecordingEventLog.h"
#include "support/ScriptedSoundAnalyzer.h"
#include "support/TaskProbe.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
// A buffer can hold no frames, but it is never made without room for one.
AudioPcmBuffer steady(const AudioFormat &format, quint32 frames, float value)
{
    auto buffer = AudioPcmBuffer::make(format, std::max(frames, 1u)).value();
    buffer.setFrameLength(frames);
    for (quint32 frame = 0; frame < frames; ++frame)
        buffer.setSampleAt(frame, 0, value);
    return buffer;
}

SoundClassificationResult scores(double speech, const QString &other = u"noise"_s, double otherConfidence = 0.1,
                                 double endSeconds = 1.0)
{
    return {endSeconds - 1.0, 1.0, {{u"speech"_s, speech}, {other, otherConfidence}}};
}

struct ClassifierRig {
    ClassifierRig()
        : service(std::unique_ptr<SoundAnalyzerFactory>(analyzers),
                  {[this] { return smoothed; }, [this] { ++captureRestarts; }}, settings, clock, log)
    {
    }
    // A test that fails while analyses are held must not leave the service waiting for them.
    ~ClassifierRig() { analyzers->release(); }

    // The analyses queued so far have run.
    bool settle() { return QTest::qWaitFor([this] { return service.pendingAnalyzeCountSnapshot() == 0; }, 5000); }
    static void pump()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    [[nodiscard]] int count(const QString &step) const { return int(log.steps().count(step)); }
    [[nodiscard]] QVariantMap payloadOf(const QString &step) const
    {
        for (const auto &entry : log.entries()) {
            if (entry.payload.value(u"step"_s) == step)
                return entry.payload;
        }
        return {};
    }

    QTemporaryDir dir;
    SettingsStore settings{dir.path() + u"/nolvar.conf"_s};
    ManualClock clock;
    RecordingEventLog log;
    ScriptedSoundAnalyzerFactory *analyzers = new ScriptedSoundAnalyzerFactory;
    float smoothed = 0.25f;
    int captureRestarts = 0;
    AudioFormat format = *AudioFormat::float32(48000, 1, false);
    SoundClassifierService service;
};
}

class SoundClassifierServiceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A second start of the same format keeps the request, the pushed audio and the watchdog; a
    // run that timed out without results is rebuilt, unless a result was produced meanwhile; a
    // format that differs only in its sample type builds a new run.
    void aSameFormatStartKeepsItsRun()
    {
        ClassifierRig rig;
        QVERIFY(rig.service.start(rig.format));
        QCOMPARE(rig.analyzers->last()->overlapFactor, 0.9);
        rig.service.pushBuffer(steady(rig.format, 4800, 0.1f));
        QVERIFY(rig.settle());
        rig.clock.advance(5000);
        QVERIFY(rig.service.start(*AudioFormat::float32(48000, 1, true)));
        QCOMPARE(rig.analyzers->made.size(), 1);
        QCOMPARE(rig.service.pushedAudioSeconds(), 0.1);
        rig.clock.advance(6999);
        QVERIFY(!rig.service.warmupTimedOut());
        rig.clock.advance(1);
        QVERIFY(rig.service.warmupTimedOut());

        // Timed out without results: rebuilt.
        QVERIFY(rig.service.start(rig.format));
        QCOMPARE(rig.analyzers->made.size(), 2);
        QVERIFY(!rig.service.warmupTimedOut());
        QCOMPARE(rig.service.pushedAudioSeconds(), 0.0);

        // Timed out, but a result is produced and not yet published: the run goes on.
        rig.clock.advance(12000);
        QVERIFY(rig.service.warmupTimedOut());
        QVERIFY(rig.analyzers->last()->produce(scores(0.9)));
        QVERIFY(rig.service.start(rig.format));
        QCOMPARE(rig.analyzers->made.size(), 2);

        const auto int16 = *AudioFormat::make(AudioFormat::SampleType::int16, 48000, 1, false);
        QVERIFY(rig.service.start(int16));
        QCOMPARE(rig.analyzers->made.size(), 3);
        QVERIFY(rig.analyzers->made.at(1)->isDetached());
    }

    // With two analyses in flight a third buffer is dropped and adds no audio; each analysis gets
    // its own copy at its stream position, also when a longer buffer makes a new pool.
    void theThirdPendingBufferIsDropped()
    {
        ClassifierRig rig;
        QVERIFY(rig.service.start(rig.format));
        rig.analyzers->hold();
        rig.service.pushBuffer(steady(rig.format, 4800, 0.1f));
        QVERIFY(QTest::qWaitFor([&] { return rig.analyzers->entered() == 1; }, 5000));
        rig.service.pushBuffer(steady(rig.format, 4800, 0.2f));
        rig.service.pushBuffer(steady(rig.format, 4800, 0.3f));
        QCOMPARE(rig.service.pendingAnalyzeCountSnapshot(), 2);
        QCOMPARE(rig.service.pushedAudioSeconds(), 0.2);
        rig.analyzers->release();
        QVERIFY(rig.settle());

        rig.service.pushBuffer(steady(rig.format, 9600, 0.4f));
        QVERIFY(rig.settle());
        // Half a tenth waits for the other half.
        rig.service.pushBuffer(steady(rig.format, 2400, 0.5f));
        QVERIFY(rig.settle());
        QCOMPARE(rig.service.pushedAudioSeconds(), 0.4);
        rig.service.pushBuffer(steady(rig.format, 0, 0.6f));
        rig.service.pushBuffer(steady(rig.format, 2400, 0.5f));
        QVERIFY(rig.settle());
        const auto analysed = rig.analyzers->last()->analysedSnapshot();
        QCOMPARE(analysed.size(), 4);
        const QList<std::tuple<qint64, quint32, float>> expected{
            {0, 4800, 0.1f}, {4800, 4800, 0.2f}, {9600, 9600, 0.4f}, {19200, 4800, 0.5f}};
        for (int i = 0; i < analysed.size(); ++i) {
            QCOMPARE(analysed.at(i).position, std::get<0>(expected.at(i)));
            QCOMPARE(analysed.at(i).frames, std::get<1>(expected.at(i)));
            QCOMPARE(analysed.at(i).first, std::get<2>(expected.at(i)));
            QCOMPARE(analysed.at(i).last, std::get<2>(expected.at(i)));
        }
        QCOMPARE(rig.service.pushedAudioSeconds(), 0.5);

        rig.service.stop();
        QCOMPARE(rig.service.pushedAudioSeconds(), 0.0);
        rig.service.pushBuffer(steady(rig.format, 4800, 0.7f));
        QCOMPARE(rig.service.pendingAnalyzeCountSnapshot(), 0);
    }

    // Capture buffers of 20 ms, 10 ms or 1024 frames: the analyser gets the stream whole, in one
    // analysis per tenth of a second it reaches (its windows end there), not one per buffer;
    // a second of 20 ms buffers costs the analysis queue ten wakes instead of fifty.
    void smallBuffersReachTheAnalyserByTheTenth_data()
    {
        QTest::addColumn<quint32>("bufferFrames");
        QTest::addColumn<int>("buffers");
        QTest::addColumn<QList<qint64>>("positions");
        QList<qint64> tenths;
        for (int tenth = 0; tenth < 10; ++tenth)
            tenths.append(qint64(tenth) * 4800);
        QTest::newRow("20 ms") << 960u << 50 << tenths;
        QTest::newRow("10 ms") << 480u << 100 << tenths;
        // 1024 frames miss the tenths: each analysis ends in the buffer that passes one.
        QTest::newRow("1024 frames") << 1024u << 10 << QList<qint64>{0, 5120};
    }
    void smallBuffersReachTheAnalyserByTheTenth()
    {
        QFETCH(quint32, bufferFrames);
        QFETCH(int, buffers);
        QFETCH(QList<qint64>, positions);
        ClassifierRig rig;
        QVERIFY(rig.service.start(rig.format));
        for (int i = 0; i < buffers; ++i) {
            auto buffer = steady(rig.format, bufferFrames, 0);
            for (quint32 frame = 0; frame < bufferFrames; ++frame)
                buffer.setSampleAt(frame, 0, float(i * bufferFrames + frame) / 48000.0f);
            rig.service.pushBuffer(buffer);
            QVERIFY(rig.settle());
        }
        const auto analysed = rig.analyzers->last()->analysedSnapshot();
        QList<qint64> seen;
        qint64 next = 0;
        for (const auto &analysis : analysed) {
            seen.append(analysis.position);
            QCOMPARE(analysis.position, next);
            QCOMPARE(analysis.first, float(next) / 48000.0f);
            next += analysis.frames;
            QCOMPARE(analysis.last, float(next - 1) / 48000.0f);
        }
        QCOMPARE(seen, positions);
        QCOMPARE(rig.service.pushedAudioSeconds(), double(next) / 48000.0);
    }

    // Work queued for a run that was stopped does not reach the next run's analyser, nor does a
    // result or failure of the old request reach the service.
    void staleWorkIsInert()
    {
        ClassifierRig rig;
        QVERIFY(rig.service.start(rig.format));
        const auto old = rig.analyzers->last();
        rig.analyzers->hold();
        rig.service.pushBuffer(steady(rig.format, 4800, 0.1f));
        QVERIFY(QTest::qWaitFor([&] { return rig.analyzers->entered() == 1; }, 5000));
        rig.service.pushBuffer(steady(rig.format, 4800, 0.2f));
        rig.service.stop();
        QVERIFY(rig.service.start(rig.format));
        rig.service.pushBuffer(steady(rig.format, 4800, 0.3f));
        QCOMPARE(rig.service.pendingAnalyzeCountSnapshot(), 1);
        rig.analyzers->release();
        QVERIFY(rig.settle());
        QCOMPARE(old->analysedSnapshot().size(), 1);
        const auto analysed = rig.analyzers->last()->analysedSnapshot();
        QCOMPARE(analysed.size(), 1);
        QCOMPARE(analysed.first().position, qint64(0));
        QCOMPARE(analysed.first().first, 0.3f);

        QVERIFY(old->produce(scores(0.9), true));
        old->fail(u"late"_s);
        rig.pump();
        QVERIFY(!rig.service.hasProducedFirstResult());
        QVERIFY(rig.service.confidenceTimeline(rig.clock.now().addSecs(-60), rig.clock.now().addSecs(60)).isEmpty());
        QVERIFY(rig.service.isRunning());
        QCOMPARE(rig.count(u"vad_engine_runtime_failed"_s), 0);
    }

    // An accepted result is a tick and a raw call at once, and on this thread the smoothed
    // confidence, class and first-result event; the event is written once per run, also after a
    // warm-up time-out.
    void resultsArePublishedAndTheFirstIsLoggedOnce()
    {
        ClassifierRig rig;
        QList<std::pair<float, QDateTime>> raw;
        rig.service.setRawResultHandler([&raw](float confidence, const QDateTime &at) { raw.append({confidence, at}); });
        const QDateTime started = rig.clock.now();
        QVERIFY(rig.service.start(rig.format));
        rig.clock.advance(12000);
        QVERIFY(rig.service.warmupTimedOut());
        QCOMPARE(rig.count(u"sound_classifier_warmup_timed_out"_s), 1);

        QVERIFY(rig.analyzers->last()->produce(scores(0.8, u"music"_s, 0.15, 2.0)));
        QCOMPARE(raw.size(), 1);
        QCOMPARE(raw.first().first, 0.8f);
        QCOMPARE(raw.first().second, started.addSecs(2));
        QVERIFY(rig.service.hasProducedFirstResult());
        QCOMPARE(rig.service.lastProducedResultUpdatedAt(), std::optional<QDateTime>(started.addSecs(2)));
        QVERIFY(!rig.service.hasFirstResult());
        rig.pump();
        QVERIFY(rig.service.hasFirstResult());
        QVERIFY(!rig.service.warmupTimedOut());
        QCOMPARE(rig.service.speechConfidence(), 0.25f);
        QCOMPARE(rig.service.topNonSpeechClass(), std::optional<QString>(u"music"_s));
        QCOMPARE(rig.service.lastResult()->speechConfidence, 0.8f);
        const QVariantMap first = rig.payloadOf(u"vad_engine_first_result"_s);
        QCOMPARE(first.value(u"speech_confidence_raw"_s).toFloat(), 0.8f);
        QCOMPARE(first.value(u"speech_confidence_smoothed"_s).toFloat(), 0.25f);
        QCOMPARE(first.value(u"top_non_speech"_s).toString(), u"music"_s);
        QCOMPARE(first.value(u"result_lag_ms"_s).toLongLong(), qint64(10000));

        QVERIFY(rig.analyzers->last()->produce(scores(0.1, u"music"_s, 0.15, 3.0)));
        rig.pump();
        QCOMPARE(rig.count(u"vad_engine_first_result"_s), 1);
        const auto ticks = rig.service.confidenceTimeline(started.addSecs(2), started.addSecs(3));
        QCOMPARE(ticks.size(), 2);
        QCOMPARE(rig.service.aggregatedConfidenceStats(started, started.addSecs(3)).speechMin, 0.1f);

        rig.service.stop();
        QVERIFY(rig.service.confidenceTimeline(started, started.addSecs(3)).isEmpty());
        QCOMPARE(rig.service.speechConfidence(), 0.0f);
        QVERIFY(!rig.service.topNonSpeechClass());
    }

    // The advisory runs on the published results and a stop switches it off.
    void theMusicAdvisoryIsSignalledAndStoppedWithTheRun()
    {
        ClassifierRig rig;
        QList<bool> changes;
        connect(&rig.service, &SoundClassifierService::musicSuppressingChanged, this,
                [&changes](bool on) { changes.append(on); });
        QVERIFY(rig.service.start(rig.format));
        for (int i = 0; i < 3; ++i) {
            QVERIFY(rig.analyzers->last()->produce(scores(0.05, u"music"_s, 0.9, 1.0 + i)));
            rig.pump();
            rig.clock.advance(1000);
        }
        QVERIFY(rig.service.isMusicSuppressing());
        QCOMPARE(rig.payloadOf(u"music_suppression_entered"_s).value(u"role"_s).toString(), u"advisory"_s);
        rig.service.stop();
        QVERIFY(!rig.service.isMusicSuppressing());
        QCOMPARE(changes, (QList<bool>{true, false}));
    }

    // Health by run state, top row first within each running value.
    void healthFollowsTheRun()
    {
        const QString pending = u"Voice detection recovery pending"_s;
        ClassifierRig rig;
        QCOMPARE(rig.service.currentHealth(), ServiceHealth::notStarted());
        QVERIFY(rig.service.start(rig.format));
        QCOMPARE(rig.service.currentHealth(), ServiceHealth::degraded(u"Warming up"_s));
        rig.clock.advance(12000);
        QCOMPARE(rig.service.currentHealth(), ServiceHealth::degraded(u"Voice detection waiting for microphone audio"_s));
        QVERIFY(rig.service.start(rig.format));
        rig.service.pushBuffer(steady(rig.format, 4800, 0.1f));
        QVERIFY(rig.settle());
        rig.clock.advance(12000);
        QCOMPARE(rig.service.currentHealth(), ServiceHealth::degraded(pending));
        QVERIFY(rig.analyzers->last()->produce(scores(0.9)));
        rig.pump();
        QCOMPARE(rig.service.currentHealth(), ServiceHealth::running());

        // A runtime failure after results: failed, and the timeline stays readable.
        rig.analyzers->last()->fail(u"analyser lost"_s);
        rig.pump();
        QCOMPARE(rig.service.currentHealth(),
                 ServiceHealth::failed(u"Voice detection stopped — auto-restart in flight"_s));
        QCOMPARE(rig.service.confidenceTimeline(rig.clock.now().addSecs(-60), rig.clock.now()).size(), 1);
        QVERIFY(rig.analyzers->last()->isDetached());
        const QVariantMap failed = rig.payloadOf(u"vad_engine_runtime_failed"_s);
        QCOMPARE(failed.value(u"error"_s).toString(), u"analyser lost"_s);
        QCOMPARE(failed.value(u"had_first_result"_s).toBool(), true);

        // Completion before any result: recovery pending.
        QVERIFY(rig.service.start(rig.format));
        rig.analyzers->last()->complete();
        rig.pump();
        QCOMPARE(rig.service.currentHealth(), ServiceHealth::degraded(pending));
        QCOMPARE(rig.payloadOf(u"vad_engine_completed"_s).value(u"had_first_result"_s).toBool(), false);

        rig.service.stopForRecovery(u"Custom reason"_s);
        QCOMPARE(rig.service.currentHealth(), ServiceHealth::degraded(u"Custom reason"_s));
        rig.service.stop();
        QCOMPARE(rig.service.currentHealth(), ServiceHealth::notStarted());
    }

    // An analyser that cannot be made: start fails with the error's domain and code.
    void anUnloadableModelIsAStartFailure()
    {
        ClassifierRig rig;
        rig.analyzers->failWith = SoundAnalysisError{u"app.nolvar.sound-analysis"_s, 1, u"no model"_s};
        rig.analyzers->available = false;
        QVERIFY(!rig.service.isSpeechClassifierAvailable());
        QVERIFY(!rig.service.start(*AudioFormat::float32(44100, 2, true)));
        QVERIFY(!rig.service.isRunning());
        QCOMPARE(rig.service.stoppedRecoveryReason(), std::optional<QString>(u"Voice detection recovery pending"_s));
        QCOMPARE(rig.service.currentHealth(), ServiceHealth::degraded(u"Voice detection recovery pending"_s));
        const QVariantMap payload = rig.payloadOf(u"sound_classifier_init_failed_detail"_s);
        QCOMPARE(payload.value(u"error_domain"_s).toString(), u"app.nolvar.sound-analysis"_s);
        QCOMPARE(payload.value(u"error_code"_s).toLongLong(), qint64(1));
        QCOMPARE(payload.value(u"input_sample_rate"_s).toDouble(), 44100.0);
        QCOMPARE(payload.value(u"input_channels"_s).toInt(), 2);
        rig.service.pushBuffer(steady(rig.format, 4800, 0.1f));
        QCOMPARE(rig.service.pushedAudioSeconds(), 0.0);
    }

    void theThresholdIsReadLive_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<float>("expected");
        QTest::newRow("absent") << QVariant() << 0.30f;
        QTest::newRow("zero") << QVariant(0.0) << 0.30f;
        QTest::newRow("negative") << QVariant(-0.5) << 0.30f;
        QTest::newRow("text") << QVariant(u"high"_s) << 0.30f;
        QTest::newRow("below the range") << QVariant(0.05) << 0.1f;
        QTest::newRow("above the range") << QVariant(0.95) << 0.9f;
        QTest::newRow("inside") << QVariant(0.45) << 0.45f;
    }
    void theThresholdIsReadLive()
    {
        QFETCH(QVariant, stored);
        ClassifierRig rig;
        if (stored.isValid())
            rig.settings.setValue(u"nolvar.vad.appleThreshold"_s, stored);
        QTEST(SoundClassifierService::speechConfidenceThreshold(rig.settings), "expected");
    }

    // The health pane's restart rebuilds the capture and returns at the first 250 ms poll that
    // finds a live run; without one it gives up after 10 s.
    void restartWaitsForALiveRun()
    {
        ClassifierRig rig;
        QVERIFY(rig.service.start(rig.format));
        QVERIFY(rig.analyzers->last()->produce(scores(0.9)));
        rig.pump();
        auto probe = TaskProbe<void>::start(rig.service.restart());
        QCOMPARE(rig.captureRestarts, 1);
        QVERIFY(!probe->finished());
        rig.clock.advance(250);
        rig.pump();
        QVERIFY(probe->finished());
        QCOMPARE(rig.count(u"vad_classifier_manual_restart_recovered"_s), 1);

        rig.service.stop();
        probe = TaskProbe<void>::start(rig.service.restart());
        rig.clock.advance(9750);
        rig.pump();
        QVERIFY(!probe->finished());
        rig.clock.advance(250);
        rig.pump();
        QVERIFY(probe->finished());
        const QVariantMap failed = rig.payloadOf(u"vad_classifier_manual_restart_failed_to_recover"_s);
        QCOMPARE(failed.value(u"is_running"_s).toBool(), false);
        QCOMPARE(failed.value(u"has_first_result"_s).toBool(), false);
    }
};

QTEST_GUILESS_MAIN(SoundClassifierServiceTest)
#include "tst_sound_classifier_service.moc"
