/*
 * Turns microphone audio from the input bus into a speech probability, a speech-active state and
 * start and end events. A detector is loaded on the thread pool once detection has been requested
 * and the microphone is open, in either order. Samples are then normalized, cut into fixed chunks,
 * queued and drained by a loop posted to the event loop, which publishes each result and passes it
 * to the liveness watchdog. The detector's stream state is carried from chunk to chunk, and a
 * generation counter marks loops posted for an earlier stream as stale. Nothing here takes a lock,
 * so apart from the load itself the work belongs on the object's thread.
 */
#include "Voice/Listening/VAD/SileroVoiceActivityService.h"

#include "Core/BusinessConfig.h"
#include "Core/SettingsStore.h"
#include "Voice/Input/Liveness/AudioLivenessWatchdogService.h"
#include "Voice/Input/InputBus/AudioInputBusService.h"
#include "Voice/Listening/VAD/SileroVoiceDetector.h"
#include "Voice/Listening/VAD/VADLogging.h"

#include <QCoroFuture>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

using namespace Qt::StringLiterals;

// The returned loader holds its own copy of the path, so it can run on a pool thread after the
// caller has returned. A model that cannot be had is reported as error text.
SileroVoiceActivityService::DetectorLoader SileroVoiceActivityService::sileroLoader(const QString &modelPath)
{
    return [modelPath](float threshold) -> Outcome<std::shared_ptr<VoiceActivityDetector>, QString> {
        auto model = SileroModel::shared(modelPath);
        if (!model)
            return model.error();
        return std::shared_ptr<VoiceActivityDetector>(std::make_shared<SileroVoiceDetector>(model.value(), threshold));
    };
}

// The bus and the watchdog are passed as getters and looked up at each use, so neither has to
// exist when the neighbours are put together.
SileroVoiceActivityService::Neighbours SileroVoiceActivityService::onBus(std::function<AudioInputBusService &()> bus,
                                                                         std::function<AudioLivenessWatchdogService &()> watchdog,
                                                                         DetectorLoader loader)
{
    return {[bus](AudioInputBusService::TapHandler handler) { return bus().subscribe(TapID::ambient16k, std::move(handler)); },
            [watchdog](float dbfs, float probability, const BusRouteContext &route) {
                // The watchdog keys its windows by a named input; the system default and an
                // unknown input go unnamed.
                std::optional<QString> routeUID;
                if (!route.followsSystemDefault && !route.inputUID.isEmpty() && route.inputUID != u"unknown"_s)
                    routeUID = route.inputUID;
                watchdog().noteInputLivenessSample(dbfs, probability, route.epoch, routeUID, route.isInputBluetooth);
            },
            std::move(loader)};
}

SileroVoiceActivityService::SileroVoiceActivityService(Neighbours neighbours, SettingsStore &settings, QObject *parent)
    : QObject(parent)
    , m_neighbours(std::move(neighbours))
    , m_settings(settings)
{
}

SileroVoiceActivityService::~SileroVoiceActivityService() = default;

float SileroVoiceActivityService::currentThreshold(const SettingsStore &settings)
{
    // The setting is a percentage: 50 becomes 0.5.
    return BusinessConfig::SileroThresholdSettings::current(settings) / 100.0f;
}

