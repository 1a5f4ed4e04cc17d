#include "Platform/Speech/PocketSphinxTranscriber.h"

#include "Platform/Speech/PocketSphinxDecoder.h"
#include "Platform/Speech/SpeechRecognitionRequest.h"

#include <pocketsphinx.h>

#include <algorithm>
#include <utility>

namespace
{
// Alternative hearings reported for a closed utterance, the best one excluded.
constexpr int maximumAlternatives = 4;
// The n-best search grows steeply with the utterance: past this length (noise, music, long
// dictation) there is nothing short like a wake phrase to hear another way.
constexpr double maximumAlternativesUtteranceSeconds = 6.0;

// The words of the current hypothesis.
QList<SpeechSegment> segmentsOf(ps_decoder_t *ps, double offsetSeconds, bool confident)
{
    return PocketSphinxDecoder::segmentsFrom(ps_seg_iter(ps), ps_get_logmath(ps), offsetSeconds,
                                             PocketSphinxDecoder::utteranceFirstFrame(ps), confident);
}

QString joined(const QList<SpeechSegment> &segments)
{
    QStringList words;
    for (const SpeechSegment &segment : segments)
        words.append(segment.substring);
    return words.join(u' ');
}

// The other likely hearings of the utterance just closed (its words passed through `kept`), each
// after the words of the earlier utterances, as a whole transcript.
template<typename Kept>
QList<SpeechTranscription> alternativesOf(ps_decoder_t *ps, const QList<SpeechSegment> &earlier, const QString &best,
                                          double offsetSeconds, Kept &&kept)
{
    QList<SpeechTranscription> alternatives;
    const int firstFrame = PocketSphinxDecoder::utteranceFirstFrame(ps);
    ps_nbest_t *nbest = ps_nbest(ps);
    for (int seen = 0; nbest && alternatives.size() < maximumAlternatives && seen < 4 * maximumAlternatives; ++seen) {
        QList<SpeechSegment> all = earlier;
        all.append(kept(PocketSphinxDecoder::segmentsFrom(ps_nbest_seg(nbest), ps_get_logmath(ps), offsetSeconds,
                                                          firstFrame, false)));
        const QString text = joined(all);
        const bool known = std::any_of(alternatives.cbegin(), alternatives.cend(),
                                       [&text](const SpeechTranscription &t) { return t.formattedString == text; });
        if (!text.isEmpty() && text != best && !known)
            alternatives.append({text, all});
        nbest = ps_nbest_next(nbest);
    }
    if (nbest)
        ps_nbest_free(nbest);
    return alternatives;
}

double seconds(qint64 samples)
{
    return double(samples) / SpeechRecognitionRequest::sampleRate;
}
}

PocketSphinxTranscriber::PocketSphinxTranscriber(ps_decoder_t *ps, Report report, const std::atomic<bool> &cancelled)
    : m_ps(ps)
    , m_report(std::move(report))
    , m_cancelled(cancelled)
{
}

void PocketSphinxTranscriber::begin(qint64 position)
{
    ps_start_utt(m_ps);
    m_position = position;
    m_utteranceOffset = seconds(position);
    m_inUtterance = false;
    m_started = true;
}

void PocketSphinxTranscriber::feed(std::span<const qint16> samples)
{
    // In small blocks: the speech/silence state is read after each, and a backlog taken in one go
    // must not hide the pause that closes an utterance.
    for (size_t at = 0; at < samples.size() && !m_cancelled; at += blockSamples) {
        const size_t count = std::min(blockSamples, samples.size() - at);
        ps_process_raw(m_ps, samples.data() + at, count, FALSE, FALSE);
        m_position += qint64(count);
        const bool inSpeech = ps_get_in_speech(m_ps);
        if (inSpeech)
            m_inUtterance = true;
        if (m_inUtterance && !inSpeech) {
            // A pause: the utterance is closed and its words get their confidence.
            closeUtterance();
            begin(m_position);
        }
    }
}

void PocketSphinxTranscriber::end()
{
    if (!m_started)
        return;
    m_started = false;
    if (!m_cancelled && m_inUtterance) {
        closeUtterance();
    } else {
        ps_end_utt(m_ps);
        m_utteranceOffset = seconds(m_position);
    }
    m_inUtterance = false;
}

void PocketSphinxTranscriber::addSpot(const KeyphraseSpotter::Spot &spot)
{
    m_spots.append(spot);
}

void PocketSphinxTranscriber::reportPartial()
{
    if (!m_inUtterance && m_spots.size() == m_reportedSpots)
        return;
    QList<SpeechSegment> current =
        m_inUtterance ? keptOf(segmentsOf(m_ps, m_utteranceOffset, false)) : QList<SpeechSegment>{};
    const QList<SpeechSegment> all = spotted(m_closed + current);
    const QString text = joined(all);
    m_reportedSpots = m_spots.size();
    if (text == m_lastReported)
        return;
    m_lastReported = text;
    m_report(SpeechRecognitionResult{text, all, {}, false});
}

bool PocketSphinxTranscriber::closedWordsAfter(double secondsIntoAudio) const
{
    // Measured at the word's middle, as a spotted phrase claims the words it covers.
    return std::any_of(m_closed.cbegin(), m_closed.cend(), [secondsIntoAudio](const SpeechSegment &word) {
        return word.timestamp + word.duration / 2 > secondsIntoAudio;
    });
}

SpeechRecognitionResult PocketSphinxTranscriber::closedTranscript() const
{
    const QList<SpeechSegment> all = spotted(m_closed);
    return {joined(all), all, {}, true};
}

QList<SpeechSegment> PocketSphinxTranscriber::spotted(const QList<SpeechSegment> &words) const
{
    if (m_spots.isEmpty())
        return words;
    // A phrase over closed words is as sure as they are; over open ones, as unconfirmed.
    QList<KeyphraseSpotter::Spot> closedSpots, openSpots;
    for (const KeyphraseSpotter::Spot &spot : m_spots)
        (spot.end <= m_utteranceOffset ? closedSpots : openSpots).append(spot);
    return withSpottedPhrases(withSpottedPhrases(words, closedSpots, 1.0f), openSpots, 0.0f);
}

QList<SpeechSegment> PocketSphinxTranscriber::keptOf(QList<SpeechSegment> words) const
{
    // Measured at the word's middle, as a spotted phrase claims the words it covers.
    words.removeIf([this](const SpeechSegment &word) { return word.timestamp + word.duration / 2 < m_leftOutBefore; });
    return words;
}

void PocketSphinxTranscriber::closeUtterance()
{
    ps_end_utt(m_ps);
    const QList<SpeechSegment> earlier = m_closed;
    m_closed.append(keptOf(segmentsOf(m_ps, m_utteranceOffset, true)));
    const double closedAt = seconds(m_position);
    // Every phrase heard so far lies in the closed words now.
    const double openedAt = std::exchange(m_utteranceOffset, closedAt);
    const QList<SpeechSegment> all = spotted(m_closed);
    m_lastReported = joined(all);
    m_reportedSpots = m_spots.size();
    SpeechRecognitionResult result{m_lastReported, all, {}, true};
    if (closedAt - openedAt <= maximumAlternativesUtteranceSeconds) {
        const auto kept = [this](QList<SpeechSegment> words) { return keptOf(std::move(words)); };
        for (SpeechTranscription alternative : alternativesOf(m_ps, earlier, m_lastReported, openedAt, kept)) {
            alternative.segments = spotted(alternative.segments);
            alternative.formattedString = joined(alternative.segments);
            if (alternative.formattedString != m_lastReported)
                result.alternatives.append(alternative);
        }
    }
    m_report(result);
}
