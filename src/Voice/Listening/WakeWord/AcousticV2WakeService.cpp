/*
 * Listens to ambient audio for a wake word by scoring the newest window of sound at a steady hop.
 * The capture thread converts, raises and stores samples in the shared intake; a timer on the
 * service's side takes a window from it and sends it to the model queue. The result comes back as
 * a queued call to finishScoring, which reports a match and schedules the next hop, so a hop that
 * dispatches work must not schedule one itself. The session generation tells results of the
 * current run from those of a stopped one.
 */
#include "Voice/Listening/WakeWord/AcousticV2WakeService.h"

#include "Core/AppIdentity.h"
#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Platform/Audio/AudioPcmBuffer.h"
#include "Voice/Shared/AmbientListenerService.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Input/InputBus/Ambient16kConverter.h"
#include "Voice/Listening/WakeWord/WakeWordGainStage.h"
#include "Voice/Shared/WakeWordSettings.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <mutex>

using namespace Qt::StringLiterals;

namespace
{
constexpr quint64 kConvertFailureReportEvery = 100;
constexpr qint64 kStatsLogEveryMs = 30'000;
constexpr int kMaximumChannels = 8;
constexpr double kMinimumSourceRate = 1000;
constexpr double kMaximumConvertedFrames = 4'000'000;
// Stands for no audible buffer yet. It must be tested before any subtraction, because now minus
// the smallest qint64 would overflow.
constexpr qint64 kNeverMs = std::numeric_limits<qint64>::min();
}

// What the capture thread touches: each part under its own lock, one at a time.
struct AcousticV2WakeService::Intake {
    Clock &clock;
    std::mutex ringLock;
    std::vector<float> ring;
    std::mutex converterLock;
    std::optional<Ambient16kConverter> converter;
    std::atomic<quint64> convertFailures{0};
    std::atomic<qint64> lastAudibleMs{kNeverMs};

