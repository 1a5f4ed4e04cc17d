// The system-output monitor against a private sound server with a null sink: a WAV played with
// paplay turns the live answer active and the history over it true; stopping the player returns
// the answer to inactive.
#include "Voice/Input/OutputMonitor/LiveSystemAudioOutputMonitor.h"

#include "Core/Clock.h"
#include "Platform/Audio/PulseAudioHardware.h"
#include "Platform/AudioFiles/WAVStreamWriter.h"
#include "support/PulseTestServer.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace
{
constexpr int outputWaitMs = 10000;
}

class TestSystemOutputMonitorPulse : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void playingAFileIsOutputActivity()
    {
        if (QStandardPaths::findExecutable(u"paplay"_s).isEmpty())
            QSKIP("paplay plays the file");
        PulseTestServer server;
        QString error;
        if (!server.start(&error))
            QSKIP(qPrintable(u"no private sound server here: "_s + error));
        QVERIFY(server.loadNullSink(u"speakers"_s));
        QVERIFY(server.pactl({u"set-default-sink"_s, u"speakers"_s}));

        // Thirty seconds of a quiet tone: long enough to outlast the checks.
        QTemporaryDir dir;
        const QString file = dir.filePath(u"tone.wav"_s);
        {
            auto writer = WAVStreamWriter::create(file, 16000, 1, WAVStreamWriter::SampleFormat::Int16);
            QVERIFY(writer);
            std::vector<float> tone(16000 * 30);
            for (size_t i = 0; i < tone.size(); ++i)
                tone[i] = float(0.2 * std::sin(2 * std::numbers::pi * 440 * double(i) / 16000));
            writer->append(tone);
            QVERIFY(writer->finalize());
        }

        PulseAudioHardware hardware(server.address());
        QTRY_VERIFY_WITH_TIMEOUT(hardware.isReady(), outputWaitMs);
        LiveSystemAudioOutputMonitor monitor(hardware, Clock::system(), nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(monitor.systemOutputActivity(), SystemOutputActivity::inactive, outputWaitMs);
        monitor.startOutputActivityTracking();

        QProcess player;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"PULSE_SERVER"_s, server.address());
        player.setProcessEnvironment(environment);
        player.start(u"paplay"_s, {u"--device=speakers"_s, file});
        QVERIFY(player.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(monitor.systemOutputActivity(), SystemOutputActivity::active, outputWaitMs);
        // Half a second of sampling while it plays: the window over it is active.
        const QDateTime playing = QDateTime::currentDateTimeUtc();
        QTRY_VERIFY_WITH_TIMEOUT(QDateTime::currentDateTimeUtc() > playing.addMSecs(500), outputWaitMs);
        QCOMPARE(monitor.systemOutputWasActive(playing, playing.addMSecs(400)), std::optional(true));

        player.kill();
        QVERIFY(player.waitForFinished());
        QTRY_COMPARE_WITH_TIMEOUT(monitor.systemOutputActivity(), SystemOutputActivity::inactive, outputWaitMs);
        monitor.stopOutputActivityTracking();
    }
};

QTEST_GUILESS_MAIN(TestSystemOutputMonitorPulse)
#include "tst_system_output_monitor_pulse.moc"
