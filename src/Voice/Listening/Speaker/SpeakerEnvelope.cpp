/*
 * Averages the power of each frequency bin over all frames, takes the logarithm and scales the
 * result to unit length, so loudness over time is lost and the spectral shape stays.
 */
#include "Voice/Listening/Speaker/SpeakerFeatures.h"
#include "Voice/Listening/Speaker/SpeakerSpectrum.h"

#include <cmath>

std::vector<float> SpeakerFeatures::computeEnvelope(std::span<const float> samples)
{
    std::vector<float> envelope(size_t(envelopeSize), 0.0f);
    SpeakerSpectrum spectrum;
    const qsizetype frames = SpeakerSpectrum::frameCount(qsizetype(samples.size()));
    if (frames == 0 || !spectrum.isValid())
        return envelope;
    SpeakerSpectrum::Power power{};
    std::vector<double> sum(size_t(envelopeSize), 0.0);
    for (qsizetype f = 0; f < frames; ++f) {
        // Frames start 160 samples apart but span 512, so neighbours overlap.
        spectrum.power(samples, f * hopSize, power);
        for (size_t k = 0; k < sum.size(); ++k)
            sum[k] += power[k];
    }
    // The added 1e-9 keeps the logarithm of a silent bin finite.
    for (size_t k = 0; k < sum.size(); ++k)
        envelope[k] = float(std::log(float(sum[k] / double(frames)) + 1e-9f));
    l2Normalise(envelope);
    return envelope;
}

void SpeakerFeatures::l2Normalise(std::vector<float> &values)
{
    float squares = 0;
    for (float v : values)
        squares += v * v;
    const float norm = std::sqrt(squares);
    // Written as a negation so that a NaN norm returns here too.
    if (!(norm > 1e-9f))
        return;
    const float scale = 1.0f / norm;
    for (float &v : values)
        v *= scale;
}
