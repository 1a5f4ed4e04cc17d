// The ambient listener on a private sound server: spoken audio in a pipe source reaches it as
// buffers, lifts its level and reaches the services that listen along at 16 kHz; a stop rests it.
// With the local sound classifier, a spoken sentence between silences is reported voiced and then
// silent, and a capture opened at the voiced report with its pre-roll holds the whole sentence.
#include "Core/Clock.h"
#include "Core/MemoryDiagnostics.h"
#include "Core/SettingsStore.h"
#include "Platform/Audio/CaptureAudioEngine.h"
#include "Platform/Audio/PulseAudioHardware.h"
#include "Platform/AudioFiles/AudioFileReader.h"
#include "Platform/Onnx/SileroModel.h"
#include "Voice/Listening/Ambient/AmbientStream16kFeed.h"
#include "Voice/Listening/Ambient/EngineCallPool.h"
#include "Voice/Listening/Ambient/LiveAmbientListener.h"
#include "Voice/Input/Devices/AudioDeviceQueries.h"
#include "Voice/Input/AudioEngineTeardown.h"
#include "Voice/Input/BuiltInMicCaptureService.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Input/InputBus/AudioInputBusService.h"
#include "Voice/Input/InputBus/BusFallbackBudget.h"
#include "Voice/Input/InputBus/BusRouteContext.h"
#include "Voice/Shared/InputBusSettings.h"
#include "Voice/Input/Liveness/AudioLivenessWatchdogService.h"
#include "Voice/Input/InputBus/TapSubscription.h"
#include "Voice/Listening/SoundAnalysis/SoundClassifierService.h"
#include "Voice/Listening/SoundAnalysis/LocalSoundAnalyzer.h"
#include "support/KeyboardDictationMode.h"
#include "support/ManualClock.h"
#include "support/PulseTestServer.h"
#include "support/RecordingEventLog.h"
#include "support/RecordingFaultReporter.h"
#include "support/ScriptedAmbientListener.h"
#include "support/ScriptedSleepWakeMonitor.h"
#include "support/ScriptedSoundClassifier.h"
#include "support/SpokenAudio.h"
#include "support/PrivateUserFolders.h"

#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace
{
constexpr int waitMs = 20000;

QCoro::Task<> endCapture(LiveAmbientListener *listener, bool *ended)
{
    co_await listener->endUtteranceCaptureAsync();
    *ended = true;
}

// What the listener needs besides its engines, on the private sound server, on `clock`.
struct SoundServerWorld {
    explicit SoundServerWorld(AudioHardware &hardware, Clock &clock = Clock::system())
        : clock(clock)
        , queries(hardware, settings, clock)
    {
    }
    LiveAmbientListener::Neighbours neighbours(SoundClassifier &classifier, std::function<void(bool)> listening)
    {
        return {devices, teardown, classifier, memory, power, [] { return true; }, [](const QString &) { return true; },
                [] { return true; }, std::move(listening), [] {}, []() -> AudioInputBusService & { std::abort(); }};
    }

    Clock &clock;
    QTemporaryDir dir;
    SettingsStore settings{dir.filePath(QStringLiteral("nolvar.conf"))};
    RecordingEventLog log;
    RecordingFaultReporter faults;
    AudioDeviceQueries queries;
    AudioInputDeviceService devices{queries, settings, clock, log, faults};
    AudioEngineTeardown teardown{queries, clock, log};
    MemoryDiagnostics memory;
    ScriptedSleepWakeMonitor power;
    EngineCallPool calls;
};

// The listener with a hardware-layer capture of its own on the private sound server; `loudest` is
// the highest level it reported.
struct DeviceCaptureListener {
    explicit DeviceCaptureListener(PulseAudioHardware &hardware)
        : world(hardware)
        , capture(world.queries, Clock::system(), world.log)
        , listener(withCapture(world.neighbours(classifier, [](bool) {})),
                   std::make_unique<CaptureAudioEngineFactory>(hardware), world.calls, world.settings, Clock::system(),
                   world.log)
    {
        QObject::connect(&listener, &AmbientListenerService::currentDbFSChanged, &listener,
                         [this](float dbfs) { loudest = std::max(loudest, dbfs); });
    }
    LiveAmbientListener::Neighbours withCapture(LiveAmbientListener::Neighbours neighbours)
    {
        neighbours.sourceCapture = &capture;
        return neighbours;
    }

    SoundServerWorld world;
    ScriptedSoundClassifier classifier;
    BuiltInMicCaptureService capture;
    LiveAmbientListener listener;
    float loudest = -120;
};

// 0.1 s of a loud 440 Hz tone at 16 kHz, s16le mono.
QByteArray toneChunk()
{
    QByteArray bytes(1600 * 2, Qt::Uninitialized);
    auto *samples = reinterpret_cast<qint16 *>(bytes.data());
    for (int i = 0; i < 1600; ++i)
        samples[i] = qint16(12000 * std::sin(2 * M_PI * 440 * i / 16000.0));
    return bytes;
}

// The queued calls this thread runs for `receivers`: each one is a wakeup of the thread.
class QueuedCallCount final : public QObject
{
public:
    explicit QueuedCallCount(QList<const QObject *> receivers)
        : m_receivers(std::move(receivers))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    [[nodiscard]] int count() const { return m_count; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MetaCall && m_receivers.contains(watched))
            ++m_count;
        return false;
    }

private:
    QList<const QObject *> m_receivers;
    int m_count = 0;
};

