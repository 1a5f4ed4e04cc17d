#include "Core/SettingsStore.h"
#include "Core/SystemClock.h"
#include "Platform/Audio/CaptureAudioEngine.h"
#include "Platform/Audio/CaptureLatencyDemand.h"
#include "Platform/Audio/PulseAudioHardware.h"
#include "Voice/Input/Devices/AudioDeviceQueries.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "support/PulseTestServer.h"
#include "support/RecordingEventLog.h"
#include "support/RecordingFaultReporter.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstring>

using namespace Qt::StringLiterals;

namespace
{
constexpr int waitMs = 5000;

// Sample `i` of a ramp of s16 samples that repeats every 2000, as the capture reads it.
float rampSample(int i)
{
    return float(qint16((i % 2000) * 16 - 16000)) / 32768.0f;
}

// Samples `from` … `from + count - 1` of that ramp as s16 bytes, for a pipe source's fifo.
QByteArray rampBytes(int from, int count)
{
    QByteArray bytes(count * 2, '\0');
    for (int i = 0; i < count; ++i) {
        const qint16 value = qint16(((from + i) % 2000) * 16 - 16000);
        std::memcpy(bytes.data() + i * 2, &value, 2);
    }
    return bytes;
}

QStringList inputUIDs(const AudioDeviceQueries &queries)
{
    QStringList uids;
    for (const auto id : queries.allInputDeviceIDs())
        uids.append(queries.deviceUID(id).value_or(QString()));
    uids.sort();
    return uids;
}

// `pactl list short sources`: the second column of each line.
QStringList pactlSources(const PulseTestServer &server)
{
    QStringList names;
    const auto output = server.pactl({u"list"_s, u"short"_s, u"sources"_s});
    for (const QString &line : output.value_or(QString()).split(u'\n', Qt::SkipEmptyParts))
        names.append(line.split(u'\t').value(1));
    names.sort();
    return names;
}

// A device service over the private server, with settings and logs of its own.
struct ServiceOnServer {
    explicit ServiceOnServer(AudioDeviceQueries &queries)
        : service(queries, settings, Clock::system(), log, faults)
    {
    }
    QTemporaryDir dir;
    SettingsStore settings{dir.path() + u"/nolvar.conf"_s};
    RecordingEventLog log;
    RecordingFaultReporter faults;
    AudioInputDeviceService service;
};

// Measures the longest stall of the GUI thread's event loop while it runs.
class StallMeter : public QObject
{
public:
    StallMeter()
    {
        m_clock.start();
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            m_longest = std::max(m_longest, m_clock.restart());
        });
        m_timer.start();
    }
    [[nodiscard]] qint64 longestMs() const { return m_longest; }

private:
    QElapsedTimer m_clock;
    QTimer m_timer;
    qint64 m_longest = 0;
};
}

