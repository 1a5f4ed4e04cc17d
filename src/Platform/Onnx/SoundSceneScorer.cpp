/*
 * Turns sample chunks of any size into class scores for overlapping windows. feed() cuts the
 * stream into frames, scoreFrame() reduces each full frame to a speech probability, a level and,
 * when it is loud enough, spectral figures, and scoreWindow() combines the frames that end inside
 * a window. Only these summaries are kept, so overlapping windows never analyse the same audio
 * twice. The model state, pending samples and stream counters carry over between calls and have no
 * lock, so chunks must arrive in stream order, from one caller at a time.
 */
#include "Platform/Onnx/SoundSceneScorer.h"

#include <kiss_fftr.h>

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace
{
constexpr int fftSize = SileroModel::frameSamples;
// A real input of 512 samples has 257 distinct bins, 31.25 Hz apart at 16 kHz.
constexpr int bins = fftSize / 2 + 1;
// 62.5 Hz to 6 kHz: below, hum and rumble; above, little of voices or instruments.
constexpr int lowBin = 2;
constexpr int highBin = 192;
// Frames quieter than this carry no class.
constexpr float activeDb = -50;
// Below this spectral flatness a frame is dominated by a few partials.
constexpr float tonalFlatness = 0.08f;
}

// Holds the transform's plan and buffers for reuse by every measured frame. Copying is off because
// two owners would free the same plan.
struct SoundSceneScorer::Spectrum {
    kiss_fftr_cfg config = kiss_fftr_alloc(fftSize, 0, nullptr, nullptr);
    std::array<float, fftSize> window{};
    std::array<float, fftSize> input{};
    std::array<kiss_fft_cpx, bins> output{};

    // A Hann window falls to zero at both ends, so the frame's cut edges do not smear a partial
    // over many bins and raise its flatness.
    Spectrum()
    {
        for (int i = 0; i < fftSize; ++i)
            window[size_t(i)] = float(0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / (fftSize - 1)));
    }
    ~Spectrum() { kiss_fftr_free(config); }
    Spectrum(const Spectrum &) = delete;
    Spectrum &operator=(const Spectrum &) = delete;
};

// The clamp and the floor of one sample keep the hop positive, which feed() needs to move on. An
// overlap of 0.75 gives 16000 * 0.25 = 4000 samples.
SoundSceneScorer::SoundSceneScorer(std::shared_ptr<SileroModel> model, double overlapFactor)
    : m_model(std::move(model))
    , m_spectrum(std::make_unique<Spectrum>())
    , m_hopSamples(std::max(1, int(std::lround(windowSamples * (1.0 - std::clamp(overlapFactor, 0.0, 0.99))))))
{
    m_pending.reserve(SileroModel::frameSamples);
}

// Defined here because destroying the unique_ptr needs the complete Spectrum.
SoundSceneScorer::~SoundSceneScorer() = default;

void SoundSceneScorer::feed(std::span<const float> samples,
                            const std::function<void(const SoundClassificationResult &)> &deliver)
{
    size_t at = 0;
    // Each pass takes at least one sample: a full frame is cleared and a reached window end moved
    // on before the next pass, so neither limit can be zero.
    while (at < samples.size()) {
        // Never past the end of a frame or of the next window, so each is handled as it completes.
        const size_t take = std::min({samples.size() - at, size_t(SileroModel::frameSamples) - m_pending.size(),
                                      size_t(m_nextWindowEnd - m_total)});
        m_pending.insert(m_pending.end(), samples.begin() + qsizetype(at), samples.begin() + qsizetype(at + take));
        at += take;
        m_total += qint64(take);
        if (m_pending.size() == size_t(SileroModel::frameSamples))
            scoreFrame();
        // Comes after the frame is scored, so a frame ending exactly at the window's end still
        // counts in it.
        if (m_total == m_nextWindowEnd) {
            deliver(scoreWindow(m_nextWindowEnd));
            // With a hop of 1600 the second window spans samples 1600 to 17600: frames ending at
            // 512, 1024 and 1536 are dropped, while the one ending at 2048 stays although it began
            // earlier.
            m_nextWindowEnd += m_hopSamples;
            while (!m_frames.empty() && m_frames.front().endSample <= m_nextWindowEnd - windowSamples)
                m_frames.pop_front();
        }
    }
}

