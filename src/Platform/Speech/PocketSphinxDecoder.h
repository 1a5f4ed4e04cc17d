// What the pocketsphinx decoders of one recognition task share: opening a decoder on the model's
// files, teaching it a prepared vocabulary, and reading its words with their place in the audio.
#pragma once

#include "Platform/Speech/SpeechRecognitionResult.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QIODevice;

typedef struct ps_decoder_s ps_decoder_t;
typedef struct ps_seg_s ps_seg_t;
typedef struct logmath_s logmath_t;

namespace PocketSphinxDecoder
{
// The decoder counts 100 frames a second.
constexpr double frameSeconds = 0.01;

struct Files {
    QString acousticModel;
    // Empty for a decoder that only spots keyphrases.
    QString languageModel;
    QString dictionary;
};

struct Deleter {
    void operator()(ps_decoder_t *ps) const;
};
using Handle = std::unique_ptr<ps_decoder_t, Deleter>;

// How many hypotheses the search keeps alive. `narrow` prunes hard: a few words after a spotted
// phrase come out the same at a third of the cost, where a long dictation would lose words.
enum class Breadth { wide, narrow };

// Null when the model cannot be loaded. `keepSilence` keeps the pauses in the decoded audio, so
// word times fall on the audio as fed. `vocabularyPath` (may be empty) teaches the decoder the
// words of a prepared vocabulary, each pronunciation of a word in turn; a line the model cannot
// spell is passed over. With a language model the decoder transcribes; without one it has no
// search until it is given one.
[[nodiscard]] Handle open(const Files &files, bool keepSilence, Breadth breadth = Breadth::wide,
                          const QString &vocabularyPath = {});
// The dictionary a transcribing decoder on `files` may read instead of the whole one: the lines of
// the words the language model knows and of the words `vocabularyPath` teaches, in their order.
// The search passes over every other word, so the decoder hears exactly what it would with the
// whole dictionary (and teaching it a word the dictionary spells fails alike), and it opens a fifth
// sooner. Written once per set of files and vocabulary and kept while the process runs; the whole
// dictionary where it cannot be written.
[[nodiscard]] QString searchDictionary(const Files &files, const QString &vocabularyPath);
// `files` with the transcribing decoder's dictionary in place of the whole one.
[[nodiscard]] Files withSearchDictionary(const Files &files, const QString &vocabularyPath);
// Copies to `out` the lines of the dictionary at `dictionaryPath` whose word `keep` accepts (of a
// further pronunciation, "word(2)", the word itself), in their order; false when the dictionary
// cannot be read or the copy cannot be written.
[[nodiscard]] bool copyDictionaryLines(const QString &dictionaryPath,
                                       const std::function<bool(const QByteArray &word)> &keep, QIODevice &out);
// Whether every word of `phrase` is in the decoder's dictionary.
[[nodiscard]] bool canSpell(ps_decoder_t *ps, const QString &phrase);
// The frame number the decoder gives the first frame of its current utterance: it does not
// always count from zero after an utterance ends.
[[nodiscard]] int utteranceFirstFrame(ps_decoder_t *ps);
// The words `seg` walks through, placed `offsetSeconds` into the request's audio, where frame
// `firstFrame` lies; with `confident`, their posterior probabilities. Consumes the iterator.
[[nodiscard]] QList<SpeechSegment> segmentsFrom(ps_seg_t *seg, logmath_t *math, double offsetSeconds, int firstFrame,
                                                bool confident);
}
