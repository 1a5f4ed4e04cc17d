// The power spectra shared by the envelope, the MFCC summary and the spectral statistics: 512
// samples every 160 under a Hamming window, 256 power values per frame. Entry 0 holds DC and
// Nyquist together and every value carries a factor of 4: the absolute floors of the features
// (1e-9, 1e-6, 1e-12) were set on that scale.
#pragma once

#include <QtGlobal>

#include <array>
#include <memory>
#include <span>

class SpeakerSpectrum
{
public:
    static constexpr int binCount = 256;
    using Power = std::array<float, binCount>;

    SpeakerSpectrum();
    ~SpeakerSpectrum();
    SpeakerSpectrum(const SpeakerSpectrum &) = delete;
    SpeakerSpectrum &operator=(const SpeakerSpectrum &) = delete;

    // False when the transform could not be set up.
    [[nodiscard]] bool isValid() const;
    // Frames that fit wholly in `count` samples.
    [[nodiscard]] static qsizetype frameCount(qsizetype count);
    // The power spectrum of the frame starting at `start` (which must fit).
    void power(std::span<const float> samples, qsizetype start, Power &out);

private:
    struct State;
    std::unique_ptr<State> m_state;
};
