// Utterance capture from the ambient stream at 16 kHz on scripted engines: the wait for a listener
// ready to capture, the pre-roll a capture opens with, the refusals, the file complete once its end
// is awaited, the ring's trim and the snapshot recorders take.
#include "AmbientRig.h"

#include "Platform/AudioFiles/AudioFileReader.h"

#include <QCoro/QCoroTask>

using namespace Qt::StringLiterals;

namespace
{
const AudioFormat format16k = *AudioFormat::float32(16000, 1, true);

QCoro::Task<> awaitEnd(LiveAmbientListener *listener, bool *done)
{
    co_await listener->endUtteranceCaptureAsync();
    *done = true;
}

struct CaptureRig : AmbientRig {
    CaptureRig() { engines->formats = {format16k}; }
    bool listen()
    {
        listener.start();
        return waitForState(AmbientListenerState::Kind::listening);
    }
    // `frames` samples of `value`, through the tap.
    void feed(quint32 frames, float value)
    {
        engines->made.at(1)->deliver(steadyBuffer(format16k, frames, value));
        pump();
    }
    // Awaits the end of the capture and reads the file back.
    std::vector<float> endAndRead(const QString &path)
    {
        bool done = false;
        QCoro::Task<> waiting = awaitEnd(&listener, &done);
        if (!QTest::qWaitFor([&] { return done; }, 5000))
            return {};
        const auto read = AudioFileReader::readAll(path);
        return read ? read.value().samples : std::vector<float>{};
    }
    [[nodiscard]] QString path(const QString &name) const { return dir.filePath(name); }
};

qsizetype countOf(const std::vector<float> &samples, float value)
{
    return std::count(samples.begin(), samples.end(), value);
}
}

class UtteranceCaptureTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The wait starts an idle listener and polls every 25 ms until it delivers in a known format;
    // it answers why not when the microphone is refused or the time is up, and a zero time is
    // always up.
    void theReadinessWait_data()
    {
        QTest::addColumn<bool>("listening");
        QTest::addColumn<bool>("micGranted");
        QTest::addColumn<double>("timeout");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("already listening") << true << true << 1.0 << QString();
        QTest::newRow("idle: started and awaited") << false << true << 5.0 << QString();
        QTest::newRow("no time at all") << true << true << 0.0 << u"timed out waiting for shared mic engine"_s;
        QTest::newRow("no microphone") << false << false << 5.0 << u"microphone permission is not granted"_s;
    }
    void theReadinessWait()
    {
        QFETCH(bool, listening);
        QFETCH(bool, micGranted);
        QFETCH(double, timeout);
        QFETCH(QString, refusal);
        CaptureRig rig;
        if (listening)
            QVERIFY(rig.listen());
        rig.micGranted = micGranted;
        std::optional<std::optional<QString>> answer;
        QCoro::Task<> waiting = awaitReady(&rig.listener, timeout, &answer);
        QVERIFY(QTest::qWaitFor([&] {
            if (!answer)
                rig.clock.advance(25);
            return answer.has_value();
        }, 5000));
        QCOMPARE(*answer, refusal.isEmpty() ? std::optional<QString>()
                                            : std::optional<QString>(AmbientError::engineStartFailed(refusal).description()));
        QCOMPARE(rig.listener.state().kind() == AmbientListenerState::Kind::listening, micGranted);
    }

    // The ring holds `ringFrames` of 0.25; the live buffer after the begin is 1,000 of 0.5.
    void aCaptureOpensWithThePreRoll_data()
    {
        QTest::addColumn<quint32>("ringFrames");
        QTest::addColumn<int>("preRollMs");
        QTest::addColumn<qsizetype>("preRollFrames");
        QTest::newRow("1,800 ms of a full ring") << 40000u << 1800 << qsizetype(28800);
        QTest::newRow("1,800 ms of a short ring") << 10000u << 1800 << qsizetype(10000);
        QTest::newRow("no pre-roll") << 40000u << 0 << qsizetype(0);
        QTest::newRow("negative pre-roll") << 40000u << -5 << qsizetype(0);
    }
    void aCaptureOpensWithThePreRoll()
    {
        QFETCH(quint32, ringFrames);
        QFETCH(int, preRollMs);
        QFETCH(qsizetype, preRollFrames);
        CaptureRig rig;
        QVERIFY(rig.listen());
        rig.feed(ringFrames, 0.25f);
        const QString path = rig.path(u"utterance.wav"_s);
        QCOMPARE(rig.listener.beginUtteranceCapture(path, preRollMs, true), std::optional<QString>());
        QVERIFY(rig.listener.hasActiveUtteranceCapture());
        // A second capture is refused and the first goes on.
        QCOMPARE(rig.listener.beginUtteranceCapture(rig.path(u"second.wav"_s), 0, true),
                 std::optional<QString>(AmbientError::captureAlreadyActive().description()));
        rig.feed(1000, 0.5f);
        const std::vector<float> samples = rig.endAndRead(path);
        QVERIFY(!rig.listener.hasActiveUtteranceCapture());
        QCOMPARE(qsizetype(samples.size()), preRollFrames + 1000);
        QCOMPARE(countOf(samples, 0.25f), preRollFrames);
        QCOMPARE(countOf(samples, 0.5f), qsizetype(1000));
        QVERIFY(!QFile::exists(rig.path(u"second.wav"_s)));
    }

    // Before any format is known nothing opens; ending without a capture is harmless.
    void refusalsAndAnEmptyEnd()
    {
        CaptureRig rig;
        const QString path = rig.path(u"early.wav"_s);
        QCOMPARE(rig.listener.beginUtteranceCapture(path, 1800, false),
                 std::optional<QString>(AmbientError::engineStartFailed(u"input format not yet captured"_s).description()));
        QVERIFY(!QFile::exists(path));
        QVERIFY(rig.listener.snapshotRecentMonoSamples(1000).empty());
        QVERIFY(rig.endAndRead(path).empty());
        QVERIFY(!rig.listener.hasActiveUtteranceCapture());
    }

    // The ring is trimmed to its newest 2,000,000 bytes only once it passes 3,000,000; a snapshot
    // copies the newest samples without changing it.
    void theRingTrimsOnceItPassesOneAndAHalfItsSize()
    {
        CaptureRig rig;
        QVERIFY(rig.listen());
        for (int block = 0; block < 15; ++block)
            rig.feed(50000, float(block));
        std::vector<float> all = rig.listener.snapshotRecentMonoSamples(100000);
        QCOMPARE(qsizetype(all.size() * sizeof(float)), qsizetype(3000000));
        QCOMPARE(all.front(), 0.0f);
        rig.feed(1, 15.0f);
        all = rig.listener.snapshotRecentMonoSamples(100000);
        QCOMPARE(qsizetype(all.size() * sizeof(float)), qsizetype(2000000));
        QCOMPARE(all.back(), 15.0f);
        QCOMPARE(all.front(), 5.0f);
        QCOMPARE(all.at(1), 5.0f);
        QCOMPARE(rig.listener.snapshotRecentMonoSamples(1800).size(), size_t(28800));
        QVERIFY(rig.listener.snapshotRecentMonoSamples(0).empty());
        QCOMPARE(rig.listener.snapshotRecentMonoSamples(100000).size(), all.size());
    }

    // Without preserving the activity, a capture begun in a voiced run makes the next speech
    // report voiced again.
    void aCaptureThatResetsTheGateReportsSpeechAnew()
    {
        CaptureRig rig;
        QVERIFY(rig.listen());
        rig.clock.advance(SoundClassifierSupervisor::startDelayMs);
        QString published;
        QObject::connect(&rig.listener, &AmbientListenerService::activity, &rig.listener,
                         [&](AmbientListenerService::Activity a) { published += a == AmbientListenerService::Activity::voiced ? u"V"_s : u"S"_s; });
        const auto speech = [&] {
            rig.classifier.firstResult = true;
            rig.classifier.confidence = 0.8f;
            rig.classifier.lastResultAt = rig.clock.now();
            rig.feed(1600, 0.1f);
            rig.clock.advance(100);
        };
        for (int i = 0; i < 3; ++i)
            speech();
        QCOMPARE(published, u"V"_s);
        QCOMPARE(rig.listener.beginUtteranceCapture(rig.path(u"u.wav"_s), 500, false), std::optional<QString>());
        QCOMPARE(rig.listener.speechGateStateMachine().lastEvent(), AmbientListenerService::Activity::silent);
        speech();
        speech();
        QCOMPARE(published, u"V"_s);
        speech();
        QCOMPARE(published, u"VV"_s);
        QVERIFY(!rig.endAndRead(rig.path(u"u.wav"_s)).empty());
    }
};

QTEST_GUILESS_MAIN(UtteranceCaptureTest)
#include "tst_utterance_capture.moc"
