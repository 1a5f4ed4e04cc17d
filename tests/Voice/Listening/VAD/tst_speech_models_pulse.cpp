// The on-device models on a private sound server: speech made by flite and noise made by sox go
// through a pipe source and the input bus's 16 kHz lane into the voice-activity service and the
// end-word watcher, as they would from a microphone.
#include "Core/SettingsStore.h"
#include "Core/SystemClock.h"
#include "Platform/Audio/CaptureAudioEngine.h"
#include "Platform/Audio/PulseAudioHardware.h"
#include "Platform/Onnx/SileroModel.h"
#include "Platform/Speech/PocketSphinxRecognizerFactory.h"
#include "Voice/Input/AudioEngineTeardown.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Input/Liveness/AudioLivenessWatchdogService.h"
#include "Voice/Listening/EndWord/SpeechEndWordWatcher.h"
#include "Voice/Input/InputBus/AudioInputBusService.h"
#include "Voice/Input/InputBus/BusFallbackBudget.h"
#include "Voice/Input/InputBus/TapSubscription.h"
#include "support/KeyboardDictationMode.h"
#include "Voice/Shared/SilencePauseSettings.h"
#include "Voice/Listening/VAD/SileroVoiceActivityService.h"
#include "support/PulseTestServer.h"
#include "support/RecordingEventLog.h"
#include "support/RecordingFaultReporter.h"
#include "support/ScriptedAmbientListener.h"
#include "support/ScriptedPermissions.h"
#include "support/ScriptedSleepWakeMonitor.h"
#include "support/SpokenAudio.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// Upper limit in milliseconds for a single wait. The waits poll and return as soon as their
// condition holds, so a larger value costs time only when something fails.
constexpr int waitMs = 15000;

// One sound server, one microphone and one bus for the whole executable: starting them is the
// slow part.
struct SoundRig {
    // Members are destroyed in reverse order, so the bus goes first and the server last. The
    // services are built from references to members declared above them; keep that order when
    // adding one.
    PulseTestServer server;
    QTemporaryDir dir;
    std::unique_ptr<SettingsStore> settings;
    RecordingEventLog log;
    RecordingFaultReporter faults;
    std::unique_ptr<PulseAudioHardware> hardware;
    std::unique_ptr<AudioDeviceQueries> queries;
    std::unique_ptr<AudioInputDeviceService> devices;
    ScriptedAmbientListener ambient;
    KeyboardDictationMode modes;
    std::unique_ptr<AudioLivenessWatchdogService> watchdog;
    std::unique_ptr<AudioEngineTeardown> teardown;
    ScriptedSleepWakeMonitor power;
    std::unique_ptr<BusFallbackBudget> fallbacks;
    std::unique_ptr<AudioInputBusService> bus;

    // Returns an empty string on success, otherwise the reason, which becomes the skip text of the
    // tests. Each step needs the ones before it: the server must run before a source can be
    // loaded, and the hardware must be ready before the services that query it are built.
    QString start()
    {
        QString error;
        if (!server.start(&error))
            return u"no private sound server here: "_s + error;
        if (!server.loadPipeSource(u"desk_mic"_s, u"device.form_factor=internal device.bus=pci"_s)
            || !server.pactl({u"set-default-source"_s, u"desk_mic"_s}))
            return u"no pipe source"_s;
        settings = std::make_unique<SettingsStore>(dir.path() + u"/nolvar.conf"_s);
        hardware = std::make_unique<PulseAudioHardware>(server.address());
        // qWaitFor keeps the event loop running while it polls, so the connection can make
        // progress during the wait.
        if (!QTest::qWaitFor([&] { return hardware->isReady(); }, waitMs))
            return u"the sound server did not answer"_s;
        queries = std::make_unique<AudioDeviceQueries>(*hardware, *settings, Clock::system());
        devices = std::make_unique<AudioInputDeviceService>(*queries, *settings, Clock::system(), log, faults);
        watchdog = std::make_unique<AudioLivenessWatchdogService>(
            AudioLivenessWatchdogService::Neighbours{ambient, ambient, modes, *devices, [] { return true; }}, *settings,
            Clock::system(), log, faults);
        teardown = std::make_unique<AudioEngineTeardown>(*queries, Clock::system(), log);
        fallbacks = std::make_unique<BusFallbackBudget>(Clock::system(), log);
        bus = std::make_unique<AudioInputBusService>(
            AudioInputBusService::Neighbours{*devices, *teardown, *watchdog, power, *fallbacks, [] { return true; }},
            std::make_unique<CaptureAudioEngineFactory>(*hardware), *settings, Clock::system(), log, faults);
        return {};
    }
};
}

