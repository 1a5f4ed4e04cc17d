/*
 * Averages each cycle's interleaved channels into one, resamples the result onto the end of
 * m_pending and delivers full chunks from its front. What is left over waits there for the next
 * cycle.
 */
#include "Voice/Input/CaptureChunker.h"

CaptureChunker::CaptureChunker(double sourceRate)
    : m_resampler(sourceRate, targetRate, 1, Resampler::Quality::Fastest)
{
    // Room for a second of audio either side, so steady-state cycles never allocate.
    m_mono.reserve(4096);
    m_pending.reserve(size_t(targetRate) + chunkFrames);
}

void CaptureChunker::feed(const AudioInputCycle &cycle, const std::function<void(std::vector<float> &&)> &deliver)
{
    // A channel count of 0 is taken as 1, which keeps the division below valid.
    const quint32 channels = qMax<quint32>(cycle.channels, 1);
    if (cycle.samples == nullptr || cycle.frames == 0)
        return;
    m_mono.clear();
    for (quint32 frame = 0; frame < cycle.frames; ++frame) {
        const float *samples = cycle.samples + size_t(frame) * channels;
        float sum = 0;
        for (quint32 channel = 0; channel < channels; ++channel)
            sum += samples[channel];
        m_mono.push_back(sum / float(channels));
    }
    if (!m_resampler.process(m_mono, m_pending))
        return;
    size_t consumed = 0;
    // With 3500 frames pending, two chunks go out, 3200 frames are erased in one step and 300
    // stay.
    while (m_pending.size() - consumed >= size_t(chunkFrames)) {
        const auto first = m_pending.begin() + qsizetype(consumed);
        deliver(std::vector<float>(first, first + chunkFrames));
        consumed += chunkFrames;
    }
    if (consumed > 0)
        m_pending.erase(m_pending.begin(), m_pending.begin() + qsizetype(consumed));
}
