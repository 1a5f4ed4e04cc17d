// Metering, silence auto-stop and the length cap of the push-to-talk recorder.
#include "Voice/Recording/AudioRecorderService.h"

#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Platform/Audio/AudioEngine.h"
#include "Platform/Audio/AudioFormat.h"
#include "Platform/Audio/AudioPcmBuffer.h"
#include "Voice/Recording/RecorderSettings.h"

#include <QCoreApplication>

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
// Stands for no signal. It lies below every level computeRMSdB can calculate, since its 1e-7
// cut-off corresponds to -140 dB.
constexpr float silentDb = -160.0f;

// The channel with the most energy, by a strictly greater sum, so ties and silence keep channel 0.
template <typename SampleAt>
quint32 loudestChannel(quint32 channels, quint32 frames, SampleAt sampleAt)
{
    quint32 best = 0;
    float bestEnergy = -1;
    for (quint32 channel = 0; channel < channels; ++channel) {
        float energy = 0;
        for (quint32 frame = 0; frame < frames; ++frame) {
            const float sample = sampleAt(frame, channel);
            energy += sample * sample;
        }
        if (energy > bestEnergy) {
            bestEnergy = energy;
            best = channel;
        }
    }
    return best;
}
}

// Takes one channel whole instead of averaging: mixing a live channel with a silent one would
// halve its amplitude. Empty input, a sample type other than float32 or an absent channel pointer
// gives an empty vector.
std::vector<float> AudioRecorderService::extractMonoSamples(const AudioPcmBuffer &buffer)
{
    const quint32 frames = buffer.frameLength();
    const AudioFormat &format = buffer.format();
    const quint32 channels = format.channelCount();
    if (frames == 0 || channels == 0 || format.sampleType() != AudioFormat::SampleType::float32)
        return {};

    std::vector<float> mono(frames);
    if (format.isInterleaved()) {
        const float *data = buffer.floatChannelData(0);
        if (!data)
            return {};
        // Interleaved samples lie frame by frame, so in stereo frame 3 of channel 1 is at 3 * 2 +
        // 1 = 7. Widening to size_t first keeps the product from wrapping at 32 bits.
        const quint32 channel = channels == 1
            ? 0
            : loudestChannel(channels, frames, [&](quint32 f, quint32 c) { return data[size_t(f) * channels + c]; });
        for (quint32 frame = 0; frame < frames; ++frame)
            mono[frame] = data[size_t(frame) * channels + channel];
        return mono;
    }
    // Every pointer is checked before loudestChannel reads through them all.
    for (quint32 channel = 0; channel < channels; ++channel) {
        if (!buffer.floatChannelData(channel))
            return {};
    }
    const quint32 channel = channels == 1
        ? 0
        : loudestChannel(channels, frames, [&](quint32 f, quint32 c) { return buffer.floatChannelData(c)[f]; });
    std::copy_n(buffer.floatChannelData(channel), frames, mono.begin());
    return mono;
}

// Level relative to a full scale of 1.0: an RMS of 1.0 gives 0 dB, 0.1 gives -20 dB.
float AudioRecorderService::computeRMSdB(std::span<const float> samples)
{
    if (samples.empty())
        return silentDb;
    float sum = 0;
    for (const float sample : samples)
        sum += sample * sample;
    const float root = std::sqrt(sum / float(samples.size()));
    // Digital silence would otherwise reach log10(0), which is minus infinity.
    if (root < 1e-7f)
        return silentDb;
    return 20.0f * std::log10(root);
}

// Linear in decibels: 0 dB gives 1, and -15 dB, if above defaultFloorDb, gives 45 / 60 = 0.75. The
// floor here is the fixed default, so the away mode overrides don't change the displayed scale.
float AudioRecorderService::normalisePower(float powerDb)
{
    if (powerDb > 0)
        return 1;
    return (std::max(powerDb, float(defaultFloorDb)) + 60.0f) / 60.0f;
}

float AudioRecorderService::userPreferredVoicedFloorDb(const SettingsStore &settings)
{
    // A NaN would pass through std::clamp unchanged, and no sample would then compare as voiced.
    const double stored = settings.get(RecorderSettings::voicedFloorDb);
    if (!std::isfinite(stored))
        return float(RecorderSettings::voicedFloorMaxDb);
    return float(std::clamp(stored, RecorderSettings::voicedFloorMinDb, RecorderSettings::voicedFloorMaxDb));
}

// An override replaces the user's preference completely; the two are not combined.
float AudioRecorderService::effectiveVoicedFloorDb() const
{
    return m_voicedFloorDbOverride.value_or(userPreferredVoicedFloorDb(m_settings));
}

float AudioRecorderService::effectiveFloorDb() const
{
    return m_floorDbOverride.value_or(float(defaultFloorDb));
}

