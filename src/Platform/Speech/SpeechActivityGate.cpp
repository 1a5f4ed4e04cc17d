/*
 * Cuts incoming samples into frames, scores each with the network and hands the sink the audio
 * around speech. push() gathers and scores; frame() then advances the stream position, records
 * speech and either passes the frame on or keeps it as pre-roll. The sink is called from within
 * push() and finish(), for each stretch in the order opened, audio, closed. Nothing here locks, so
 * calls must not overlap.
 */
#include "Platform/Speech/SpeechActivityGate.h"

#include "Platform/Speech/SpeechLogging.h"

#include <algorithm>
#include <array>

namespace
{
// Speech stretches remembered for the question whether a phrase had speech around it.
constexpr size_t kRememberedStretches = 64;
}

SpeechActivityGate::SpeechActivityGate(std::shared_ptr<SileroModel> model, Sink sink)
    : m_model(std::move(model))
    , m_sink(std::move(sink))
{
}

void SpeechActivityGate::push(std::span<const qint16> samples)
{
    // The single stretch from 0 makes heardSpeechBetween() true for any non-empty range that
    // reaches into the samples passed so far.
    if (!m_model) {
        if (!m_open)
            open(m_position);
        m_sink.audio(samples);
        m_speech.assign({{0, m_position + qint64(samples.size())}});
        m_position += qint64(samples.size());
        return;
    }
    m_partial.insert(m_partial.end(), samples.begin(), samples.end());
    // The network hears every frame of the buffer before the decoders behind it hear any: taking
    // turns frame by frame, each would find the other's tables in the processor's caches.
    const size_t frames = m_partial.size() / SileroModel::frameSamples;
    std::vector<float> probabilities;
    probabilities.reserve(frames);
    std::array<float, SileroModel::frameSamples> frameSamples{};
    for (size_t frame = 0; frame < frames; ++frame) {
        const auto *first = m_partial.data() + frame * SileroModel::frameSamples;
        std::transform(first, first + SileroModel::frameSamples, frameSamples.begin(),
                       [](qint16 sample) { return float(sample) / 32768.0f; });
        const auto probability = m_model->infer(frameSamples, m_state);
        if (!probability) {
            qCWarning(lcSpeech) << "The speech gate's network failed, it lets all audio through:" << probability.error();
            break;
        }
        probabilities.push_back(probability.value());
    }
    size_t at = 0;
    for (const float probability : probabilities) {
        frame(std::span<const qint16>(m_partial.data() + at, SileroModel::frameSamples),
              probability >= speechThreshold);
        at += SileroModel::frameSamples;
    }
    if (probabilities.size() < frames) {
        // A failing network must not deafen the listener: it hears everything from now on.
        m_model.reset();
        // `at` is the first unscored sample: if the third frame fails, two were passed on above
        // and the rest starts at the third. It is copied because m_partial is cleared before
        // push() reads it; left uncleared, finish() would send it again.
        const std::vector<qint16> rest(m_partial.begin() + qsizetype(at), m_partial.end());
        m_partial.clear();
        push(rest);
        return;
    }
    m_partial.erase(m_partial.begin(), m_partial.begin() + qsizetype(at));
}

void SpeechActivityGate::open(qint64 position)
{
    m_open = true;
    m_sink.opened(position);
}

void SpeechActivityGate::frame(std::span<const qint16> samples, bool speech)
{
    const qint64 start = m_position;
    m_position += qint64(samples.size());
    if (speech) {
        if (!m_speech.empty() && m_speech.back().second == start)
            m_speech.back().second = m_position;
        else
            m_speech.emplace_back(start, m_position);
        if (m_speech.size() > kRememberedStretches)
            m_speech.pop_front();
        m_lastSpeechEnd = m_position;
        if (!m_open) {
            // The pre-roll ends where this frame starts: a frame at 20000 with 8000 samples kept
            // opens the stretch at 12000.
            open(start - qint64(m_preRoll.size()));
            const std::vector<qint16> preRoll(m_preRoll.begin(), m_preRoll.end());
            m_preRoll.clear();
            if (!preRoll.empty())
                m_sink.audio(preRoll);
        }
    }
    if (m_open) {
        m_sink.audio(samples);
        // Counted from the end of the last speech frame: after speech ending at 40000, the first
        // silent frame to reach 56000 is still passed on, then the stretch closes.
        if (!speech && m_position - m_lastSpeechEnd >= hangoverSamples) {
            m_open = false;
            m_sink.closed();
        }
        return;
    }
    // Reached only while closed, so the pre-roll never holds audio the sink already got.
    m_preRoll.insert(m_preRoll.end(), samples.begin(), samples.end());
    if (const qint64 excess = qint64(m_preRoll.size()) - preRollSamples; excess > 0)
        m_preRoll.erase(m_preRoll.begin(), m_preRoll.begin() + excess);
}

void SpeechActivityGate::finish()
{
    // A tail shorter than a frame was never scored: it goes out with an open stretch and is
    // dropped otherwise.
    if (m_open && !m_partial.empty())
        m_sink.audio(m_partial);
    m_partial.clear();
    if (m_open) {
        m_open = false;
        m_sink.closed();
    }
}

bool SpeechActivityGate::heardSpeechBetween(qint64 from, qint64 to) const
{
    // Ranges that only touch do not overlap: speech [1000, 2000) is not heard between 2000 and
    // 3000.
    return std::any_of(m_speech.cbegin(), m_speech.cend(),
                       [from, to](const auto &stretch) { return stretch.first < to && from < stretch.second; });
}
