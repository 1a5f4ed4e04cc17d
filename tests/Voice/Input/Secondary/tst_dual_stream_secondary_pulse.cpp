#include "Core/RuntimeFolder.h"
#include "Core/Clock.h"
#include "Core/SettingsStore.h"
#include "Platform/Audio/PulseAudioHardware.h"
#include "Platform/Audio/PulseEchoCanceller.h"
#include "support/PulseTestServer.h"

#include "support/AudioFixtures.h"
#include "SecondaryWorld.h"
#include "support/PrivateUserFolders.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <QTest>

#include <cstring>

using namespace Qt::StringLiterals;

namespace
{
constexpr int waitMs = 10000;
constexpr qsizetype pulsePreRoll = 19200; // 1.2 s at 16 kHz
constexpr qint16 leadValue = 8192;   // 0.25

float rampValue(qsizetype i)
{
    return float(qint16((i % 2000) * 16 - 16000)) / 32768.0f;
}

// `count` samples as the pipe source takes them: the ramp, or the steady lead-in.
QByteArray samples(qsizetype count, bool ramp)
{
    QByteArray bytes(count * 2, '\0');
    for (qsizetype i = 0; i < count; ++i) {
        const qint16 value = ramp ? qint16((i % 2000) * 16 - 16000) : leadValue;
        std::memcpy(bytes.data() + i * 2, &value, 2);
    }
    return bytes;
}

// The secondary stream on a private sound server: a "desk_mic" pipe source as the default input
// and a null sink as the speakers.
struct PulseSecondary {
    PulseTestServer server;
    QTemporaryDir dir;
    SettingsStore settings{dir.path() + u"/nolvar.conf"_s};
    RecordingEventLog log;
    RecordingFaultReporter faults;
    std::unique_ptr<PulseAudioHardware> hardware;
    std::unique_ptr<AudioDeviceQueries> queries;
    std::unique_ptr<PulseEchoCanceller> echo;
    std::unique_ptr<SecondaryRig> rig;
    QString folder;

    // Empty when it is ready; else why the test cannot run here. `userCanceller` gives the user an
    // echo canceller of their own over the microphone, one that passes its input through untouched.
    QString setUp(bool userCanceller)
    {
        QString error;
        if (!server.start(&error))
            return u"no private sound server here: "_s + error;
        if (!server.loadPipeSource(u"desk_mic"_s, u"device.form_factor=microphone device.bus=usb"_s)
            || !server.pactl({u"set-default-source"_s, u"desk_mic"_s}) || !server.loadNullSink(u"desk_speakers"_s)
            || !server.pactl({u"set-default-sink"_s, u"desk_speakers"_s}))
            return u"no pipe source or null sink"_s;
        if (userCanceller
            && !server.pactl({u"load-module"_s, u"module-echo-cancel"_s, u"source_name=user_ec"_s,
                              u"sink_name=user_ec_sink"_s, u"source_master=desk_mic"_s, u"aec_method=null"_s,
                              u"rate=16000"_s, u"channels=1"_s, u"format=float32le"_s,
                              u"adjust_time=0"_s}))
            return u"this sound server has no echo-cancel module"_s;
        hardware = std::make_unique<PulseAudioHardware>(server.address());
        queries = std::make_unique<AudioDeviceQueries>(*hardware, settings, Clock::system());
        if (!QTest::qWaitFor([this] { return hardware->isReady(); }, waitMs))
            return u"the sound server did not answer"_s;
        echo = std::make_unique<PulseEchoCanceller>(server.address());
        echo->removeLeftovers();
        rig = std::make_unique<SecondaryRig>(*hardware, *queries, *echo, settings, Clock::system(), log, faults);
        folder = RuntimeFolder::subfolder(u"nolvar-secondary-pulse"_s);
        return folder.isEmpty() ? u"no private runtime folder"_s : QString();
    }

    [[nodiscard]] QString modules() const { return server.pactl({u"list"_s, u"short"_s, u"modules"_s}).value_or(QString()); }

    // Feeds at the pace of a real microphone, 0.1 s at a time: a canceller that sees its input
    // run ahead of its speakers drops input to line the two up again.
    bool feedPaced(const QByteArray &bytes)
    {
        constexpr qsizetype chunkBytes = 1600 * 2;
        for (qsizetype at = 0; at < bytes.size(); at += chunkBytes) {
            if (!server.feed(u"desk_mic"_s, bytes.mid(at, chunkBytes)))
                return false;
            QTest::qWait(100);
        }
        return true;
    }

