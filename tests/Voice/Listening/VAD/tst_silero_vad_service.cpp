// The voice-activity service without a model: level normalising, the speech segmentation fed
// with chosen probabilities, and the service's chunking, backlog, publishing and liveness
// samples with a scripted detector.
#include "Core/BusinessConfig.h"
#include "Core/SettingsStore.h"
#include "Voice/Input/InputBus/Ambient16kConverter.h"
#include "Voice/Input/InputBus/TapSubscription.h"
#include "Voice/Shared/SilencePauseSettings.h"
#include "Voice/Listening/VAD/SileroVoiceActivityService.h"
#include "Voice/Listening/VAD/SileroVoiceDetector.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cmath>
#include <mutex>
#include <optional>

using namespace Qt::StringLiterals;

namespace
{
// Answers each chunk with the next scripted probability, in-speech flag and event.
class ScriptedDetector final : public VoiceActivityDetector
{
public:
    struct Answer {
        float probability = 0;
        bool inSpeech = false;
        std::optional<VoiceActivityEvent> event;
    };
    std::shared_ptr<QList<Answer>> answers = std::make_shared<QList<Answer>>();
    std::shared_ptr<QList<float>> firstSamples = std::make_shared<QList<float>>();

    [[nodiscard]] float defaultThreshold() const override { return 0.5f; }
    [[nodiscard]] Outcome<VoiceChunkResult, QString> process(std::span<const float> chunk, const VoiceStreamState &state,
                                                              const VoiceSegmentation &) override
    {
        firstSamples->append(chunk.front());
        if (answers->isEmpty())
            return u"no answer scripted"_s;
        const Answer answer = answers->takeFirst();
        VoiceChunkResult result{state, answer.event, answer.probability};
        result.state.isSpeechActive = answer.inSpeech;
        return result;
    }
};

struct LivenessSample {
    float dbfs;
    float probability;
    quint64 epoch;
};

struct Rig {
    QTemporaryDir dir;
    SettingsStore settings{dir.filePath(u"nolvar.conf"_s)};
    std::shared_ptr<ScriptedDetector> detector = std::make_shared<ScriptedDetector>();
    std::optional<AudioInputBusService::TapHandler> lane;
    // How often the service asked for the lane and left it, and how many of the next asks the bus
    // refuses.
    int joins = 0;
    int leaves = 0;
    int refusedJoins = 0;
    QList<LivenessSample> liveness;
    std::atomic<int> loads = 0;
    std::unique_ptr<SileroVoiceActivityService> service;

    Rig()
    {
        SileroVoiceActivityService::Neighbours neighbours{
            [this](AudioInputBusService::TapHandler handler) -> BusResult<std::unique_ptr<TapSubscription>> {
                ++joins;
                if (refusedJoins > 0) {
                    --refusedJoins;
                    return BusError::busNotRunning();
                }
                lane = std::move(handler);
                return std::make_unique<TapSubscription>(QUuid::createUuid(), TapID::ambient16k,
                                                         [this](const QUuid &, TapID) { ++leaves; });
            },
            [this](float dbfs, float probability, const BusRouteContext &route) {
                liveness.append({dbfs, probability, route.epoch});
            },
            [this, detector = detector](float) -> Outcome<std::shared_ptr<VoiceActivityDetector>, QString> {
                ++loads;
                return std::shared_ptr<VoiceActivityDetector>(detector);
            }};
        service = std::make_unique<SileroVoiceActivityService>(std::move(neighbours), settings);
    }

    void enable()
    {
        auto task = service->enable();
        QTRY_VERIFY(service->isModelReady());
    }

    // Feeds `count` samples of value `value`, then lets the inference loop run.
    void feed(qsizetype count, float value = 0.01f)
    {
        std::vector<float> samples(size_t(count), value);
        BusRouteContext route;
        route.epoch = 7;
        service->ingestSamples(samples, route);
    }
    void settle() { QCoreApplication::processEvents(); }
};
}