std::optional<AudioRecorderError> AudioRecorderService::validateTapFormat(const AudioFormat &format,
                                                                          const QString &stage)
{
    // A NaN rate fails this comparison too and is refused.
    if (format.sampleRate() > 0 && format.channelCount() > 0)
        return std::nullopt;
    log(EventKind::gateDrop, u"Hotkey recorder refused invalid input format at "_s + stage,
        {{u"mode"_s, u"hotkey"_s},
         {u"step"_s, u"hotkey_invalid_input_format"_s},
         {u"stage"_s, stage},
         {u"sample_rate"_s, format.sampleRate()},
         {u"channels"_s, int(format.channelCount())}});
    // A rate that is not a finite number shows as 0.
    const double rate = std::isfinite(format.sampleRate()) ? std::trunc(format.sampleRate()) : 0.0;
    return AudioRecorderError::startFailed(QCoreApplication::translate("AudioRecorderService",
                                                                       "Input audio format unavailable (%1Hz / %2ch).")
                                               .arg(qint64(rate))
                                               .arg(format.channelCount()));
}

// Takes one power reading and updates level, elapsed time, counters and the silence run. Two
// floors are at work: effectiveFloorDb decides whether anything has been heard at all, the voiced
// floor whether this reading counts as speech.
void AudioRecorderService::processSample(float powerDb)
{
    const bool active = m_state.kind() == State::Kind::preparing || m_state.kind() == State::Kind::recording;
    // On the bus path the recorder's own engine isn't consulted. Otherwise it must be running, so
    // a reading that arrives after the stop changes nothing.
    if (!active || (!m_usingBusPath && (!m_engine || !m_engine->isRunning())))
        return;
    const float level = normalisePower(powerDb);
    setAudioLevel(level);
    const QDateTime now = m_clock.now();
    if (m_startedAt)
        setElapsedSeconds(double(m_startedAt->msecsTo(now)) / 1000.0);
    ++m_meterSampleCount;
    const float voicedFloor = effectiveVoicedFloorDb();
    if (powerDb >= voicedFloor)
        ++m_voicedSampleCount;
    if (powerDb >= effectiveFloorDb())
        m_everAudible = true;
    m_peakLevel = std::max(m_peakLevel, level);

    // Silence counts only once something audible has come in, so a user who hasn't begun to speak
    // isn't cut off.
    if (!m_silenceAutoStopEnabled || !m_everAudible)
        return;
    if (powerDb >= voicedFloor) {
        m_silenceRunStart.reset();
        return;
    }
    if (!m_silenceRunStart)
        m_silenceRunStart = now;
    // With a limit of 1.5 s and a run begun at 2.0 s, the first quiet reading at or after 3.5 s
    // emits the signal. Clearing the run first means another signal needs a full new stretch of
    // silence.
    if (double(m_silenceRunStart->msecsTo(now)) / 1000.0 >= m_silenceAutoStopSeconds) {
        m_silenceRunStart.reset();
        Q_EMIT silenceAutoStop();
    }
}

void AudioRecorderService::scheduleMaxDuration()
{
    cancelMaxDuration();
    // Seconds become whole milliseconds, rounded to nearest: 59.9996 s gives 60000.
    const auto delayMs = qint64(std::llround(maxDuration() * 1000.0));
    m_maxDurationTimer = m_clock.schedule(delayMs, this, [this] {
        // Cleared before the handler runs, because its teardown calls cancelMaxDuration, which
        // would otherwise cancel a timer that has already fired.
        m_maxDurationTimer.reset();
        handleMaxDurationReached();
    });
}

void AudioRecorderService::cancelMaxDuration()
{
    if (m_maxDurationTimer)
        m_clock.cancel(*m_maxDurationTimer);
    m_maxDurationTimer.reset();
}

void AudioRecorderService::handleMaxDurationReached()
{
    // The path and start time are dereferenced below, so a timer firing outside a recording must
    // end here.
    if (m_state.kind() != State::Kind::recording || !m_filePath || !m_startedAt)
        return;
    const QDateTime now = m_clock.now();
    const double duration = double(m_startedAt->msecsTo(now)) / 1000.0;
    // Has to come before the teardown, which may stop the classifier and clears its session flag.
    captureSpeechClassifierStats(*m_startedAt, now);
    // Finalises the file as the recorder's pending file close, so whoever waits for the file
    // waits for its header too.
    teardownEngine();
    m_startedAt.reset();
    setElapsedSeconds(0);
    setAudioLevel(0);
    setState(State::stopped(*m_filePath, duration));
    // The length cap uses the same signal as silence. It is sent after setState, so a directly
    // connected listener runs once the path and duration have been handed over.
    Q_EMIT silenceAutoStop();
}
