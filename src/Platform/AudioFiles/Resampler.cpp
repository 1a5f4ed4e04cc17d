/*
 * Converts interleaved float samples between rates with libsamplerate, or copies them when the
 * rates are equal. Both process and finish go through run, which feeds the converter and passes
 * each block to appendLimited. The frame counters tie the steps together: frames written never
 * exceed the rounded ideal length for the frames read so far, and finish pads up to exactly that
 * length. An error text in m_error marks the instance invalid, and run then refuses further work.
 */
#include "Platform/AudioFiles/Resampler.h"

#include "Platform/AudioFiles/AudioFilesLogging.h"

#include <cmath>
#include <samplerate.h>

using namespace Qt::StringLiterals;

namespace
{
int converterType(Resampler::Quality quality)
{
    switch (quality) {
    case Resampler::Quality::Fastest:
        return SRC_SINC_FASTEST;
    case Resampler::Quality::Best:
        return SRC_SINC_BEST_QUALITY;
    case Resampler::Quality::Medium:
        break;
    }
    return SRC_SINC_MEDIUM_QUALITY;
}

// Output produced per converter call; bounded so the stack buffer stays small.
constexpr long OutputBlockFrames = 1024;
}

struct Resampler::State {
    SRC_STATE *converter = nullptr;
    // Equal rates copy the samples through: a filter would only blur them.
    bool passThrough = false;
    // Receives the output of one src_process call; sized once in the constructor and reused for
    // every block.
    std::vector<float> block;

    ~State()
    {
        // Null for equal rates and for refused arguments, where no converter was created.
        if (converter)
            src_delete(converter);
    }
};

Resampler::Resampler(double sourceRate, double targetRate, int channels, Quality quality)
    : m_state(std::make_unique<State>())
    , m_channels(channels)
{
    if (!std::isfinite(sourceRate) || !std::isfinite(targetRate) || sourceRate <= 0 || targetRate <= 0 || channels < 1) {
        m_error = u"invalid sample rates or channel count"_s;
        return;
    }
    // Set before the equal-rate return because expectedFrames needs it there too: with the initial
    // 0, appendLimited would drop every copied frame.
    m_ratio = targetRate / sourceRate;
    if (sourceRate == targetRate) {
        m_state->passThrough = true;
        return;
    }
    if (!src_is_valid_ratio(m_ratio)) {
        m_error = u"conversion ratio out of range"_s;
        return;
    }
    int status = 0;
    m_state->converter = src_new(converterType(quality), channels, &status);
    if (!m_state->converter) {
        m_error = QString::fromUtf8(src_strerror(status));
        return;
    }
    m_state->block.resize(size_t(OutputBlockFrames) * size_t(channels));
}

// Defined here, where State is complete; unique_ptr cannot delete the type that the header only
// declares.
Resampler::~Resampler() = default;

bool Resampler::isValid() const
{
    return m_error.isEmpty();
}

QString Resampler::errorString() const
{
    return m_error;
}

qint64 Resampler::expectedFrames(qint64 frames) const
{
    return qint64(std::llround(double(frames) * m_ratio));
}

bool Resampler::process(std::span<const float> input, std::vector<float> &out)
{
    return run(input, false, out);
}

bool Resampler::finish(std::vector<float> &out)
{
    if (!run({}, true, out))
        return false;
    // The filter's tail rarely lands on the ideal length; pad with silence or cut so every
    // stream of the same input has the same length, however it was chunked.
    const qint64 missing = expectedFrames(m_framesIn) - m_framesOut;
    // 1000 frames from 44100 to 16000 Hz should give round(362.8) = 363; if 360 have come out,
    // three frames of zeros follow.
    if (missing > 0) {
        out.insert(out.end(), size_t(missing) * size_t(m_channels), 0.0F);
        m_framesOut += missing;
    }
    // Set only after run, which refuses to work once this flag is up.
    m_finished = true;
    return true;
}

void Resampler::reset()
{
    // Clears the filter's history, so the previous stream's last samples do not sound in the next
    // one. The error text is kept.
    if (m_state->converter)
        src_reset(m_state->converter);
    m_framesIn = 0;
    m_framesOut = 0;
    m_finished = false;
}

void Resampler::appendLimited(const float *frames, qint64 count, std::vector<float> &out)
{
    // Never beyond the whole stream's length, which the input read so far already bounds.
    const qint64 room = expectedFrames(m_framesIn) - m_framesOut;
    const qint64 kept = qBound(qint64(0), count, room);
    out.insert(out.end(), frames, frames + kept * m_channels);
    m_framesOut += kept;
}

bool Resampler::run(std::span<const float> input, bool endOfInput, std::vector<float> &out)
{
    if (!isValid() || m_finished)
        return false;
    const long inputFrames = long(input.size() / size_t(m_channels));
    // Counted before any output is appended, since appendLimited derives its room from this total.
    m_framesIn += inputFrames;
    if (m_state->passThrough) {
        appendLimited(input.data(), inputFrames, out);
        return true;
    }

    SRC_DATA data{};
    data.data_in = input.data();
    data.input_frames = inputFrames;
    data.data_out = m_state->block.data();
    data.output_frames = OutputBlockFrames;
    data.src_ratio = m_ratio;
    data.end_of_input = endOfInput ? 1 : 0;
    // Each turn empties the block, so data_out stays put while the input pointer moves on. A full
    // block may mean more output is waiting, hence another turn even with no input left.
    for (;;) {
        if (const int status = src_process(m_state->converter, &data); status != 0) {
            m_error = QString::fromUtf8(src_strerror(status));
            qCWarning(lcAudioFiles) << "resampler failed:" << m_error;
            return false;
        }
        appendLimited(m_state->block.data(), data.output_frames_gen, out);
        // The converter counts frames but data_in points at single samples, so two used stereo
        // frames advance it by four.
        data.data_in += data.input_frames_used * m_channels;
        data.input_frames -= data.input_frames_used;
        // Done when the converter neither took nor gave anything, or, mid-stream, once the
        // input is used up and the last block was not full.
        if (data.input_frames_used == 0 && data.output_frames_gen == 0)
            return true;
        if (data.input_frames == 0 && !endOfInput && data.output_frames_gen < OutputBlockFrames)
            return true;
    }
}

std::optional<std::vector<float>> Resampler::convert(std::span<const float> input, double sourceRate, double targetRate,
                                                     int channels, Quality quality)
{
    Resampler resampler(sourceRate, targetRate, channels, quality);
    if (!resampler.isValid())
        return std::nullopt;
    std::vector<float> out;
    // Comes after the validity check, which has ruled out a channel count of zero as divisor.
    out.reserve(size_t(resampler.expectedFrames(qint64(input.size()) / channels) + 1) * size_t(channels));
    if (!resampler.process(input, out) || !resampler.finish(out))
        return std::nullopt;
    return out;
}
