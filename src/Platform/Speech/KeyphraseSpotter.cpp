#include "Platform/Speech/KeyphraseSpotter.h"

#include "Platform/Speech/SharedTemporaryFiles.h"
#include "Platform/Speech/SpeechLogging.h"
#include "Platform/Speech/SpeechRecognitionRequest.h"

#include <pocketsphinx.h>

#include <QSet>
#include <QTemporaryFile>

#include <algorithm>

namespace
{
// The detection threshold of every phrase: low enough that each of the test voices is heard
// saying the name, high enough that speech without it, noise and music are not.
constexpr const char *kThreshold = "1e-20";
}

std::optional<KeyphraseSpotter> KeyphraseSpotter::create(const PocketSphinxDecoder::Files &files,
                                                         const QStringList &phrases, const QString &vocabularyPath)
{
    QSet<QByteArray> words;
    for (const QString &phrase : phrases) {
        for (const QString &word : phrase.toLower().split(u' ', Qt::SkipEmptyParts))
            words.insert(word.toUtf8());
    }
    // Each request that spots starts a spotter: the entries are read out of the dictionary once.
    QList<QByteArray> sorted(words.cbegin(), words.cend());
    std::sort(sorted.begin(), sorted.end());
    const QString dictionary = SharedTemporaryFiles::pathOf(
        "phrase dictionary\n" + SharedTemporaryFiles::identityOf(files.dictionary) + '\n' + sorted.join(' '),
        // The spotter knows no other word, and reading the whole dictionary is most of what
        // starting it would cost.
        [&files, &words](QIODevice &out) {
            return PocketSphinxDecoder::copyDictionaryLines(
                files.dictionary, [&words](const QByteArray &word) { return words.contains(word); }, out);
        });
    if (dictionary.isEmpty())
        return std::nullopt;
    PocketSphinxDecoder::Handle decoder = PocketSphinxDecoder::open({files.acousticModel, {}, dictionary}, true,
                                                                    PocketSphinxDecoder::Breadth::wide, vocabularyPath);
    if (!decoder)
        return std::nullopt;
    QStringList spellable;
    for (const QString &phrase : phrases) {
        const QString lowered = phrase.simplified().toLower();
        if (!lowered.isEmpty() && !spellable.contains(lowered) && PocketSphinxDecoder::canSpell(decoder.get(), lowered))
            spellable.append(lowered);
    }
    if (spellable.isEmpty())
        return std::nullopt;
    // The search reads its phrases from a file, one a line with its threshold.
    QTemporaryFile list;
    if (!list.open())
        return std::nullopt;
    for (const QString &phrase : std::as_const(spellable))
        list.write(phrase.toUtf8() + " /" + kThreshold + "/\n");
    list.flush();
    const QByteArray path = QFile::encodeName(list.fileName());
    if (ps_set_kws(decoder.get(), "keyphrases", path.constData()) < 0
        || ps_set_search(decoder.get(), "keyphrases") < 0) {
        qCWarning(lcSpeech) << "The keyphrase search could not be set up";
        return std::nullopt;
    }
    return KeyphraseSpotter(std::move(decoder), spellable);
}

KeyphraseSpotter::KeyphraseSpotter(PocketSphinxDecoder::Handle decoder, QStringList phrases)
    : m_decoder(std::move(decoder))
    , m_phrases(std::move(phrases))
{
}

void KeyphraseSpotter::begin(double offsetSeconds)
{
    end();
    m_offsetSeconds = offsetSeconds;
    m_fedSamples = 0;
    ps_start_utt(m_decoder.get());
    m_listening = true;
}

void KeyphraseSpotter::end()
{
    if (m_listening)
        ps_end_utt(m_decoder.get());
    m_listening = false;
}

std::optional<KeyphraseSpotter::Spot> KeyphraseSpotter::process(std::span<const qint16> samples)
{
    if (!m_listening || samples.empty())
        return std::nullopt;
    ps_process_raw(m_decoder.get(), samples.data(), samples.size(), FALSE, FALSE);
    m_fedSamples += qint64(samples.size());
    if (!ps_get_hyp(m_decoder.get(), nullptr))
        return std::nullopt;
    // Several phrases may end on the same frame ("nolvar" inside "hey nolvar"): the longest
    // covers the others. The search numbers its frames on across utterances in a way
    // that cannot be followed, but it reports a phrase on the frame the phrase ends: the span is
    // placed back from the last frame searched.
    const double searchedUntil = m_offsetSeconds + ps_get_n_frames(m_decoder.get()) * PocketSphinxDecoder::frameSeconds;
    std::optional<Spot> spot;
    for (ps_seg_t *seg = ps_seg_iter(m_decoder.get()); seg; seg = ps_seg_next(seg)) {
        int startFrame = 0, endFrame = 0;
        ps_seg_frames(seg, &startFrame, &endFrame);
        const QString phrase = QString::fromUtf8(ps_seg_word(seg)).simplified();
        const double length = std::max(1, endFrame - startFrame + 1) * PocketSphinxDecoder::frameSeconds;
        if (!phrase.isEmpty() && (!spot || length > spot->end - spot->start))
            spot = Spot{phrase, std::max(m_offsetSeconds, searchedUntil - length), searchedUntil};
    }
    // The search keeps what it spotted until the utterance ends: start afresh from here.
    ps_end_utt(m_decoder.get());
    m_offsetSeconds += double(m_fedSamples) / SpeechRecognitionRequest::sampleRate;
    m_fedSamples = 0;
    ps_start_utt(m_decoder.get());
    return spot;
}

QList<SpeechSegment> withSpottedPhrases(const QList<SpeechSegment> &words, const QList<KeyphraseSpotter::Spot> &spots,
                                        float confidence)
{
    QList<SpeechSegment> out = words;
    for (const KeyphraseSpotter::Spot &spot : spots) {
        // What the transcriber heard over the phrase goes: every word centred inside its span.
        out.removeIf([&spot](const SpeechSegment &word) {
            const double middle = word.timestamp + word.duration / 2;
            return middle >= spot.start && middle <= spot.end;
        });
        const QStringList phraseWords = spot.phrase.split(u' ', Qt::SkipEmptyParts);
        const double share = (spot.end - spot.start) / double(std::max<qsizetype>(1, phraseWords.size()));
        auto at = std::find_if(out.begin(), out.end(),
                               [&spot](const SpeechSegment &word) { return word.timestamp >= spot.start; });
        qsizetype index = at - out.begin();
        for (qsizetype i = 0; i < phraseWords.size(); ++i)
            out.insert(index++, SpeechSegment{phraseWords[i], confidence, spot.start + double(i) * share, share});
    }
    return out;
}