class TestPulseAudioHardware : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        if (!m_server.start(&error))
            QSKIP(qPrintable(u"no private sound server here: "_s + error));
        QVERIFY(m_server.loadPipeSource(u"studio_mic"_s, u"device.bus=usb device.description=Studio"_s));
        QVERIFY(m_server.loadPipeSource(u"bt_mic"_s, u"device.bus=bluetooth device.form_factor=headset"_s));
        QVERIFY(m_server.loadNullSink(u"speakers"_s));
        QVERIFY(m_server.pactl({u"set-default-source"_s, u"studio_mic"_s}));
        QVERIFY(m_server.pactl({u"set-default-sink"_s, u"speakers"_s}));
    }

    void init()
    {
        m_hardware = std::make_unique<PulseAudioHardware>(m_server.address());
        m_queries = std::make_unique<AudioDeviceQueries>(*m_hardware, m_settings, Clock::system());
        QTRY_VERIFY_WITH_TIMEOUT(m_hardware->isReady(), waitMs);
    }

    void cleanup()
    {
        m_server.resume();
        m_queries.reset();
        m_hardware.reset();
    }

    void devicesAndDefaultsMatchPactl()
    {
        QCOMPARE(inputUIDs(*m_queries), pactlSources(m_server));
        QCOMPARE(m_queries->effectiveCurrentUID(), m_server.pactl({u"get-default-source"_s})->trimmed());
        QCOMPARE(m_queries->effectiveCurrentOutputUID(), m_server.pactl({u"get-default-sink"_s})->trimmed());

        const auto bt = m_queries->inputDeviceID(u"bt_mic"_s);
        const auto monitor = m_queries->inputDeviceID(u"speakers.monitor"_s);
        QVERIFY(bt && monitor);
        QCOMPARE(m_queries->deviceTransportType(*bt), AudioTransport::bluetooth);
        QVERIFY(m_queries->deviceLooksBluetooth(*bt));
        QCOMPARE(m_queries->deviceTransportType(*monitor), AudioTransport::virtualDevice);
        QVERIFY(!m_queries->isUserSelectableInputDevice(*monitor));
        QCOMPARE(m_queries->deviceNominalSampleRate(*m_queries->inputDeviceID(u"studio_mic"_s)), 16000.0);
        // A null sink is a virtual device whatever it claims to be.
        QCOMPARE(m_queries->effectiveCurrentOutputTransportType(), AudioTransport::virtualDevice);
        QCOMPARE(m_hardware->hasCaptureSource(), true);
        QCOMPARE(m_hardware->serverState(), AudioServerState::ready);
    }

    void noServerMeansNoAnswers()
    {
        PulseAudioHardware nowhere(u"unix:"_s + m_dir.path() + u"/no-such-socket"_s);
        QTRY_COMPARE(nowhere.serverState(), AudioServerState::unreachable);
        QCOMPARE(nowhere.hasCaptureSource(), std::nullopt);
        QCOMPARE(nowhere.deviceIDs(), std::nullopt);
    }

    void loadingAndUnloadingASourceIsHotPlug()
    {
        ServiceOnServer fixture(*m_queries);
        AudioInputDeviceService &service = fixture.service;
        QSignalSpy back(&service, &AudioInputDeviceService::deviceReappeared);
        QSignalSpy gone(&service, &AudioInputDeviceService::deviceDisappeared);
        const quint64 epoch = service.routeEpoch();

        const auto module = m_server.loadPipeSource(u"plugged_mic"_s);
        QVERIFY(module);
        QTRY_COMPARE_WITH_TIMEOUT(back.size(), 1, waitMs);
        QCOMPARE(back[0][0].toString(), u"plugged_mic"_s);
        QCOMPARE(service.routeEpoch(), epoch); // not the default: the route stays

        // Making it the default moves the route once.
        QVERIFY(m_server.pactl({u"set-default-source"_s, u"plugged_mic"_s}));
        QTRY_COMPARE_WITH_TIMEOUT(service.snapshot().effectiveInputUID, u"plugged_mic"_s, waitMs);
        QCOMPARE(service.routeEpoch(), epoch + 1);

        QVERIFY(m_server.unloadModule(*module));
        QTRY_COMPARE_WITH_TIMEOUT(gone.size(), 1, waitMs);
        QCOMPARE(gone[0][0].toString(), u"plugged_mic"_s);
        QTRY_COMPARE_WITH_TIMEOUT(service.routeEpoch(), epoch + 2, waitMs);
        QVERIFY(m_server.pactl({u"set-default-source"_s, u"studio_mic"_s}));
    }

    void aNewDefaultOutputIsObservedAndItsRemovalIsAnOutputChange()
    {
        ServiceOnServer fixture(*m_queries);
        AudioInputDeviceService &service = fixture.service;
        const auto speakers = m_queries->systemDefaultOutputDeviceID();
        QVERIFY(speakers);
        QCOMPARE(service.observedOutputDeviceID(), speakers);
        QSignalSpy outputs(&service, &AudioInputDeviceService::outputRouteChanged);
        const auto lastOutput = [&outputs] {
            return outputs.isEmpty() ? std::nullopt : qvariant_cast<std::optional<QString>>(outputs.constLast().at(0));
        };
        const quint64 epoch = service.routeEpoch();

        const auto module = m_server.loadNullSink(u"usb_dac"_s);
        QVERIFY(module);
        QVERIFY(m_server.pactl({u"set-default-sink"_s, u"usb_dac"_s}));
        QTRY_COMPARE_WITH_TIMEOUT(lastOutput(), u"usb_dac"_s, waitMs);
        QVERIFY(service.observedOutputDeviceID());
        QCOMPARE(m_queries->deviceUID(*service.observedOutputDeviceID()), u"usb_dac"_s);

        // Gone again: the server falls back to the speakers, and the observation with it.
        QVERIFY(m_server.unloadModule(*module));
        QTRY_COMPARE_WITH_TIMEOUT(lastOutput(), u"speakers"_s, waitMs);
        QCOMPARE(service.observedOutputDeviceID(), speakers);
        // Outputs come and go without moving the input route.
        QCOMPARE(service.routeEpoch(), epoch);
        // A sink without a sound card has no microphone beside it.
        QCOMPARE(m_hardware->inputSideOfOutput(*speakers), std::nullopt);
    }

    // The server announces every change of a source, a volume move included: a property listener
    // hears only a change of its own property, never each announcement.
    void aDevicePropertyListenerIgnoresChangesOfOtherProperties()
    {
        const auto studio = m_queries->inputDeviceID(u"studio_mic"_s);
        QVERIFY(studio);
        QObject context;
        int heard = 0;
        QList<AudioHardware::ListenerID> ids;
        for (const auto property : {AudioDeviceProperty::nominalSampleRate, AudioDeviceProperty::transportType,
                                    AudioDeviceProperty::streamConfiguration, AudioDeviceProperty::streamFormat,
                                    AudioDeviceProperty::dataSource}) {
            const auto id = m_hardware->addDeviceListener(*studio, property, AudioScope::input, &context, [&] { ++heard; });
            QVERIFY(id);
            ids.append(*id);
        }
        QVERIFY(!m_hardware->addDeviceListener(0xfffe, AudioDeviceProperty::nominalSampleRate, AudioScope::global,
                                               &context, [] {}));
        QSignalSpy updates(m_hardware.get(), &PulseAudioHardware::cacheUpdated);

        QVERIFY(m_server.pactl({u"set-source-volume"_s, u"studio_mic"_s, u"40%"_s}));
        QTRY_VERIFY_WITH_TIMEOUT(m_hardware->volumeScalar(*studio, AudioScope::input, 0).value_or(1.f) < 0.5f, waitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!updates.isEmpty(), waitMs);
        QTest::qWait(50);
        QCOMPARE(heard, 0);
        for (const auto id : std::as_const(ids))
            m_hardware->removeListener(id);
        QVERIFY(m_server.pactl({u"set-source-volume"_s, u"studio_mic"_s, u"100%"_s}));
    }

    void aHungServerLeavesTheGuiThreadResponsive()
    {
        ServiceOnServer fixture(*m_queries);
        AudioInputDeviceService &service = fixture.service;
        const auto studio = m_queries->inputDeviceID(u"studio_mic"_s);
        QVERIFY(studio);

        m_server.pause();
        StallMeter meter;
        QElapsedTimer elapsed;
        elapsed.start();
        // Reads come from the cache; refresh only asks the server; the probe gives up in time.
        service.refresh();
        QCOMPARE(m_hardware->hasCaptureSource(), true);
        QCOMPARE(service.snapshot().effectiveInputUID, u"studio_mic"_s);
        const bool ready = QCoro::waitFor(m_queries->inputStreamFormatReadyForCapture(*studio, 350));
        QVERIFY(!ready);
        QVERIFY(elapsed.elapsed() < 2000);
        QTest::qWait(100);
        QVERIFY2(meter.longestMs() < 150, qPrintable(u"GUI thread stalled %1 ms"_s.arg(meter.longestMs())));

        // Once the server answers again the probe succeeds.
        m_server.resume();
        QVERIFY(QCoro::waitFor(m_queries->inputStreamFormatReadyForCapture(*studio, 2000)));
    }

    void captureDeliversTheFedSamples()
    {
        const auto studio = m_queries->inputDeviceID(u"studio_mic"_s);
        QVERIFY(studio);
        CaptureAudioEngine engine(*m_hardware);
        QVERIFY(engine.inputNode().setCurrentDevice(*studio).ok());
        QCOMPARE(engine.inputNode().outputFormat(0).sampleRate(), 16000.0);

        QMutex lock;
        QList<float> received;
        engine.inputNode().installTap(0, 4096, engine.inputNode().outputFormat(0),
                                      [&](const AudioPcmBuffer &buffer, qint64) {
                                          QMutexLocker locker(&lock);
                                          for (quint32 i = 0; i < buffer.frameLength(); ++i)
                                              received.append(buffer.sampleAt(i, 0));
                                      });
        QVERIFY(engine.start().ok());
        QVERIFY(engine.isRunning());

        // Long enough to pass the stream's first fragment.
        QVERIFY(m_server.feed(u"studio_mic"_s, rampBytes(0, 16000)));
        QTRY_VERIFY_WITH_TIMEOUT(([&] { QMutexLocker locker(&lock); return received.size() >= 8000; }()), waitMs);
        engine.stop();

        QMutexLocker locker(&lock);
        // Find the ramp's start and compare a stretch exactly: s16 → float is value / 32768.
        const qsizetype start = received.indexOf(-16000.0f / 32768.0f);
        QVERIFY(start >= 0);
        for (int i = 0; i < 1000; ++i)
            QCOMPARE(received[start + i], rampSample(i));
    }

    // Listening alone, the capture hands over audio in long cycles; once a recording needs short
    // ones, the running capture switches to them, and back again. The monitor of a null output
    // runs in real time, as a microphone does.
    void theCaptureCycleFollowsTheLatencyDemand()
    {
        const std::optional<int> module = m_server.loadNullSink(u"cycle_probe"_s);
        QVERIFY(module);
        std::optional<AudioDeviceID> monitor;
        QTRY_VERIFY_WITH_TIMEOUT((monitor = m_queries->inputDeviceID(u"cycle_probe.monitor"_s)).has_value(), waitMs);
        CaptureLatencyDemand demand;
        CaptureAudioEngine engine(*m_hardware);
        engine.followLatencyDemand(demand);
        QVERIFY(engine.inputNode().setCurrentDevice(*monitor).ok());
        const double rate = engine.inputNode().outputFormat(0).sampleRate();
        QVERIFY(rate > 0);
        QMutex lock;
        QList<quint32> cycles;
        engine.inputNode().installTap(0, 4096, engine.inputNode().outputFormat(0),
                                      [&](const AudioPcmBuffer &buffer, qint64) {
                                          QMutexLocker locker(&lock);
                                          cycles.append(buffer.frameLength());
                                      });
        QVERIFY(engine.start().ok());
        // The longest of the cycles after the first few, which may still be of the size asked before.
        const auto longestCycleMs = [&] {
            {
                QMutexLocker locker(&lock);
                cycles.clear();
            }
            const bool enough = QTest::qWaitFor(
                [&] {
                    QMutexLocker locker(&lock);
                    return cycles.size() >= 12;
                },
                waitMs);
            QMutexLocker locker(&lock);
            if (!enough)
                return -1.0;
            const QList<quint32> settled = cycles.mid(4);
            return *std::max_element(settled.begin(), settled.end()) * 1000.0 / rate;
        };

        const double relaxed = longestCycleMs();
        QVERIFY2(relaxed > 2 * CaptureLatencyDemand::shortCycleMs, qPrintable(QString::number(relaxed)));
        demand.setLowLatencyNeeded(true);
        const double keen = longestCycleMs();
        QVERIFY2(keen > 0 && keen <= 1.5 * CaptureLatencyDemand::shortCycleMs, qPrintable(QString::number(keen)));
        demand.setLowLatencyNeeded(false);
        const double relaxedAgain = longestCycleMs();
        QVERIFY2(relaxedAgain > 2 * CaptureLatencyDemand::shortCycleMs, qPrintable(QString::number(relaxedAgain)));
        engine.stop();
        QVERIFY(m_server.unloadModule(*module));
    }

    // A source that hands over less than a cycle at a time, here a pipe fed every 20 ms, still
    // gives a capture that asked for long cycles whole ones, with its samples in order: those who
    // listen along wake once a cycle, as they do on a microphone that keeps to the fragments.
    void smallPiecesAreGatheredIntoTheAskedCycle()
    {
        const auto studio = m_queries->inputDeviceID(u"studio_mic"_s);
        QVERIFY(studio);
        QMutex lock;
        QList<quint32> cycles;
        QList<float> received;
        const auto proc = m_hardware->createCaptureProc(*studio, [&](const AudioInputCycle &cycle) {
            QMutexLocker locker(&lock);
            cycles.append(cycle.frames);
            for (quint32 i = 0; i < cycle.frames; ++i)
                received.append(cycle.samples[size_t(i) * cycle.channels]);
        });
        QVERIFY(proc);
        m_hardware->setCaptureCycle(*proc, CaptureLatencyDemand::relaxedCycleMs);
        QVERIFY(m_hardware->startCapture(*proc).ok());
        constexpr int pieceFrames = 320;
        int fed = 0;
        QTimer feeder;
        feeder.setTimerType(Qt::PreciseTimer);
        connect(&feeder, &QTimer::timeout, this, [&] {
            (void)m_server.feed(u"studio_mic"_s, rampBytes(fed, pieceFrames));
            fed += pieceFrames;
        });
        feeder.start(20);
        const bool enough = QTest::qWaitFor(
            [&] {
                QMutexLocker locker(&lock);
                return cycles.size() >= 6;
            },
            waitMs);
        feeder.stop();
        m_hardware->destroyCaptureProc(*proc);
        QVERIFY(enough);

        QMutexLocker locker(&lock);
        const quint32 cycleFrames = 16000 * CaptureLatencyDemand::relaxedCycleMs / 1000;
        for (const quint32 frames : std::as_const(cycles))
            QVERIFY2(frames >= cycleFrames, qPrintable(QString::number(frames)));
        const qsizetype start = received.indexOf(rampSample(0));
        QVERIFY(start >= 0);
        for (qsizetype i = 0; start + i < received.size(); ++i)
            QCOMPARE(received[start + i], rampSample(int(i)));
    }

    // A capture counts as started only once the server records: a source gone by then, or a server
    // that does not answer, is a start failure, never a capture that hears nothing.
    void aCaptureThatCannotRecordFailsToStart_data()
    {
        QTest::addColumn<bool>("serverHangs");
        QTest::newRow("source gone") << false;
        QTest::newRow("server hangs") << true;
    }
    void aCaptureThatCannotRecordFailsToStart()
    {
        QFETCH(bool, serverHangs);
        const auto module = m_server.loadPipeSource(u"doomed_mic"_s, u"device.bus=usb"_s);
        QVERIFY(module);
        QTRY_VERIFY_WITH_TIMEOUT(m_queries->inputDeviceID(u"doomed_mic"_s).has_value(), waitMs);
        const AudioDeviceID doomed = *m_queries->inputDeviceID(u"doomed_mic"_s);
        const auto proc = m_hardware->createCaptureProc(doomed, [](const AudioInputCycle &) {});
        QVERIFY(proc);
        if (serverHangs)
            m_server.pause();
        else
            QVERIFY(m_server.unloadModule(*module));
        QElapsedTimer waited;
        waited.start();
        const AudioStatus status = m_hardware->startCapture(*proc);
        QVERIFY2(!status.ok(), "the start reported success without a recording stream");
        QVERIFY(waited.elapsed() < 10000);
        m_server.resume();
        m_hardware->destroyCaptureProc(*proc);
        if (serverHangs)
            QVERIFY(m_server.unloadModule(*module));
    }

    // A start on a live source still succeeds and delivers.
    void aCaptureOnALiveSourceStarts()
    {
        const auto studio = m_queries->inputDeviceID(u"studio_mic"_s);
        QVERIFY(studio);
        const auto proc = m_hardware->createCaptureProc(*studio, [](const AudioInputCycle &) {});
        QVERIFY(proc);
        QVERIFY(m_hardware->startCapture(*proc).ok());
        QVERIFY(m_hardware->stopCapture(*proc).ok());
        m_hardware->destroyCaptureProc(*proc);
    }

private:
    PulseTestServer m_server;
    QTemporaryDir m_dir;
    SettingsStore m_settings{m_dir.path() + u"/nolvar.conf"_s};
    std::unique_ptr<PulseAudioHardware> m_hardware;
    std::unique_ptr<AudioDeviceQueries> m_queries;
};

QTEST_GUILESS_MAIN(TestPulseAudioHardware)
#include "tst_pulse_audio_hardware.moc"
