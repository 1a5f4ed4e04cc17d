#include "Voice/Listening/Speaker/SpeakerSpectrum.h"

#include "Voice/Listening/Speaker/SpeakerFeatures.h"

#include <kiss_fftr.h>

#include <cmath>
#include <numbers>

namespace
{
constexpr int spectrumFftSize = SpeakerFeatures::fftSize;

const std::array<float, spectrumFftSize> &hamming()
{
    // The full (periodic) form: the denominator is the length, not the length minus one.
    static const std::array<float, spectrumFftSize> window = [] {
        std::array<float, spectrumFftSize> values{};
        for (int n = 0; n < spectrumFftSize; ++n)
            values[size_t(n)] = float(0.54 - 0.46 * std::cos(2 * std::numbers::pi * n / spectrumFftSize));
        return values;
    }();
    return window;
}
}

struct SpeakerSpectrum::State {
    kiss_fftr_cfg config = kiss_fftr_alloc(spectrumFftSize, 0, nullptr, nullptr);
    std::array<float, spectrumFftSize> input{};
    std::array<kiss_fft_cpx, spectrumFftSize / 2 + 1> output{};
    ~State() { kiss_fftr_free(config); }
};

SpeakerSpectrum::SpeakerSpectrum()
    : m_state(std::make_unique<State>())
{
}

SpeakerSpectrum::~SpeakerSpectrum() = default;

bool SpeakerSpectrum::isValid() const
{
    return m_state->config != nullptr;
}

qsizetype SpeakerSpectrum::frameCount(qsizetype count)
{
    return count < spectrumFftSize ? 0 : (count - spectrumFftSize) / SpeakerFeatures::hopSize + 1;
}

void SpeakerSpectrum::power(std::span<const float> samples, qsizetype start, Power &out)
{
    const std::array<float, spectrumFftSize> &window = hamming();
    for (size_t n = 0; n < size_t(spectrumFftSize); ++n)
        m_state->input[n] = samples[size_t(start) + n] * window[n];
    kiss_fftr(m_state->config, m_state->input.data(), m_state->output.data());
    // The packed real transform this feature set was tuned on scales every value by 2 and folds
    // the Nyquist bin into the imaginary part of bin 0.
    const auto &x = m_state->output;
    const float dc = 2 * x[0].r;
    const float nyquist = 2 * x[binCount].r;
    out[0] = dc * dc + nyquist * nyquist;
    for (size_t k = 1; k < size_t(binCount); ++k)
        out[k] = 4 * (x[k].r * x[k].r + x[k].i * x[k].i);
}
