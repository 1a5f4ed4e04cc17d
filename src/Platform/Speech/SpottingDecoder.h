// Decodes a request that spots keyphrases as an always-on listener can afford: the speech gate lets
// through only the audio around speech, the spotter listens to that, and the transcribing decoder
// (loaded when first needed) runs only once the spotter heard a phrase with speech around it: from
// just before the phrase, kept in recent audio, on until the words after it are closed by a pause,
// a pause right after the phrase says none follow, the speech stops, or a few seconds passed. That transcript, the phrase put in its place, is then
// reported as final. While speech is heard it also reports an empty partial result now and
// then: the recogniser is listening and has heard nothing to say. Without a phrase to spot, all the
// speech is transcribed as it comes, the growing transcript reported.
#pragma once

#include "Platform/Speech/KeyphraseSpotter.h"
#include "Platform/Speech/PocketSphinxTranscriber.h"
#include "Platform/Speech/SpeechActivityGate.h"

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

class SpottingDecoder
{
public:
    using OpenTranscriber = std::function<PocketSphinxDecoder::Handle()>;

    // `gateModel` may be null (all audio counts as speech). `cancelled` outlives the decoder.
    SpottingDecoder(std::optional<KeyphraseSpotter> spotter, std::shared_ptr<SileroModel> gateModel,
                    OpenTranscriber openTranscriber, PocketSphinxTranscriber::Report report,
                    const std::atomic<bool> &cancelled);
    SpottingDecoder(const SpottingDecoder &) = delete;
    SpottingDecoder &operator=(const SpottingDecoder &) = delete;

    // The request's next samples.
    void push(std::span<const qint16> samples);
    // Between stretches of audio: the heartbeat, or the growing transcript.
    void reportProgress();
    // The request's audio ended.
    void finish();
    // The transcribing decoder could not be loaded: nothing more can be transcribed.
    [[nodiscard]] bool failed() const { return m_failed; }

private:
    void opened(qint64 position);
    // What the gate let through, in blocks: the spotter hears each block as it comes.
    void passed(std::span<const qint16> samples);
    void heard(std::span<const qint16> block);
    void closed();
    [[nodiscard]] bool ensureTranscriber();
    [[nodiscard]] bool speechAround(const KeyphraseSpotter::Spot &spot) const;
    void startTranscription(const KeyphraseSpotter::Spot &spot);
    void finishTranscription();

    std::optional<KeyphraseSpotter> m_spotter;
    OpenTranscriber m_openTranscriber;
    PocketSphinxTranscriber::Report m_report;
    const std::atomic<bool> &m_cancelled;
    PocketSphinxDecoder::Handle m_transcriberDecoder;
    std::optional<PocketSphinxTranscriber> m_transcriber;
    std::unique_ptr<SpeechActivityGate> m_gate;
    // The latest audio the gate let through, from sample `m_recentStart` of the request's audio.
    std::deque<qint16> m_recent;
    qint64 m_recentStart = 0;
    // Where the sample after the recent audio lies.
    qint64 m_position = 0;
    bool m_transcribing = false;
    // Seconds into the request's audio at which the latest phrase spotted ended.
    double m_phraseEnd = 0;
    // The transcript of the latest pause, kept until the transcription ends.
    std::optional<SpeechRecognitionResult> m_closedUtterance;
    qint64 m_heardSinceHeartbeat = 0;
    bool m_failed = false;
};