class TestSileroVADService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void levelNormalizer_data()
    {
        QTest::addColumn<float>("inputDbFS");
        QTest::addColumn<float>("gainAfter");
        QTest::addColumn<float>("levelAfter");
        QTest::newRow("quiet speech lifts the gain slowly") << -40.0f << 12.4f << -40.0f;
        QTest::newRow("loud input lets it down fast") << -10.0f << 6.0f << -10.0f;
        QTest::newRow("below -55 dBFS holds the gain") << -60.0f << 12.0f << -60.0f;
        QTest::newRow("digital silence holds it and reads -120") << -999.0f << 12.0f << -120.0f;
    }
    void levelNormalizer()
    {
        QFETCH(float, inputDbFS);
        QFETCH(float, gainAfter);
        QFETCH(float, levelAfter);
        VADLevelNormalizer normalizer;
        // A square wave's RMS equals its amplitude.
        const float amplitude = inputDbFS < -200 ? 0.0f : std::pow(10.0f, inputDbFS / 20.0f);
        std::vector<float> samples(1600);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = i % 2 ? amplitude : -amplitude;
        const std::vector<float> out = normalizer.normalize(samples);
        QVERIFY(std::abs(normalizer.currentGainDb() - gainAfter) < 0.01f);
        QVERIFY(std::abs(normalizer.lastInputDbFS() - levelAfter) < 0.01f);
        if (amplitude > 0)
            QVERIFY(std::abs(out[0] / samples[0] - std::pow(10.0f, gainAfter / 20.0f)) < 0.01f);
    }

    void levelNormalizerClampsAndLeavesUnity()
    {
        VADLevelNormalizer normalizer;
        // Near full scale the gain falls, but the first step still pushes peaks past ±1: clamped.
        const std::vector<float> loud{0.9f, -0.9f, 0.05f, -0.05f};
        const std::vector<float> out = normalizer.normalize(loud);
        QCOMPARE(out[0], 1.0f);
        QCOMPARE(out[1], -1.0f);
        // Driven down to 0 dB the samples come back untouched.
        for (int i = 0; i < 40; ++i)
            (void)normalizer.normalize(std::vector<float>(64, 0.9f));
        const std::vector<float> same{0.3f, -0.2f};
        QVERIFY(normalizer.currentGainDb() < 0.001f);
        QCOMPARE(normalizer.normalize(same), same);
    }

    void segmentation()
    {
        // 512-sample frames; minimum speech 0.1 s (1600 samples), minimum silence 0.2 s here.
        VoiceSegmentation segmentation;
        segmentation.minSilenceDuration = 0.2;
        VoiceStreamState state;
        const auto run = [&](std::initializer_list<float> probabilities) {
            for (const float p : probabilities)
                SileroVoiceDetector::advance(state, p, 512, 0.5f, segmentation);
        };
        // A single voiced frame is not speech.
        run({0.9f, 0.1f});
        QVERIFY(state.pending.empty());
        // Four voiced frames are (2048 samples ≥ 1600): the start is padded back by 0.1 s.
        run({0.9f, 0.8f, 0.45f, 0.9f});
        QCOMPARE(state.pending.size(), size_t(1));
        QCOMPARE(state.pending.front().kind, VoiceActivityEvent::Kind::speechStart);
        QCOMPARE(state.pending.front().sampleIndex, 1024 - 1600 < 0 ? 0 : 1024 - 1600);
        QVERIFY(state.isSpeechActive);
        state.pending.clear();
        // A short dip does not end speech; silence for 0.2 s does, padded forward.
        run({0.1f, 0.1f, 0.9f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f});
        QCOMPARE(state.pending.size(), size_t(1));
        QCOMPARE(state.pending.front().kind, VoiceActivityEvent::Kind::speechEnd);
        QCOMPARE(state.pending.front().sampleIndex, qint64(512 * 9 + 1600));
        QVERIFY(!state.isSpeechActive);
    }

    void maximumSpeechLength_data()
    {
        // One letter per 512-sample frame: V voiced (0.9), q quiet (0.1). Speech may last 0.5 s
        // (8000 samples) here; a pause must last 0.098 s (1568 samples) to be cut at.
        QTest::addColumn<QString>("frames");
        QTest::addColumn<qint64>("endAt");
        QTest::newRow("cut at the pause, padded") << u"VVVVVVqqqqVVVVVV"_s << qint64(6 * 512 + 1600);
        QTest::newRow("the longest pause wins, not the last") << u"VVVVqqqqqVqqqqVV"_s << qint64(4 * 512 + 1600);
        QTest::newRow("no pause long enough: cut where it stands") << u"VVVVVVqqqVVVVVVV"_s << qint64(16 * 512);
    }
    void maximumSpeechLength()
    {
        QFETCH(QString, frames);
        QFETCH(qint64, endAt);
        VoiceSegmentation segmentation;
        segmentation.maxSpeechDuration = 0.5;
        VoiceStreamState state;
        const auto run = [&](const QString &letters) {
            for (const QChar letter : letters)
                SileroVoiceDetector::advance(state, letter == u'V' ? 0.9f : 0.1f, 512, 0.5f, segmentation);
        };
        run(frames);
        QCOMPARE(state.pending.size(), size_t(2));
        QCOMPARE(state.pending.back().kind, VoiceActivityEvent::Kind::speechEnd);
        QCOMPARE(state.pending.back().sampleIndex, endAt);
        QVERIFY(!state.isSpeechActive);
        // Talking on starts a new segment.
        state.pending.clear();
        run(u"VVVV"_s);
        QCOMPARE(state.pending.size(), size_t(1));
        QCOMPARE(state.pending.front().kind, VoiceActivityEvent::Kind::speechStart);
    }

    void chunksBacklogAndPublishing()
    {
        Rig rig;
        QSignalSpy probabilities(rig.service.get(), &SileroVoiceActivityService::probabilityChanged);
        QSignalSpy speech(rig.service.get(), &SileroVoiceActivityService::isSpeechActiveChanged);
        QSignalSpy events(rig.service.get(), &SileroVoiceActivityService::activity);
        rig.enable();
        QVERIFY(rig.lane);

        // 4095 samples make no chunk; one more makes the first.
        rig.feed(4095);
        rig.settle();
        QVERIFY(rig.detector->firstSamples->isEmpty());
        *rig.detector->answers = {{0.5f, false, {}}, {0.504f, false, {}}, {0.506f, true, {}},
                                  {0.9f, true, VoiceActivityEvent{VoiceActivityEvent::Kind::speechStart, 100, {}}}};
        rig.feed(1);
        rig.feed(4096 * 3);
        rig.settle();
        QCOMPARE(rig.detector->firstSamples->size(), 4);
        // 0.5 moves by more than the step from 0; 0.504 does not from 0.5; 0.506 does.
        QCOMPARE(probabilities.size(), 3);
        QCOMPARE(probabilities.at(1).at(0).toFloat(), 0.506f);
        QCOMPARE(speech.size(), 1);
        QVERIFY(rig.service->isSpeechActive());
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.at(0).at(0).value<VoiceActivityEvent>().sampleIndex, qint64(100));
        QCOMPARE(rig.liveness.size(), 4);
        QCOMPARE(rig.liveness.last().probability, 0.9f);
        QCOMPARE(rig.liveness.last().epoch, quint64(7));

        // Five chunks at once: only the newest four are run.
        rig.detector->firstSamples->clear();
        *rig.detector->answers = QList<ScriptedDetector::Answer>(4, {0.9f, true, {}});
        rig.feed(4096, -0.02f);
        for (int i = 0; i < 4; ++i)
            rig.feed(4096, 0.02f);
        rig.settle();
        QCOMPARE(rig.detector->firstSamples->size(), 4);
        for (const float first : std::as_const(*rig.detector->firstSamples))
            QVERIFY2(first > 0, "the oldest chunk should have been dropped");

        // A failed inference loses its chunk and changes nothing.
        const int before = rig.liveness.size();
        rig.feed(4096);
        rig.settle();
        QCOMPARE(rig.liveness.size(), before);
        QVERIFY(rig.service->isSpeechActive());
    }

    // The bus refuses the lane after the model loaded: the next enable() asks for it again
    // without loading anew, and the audio then reaches the detector. Once joined, enable()
    // asks for nothing more.
    void aRefusedLaneIsAskedForAgain()
    {
        Rig rig;
        rig.refusedJoins = 1;
        rig.enable();
        QCOMPARE(rig.joins, 1);
        QVERIFY(!rig.lane);

        (void)rig.service->enable();
        QCOMPARE(rig.joins, 2);
        QVERIFY(rig.lane);
        *rig.detector->answers = {{0.7f, true, {}}};
        AudioPcmBuffer buffer = *AudioPcmBuffer::make(Ambient16kConverter::format16kMono(), 4096);
        buffer.setFrameLength(4096);
        for (quint32 frame = 0; frame < 4096; ++frame)
            buffer.setSampleAt(frame, 0, 0.01f);
        BusRouteContext route;
        route.epoch = 3;
        (*rig.lane)(buffer, 0, route);
        rig.settle();
        QCOMPARE(rig.detector->firstSamples->size(), 1);
        QCOMPARE(rig.liveness.size(), 1);
        QCOMPARE(rig.liveness.first().epoch, quint64(3));
        QVERIFY(rig.service->isSpeechActive());

        (void)rig.service->enable();
        QCOMPARE(rig.joins, 2);
    }

    // The detector, and with it the network it shares, is held only while the ambient microphone
    // is open and only once something asked for it; closed, nothing of the stream before is run.
    void theDetectorFollowsTheMicrophone()
    {
        Rig rig;
        QSignalSpy ready(rig.service.get(), &SileroVoiceActivityService::isModelReadyChanged);
        QSignalSpy speech(rig.service.get(), &SileroVoiceActivityService::isSpeechActiveChanged);
        // Opening and closing before anyone asked loads nothing.
        rig.service->setMicrophoneOpen(false);
        rig.service->setMicrophoneOpen(true);
        rig.settle();
        QCOMPARE(rig.loads.load(), 0);

        const long heldElsewhere = rig.detector.use_count();
        rig.enable();
        *rig.detector->answers = {{0.9f, true, {}}};
        rig.feed(4096);
        rig.settle();
        QVERIFY(rig.service->isSpeechActive());
        // Half a chunk waits in the service, and a whole one in the queue, as the microphone closes.
        rig.feed(2048);
        rig.feed(4096 + 2048);
        rig.service->setMicrophoneOpen(false);
        rig.settle();
        QVERIFY(!rig.service->isModelReady());
        QCOMPARE(rig.detector.use_count(), heldElsewhere);
        QCOMPARE(rig.leaves, 1);
        QCOMPARE(ready.size(), 2);
        QCOMPARE(ready.last().at(0).toBool(), false);
        QCOMPARE(rig.detector->firstSamples->size(), 1);
        // What it heard last stays published while nothing is heard.
        QVERIFY(rig.service->isSpeechActive());
        QCOMPARE(speech.size(), 1);
        // Asked again while closed, it only remembers.
        (void)rig.service->enable();
        rig.settle();
        QCOMPARE(rig.loads.load(), 1);

        rig.service->setMicrophoneOpen(true);
        QTRY_VERIFY(rig.service->isModelReady());
        QCOMPARE(rig.loads.load(), 2);
        QCOMPARE(rig.joins, 2);
        *rig.detector->answers = {{0.2f, false, {}}};
        // The chunk run first is the new stream's, not what was left of the old one.
        rig.feed(4096, -0.03f);
        rig.settle();
        QCOMPARE(rig.detector->firstSamples->size(), 2);
        QVERIFY(rig.detector->firstSamples->last() < 0);
        QVERIFY(!rig.service->isSpeechActive());
    }

    // A load that lands after the microphone closed is let go at once; one that lands after it
    // opened again is kept, and only one load runs.
    void aLoadLandingAfterTheMicrophoneClosed_data()
    {
        QTest::addColumn<bool>("reopenedWhileLoading");
        QTest::newRow("still closed") << false;
        QTest::newRow("open again") << true;
    }

    void aLoadLandingAfterTheMicrophoneClosed()
    {
        QFETCH(bool, reopenedWhileLoading);
        QTemporaryDir dir;
        SettingsStore settings(dir.filePath(u"nolvar.conf"_s));
        QSemaphore landing;
        std::atomic<int> loads = 0;
        std::mutex lock;
        std::optional<std::weak_ptr<VoiceActivityDetector>> made;
        SileroVoiceActivityService::Neighbours neighbours{
            [](AudioInputBusService::TapHandler) -> BusResult<std::unique_ptr<TapSubscription>> {
                return std::make_unique<TapSubscription>(QUuid::createUuid(), TapID::ambient16k,
                                                         [](const QUuid &, TapID) {});
            },
            [](float, float, const BusRouteContext &) {},
            [&](float) -> Outcome<std::shared_ptr<VoiceActivityDetector>, QString> {
                ++loads;
                landing.acquire();
                auto detector = std::shared_ptr<VoiceActivityDetector>(std::make_shared<ScriptedDetector>());
                const std::lock_guard guard(lock);
                made = detector;
                return detector;
            }};
        // Whether the loaded detector is still held by anyone; nothing before it landed.
        const auto heldDetector = [&]() -> std::optional<bool> {
            const std::lock_guard guard(lock);
            return made ? std::optional<bool>(!made->expired()) : std::nullopt;
        };
        SileroVoiceActivityService service(std::move(neighbours), settings);
        QSignalSpy ready(&service, &SileroVoiceActivityService::isModelReadyChanged);
        (void)service.enable();
        QTRY_COMPARE(loads.load(), 1);
        service.setMicrophoneOpen(false);
        if (reopenedWhileLoading)
            service.setMicrophoneOpen(true);
        landing.release();
        if (reopenedWhileLoading) {
            QTRY_VERIFY(service.isModelReady());
            QCOMPARE(heldDetector(), std::optional<bool>(true));
        } else {
            QTRY_COMPARE(heldDetector(), std::optional<bool>(false));
            QVERIFY(!service.isModelReady());
            QVERIFY(ready.isEmpty());
        }
        QCOMPARE(loads.load(), 1);
    }

    void loadFailureLeavesItForAnotherTry()
    {
        QTemporaryDir dir;
        SettingsStore settings(dir.filePath(u"nolvar.conf"_s));
        std::atomic<int> loads = 0;
        std::atomic<bool> fail = true;
        std::atomic<float> seenThreshold = 0;
        int joins = 0;
        SileroVoiceActivityService::Neighbours neighbours{
            [&](AudioInputBusService::TapHandler) -> BusResult<std::unique_ptr<TapSubscription>> {
                ++joins;
                return std::make_unique<TapSubscription>(QUuid::createUuid(), TapID::ambient16k, [](const QUuid &, TapID) { });
            },
            [](float, float, const BusRouteContext &) { },
            [&](float threshold) -> Outcome<std::shared_ptr<VoiceActivityDetector>, QString> {
                const bool failing = fail;
                ++loads;
                if (failing)
                    return u"no model"_s;
                seenThreshold = threshold;
                return std::shared_ptr<VoiceActivityDetector>(std::make_shared<ScriptedDetector>());
            }};
        settings.set(BusinessConfig::SileroThresholdSettings::setting, qint64(35));
        SileroVoiceActivityService service(std::move(neighbours), settings);
        (void)service.enable();
        QTRY_COMPARE(loads.load(), 1);
        QVERIFY(!service.isModelReady());
        QCOMPARE(joins, 0);
        // Calls while the failed load is still out do nothing; the first one after it loads again.
        fail = false;
        QTRY_VERIFY((static_cast<void>(service.enable()), service.isModelReady()));
        (void)service.enable();
        QCOMPARE(loads.load(), 2);
        QCOMPARE(joins, 1);
        QCOMPARE(seenThreshold.load(), 0.35f);
    }

    void thresholdAndSilencePauseFromSettings_data()
    {
        QTest::addColumn<qint64>("thresholdPct");
        QTest::addColumn<float>("threshold");
        QTest::addColumn<qint64>("hysteresisMs");
        QTest::addColumn<double>("minSilence");
        QTest::newRow("unset") << qint64(0) << 0.5f << qint64(0) << 2.0;
        QTest::newRow("low") << qint64(10) << 0.2f << qint64(100) << 0.2;
        QTest::newRow("high") << qint64(95) << 0.8f << qint64(10000) << 8.0;
        QTest::newRow("inside") << qint64(35) << 0.35f << qint64(1500) << 1.5;
    }
    void thresholdAndSilencePauseFromSettings()
    {
        QFETCH(qint64, thresholdPct);
        QFETCH(float, threshold);
        QFETCH(qint64, hysteresisMs);
        QFETCH(double, minSilence);
        QTemporaryDir dir;
        SettingsStore settings(dir.filePath(u"nolvar.conf"_s));
        if (thresholdPct)
            settings.set(BusinessConfig::SileroThresholdSettings::setting, thresholdPct);
        if (hysteresisMs)
            settings.set(SilencePauseSettings::silenceHysteresisMs, hysteresisMs);
        QCOMPARE(SileroVoiceActivityService::currentThreshold(settings), threshold);
        QCOMPARE(VoiceSegmentation::fromSettings(settings).minSilenceDuration, minSilence);
    }
};

QTEST_GUILESS_MAIN(TestSileroVADService)
#include "tst_silero_vad_service.moc"
