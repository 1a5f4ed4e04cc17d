#include "Platform/Speech/SpottingDecoder.h"

#include "Platform/Speech/SpeechLogging.h"
#include "Platform/Speech/SpeechRecognitionRequest.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
// A spotted phrase counts only with speech heard this close to it.
constexpr qint64 spotSpeechMarginSamples = 4000;
// Transcription starts a quarter second before the phrase: begun inside it, the decoder would
// hear the phrase's tail as a word of its own, after the phrase. What it hears in that lead is the
// end of a word cut short, and is left out.
constexpr qint64 leadSamples = 4000;
// The phrase is spotted as it ends: the audio kept reaches back past the longest phrase and its lead.
constexpr qint64 recentSamples = 48000;
// Words after the phrase are awaited this long; then the transcript is reported as it stands.
constexpr double maximumWaitForWordsSeconds = 3.0;
// A pause this long after the phrase means no words follow it.
constexpr double pauseAfterPhraseSeconds = 0.75;
// Heard audio between two heartbeats.
constexpr qint64 heartbeatSamples = 8000;

qint64 samplesAt(double seconds)
{
    return qint64(seconds * SpeechRecognitionRequest::sampleRate);
}

double secondsAt(qint64 samples)
{
    return double(samples) / SpeechRecognitionRequest::sampleRate;
}
}

SpottingDecoder::SpottingDecoder(std::optional<KeyphraseSpotter> spotter, std::shared_ptr<SileroModel> gateModel,
                                 OpenTranscriber openTranscriber, PocketSphinxTranscriber::Report report,
                                 const std::atomic<bool> &cancelled)
    : m_spotter(std::move(spotter))
    , m_openTranscriber(std::move(openTranscriber))
    , m_report(std::move(report))
    , m_cancelled(cancelled)
{
    m_gate = std::make_unique<SpeechActivityGate>(
        std::move(gateModel),
        SpeechActivityGate::Sink{[this](qint64 position) { opened(position); },
                                 [this](std::span<const qint16> samples) { passed(samples); }, [this] { closed(); }});
    // With nothing to spot, the transcript is all there is to search.
    if (!m_spotter)
        (void)ensureTranscriber();
}

void SpottingDecoder::push(std::span<const qint16> samples)
{
    if (!m_failed)
        m_gate->push(samples);
}

void SpottingDecoder::reportProgress()
{
    if (m_failed)
        return;
    if (!m_spotter) {
        if (m_gate->isOpen())
            m_transcriber->reportPartial();
        return;
    }
    if (m_heardSinceHeartbeat < heartbeatSamples)
        return;
    m_heardSinceHeartbeat = 0;
    m_report(SpeechRecognitionResult{});
}

void SpottingDecoder::finish()
{
    if (m_failed)
        return;
    m_gate->finish();
    closed();
}

void SpottingDecoder::opened(qint64 position)
{
    m_recent.clear();
    m_recentStart = position;
    m_position = position;
    if (m_spotter)
        m_spotter->begin(secondsAt(position));
    else
        m_transcriber->begin(position);
}

void SpottingDecoder::passed(std::span<const qint16> samples)
{
    constexpr size_t block = PocketSphinxTranscriber::blockSamples;
    for (size_t at = 0; at < samples.size() && !m_cancelled && !m_failed; at += block)
        heard(samples.subspan(at, std::min(block, samples.size() - at)));
}

void SpottingDecoder::heard(std::span<const qint16> block)
{
    m_recent.insert(m_recent.end(), block.begin(), block.end());
    m_position += qint64(block.size());
    if (const qint64 excess = qint64(m_recent.size()) - recentSamples; excess > 0) {
        m_recent.erase(m_recent.begin(), m_recent.begin() + excess);
        m_recentStart += excess;
    }
    m_heardSinceHeartbeat += qint64(block.size());
    if (!m_spotter) {
        m_transcriber->feed(block);
        return;
    }

    // The spotter first: a phrase it hears goes into the transcript before a pause in the same
    // block closes the utterance.
    const auto spot = m_spotter->process(block);
    if (spot && !speechAround(*spot)) {
        qCDebug(lcSpeech) << "A phrase spotted without speech around it is passed over:" << spot->phrase;
    } else if (spot) {
        m_phraseEnd = spot->end;
        if (!m_transcribing) {
            startTranscription(*spot);
        } else {
            m_transcriber->addSpot(*spot);
            m_transcriber->feed(block);
        }
    } else if (m_transcribing) {
        m_transcriber->feed(block);
    }
    const double sincePhrase = secondsAt(m_position) - m_phraseEnd;
    if (m_transcribing
        && (m_transcriber->closedWordsAfter(m_phraseEnd) || sincePhrase >= maximumWaitForWordsSeconds
            || (!m_transcriber->isInUtterance() && sincePhrase >= pauseAfterPhraseSeconds)))
        finishTranscription();
}

void SpottingDecoder::closed()
{
    if (!m_spotter) {
        m_transcriber->end();
        return;
    }
    finishTranscription();
    m_spotter->end();
    m_recent.clear();
}

bool SpottingDecoder::ensureTranscriber()
{
    if (m_transcriber)
        return true;
    m_transcriberDecoder = m_openTranscriber();
    if (!m_transcriberDecoder) {
        m_failed = true;
        return false;
    }
    m_transcriber.emplace(
        m_transcriberDecoder.get(),
        [this](const SpeechRecognitionResult &result) {
            // Spotting, only the transcript at the end of the transcription is reported.
            if (!m_spotter)
                m_report(result);
            else if (result.isFinal)
                m_closedUtterance = result;
        },
        m_cancelled);
    return true;
}

bool SpottingDecoder::speechAround(const KeyphraseSpotter::Spot &spot) const
{
    return m_gate->heardSpeechBetween(samplesAt(spot.start) - spotSpeechMarginSamples,
                                      samplesAt(spot.end) + spotSpeechMarginSamples);
}

void SpottingDecoder::startTranscription(const KeyphraseSpotter::Spot &spot)
{
    if (!ensureTranscriber())
        return;
    m_transcribing = true;
    m_closedUtterance.reset();
    const qint64 from = std::clamp(samplesAt(spot.start) - leadSamples, m_recentStart, m_position);
    m_transcriber->begin(from);
    m_transcriber->leaveOutWordsBefore(spot.start);
    m_transcriber->addSpot(spot);
    const std::vector<qint16> recent(m_recent.begin() + qsizetype(from - m_recentStart), m_recent.end());
    m_transcriber->feed(recent);
}

void SpottingDecoder::finishTranscription()
{
    if (!m_transcribing)
        return;
    m_transcribing = false;
    m_transcriber->end();
    // The last pause's transcript has the other hearings too, unless a phrase came after it.
    SpeechRecognitionResult transcript = m_transcriber->closedTranscript();
    if (m_closedUtterance && m_closedUtterance->formattedString == transcript.formattedString)
        transcript = *m_closedUtterance;
    m_closedUtterance.reset();
    m_report(transcript);
}