QCoro::Task<> SileroVoiceActivityService::enable()
{
    // Remembered even while the microphone is closed, so that setMicrophoneOpen(true) can start
    // the load later.
    m_requested = true;
    if (!m_microphoneOpen)
        co_return;
    if (m_detector) {
        // Loaded before, but the bus refused the lane then: ask again.
        if (!m_busSubscription)
            subscribeToBus();
        co_return;
    }
    // A second call does not wait for the running load. If the microphone closes and reopens
    // meanwhile, the reopening ends here and the first load, finding the microphone open when it
    // finishes, completes the start.
    if (m_loadInFlight)
        co_return;
    m_loadInFlight = true;
    ++m_streamGeneration;
    qCInfo(lcVAD).noquote() << u"Loading Silero VAD model…"_s;
    // Read before the load starts, because the pool task gets only copies of the threshold and the
    // loader and does not touch this object. A loaded detector keeps the value it was built with
    // until a release and a new load.
    const float threshold = currentThreshold(m_settings);
    DetectorLoader loader = m_neighbours.loadDetector;
    QPointer<SileroVoiceActivityService> self(this);
    QFuture<Outcome<std::shared_ptr<VoiceActivityDetector>, QString>> loading =
        QtConcurrent::run([loader, threshold] { return loader(threshold); });
    auto loaded = co_await loading;
    // The object may have been destroyed during the wait, so no member may be used before this
    // test.
    if (!self)
        co_return;
    // Cleared before the error test, so that a later enable() can try again after a failed load.
    m_loadInFlight = false;
    if (!loaded) {
        qCCritical(lcVAD).noquote() << u"Silero VAD init failed: %1"_s.arg(loaded.error());
        co_return;
    }
    // The microphone closed while it loaded.
    if (!m_microphoneOpen)
        co_return;
    // The detector and a fresh stream state are in place before the bus is joined, as the
    // inference loop drops chunks when either is absent.
    m_detector = loaded.value();
    m_streamState.emplace();
    Q_EMIT isModelReadyChanged(true);
    qCInfo(lcVAD).noquote() << u"Silero VAD model ready"_s;
    subscribeToBus();
}

void SileroVoiceActivityService::setMicrophoneOpen(bool open)
{
    if (open == m_microphoneOpen)
        return;
    m_microphoneOpen = open;
    if (!open) {
        release();
    } else if (m_requested) {
        // Nobody waits for this task: the coroutine starts at once and carries on after the task
        // object is gone.
        QCoro::Task<> loading = enable();
        Q_UNUSED(loading);
    }
}

void SileroVoiceActivityService::release()
{
    // A chunk already queued belongs to the stream that ends here.
    ++m_streamGeneration;
    m_busSubscription.reset();
    m_queuedChunks.clear();
    // The leftover of an incomplete chunk goes too; otherwise it would be joined to the first
    // samples of the next stream.
    m_sampleBuffer.clear();
    m_streamState.reset();
    // Without a detector readiness was not announced, so no change is signalled.
    if (!m_detector)
        return;
    m_detector.reset();
    qCInfo(lcVAD).noquote() << u"Silero VAD model released"_s;
    // What it last heard stays published, as it did whenever the microphone fell silent: a
    // dictation that reads it while the microphone is closed sees what it saw before.
    Q_EMIT isModelReadyChanged(false);
}

void SileroVoiceActivityService::subscribeToBus()
{
    QPointer<SileroVoiceActivityService> self(this);
    auto subscribed = m_neighbours.subscribeToAudio([self](const AudioPcmBuffer &buffer, qint64, const BusRouteContext &route) {
        const float *samples = buffer.floatChannelData(0);
        if (!self || !samples || buffer.frameLength() == 0)
            return;
        self->ingestSamples(std::span<const float>(samples, buffer.frameLength()), route);
    });
    // The detector stays loaded and the subscription empty, which is the state in which the next
    // enable() asks the bus again.
    if (!subscribed) {
        qCWarning(lcVAD).noquote() << u"Silero VAD could not join the input bus: %1"_s.arg(subscribed.errorDescription());
        return;
    }
    m_busSubscription = std::move(subscribed).value();
}