    // Feeds the lead-in until the stream holds at least `count` samples since its start; the
    // source drops what arrives before the capture is connected.
    bool warmUp(quint64 count)
    {
        for (int chunk = 0; chunk < 80 && rig->secondary.samplesSinceStart() < count; ++chunk) {
            if (!feedPaced(samples(1600, false)))
                return false;
        }
        return rig->secondary.samplesSinceStart() >= count;
    }
};
}

class DualStreamSecondaryPulseTest : public QObject
{
    Q_OBJECT

    // Made first, so the test's settings and stores go into it from the start.
    PrivateUserFolders m_userFolders;

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The user's own canceller over the microphone is recorded from, and the utterance file holds
    // the microphone's samples exactly: the lead-in as pre-roll, then the ramp fed after the arm.
    void utteranceFileHoldsTheFedSamplesAfterThePreRoll()
    {
        PulseSecondary pulse;
        if (const QString why = pulse.setUp(true); !why.isEmpty())
            QSKIP(qPrintable(why));
        DualStreamSecondaryEngine &secondary = pulse.rig->secondary;
        secondary.start();
        QVERIFY2(secondary.isRunning(), qPrintable(secondary.lastError().value_or(QString())));
        QVERIFY(!pulse.modules().contains(u"nolvar_echo_cancel"_s));
        QVERIFY(pulse.warmUp(24000));

        const QString path = pulse.folder + u"/utterance.vpio.wav"_s;
        QVERIFY2(secondary.armCapture(path), qPrintable(secondary.lastError().value_or(QString())));
        const quint64 armedAt = secondary.samplesSinceStart();
        QVERIFY(pulse.feedPaced(samples(16000, true)));
        // A short lead-in after it pushes the ramp's end through any block the canceller holds.
        QVERIFY(pulse.feedPaced(samples(4800, false)));
        QVERIFY(QTest::qWaitFor([&] { return secondary.samplesSinceStart() >= armedAt + 20000; }, waitMs));

        QCOMPARE(QCoro::waitFor(secondary.finalizeCapture()), std::optional<QString>(path));
        int rate = 0;
        const std::vector<float> recorded = AudioFixtures::readFile(path, &rate);
        QCOMPARE(rate, 16000);
        QVERIFY(qsizetype(recorded.size()) >= pulsePreRoll + 16000);
        const auto rampStart = std::find(recorded.begin(), recorded.end(), rampValue(0));
        const qsizetype offset = rampStart - recorded.begin();
        QVERIFY2(offset >= pulsePreRoll, qPrintable(QString::number(offset)));
        QVERIFY(std::all_of(recorded.begin(), rampStart, [](float value) { return value == 0.25f; }));
        QVERIFY(qsizetype(recorded.size()) - offset >= 16000);
        for (qsizetype i = 0; i < 16000; ++i)
            QCOMPARE(recorded[size_t(offset + i)], rampValue(i));

        secondary.stop(u"app terminating"_s);
        QVERIFY(pulse.modules().contains(u"source_name=user_ec "_s));
        QFile::remove(path);
    }

    // The canceller loaded for the stream lives exactly as long as the stream runs; a capture
    // open at the stop leaves no file.
    void ourCancellerGoesWithTheStream()
    {
        PulseSecondary pulse;
        if (const QString why = pulse.setUp(false); !why.isEmpty())
            QSKIP(qPrintable(why));
        DualStreamSecondaryEngine &secondary = pulse.rig->secondary;
        secondary.start();
        if (!secondary.isRunning() && secondary.lastError().value_or(QString()).startsWith(u"VPIO enable"_s))
            QSKIP("this sound server has no echo-cancel module");
        QVERIFY2(secondary.isRunning(), qPrintable(secondary.lastError().value_or(QString())));
        const QString ours = u"nolvar_echo_cancel_%1_"_s.arg(QCoreApplication::applicationPid());
        QVERIFY2(pulse.modules().contains(ours), qPrintable(pulse.modules()));

        QVERIFY(pulse.warmUp(quint64(pulsePreRoll) * 2));
        const QString path = pulse.folder + u"/dropped.vpio.wav"_s;
        QVERIFY2(secondary.armCapture(path), qPrintable(secondary.lastError().value_or(QString())));
        QVERIFY(QFile::exists(path));
        secondary.stop(u"app terminating"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(path), waitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!pulse.modules().contains(u"nolvar_echo_cancel"_s), 2 * waitMs);
        QCOMPARE(QCoro::waitFor(secondary.finalizeCapture()), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(DualStreamSecondaryPulseTest)
#include "tst_dual_stream_secondary_pulse.moc"
