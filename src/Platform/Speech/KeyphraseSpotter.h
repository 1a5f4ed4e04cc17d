// Spots the wake phrases in the audio as it comes: a keyphrase-search decoder beside the one that
// transcribes, which hears a phrase the general language model would write as other words.
#pragma once

#include "Platform/Speech/PocketSphinxDecoder.h"

#include <QStringList>

#include <optional>
#include <span>

class KeyphraseSpotter
{
public:
    struct Spot {
        QString phrase;
        // Seconds into the request's audio.
        double start = 0;
        double end = 0;
    };

    // None when the model cannot be loaded or spells none of `phrases`; `vocabularyPath` (may be
    // empty) teaches it the words its dictionary lacks.
    [[nodiscard]] static std::optional<KeyphraseSpotter> create(const PocketSphinxDecoder::Files &files,
                                                                const QStringList &phrases,
                                                                const QString &vocabularyPath);

    // Starts listening with the next sample at `offsetSeconds` into the request's audio.
    void begin(double offsetSeconds);
    // The phrase heard in the audio fed so far; the longest when several end together.
    [[nodiscard]] std::optional<Spot> process(std::span<const qint16> samples);
    void end();

    [[nodiscard]] const QStringList &phrases() const { return m_phrases; }

private:
    KeyphraseSpotter(PocketSphinxDecoder::Handle decoder, QStringList phrases);

    PocketSphinxDecoder::Handle m_decoder;
    QStringList m_phrases;
    // Where the utterance's audio begins in the request's, and the samples fed since.
    double m_offsetSeconds = 0;
    qint64 m_fedSamples = 0;
    bool m_listening = false;
};

// Words with the spotted phrases in place of what the transcribing decoder heard over the same
// stretch of audio; the phrase's words share its time, at `confidence`.
[[nodiscard]] QList<SpeechSegment> withSpottedPhrases(const QList<SpeechSegment> &words,
                                                      const QList<KeyphraseSpotter::Spot> &spots,
                                                      float confidence);