void SileroVoiceActivityService::ingestSamples(std::span<const float> samples, const BusRouteContext &route)
{
    m_route = route;
    const std::vector<float> normalized = m_normalizer.normalize(samples);
    m_sampleBuffer.insert(m_sampleBuffer.end(), normalized.begin(), normalized.end());
    constexpr auto chunk = qsizetype(VoiceActivityDetector::chunkSamples);
    qsizetype taken = 0;
    // Cuts off as many whole chunks as the buffer holds and keeps the rest for the next call: two
    // and a half chunks of samples queue two and leave half. The used part is erased once at the
    // end instead of after each chunk.
    while (qsizetype(m_sampleBuffer.size()) - taken >= chunk) {
        enqueueChunk(std::vector<float>(m_sampleBuffer.begin() + taken, m_sampleBuffer.begin() + taken + chunk));
        taken += chunk;
    }
    m_sampleBuffer.erase(m_sampleBuffer.begin(), m_sampleBuffer.begin() + taken);
}

void SileroVoiceActivityService::enqueueChunk(std::vector<float> chunk)
{
    m_queuedChunks.push_back(std::move(chunk));
    // Behind by more than a second: the oldest audio is worth least.
    while (qsizetype(m_queuedChunks.size()) > maxQueuedChunks)
        m_queuedChunks.pop_front();
    // One loop drains the whole queue, so a new one is posted only when none is pending.
    if (!m_inferenceLoopScheduled)
        startInferenceLoop();
}

void SileroVoiceActivityService::startInferenceLoop()
{
    m_inferenceLoopScheduled = true;
    const quint64 generation = m_streamGeneration;
    // Queued so that the audio handler returns before inference starts. With this object as the
    // context, Qt drops the call if the object is destroyed first.
    QMetaObject::invokeMethod(this, [this, generation] { runInferenceLoop(generation); }, Qt::QueuedConnection);
}

void SileroVoiceActivityService::runInferenceLoop(quint64 generation)
{
    while (!m_queuedChunks.empty()) {
        const std::vector<float> chunk = std::move(m_queuedChunks.front());
        m_queuedChunks.pop_front();
        // Tested on every turn, because a slot called from publish() may close the microphone and
        // so release both.
        if (!m_detector || !m_streamState)
            break;
        // Read for each chunk, so changed settings apply from the next chunk on.
        const VoiceSegmentation segmentation = VoiceSegmentation::fromSettings(m_settings);
        auto processed = m_detector->process(chunk, *m_streamState, segmentation);
        if (!processed) {
            qCCritical(lcVAD).noquote() << u"Silero inference failed: %1"_s.arg(processed.error());
            continue;
        }
        // A reload since this loop began: its stream state belongs to the old detector.
        if (generation != m_streamGeneration || !m_detector)
            break;
        publish(processed.value());
    }
    // Every way out of the loop must reach this line; with the flag left set, enqueueChunk would
    // not start another loop.
    m_inferenceLoopScheduled = false;
}

void SileroVoiceActivityService::publish(const VoiceChunkResult &result)
{
    // Stored before any signal goes out: a slot that closes the microphone resets the state, and
    // storing it afterwards would bring the ended stream's state back.
    m_streamState = result.state;
    // Compared with the last published value, not with the previous chunk's, so a slow drift still
    // gets through: with moves of 0.4 steps each, the third one publishes.
    if (std::abs(result.probability - m_probability) > probabilityStep) {
        m_probability = result.probability;
        Q_EMIT probabilityChanged(m_probability);
    }
    if (result.state.isSpeechActive != m_isSpeechActive) {
        m_isSpeechActive = result.state.isSpeechActive;
        Q_EMIT isSpeechActiveChanged(m_isSpeechActive);
    }
    // Reported for every chunk, even when neither signal above was due.
    m_neighbours.noteLiveness(m_normalizer.lastInputDbFS(), result.probability, m_route);
    if (result.event) {
        const bool start = result.event->kind == VoiceActivityEvent::Kind::speechStart;
        qCInfo(lcVAD).noquote() << u"Silero %1 prob=%2"_s.arg(start ? u"START"_s : u"END"_s).arg(result.probability);
        Q_EMIT activity(*result.event);
    }
}