    explicit Intake(Clock &c)
        : clock(c)
    {
        // Samples are appended before the ring is trimmed, so the spare room lets a buffer of up
        // to 16384 samples go in without reallocating on the capture thread.
        ring.reserve(size_t(ringCapacity + 16'384));
    }

    // `buffer` as 16 kHz mono: itself when it already is, else through the cached converter of its
    // format; none for a format no converter takes or a conversion error.
    std::optional<AudioPcmBuffer> convert(const AudioPcmBuffer &buffer)
    {
        const AudioFormat &format = buffer.format();
        const double rate = format.sampleRate();
        // Rejects NaN and zero rates before the division below.
        if (!std::isfinite(rate) || rate < kMinimumSourceRate || format.channelCount() < 1
            || format.channelCount() > kMaximumChannels || buffer.frameLength() == 0)
            return std::nullopt;
        // An estimate used only to turn away oversized input: 480 frames at 48 kHz give 160 + 16 =
        // 176.
        const double capacity = std::ceil(double(buffer.frameLength()) * Ambient16kConverter::targetRate / rate) + 16;
        if (!std::isfinite(capacity) || capacity <= 0 || capacity >= kMaximumConvertedFrames)
            return std::nullopt;
        std::lock_guard guard(converterLock);
        // The converter is kept while the format stays the same, since its filter carries samples
        // from one buffer to the next.
        if (!converter || !(converter->sourceFormat() == format))
            converter.emplace(format);
        if (!converter->isValid()) {
            // Dropped so that the next buffer builds a new one instead of meeting the invalid one
            // again.
            converter.reset();
            return std::nullopt;
        }
        return converter->convert(buffer);
    }

    void handle(const AudioPcmBuffer &buffer)
    {
        std::optional<AudioPcmBuffer> converted;
        const AudioPcmBuffer *mono = &buffer;
        if (!(buffer.format() == Ambient16kConverter::format16kMono())) {
            converted = convert(buffer);
            if (!converted) {
                // Only counted here; hop does the logging, away from the capture thread.
                ++convertFailures;
                return;
            }
            mono = &*converted;
        }
        // Frames the resampler still holds in its filter arrive with a later buffer.
        const float *samples = mono->floatChannelData(0);
        const quint32 frames = mono->frameLength();
        if (!samples || frames == 0)
            return;
        // A headset's quiet microphone is raised as for the text lanes, before it is judged.
        std::vector<float> raised(samples, samples + frames);
        WakeWordGainStage::apply(raised, AudioInputDeviceService::cachedEffectiveInputIsBluetooth());
        float peak = 0;
        for (const float sample : raised)
            peak = std::max(peak, std::abs(sample));
        // Judged after the gain. Quiet buffers still enter the ring, so the window has no gaps in
        // time; they just don't renew the stamp that hop checks.
        if (peak >= scoreSilenceFloorLinear)
            lastAudibleMs = clock.monotonicMs();
        std::lock_guard guard(ringLock);
        ring.insert(ring.end(), raised.cbegin(), raised.cend());
        // Erasing at the front moves the remaining samples, so it waits until the capacity is
        // passed and then cuts back to a single window.
        if (qsizetype(ring.size()) > ringCapacity)
            ring.erase(ring.begin(), ring.end() - AcousticKeywordModels::windowSamples);
    }

    // The newest window, or nothing while the ring holds less.
    std::optional<std::vector<float>> newestWindow()
    {
        std::lock_guard guard(ringLock);
        if (qsizetype(ring.size()) < AcousticKeywordModels::windowSamples)
            return std::nullopt;
        // Copied under the lock, so scoring can take its time without holding up the capture
        // thread.
        return std::vector<float>(ring.end() - AcousticKeywordModels::windowSamples, ring.end());
    }

    void clearRing()
    {
        std::lock_guard guard(ringLock);
        ring.clear();
    }
};

AcousticV2WakeService::AcousticV2WakeService(AmbientListenerService &listener, SettingsStore &settings, Clock &clock,
                                             EventLog &log, QString modelsFolder, QObject *parent)
    : QObject(parent)
    , m_listener(listener)
    , m_settings(settings)
    , m_clock(clock)
    , m_log(log)
    , m_modelsFolder(std::move(modelsFolder))
    , m_intake(std::make_shared<Intake>(clock))
    , m_modelQueue(AppIdentity::qualified(u"acoustic-v2"_s))
{
}

AcousticV2WakeService::~AcousticV2WakeService()
{
    disconnect(m_bufferSubscription);
    if (m_hopTimer)
        m_clock.cancel(*m_hopTimer);
}

bool AcousticV2WakeService::isEnabled(const SettingsStore &settings)
{
    return settings.get(WakeWordSettings::acousticLaneEnabled);
}

double AcousticV2WakeService::currentThreshold(const SettingsStore &settings)
{
    return settings.get(WakeWordSettings::acousticWakeThreshold);
}

QString AcousticV2WakeService::label(State state)
{
    switch (state) {
    case State::idle:
        return u"idle"_s;
    case State::listening:
        return u"listening"_s;
    case State::unavailable:
        break;
    }
    return u"unavailable"_s;
}

quint64 AcousticV2WakeService::convertFailureCount() const
{
    return m_intake->convertFailures.load();
}

void AcousticV2WakeService::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT stateChanged();
}

// Loaded models are kept across stop and start; after a failure m_models stays empty, so the next
// start tries again.
bool AcousticV2WakeService::loadModelsIfNeeded()
{
    if (m_models)
        return true;
    auto loaded = AcousticKeywordModels::load(m_modelsFolder);
    if (!loaded) {
        m_log.log(EventKind::error, u"Acoustic v2 models missing from bundle — lane unavailable"_s, {},
                  {{u"step"_s, u"acoustic_v2_models_missing"_s}});
        return false;
    }
    m_models = std::move(loaded).value();
    return true;
}

void AcousticV2WakeService::start()
{
    if (m_state == State::listening)
        return;
    if (!loadModelsIfNeeded()) {
        setState(State::unavailable);
        return;
    }
    // A new generation makes finishScoring ignore the score of a window taken before this start.
    ++m_sessionGeneration;
    m_consecutiveFailures = 0;
    // Scoring then waits until a full window of this session's audio has arrived.
    m_intake->clearRing();
    // Straight on the capture thread: the intake only takes its locks, and copies what it keeps.
    m_bufferSubscription = connect(
        &m_listener, &AmbientListenerService::audioBufferCaptured, this,
        [intake = m_intake](const AudioPcmBuffer &buffer) { intake->handle(buffer); }, Qt::DirectConnection);
    setState(State::listening);
    scheduleHop();
    m_log.log(EventKind::wakeWord, u"Acoustic v2 lane listening (CoreML chain loaded)"_s, {},
              {{u"step"_s, u"acoustic_v2_started"_s}, {u"threshold"_s, currentThreshold(m_settings)}});
}

void AcousticV2WakeService::stop()
{
    // Work already on the model queue is not cancelled; its result no longer matches and is
    // dropped. m_inferenceBusy stays set until that result lands, so a lane restarted meanwhile
    // skips its hops until then.
    ++m_sessionGeneration;
    // The handler does not survive a stop, so whoever restarts the lane must set it again.
    onMatch = nullptr;
    disconnect(m_bufferSubscription);
    if (m_hopTimer)
        m_clock.cancel(*m_hopTimer);
    m_hopTimer.reset();
    m_intake->clearRing();
    setState(State::idle);
}

void AcousticV2WakeService::scheduleHop()
{
    // The handle is cleared before hop runs, because hop may store the next timer's handle, which
    // a later reset would lose.
    m_hopTimer = m_clock.schedule(hopMs, this, [this] {
        m_hopTimer.reset();
        hop();
    });
}

void AcousticV2WakeService::hop()
{
    if (m_state != State::listening)
        return;
    // Each early return while listening goes through this; a plain return would end the loop.
    const auto skip = [this] { scheduleHop(); };
    // Switched off: keep ticking, so switching on again resumes within one hop.
    if (!isEnabled(m_settings))
        return skip();
    // The count is cumulative: a report made at 130 failures is followed by the next at 230 or
    // more.
    if (const quint64 failures = convertFailureCount();
        failures >= m_lastReportedConvertFailures + kConvertFailureReportEvery) {
        m_lastReportedConvertFailures = failures;
        m_log.log(EventKind::error, u"Acoustic v2 input conversion failing on the render thread"_s, {},
                  {{u"step"_s, u"acoustic_v2_convert_failures"_s}, {u"failures"_s, failures}});
    }
    if (m_inferenceBusy)
        return skip();
    const qint64 now = m_clock.monotonicMs();
    const qint64 lastAudible = m_intake->lastAudibleMs.load();
    if (lastAudible == kNeverMs || now - lastAudible > silenceSkipMs)
        return skip();
    auto window = m_intake->newestWindow();
    if (!window)
        return skip();
    // The last emission time is not cleared by stop or start, so the pause after a match also
    // holds across a restart.
    if (m_lastEmissionMs && now - *m_lastEmissionMs < refractoryMs)
        return skip();

    const quint64 generation = m_sessionGeneration;
    m_inferenceBusy = true;
    // The task carries its own model handle and samples, and posts the score back so that the
    // service's members change on its own thread.
    m_modelQueue.dispatch([this, models = m_models, generation, samples = std::move(*window)] {
        const AcousticKeywordModels::Scoring scoring = models->score(samples);
        QMetaObject::invokeMethod(
            this, [this, generation, scoring] { finishScoring(generation, scoring); }, Qt::QueuedConnection);
    });
}

void AcousticV2WakeService::finishScoring(quint64 generation, const AcousticKeywordModels::Scoring &scoring)
{
    // Cleared before the generation check, or a late result from an old session would leave the
    // restarted lane busy for good.
    m_inferenceBusy = false;
    if (!scoring.error.isEmpty())
        m_lastChainError = scoring.error;
    // A stopped or restarted lane has its own loop; a late result only ends the old one.
    if (m_state != State::listening || generation != m_sessionGeneration)
        return;
    if (!scoring.score) {
        // Only failures in a row count; one successful score sets the count back to zero.
        if (++m_consecutiveFailures >= parkAfterFailures) {
            m_log.log(EventKind::error, u"Acoustic v2 chain failing repeatedly — parking lane"_s, {},
                      {{u"step"_s, u"acoustic_v2_parked"_s}, {u"last_error"_s, m_lastChainError}});
            // Must come before setState: stop ends in idle, which would overwrite unavailable.
            // Listeners therefore see both changes.
            stop();
            setState(State::unavailable);
            return;
        }
        return scheduleHop();
    }
    m_consecutiveFailures = 0;
    const float score = *scoring.score;
    noteScoredHop(score);
    if (double(score) >= currentThreshold(m_settings)) {
        // Stamped before the handler runs, so the refractory pause is already in force if the
        // handler restarts the lane.
        m_lastEmissionMs = m_clock.monotonicMs();
        // A copy: the subscriber may stop this lane, which clears the handler, while it runs.
        if (const auto handler = onMatch)
            handler(score);
        // The handler may have stopped and restarted the lane; start has then scheduled its own
        // hop, and another one here would run two loops.
        if (m_state != State::listening || generation != m_sessionGeneration)
            return;
    }
    scheduleHop();
}

void AcousticV2WakeService::noteScoredHop(float score)
{
    m_statsMaxScore = std::max(m_statsMaxScore, score);
    ++m_statsScoredHops;
    const qint64 now = m_clock.monotonicMs();
    // The first scored hop logs at once; later ones gather until 30 seconds have passed, and the
    // maximum and count then begin again from zero.
    if (m_lastStatsLogMs && now - *m_lastStatsLogMs < kStatsLogEveryMs)
        return;
    m_lastStatsLogMs = now;
    m_log.log(EventKind::wakeWord, u"Acoustic v2 hop stats"_s, {},
              {{u"step"_s, u"acoustic_v2_hop_stats"_s},
               {u"max_score"_s, m_statsMaxScore},
               {u"scored_hops"_s, m_statsScoredHops},
               {u"effective_threshold"_s, currentThreshold(m_settings)},
               {u"agc_tracked_peak"_s, WakeWordGainStage::trackedPeak()}});
    m_statsMaxScore = 0;
    m_statsScoredHops = 0;
}