class TestSpeechModelsPulse : public QObject
{
    Q_OBJECT

private:
    SoundRig m_rig;
    // Empty means the rig is up. Otherwise it holds the reason, and each test skips itself with
    // that text.
    QString m_skip;

    // Writes the samples into the pipe at about the pace a microphone would deliver them.
    void feedLive(const QByteArray &raw)
    {
        // 3200 bytes for 100 ms is 32000 bytes a second. The last slice may be shorter, since
        // mid() stops at the end of the data.
        constexpr qsizetype slice = 3200; // 100 ms
        for (qsizetype at = 0; at < raw.size(); at += slice) {
            // A failed write marks the test as failed but returns only from this helper; the
            // calling test runs on to its next check.
            QVERIFY(m_rig.server.feed(u"desk_mic"_s, raw.mid(at, slice)));
            // qWait runs the event loop, so audio already captured is handled between slices. 90
            // ms of waiting per 100 ms of sound leaves room for the write itself.
            QTest::qWait(90);
        }
    }

    [[nodiscard]] static QByteArray spoken(const QString &text, double lead, double tail)
    {
        const auto audio = SpokenAudio::speech(text, lead, tail);
        // Failure to make the speech comes back as an empty array, which a caller can test for
        // with isEmpty().
        return audio.value_or(QByteArray());
    }

    [[nodiscard]] std::unique_ptr<TapSubscription> joinLane(AudioInputBusService::TapHandler handler)
    {
        auto subscribed = m_rig.bus->subscribe(TapID::ambient16k, std::move(handler));
        // A refused subscription becomes a null pointer; the error itself is dropped.
        return subscribed ? std::move(subscribed).value() : nullptr;
    }

private Q_SLOTS:
    // Qt Test runs this once before the test functions. A missing tool or server is stored as a
    // reason to skip, not reported as a failure.
    void initTestCase()
    {
        if (!SpokenAudio::toolsPresent())
            m_skip = u"flite or sox is missing"_s;
        else
            m_skip = m_rig.start();
    }

    void sileroMarksSpeechAndStaysQuietOnNoiseAndTones()
    {
        if (!m_skip.isEmpty())
            QSKIP(qPrintable(m_skip));
        // Half a second of quiet ends a segment, so the two-second tail of the sentence below is
        // long enough to produce the end event.
        m_rig.settings->set(SilencePauseSettings::silenceHysteresisMs, qint64(500));

        int livenessSamples = 0;
        auto neighbours = SileroVoiceActivityService::onBus(
            [this]() -> AudioInputBusService & { return *m_rig.bus; },
            [this]() -> AudioLivenessWatchdogService & { return *m_rig.watchdog; },
            SileroVoiceActivityService::sileroLoader(SileroModel::defaultModelPath()));
        auto toWatchdog = neighbours.noteLiveness;
        // Counts each sample, then passes it on to the real watchdog. The counter and the saved
        // handler are captured by reference, so both must be declared before the service that
        // calls this.
        neighbours.noteLiveness = [&](float dbfs, float probability, const BusRouteContext &route) {
            ++livenessSamples;
            QCOMPARE(route.inputUID, u"desk_mic"_s);
            toWatchdog(dbfs, probability, route);
        };
        SileroVoiceActivityService vad(std::move(neighbours), *m_rig.settings);
        QSignalSpy events(&vad, &SileroVoiceActivityService::activity);
        auto enabling = vad.enable();
        QTRY_VERIFY_WITH_TIMEOUT(vad.isModelReady(), waitMs);

        const QByteArray sentence = spoken(u"The weather is lovely today, and I would like to walk to the harbour."_s, 1.0, 2.0);
        QVERIFY(!sentence.isEmpty());
        feedLive(sentence);
        // One start and one end are expected: the pauses inside the sentence must stay below the
        // half second set above, or it would be split into more segments.
        QTRY_COMPARE_WITH_TIMEOUT(events.size(), 2, waitMs);
        const auto start = events.at(0).at(0).value<VoiceActivityEvent>();
        const auto end = events.at(1).at(0).value<VoiceActivityEvent>();
        QCOMPARE(start.kind, VoiceActivityEvent::Kind::speechStart);
        QCOMPARE(end.kind, VoiceActivityEvent::Kind::speechEnd);
        // Indexes count 16 kHz samples, so the segment must last longer than one second.
        QVERIFY(end.sampleIndex - start.sampleIndex > 16000);
        QVERIFY(!vad.isSpeechActive());
        QVERIFY(livenessSamples > 0);

        // Loud noise and steady tones are not speech.
        events.clear();
        const int before = livenessSamples;
        for (const QStringList &kind : {QStringList{u"whitenoise"_s}, QStringList{u"pinknoise"_s},
                                        QStringList{u"sine"_s, u"440"_s}, QStringList{u"square"_s, u"220"_s}}) {
            const auto sound = SpokenAudio::synth(2.0, kind, 0.3);
            QVERIFY(sound);
            feedLive(*sound);
        }
        // Shows that the sounds really were analysed before the absence of events is judged. Four
        // sounds of 2 s are 128000 samples, about 31 chunks of 4096; asking for 25 leaves some
        // slack, yet reaches past the first three sounds, which fill about 23.
        QTRY_VERIFY_WITH_TIMEOUT(livenessSamples - before >= 25, waitMs);
        QVERIFY2(events.isEmpty(), "noise or a tone was taken for speech");
        QVERIFY(!vad.isSpeechActive());
    }

