// The transcribing decoder over one request's audio: it closes an utterance at each pause and
// reports it as final (its words with their posterior confidence and, for a short utterance, the
// decoder's other likely hearings), reports the growing transcript in between (words unconfirmed,
// at confidence 0), and puts the phrases a spotter heard in place of what it transcribed over them.
// Every transcript is the whole text heard since the request began; word times count from the
// request's first sample.
#pragma once

#include "Platform/Speech/KeyphraseSpotter.h"
#include "Platform/Speech/SpeechRecognitionResult.h"

#include <atomic>
#include <functional>
#include <span>

typedef struct ps_decoder_s ps_decoder_t;

class PocketSphinxTranscriber
{
public:
    using Report = std::function<void(const SpeechRecognitionResult &result)>;
    // Audio is decoded in blocks of 100 ms.
    static constexpr size_t blockSamples = 1600;

    // `ps` outlives the transcriber; once `cancelled` turns true nothing more is decoded.
    PocketSphinxTranscriber(ps_decoder_t *ps, Report report, const std::atomic<bool> &cancelled);

    // The next sample fed is `position` samples into the request's audio.
    void begin(qint64 position);
    void feed(std::span<const qint16> samples);
    // The audio stops here for a while, or for good: an open utterance closes.
    void end();
    // Between utterances: the decoder hears a pause.
    [[nodiscard]] bool isInUtterance() const { return m_inUtterance; }

    // Words said before `seconds` into the request's audio are left out from here on: the audio fed
    // before that point only leads the decoder in.
    void leaveOutWordsBefore(double seconds) { m_leftOutBefore = seconds; }
    void addSpot(const KeyphraseSpotter::Spot &spot);
    // The growing transcript, when it says something new.
    void reportPartial();

    // Whether a closed utterance holds a word said after `seconds` into the request's audio.
    [[nodiscard]] bool closedWordsAfter(double seconds) const;
    // Everything closed so far, with the spotted phrases in place, as a final transcript.
    [[nodiscard]] SpeechRecognitionResult closedTranscript() const;

private:
    [[nodiscard]] QList<SpeechSegment> spotted(const QList<SpeechSegment> &words) const;
    [[nodiscard]] QList<SpeechSegment> keptOf(QList<SpeechSegment> words) const;
    void closeUtterance();

    ps_decoder_t *m_ps;
    Report m_report;
    const std::atomic<bool> &m_cancelled;
    QList<SpeechSegment> m_closed;
    QList<KeyphraseSpotter::Spot> m_spots;
    qsizetype m_reportedSpots = 0;
    QString m_lastReported;
    // Where the next sample fed lies in the request's audio, and where the open utterance began:
    // word times count from the request's first sample, the decoder's frames from the utterance's.
    qint64 m_position = 0;
    double m_utteranceOffset = 0;
    double m_leftOutBefore = 0;
    bool m_inUtterance = false;
    bool m_started = false;
};