void SoundSceneScorer::scoreFrame()
{
    Frame frame;
    frame.endSample = m_total;
    std::span<const float, SileroModel::frameSamples> samples(m_pending.data(), SileroModel::frameSamples);
    // Without a model, or when inference fails, speech is 0 and the frame still counts in the
    // window's mean.
    if (m_model) {
        const auto probability = m_model->infer(samples, m_state);
        frame.speech = probability ? probability.value() : 0.0f;
    }
    double energy = 0;
    for (const float sample : samples)
        energy += double(sample) * sample;
    // The added 1e-12 keeps the logarithm finite: digital silence gives -120 dB.
    frame.db = float(10 * std::log10(energy / fftSize + 1e-12));
    // A frame too quiet to carry a class has no spectrum worth taking.
    if (frame.db >= activeDb)
        measureSpectrum(samples, frame);
    m_frames.push_back(frame);
    m_pending.clear();
}

void SoundSceneScorer::measureSpectrum(std::span<const float, SileroModel::frameSamples> samples, Frame &frame)
{
    for (int i = 0; i < fftSize; ++i)
        m_spectrum->input[size_t(i)] = samples[size_t(i)] * m_spectrum->window[size_t(i)];
    kiss_fftr(m_spectrum->config, m_spectrum->input.data(), m_spectrum->output.data());
    double logSum = 0;
    double sum = 0;
    // Lower than any power, so the first bin always sets peakBin; on a tie the lower bin stays.
    double peak = -1;
    for (int k = lowBin; k <= highBin; ++k) {
        const kiss_fft_cpx &c = m_spectrum->output[size_t(k)];
        const double power = double(c.r) * c.r + double(c.i) * c.i + 1e-12;
        logSum += std::log(power);
        sum += power;
        if (power > peak) {
            peak = power;
            frame.peakBin = k;
        }
    }
    const int count = highBin - lowBin + 1;
    // Geometric mean over arithmetic mean: 1 for evenly spread power, near 0 when a few bins hold
    // it. Powers of 1 and 100 would give 10 / 50.5, about 0.2.
    frame.flatness = float(std::exp(logSum / count) / (sum / count));
}

SoundClassificationResult SoundSceneScorer::scoreWindow(qint64 endSample) const
{
    int frames = 0;
    int active = 0;
    int tonal = 0;
    int pairs = 0;
    int steady = 0;
    double speech = 0;
    const Frame *previousActive = nullptr;
    for (const Frame &frame : m_frames) {
        if (frame.endSample <= endSample - windowSamples || frame.endSample > endSample)
            continue;
        ++frames;
        speech += frame.speech;
        if (frame.db < activeDb) {
            // A quiet frame breaks the chain, so peaks on either side of a gap are not compared.
            previousActive = nullptr;
            continue;
        }
        ++active;
        tonal += frame.flatness < tonalFlatness ? 1 : 0;
        if (previousActive) {
            ++pairs;
            steady += std::abs(frame.peakBin - previousActive->peakBin) <= 1 ? 1 : 0;
        }
        previousActive = &frame;
    }
    const double speechScore = frames > 0 ? speech / frames : 0;
    const double activeShare = frames > 0 ? double(active) / frames : 0;
    const double tonalShare = active > 0 ? double(tonal) / active : 0;
    // A lone active frame forms no pair, which leaves music at 0.
    const double steadyShare = pairs > 0 ? double(steady) / pairs : 0;
    const double notSpeech = 1.0 - speechScore;

    SoundClassificationResult result;
    result.startSeconds = double(endSample - windowSamples) / SileroModel::sampleRate;
    result.durationSeconds = double(windowSamples) / SileroModel::sampleRate;
    // With 31 frames, 20 active, 15 of those tonal, every pair steady and speech at 0.1, music is
    // 20/31 * 0.75 * 1 * 0.9, about 0.44, and noise is 20/31 * 0.25 * 0.9, about 0.15.
    result.classifications = {
        {u"speech"_s, speechScore},
        {u"music"_s, activeShare * tonalShare * steadyShare * notSpeech},
        {u"noise"_s, activeShare * (1.0 - tonalShare) * notSpeech},
    };
    return result;
}