    void endWordClosesOnlyWhenSpoken()
    {
        if (!m_skip.isEmpty())
            QSKIP(qPrintable(m_skip));
        ScriptedPermissions permissions;
        SpeechEndWordWatcher::Neighbours neighbours{
            [this](AudioInputBusService::TapHandler handler) { return joinLane(std::move(handler)); },
            std::make_unique<PocketSphinxRecognizerFactory>(), permissions, {},
            [] { return QStringList{u"en-US"_s}; }};
        SpeechEndWordWatcher watcher(std::move(neighbours), *m_rig.settings, Clock::system());
        QSignalSpy matched(&watcher, &EndWordWatcherService::didMatchEndWord);

        struct Case {
            QString sentence;
            // No value means the sentence must not trigger a match.
            std::optional<QString> endWord;
        };
        const Case cases[] = {
            {u"The garden looks beautiful in the morning light."_s, std::nullopt},
            {u"Please tell my sister I will be late tonight. Send."_s, u"send"_s},
        };
        // One watcher serves both cases, so the second also shows that it can be started again
        // after stop().
        for (const Case &spokenCase : cases) {
            matched.clear();
            watcher.start();
            QTRY_COMPARE_WITH_TIMEOUT(watcher.state(), EndWordWatcherState::listening(), waitMs);
            // Matching begins three seconds after arming.
            feedLive(SpokenAudio::silence(3.2));
            // The silence takes 32 slices, at least 2.88 s of waiting; the 0.2 s lead adds two
            // more and carries the first word past the three-second mark.
            feedLive(spoken(spokenCase.sentence, 0.2, 2.0));
            if (spokenCase.endWord) {
                QTRY_COMPARE_WITH_TIMEOUT(matched.size(), 1, waitMs);
                QCOMPARE(matched.at(0).at(0).toString(), *spokenCase.endWord);
            } else {
                // A transcript proves that the sentence was heard; without this wait, a recogniser
                // that received nothing would pass too.
                QTRY_VERIFY_WITH_TIMEOUT(!watcher.partialTranscript().isEmpty(), waitMs);
                // Gives a late match another second to show up before its absence is checked.
                feedLive(SpokenAudio::silence(1.0));
                QVERIFY2(matched.isEmpty(), qPrintable(watcher.partialTranscript()));
            }
            qInfo() << "heard:" << watcher.partialTranscript();
            watcher.stop();
            // Compared without waiting, so stop() has to reach idle before it returns.
            QCOMPARE(watcher.state(), EndWordWatcherState::idle());
        }
    }
};

// Runs on a QCoreApplication, so the test needs an event loop but no display.
QTEST_GUILESS_MAIN(TestSpeechModelsPulse)
#include "tst_speech_models_pulse.moc"
