// The acoustic keyword lane's score through the wake-word detector while a private sound server's
// speakers are silent or play a WAV: the same score wakes alone in a quiet room and is held back
// while the speakers play, which raises the detector's bar.
#include "Voice/Listening/WakeWord/AcousticV2WakeService.h"

#include "AcousticLaneFixture.h"
#include "Platform/Audio/PulseAudioHardware.h"
#include "Platform/AudioFiles/WAVStreamWriter.h"
#include "Voice/Input/OutputMonitor/LiveSystemAudioOutputMonitor.h"
#include "support/PulseTestServer.h"
#include "support/WakeWordDetectorWorld.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// Real milliseconds, for the sound server, the player and the scorings, none of which follow the
// detector's manual clock.
constexpr int waitMs = 20000;
}

class TestAcousticKeywordLanePulse : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The same score is sent twice and only the state of the speakers changes, so a different
    // outcome can come only from the detector's bar.
    void theSpeakersRaiseTheBarForAnAcousticWake()
    {
        if (QStandardPaths::findExecutable(u"paplay"_s).isEmpty())
            QSKIP("paplay plays the file");
        QTemporaryDir made;
        const QString error = AcousticLaneFixture::writeModels(made.path());
        QVERIFY2(error.isEmpty(), qPrintable(error));
        PulseTestServer server;
        QString serverError;
        if (!server.start(&serverError))
            QSKIP(qPrintable(u"no private sound server here: "_s + serverError));
        // A null sink takes audio without any hardware. Making it the default points the output
        // monitor at the sink paplay will use.
        QVERIFY(server.loadNullSink(u"speakers"_s));
        QVERIFY(server.pactl({u"set-default-sink"_s, u"speakers"_s}));

        PulseAudioHardware hardware(server.address());
        QTRY_VERIFY_WITH_TIMEOUT(hardware.isReady(), waitMs);
        // The monitor runs on the system clock because it watches a real server, while the
        // detector's world keeps its manual clock.
        LiveSystemAudioOutputMonitor monitor(hardware, Clock::system(), nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(monitor.systemOutputActivity(), SystemOutputActivity::inactive, waitMs);

        WakeWordDetectorWorld world(nullptr, &monitor);
        world.makeAcousticLane = [&world, &made] {
            return std::make_unique<AcousticV2WakeService>(world.listener, world.settings, world.clock, world.log,
                                                           made.filePath(u"models"_s));
        };
        world.startAndSettle();
        QSignalSpy triggers(world.detector.get(), &WakeWordDetector::didTrigger);
        // A constant of 0.45 scores 2 × 0.45² = 0.405: over the quiet room's bar of 0.3, under 0.5.
        const auto scoreOnce = [&world] {
            AcousticLaneFixture::playConstant(world.listener, 32000, 0.45f);
            world.clock.advance(AcousticV2WakeService::hopMs);
            // Without this check a hop that held back would pass as a score that caused no
            // trigger.
            QVERIFY(world.detector->acousticV2Lane()->isScoring());
            QTRY_VERIFY_WITH_TIMEOUT(!world.detector->acousticV2Lane()->isScoring(), waitMs);
        };
        scoreOnce();
        // A failing QVERIFY inside the lambda returns only from the lambda, so the test has to
        // look for the failure and leave by itself.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(triggers.count(), 1);
        QCOMPARE(triggers.constFirst().constFirst().value<WakeWordDetection>().origin,
                 WakeWordDetection::Origin::acousticBrandModel);

        QTemporaryDir dir;
        const QString file = dir.filePath(u"tone.wav"_s);
        {
            // The block ends the writer's life before the player opens the file.
            auto writer = WAVStreamWriter::create(file, 16000, 1, WAVStreamWriter::SampleFormat::Int16);
            QVERIFY(writer);
            // Thirty seconds at 16 kHz are 480,000 samples, so the file outlasts the second
            // scoring and the output stays active throughout.
            writer->append(std::vector<float>(16000 * 30, 0.2f));
            QVERIFY(writer->finalize());
        }
        QProcess player;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Sends the player to the private server rather than to the one of the desktop session.
        environment.insert(u"PULSE_SERVER"_s, server.address());
        player.setProcessEnvironment(environment);
        player.start(u"paplay"_s, {u"--device=speakers"_s, file});
        QVERIFY(player.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(monitor.systemOutputActivity(), SystemOutputActivity::active, waitMs);

        // Past the lane's refractory time after the first report.
        world.clock.advance(AcousticV2WakeService::refractoryMs);
        scoreOnce();
        if (QTest::currentTestFailed())
            return;
        // The second 0.405 still passes the lane's threshold and reaches the detector, which holds
        // it because the bar is now 0.5. The trigger count stays at one.
        QCOMPARE(triggers.count(), 1);
        const auto held = world.events(u"acoustic_v2_gray_zone_hold"_s);
        QCOMPARE(held.size(), 1);
        QCOMPARE(held.constFirst().payload.value(u"solo_bar"_s).toDouble(), 0.5);
        QCOMPARE(held.constFirst().payload.value(u"output_active"_s).toBool(), true);

        // The file still has time left to play, so the player is ended by force and then reaped.
        player.kill();
        QVERIFY(player.waitForFinished());
    }
};

QTEST_GUILESS_MAIN(TestAcousticKeywordLanePulse)
#include "tst_acoustic_keyword_lane_pulse.moc"