// Index of the first and one past the last sample louder than `threshold`; {0, 0} when none is.
std::pair<size_t, size_t> loudSpan(const std::vector<float> &samples, float threshold)
{
    size_t first = samples.size();
    size_t last = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (std::abs(samples[i]) > threshold) {
            first = std::min(first, i);
            last = i + 1;
        }
    }
    return first < last ? std::pair{first, last} : std::pair<size_t, size_t>{0, 0};
}
}

// The 16 kHz samples `feed` hands its subscribers, counted while the subscription lasts.
struct FedSamples {
    explicit FedSamples(AmbientStream16kFeed &feed)
        : subscription(feed.subscribe(
            [this](const AudioPcmBuffer &buffer, qint64, const BusRouteContext &) { samples += buffer.frameLength(); }))
    {
    }
    qint64 samples = 0;
    std::unique_ptr<TapSubscription> subscription;
};

class AmbientListenerPulseTest : public QObject
{
    Q_OBJECT

    // Made first, so the test's settings and stores go into it from the start.
    PrivateUserFolders m_userFolders;

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        if (!SpokenAudio::toolsPresent())
            QSKIP("flite and sox are needed for spoken audio");
        QString error;
        if (!m_server.start(&error))
            QSKIP(qPrintable(u"no private sound server here: "_s + error));
        QVERIFY(m_server.loadPipeSource(u"desk_mic"_s, u"device.form_factor=microphone device.bus=usb"_s));
        QVERIFY(m_server.pactl({u"set-default-source"_s, u"desk_mic"_s}));
        QVERIFY(m_server.loadNullSink(u"desk_speakers"_s));
        QVERIFY(m_server.pactl({u"set-default-sink"_s, u"desk_speakers"_s}));
        m_hardware = std::make_unique<PulseAudioHardware>(m_server.address());
        QTRY_VERIFY_WITH_TIMEOUT(m_hardware->isReady(), waitMs);
    }

    void speechArrivesAsBuffersAndLiftsTheLevel()
    {
        const auto speech = SpokenAudio::speech(u"Remind me to water the plants tomorrow morning."_s, 0.3, 0.3);
        QVERIFY(speech);
        SoundServerWorld world(*m_hardware);
        ScriptedSoundClassifier classifier;
        QList<bool> listening;
        LiveAmbientListener listener(world.neighbours(classifier, [&listening](bool open) { listening.append(open); }),
                                     std::make_unique<CaptureAudioEngineFactory>(*m_hardware), world.calls,
                                     world.settings, Clock::system(), world.log);
        AmbientStream16kFeed feed(listener, world.devices);
        AudioEngineTeardown &teardown = world.teardown;
        qint64 fedSamples = 0;
        const auto subscription = feed.subscribe([&fedSamples](const AudioPcmBuffer &buffer, qint64, const BusRouteContext &route) {
            QCOMPARE(route.format.sampleRate(), 16000.0);
            fedSamples += buffer.frameLength();
        });

        float loudest = -120;
        connect(&listener, &AmbientListenerService::currentDbFSChanged, this,
                [&loudest](float dbfs) { loudest = std::max(loudest, dbfs); });
        listener.start();
        QTRY_VERIFY_WITH_TIMEOUT(listener.state().kind() == AmbientListenerState::Kind::listening, waitMs);
        QCOMPARE(listener.sampleRate(), 16000.0);
        QCOMPARE(listener.inputChannelCount(), 1);
        const quint64 buffersBefore = listener.audioBufferSequence();
        const QueuedCallCount handOffs({&listener, &feed});

        // At the pace of a real microphone, 0.1 s at a time.
        constexpr qsizetype chunkBytes = 1600 * 2;
        for (qsizetype at = 0; at < speech->size(); at += chunkBytes) {
            QVERIFY(m_server.feed(u"desk_mic"_s, speech->mid(at, chunkBytes)));
            QTest::qWait(100);
        }
        QTRY_VERIFY_WITH_TIMEOUT(listener.audioBufferSequence() > 20, waitMs);
        QVERIFY2(loudest > -70, qPrintable(u"loudest %1 dBFS"_s.arg(loudest)));
        QVERIFY(listener.tapHasDeliveredFrameForCurrentRun());
        QVERIFY(classifier.pushedBuffers.load() > 20);
        // The services that listen along hear the same capture at 16 kHz.
        QTRY_VERIFY_WITH_TIMEOUT(fedSamples > 16000, waitMs);
        // Gate and stream share one crossing per buffer, whatever else the listener hands itself.
        const auto buffers = int(listener.audioBufferSequence() - buffersBefore);
        QVERIFY2(handOffs.count() <= buffers + 10,
                 qPrintable(u"%1 hand-offs for %2 buffers"_s.arg(handOffs.count()).arg(buffers)));

        listener.stop();
        QCOMPARE(listener.state(), AmbientListenerState::idle());
        QCOMPARE(listener.currentDbFS(), -70.0f);
        QCOMPARE(listener.sampleRate(), 0.0);
        QCOMPARE(listening, (QList<bool>{true, false}));
        // The retired engine is gone once the teardown has disposed of it.
        QTRY_VERIFY_WITH_TIMEOUT(teardown.pendingCount() == 0, 20000);
        const quint64 after = listener.audioBufferSequence();
        QVERIFY(m_server.feed(u"desk_mic"_s, SpokenAudio::silence(0.3)));
        QTest::qWait(300);
        QCOMPARE(listener.audioBufferSequence(), after);
    }

    // 3 s of silence, a sentence, 3 s of silence (and more until the gate closes), at the pace of a
    // microphone.
    void aSentenceIsVoicedThenSilentAndItsCaptureHoldsItWhole()
    {
        LocalSoundAnalyzerFactory probe(SileroModel::defaultModelPath());
        if (!probe.isAvailable())
            QSKIP("the Silero model is not fetched");
        const auto sentence = SpokenAudio::speech(u"Please book a table for four at the harbour restaurant tonight."_s, 0, 0);
        QVERIFY(sentence);
        const double sentenceSeconds = double(sentence->size()) / 2 / 16000;
        const QByteArray audio = SpokenAudio::silence(3.0) + *sentence + SpokenAudio::silence(3.0);

        SoundServerWorld world(*m_hardware);
        LiveAmbientListener *listening = nullptr;
        SoundClassifierService classifier(
            std::make_unique<LocalSoundAnalyzerFactory>(SileroModel::defaultModelPath()),
            {[&listening] { return listening ? listening->classifierSilence().smoothedConfidence() : 0.0f; }, [] {}},
            world.settings, Clock::system(), world.log);
        LiveAmbientListener listener(world.neighbours(classifier, [](bool) {}),
                                     std::make_unique<CaptureAudioEngineFactory>(*m_hardware), world.calls,
                                     world.settings, Clock::system(), world.log);
        listening = &listener;
        QTemporaryDir dir;

        QElapsedTimer fed;
        const QString path = dir.filePath(u"utterance.wav"_s);
        std::optional<double> voicedAt;
        std::optional<double> silentAt;
        bool ended = false;
        QCoro::Task<> ending;
        connect(&listener, &AmbientListenerService::activity, this, [&](AmbientListenerService::Activity activity) {
            const double at = double(fed.elapsed()) / 1000.0;
            if (activity == AmbientListenerService::Activity::voiced && !voicedAt) {
                voicedAt = at;
                QCOMPARE(listener.beginUtteranceCapture(path, 1800, true), std::optional<QString>());
            } else if (activity == AmbientListenerService::Activity::silent && voicedAt && !silentAt) {
                silentAt = at;
                ending = endCapture(&listener, &ended);
            }
        });
        listener.start();
        QTRY_VERIFY_WITH_TIMEOUT(listener.state().kind() == AmbientListenerState::Kind::listening, waitMs);
        QTRY_VERIFY_WITH_TIMEOUT(classifier.isRunning(), waitMs);

        constexpr qsizetype chunkBytes = 1600 * 2;
        fed.start();
        for (qsizetype at = 0; at < audio.size() || (!silentAt && at < audio.size() + 16000 * 2 * 6); at += chunkBytes) {
            QVERIFY(m_server.feed(u"desk_mic"_s, at < audio.size() ? audio.mid(at, chunkBytes) : SpokenAudio::silence(0.1)));
            QTest::qWait(100);
        }
        QVERIFY2(voicedAt, "never voiced");
        QVERIFY2(silentAt, "never silent after voiced");
        // Voiced within a second and a half of the sentence's start; silent once it is over.
        QVERIFY2(*voicedAt >= 3.0 && *voicedAt <= 4.5, qPrintable(QString::number(*voicedAt)));
        QVERIFY2(*silentAt >= 3.0 + sentenceSeconds, qPrintable(QString::number(*silentAt)));
        QTRY_VERIFY_WITH_TIMEOUT(ended, waitMs);
        listener.stop();

        const auto read = AudioFileReader::readAll(path);
        QVERIFY(read);
        const std::vector<float> captured = read.value().samples;
        const auto [spokenFrom, spokenTo] = loudSpan(SpokenAudio::toFloat(*sentence), 0.02f);
        const auto [heardFrom, heardTo] = loudSpan(captured, 0.02f);
        // Quiet before the first syllable and after the last, and all of the sentence between.
        QVERIFY2(heardFrom > 0, "the pre-roll missed the first syllable");
        QVERIFY2(heardTo < captured.size(), "the capture ended inside the sentence");
        QVERIFY2(heardTo - heardFrom + 1600 >= spokenTo - spokenFrom,
                 qPrintable(u"heard %1 of %2 samples"_s.arg(heardTo - heardFrom).arg(spokenTo - spokenFrom)));
    }

    // The capture follows the source in effect: unloading the source it runs on, or making another
    // source the default, restarts it there, and a tone played into that source reaches it.
    void theCaptureFollowsTheSourceInEffect()
    {
        const auto first = m_server.loadPipeSource(u"first_mic"_s, u"device.form_factor=microphone device.bus=usb"_s);
        const auto second = m_server.loadPipeSource(u"second_mic"_s, u"device.form_factor=internal"_s);
        QVERIFY(first && second);
        QVERIFY(m_server.pactl({u"set-default-source"_s, u"first_mic"_s}));
        ManualClock clock;
        SoundServerWorld world(*m_hardware, clock);
        world.devices.refresh();
        ScriptedSoundClassifier classifier;
        LiveAmbientListener listener(world.neighbours(classifier, [](bool) {}),
                                     std::make_unique<CaptureAudioEngineFactory>(*m_hardware), world.calls,
                                     world.settings, clock, world.log);
        float loudest = -120;
        connect(&listener, &AmbientListenerService::currentDbFSChanged, this,
                [&loudest](float dbfs) { loudest = std::max(loudest, dbfs); });
        const auto logged = [&world](const QString &text) {
            int count = 0;
            for (const auto &entry : world.log.entries())
                count += entry.message.contains(text) ? 1 : 0;
            return count;
        };
        const auto restarts = [&logged] { return logged(u" — engine restarted (was capturing: "_s); };
        // On a busy machine the sound server may still be settling the new sources as the listener
        // starts: the start then sees its input change and tries again a moment later, on the clock.
        const auto listens = [&] {
            int retries = 0;
            const bool listening = QTest::qWaitFor([&] {
                if (const int seen = logged(u"transient-retrying after UID flap"_s); seen > retries) {
                    retries = seen;
                    clock.advance(EngineStartAttempts::transientRetryDelayMs);
                }
                return listener.state().kind() == AmbientListenerState::Kind::listening;
            }, waitMs);
            if (!listening) {
                for (const auto &entry : world.log.entries())
                    qWarning().noquote() << entry.message;
            }
            return listening;
        };
        // The tone played into `source` lifts the level; silence elsewhere does not.
        const auto hears = [&](const QString &source) { return hearsTone(source, loudest); };
        const auto listensAgainAfterRestart = [&](int restartCount) {
            return QTest::qWaitFor([&] {
                if (restarts() < restartCount)
                    return false;
                // The fresh engine opens a moment after the restart.
                clock.advance(qint64(LiveAmbientListener::routeRestartStartDelayNs / 1000000));
                return listener.state().kind() == AmbientListenerState::Kind::listening;
            }, waitMs);
        };

        listener.start();
        QVERIFY(listens());
        QVERIFY(hears(u"first_mic"_s));

        // Another source becomes the default.
        clock.advance(2000);
        QVERIFY(m_server.pactl({u"set-default-source"_s, u"second_mic"_s}));
        QVERIFY(listensAgainAfterRestart(1));
        QVERIFY(hears(u"second_mic"_s));

        // The source in use goes away; the server falls back to another.
        clock.advance(2000);
        QVERIFY(m_server.unloadModule(*second));
        QVERIFY(listensAgainAfterRestart(2));
        const auto fallback = m_server.pactl({u"get-default-source"_s});
        QVERIFY(fallback);
        const QString inEffect = fallback->trimmed();
        QVERIFY2(inEffect == u"first_mic"_s || inEffect == u"desk_mic"_s, qPrintable(inEffect));
        QVERIFY(hears(inEffect));

        listener.stop();
        QVERIFY(m_server.unloadModule(*first));
        QVERIFY(m_server.pactl({u"set-default-source"_s, u"desk_mic"_s}));
    }

    // A Bluetooth-looking default output with the built-in source selected: the listener captures
    // the built-in source through the hardware layer at 16 kHz mono and never opens the headset's.
    void aHeadsetOutputLeavesCaptureOnTheBuiltInSource()
    {
        const auto laptop = m_server.loadPipeSource(u"laptop_mic"_s, u"device.form_factor=internal"_s);
        const auto headsetMic = m_server.loadPipeSource(u"headset_mic"_s, u"device.bus=bluetooth"_s);
        // A null sink is virtual to the device layer: its name is what makes it look Bluetooth.
        const auto headset = m_server.loadNullSink(u"bluetooth_headset_out"_s, u"device.bus=bluetooth"_s);
        QVERIFY(laptop && headsetMic && headset);
        QVERIFY(m_server.pactl({u"set-default-source"_s, u"headset_mic"_s}));
        QVERIFY(m_server.pactl({u"set-default-sink"_s, u"bluetooth_headset_out"_s}));
        DeviceCaptureListener hal(*m_hardware);
        SoundServerWorld &world = hal.world;
        LiveAmbientListener &listener = hal.listener;
        BuiltInMicCaptureService &capture = hal.capture;
        QTRY_VERIFY_WITH_TIMEOUT(world.queries.effectiveCurrentOutputIsBluetooth(), waitMs);
        QTRY_VERIFY_WITH_TIMEOUT(world.queries.inputDeviceID(u"laptop_mic"_s).has_value(), waitMs);
        world.devices.refresh();
        world.devices.select(u"laptop_mic"_s, false);
        AmbientStream16kFeed feed(listener, world.devices);
        const FedSamples fed(feed);

        listener.start();
        QTRY_VERIFY_WITH_TIMEOUT(listener.state().kind() == AmbientListenerState::Kind::listening, waitMs);
        QVERIFY(listener.isUsingSourceCapture());
        QCOMPARE(listener.sampleRate(), 16000.0);
        QCOMPARE(listener.inputChannelCount(), 1);
        QCOMPARE(world.queries.deviceUID(capture.boundDeviceID()), u"laptop_mic"_s);
        QVERIFY2(hearsTone(u"laptop_mic"_s, hal.loudest), qPrintable(u"loudest %1 dBFS"_s.arg(hal.loudest)));
        // The services that listen along hear the source's capture too.
        QVERIFY(fed.samples > 0);
        QCOMPARE(world.queries.deviceUID(capture.boundDeviceID()), u"laptop_mic"_s);
        // No engine of its own was opened on the headset's source.
        QVERIFY(!world.log.steps().contains(u"ambient_start"_s));

        listener.stop();
        QVERIFY(!capture.isRunning());
        QVERIFY(m_server.pactl({u"set-default-sink"_s, u"desk_speakers"_s}));
        QVERIFY(m_server.pactl({u"set-default-source"_s, u"desk_mic"_s}));
        for (const int module : {*laptop, *headsetMic, *headset})
            QVERIFY(m_server.unloadModule(module));
    }

    // The headset's microphone goes while its output plays on (its module unloaded): within a few
    // seconds the listener hears the input the sound server made the default, not after the 15 s
    // the stall watchdog would take.
    void aHeadsetMicrophoneThatGoesLeavesCaptureOnTheRemainingDefault()
    {
        const auto headsetMic = m_server.loadPipeSource(u"headset_mic"_s, u"device.bus=bluetooth"_s);
        const auto headset = m_server.loadNullSink(u"bluetooth_headset_out"_s, u"device.bus=bluetooth"_s);
        QVERIFY(headsetMic && headset);
        QVERIFY(m_server.pactl({u"set-default-source"_s, u"headset_mic"_s}));
        QVERIFY(m_server.pactl({u"set-default-sink"_s, u"bluetooth_headset_out"_s}));
        DeviceCaptureListener hal(*m_hardware);
        SoundServerWorld &world = hal.world;
        LiveAmbientListener &listener = hal.listener;
        QTRY_VERIFY_WITH_TIMEOUT(world.queries.effectiveCurrentOutputIsBluetooth(), waitMs);
        QTRY_VERIFY_WITH_TIMEOUT(world.queries.inputDeviceID(u"headset_mic"_s).has_value(), waitMs);
        world.devices.refresh();
        const auto hears = [&](const QString &source) { return hearsTone(source, hal.loudest); };

        listener.start();
        QTRY_VERIFY_WITH_TIMEOUT(listener.state().kind() == AmbientListenerState::Kind::listening, waitMs);
        QVERIFY(listener.isUsingSourceCapture());
        QCOMPARE(world.queries.deviceUID(hal.capture.boundDeviceID()), u"headset_mic"_s);
        QVERIFY(hears(u"headset_mic"_s));

        QVERIFY(m_server.unloadModule(*headsetMic));
        const auto fallback = m_server.pactl({u"get-default-source"_s});
        QVERIFY(fallback);
        const QString remaining = fallback->trimmed();
        QVERIFY2(remaining != u"headset_mic"_s, qPrintable(remaining));
        if (remaining == u"desk_mic"_s) {
            QVERIFY2(hears(remaining), qPrintable(listener.activeMicrophoneLabel()));
        } else {
            // Only the headset output's monitor is left: capture follows it, and the listener listens.
            QTRY_VERIFY_WITH_TIMEOUT(listener.state().kind() == AmbientListenerState::Kind::listening
                                         && listener.activeMicrophoneLabel() != u"idle"_s,
                                     3000);
        }

        listener.stop();
        QVERIFY(m_server.pactl({u"set-default-sink"_s, u"desk_speakers"_s}));
        QVERIFY(m_server.pactl({u"set-default-source"_s, u"desk_mic"_s}));
        QVERIFY(m_server.unloadModule(*headset));
    }

    // With the bus setting on, the listener hears the default source through the bus's raw lane
    // instead of an engine of its own.
    void onTheBusTheListenerHearsTheRawLane()
    {
        SoundServerWorld world(*m_hardware);
        world.settings.set(InputBusSettings::singleBus, true);
        ScriptedAmbientListener ambient;
        KeyboardDictationMode modes;
        AudioLivenessWatchdogService watchdog({ambient, ambient, modes, world.devices, [] { return true; }},
                                              world.settings, Clock::system(), world.log, world.faults);
        BusFallbackBudget fallbacks(Clock::system(), world.log);
        AudioInputBusService bus({world.devices, world.teardown, watchdog, world.power, fallbacks, [] { return true; }},
                                 std::make_unique<CaptureAudioEngineFactory>(*m_hardware), world.settings,
                                 Clock::system(), world.log, world.faults);
        ScriptedSoundClassifier classifier;
        LiveAmbientListener::Neighbours neighbours = world.neighbours(classifier, [](bool) {});
        neighbours.bus = [&bus]() -> AudioInputBusService & { return bus; };
        LiveAmbientListener listener(std::move(neighbours), std::make_unique<CaptureAudioEngineFactory>(*m_hardware),
                                     world.calls, world.settings, Clock::system(), world.log);
        float loudest = -120;
        connect(&listener, &AmbientListenerService::currentDbFSChanged, this,
                [&loudest](float dbfs) { loudest = std::max(loudest, dbfs); });
        AmbientStream16kFeed feed(listener, world.devices);
        const FedSamples fed(feed);

        listener.start();
        QTRY_VERIFY_WITH_TIMEOUT(listener.state().kind() == AmbientListenerState::Kind::listening, waitMs);
        QCOMPARE(world.log.steps().count(u"ambient_bus_attached"_s), 1);
        QCOMPARE(bus.subscriberCount(TapID::ambientRaw), 1);
        for (int chunk = 0; chunk < 30 && loudest < -30; ++chunk) {
            QVERIFY(m_server.feed(u"desk_mic"_s, toneChunk()));
            QTest::qWait(100);
        }
        QVERIFY2(loudest > -30, qPrintable(u"loudest %1 dBFS"_s.arg(loudest)));
        QVERIFY(fed.samples > 0);
        QVERIFY(!world.log.steps().contains(u"ambient_start"_s));

        listener.stop();
        // The bus takes the cancelled subscription off its lane on its next turn.
        QTRY_COMPARE_WITH_TIMEOUT(bus.subscriberCount(TapID::ambientRaw), 0, waitMs);
        bus.shutdown(true);
    }

private:
    // The tone played into `source` for up to 3 s lifts `loudest`, which the listener's level moves.
    bool hearsTone(const QString &source, float &loudest)
    {
        loudest = -120;
        for (int chunk = 0; chunk < 30 && loudest < -30; ++chunk) {
            if (!m_server.feed(source, toneChunk()))
                return false;
            QTest::qWait(100);
        }
        return loudest > -30;
    }

    PulseTestServer m_server;
    std::unique_ptr<PulseAudioHardware> m_hardware;
};

QTEST_GUILESS_MAIN(AmbientListenerPulseTest)
#include "tst_ambient_listener_pulse.moc"
