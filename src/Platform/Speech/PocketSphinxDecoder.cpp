#include "Platform/Speech/PocketSphinxDecoder.h"

#include "Platform/Speech/SharedTemporaryFiles.h"
#include "Platform/Speech/SpeechLogging.h"

#include <ckd_alloc.h>
#include <ngram_model.h>
#include <pocketsphinx.h>

#include <sphinxbase/err.h>

#include <QFile>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace
{
// What the transcribing search is called: the decoder's only one.
constexpr const char *transcribingSearch = "transcript";

bool isFiller(const char *word)
{
    // Silences, breaths and noises the model marks as <s>, </s>, <sil>, [NOISE], ++NOISE++…
    return word[0] == '<' || word[0] == '[' || word[0] == '+';
}
}

void PocketSphinxDecoder::Deleter::operator()(ps_decoder_t *ps) const
{
    ps_free(ps);
}

namespace
{
struct Pronunciation {
    QByteArray line;
    // As the dictionary writes it: further pronunciations of a word are "word(2)", "word(3)"…
    QByteArray word;
    QByteArray phones;
};

QList<Pronunciation> readVocabulary(const QString &vocabularyPath)
{
    QFile vocabulary(vocabularyPath);
    if (!vocabulary.open(QIODevice::ReadOnly)) {
        qCWarning(lcSpeech) << "The wake-phrase vocabulary cannot be read:" << vocabularyPath;
        return {};
    }
    QList<Pronunciation> pronunciations;
    QHash<QByteArray, int> seen;
    while (!vocabulary.atEnd()) {
        const QByteArray line = vocabulary.readLine().simplified();
        const qsizetype space = line.indexOf(' ');
        if (space <= 0)
            continue;
        QByteArray word = line.left(space).toLower();
        if (const int count = ++seen[word]; count > 1)
            word += '(' + QByteArray::number(count) + ')';
        pronunciations.append({line, word, line.mid(space + 1)});
    }
    return pronunciations;
}

// The language model as the transcribing search reads it, with `words` added in turn, each as
// likely as a word the model has never seen.
bool setLanguageModel(ps_decoder_t *ps, const QString &path, const QList<QByteArray> &words)
{
    const QByteArray file = QFile::encodeName(path);
    ngram_model_t *model = ngram_model_read(ps_get_config(ps), file.constData(), NGRAM_AUTO, ps_get_logmath(ps));
    if (!model)
        return false;
    for (const QByteArray &word : words)
        (void)ngram_model_add_word(model, word.constData(), 1.0f);
    // The search holds its own reference to the model.
    const bool set = ps_set_lm(ps, transcribingSearch, model) >= 0 && ps_set_search(ps, transcribingSearch) >= 0;
    ngram_model_free(model);
    return set;
}
}

PocketSphinxDecoder::Handle PocketSphinxDecoder::open(const Files &files, bool keepSilence, Breadth breadth,
                                                      const QString &vocabularyPath)
{
    const QByteArray hmm = QFile::encodeName(files.acousticModel);
    const QByteArray dict = QFile::encodeName(files.dictionary);
    // The search is set up once the vocabulary is in the dictionary: every word added to a
    // running search rebuilds it, most of what opening a transcribing decoder would cost.
    cmd_ln_t *config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.constData(), "-dict", dict.constData(),
                                   "-logfn", "/dev/null", "-remove_silence", keepSilence ? "no" : "yes", nullptr);
    if (!config)
        return nullptr;
    if (breadth == Breadth::narrow) {
        cmd_ln_set_float_r(config, "-beam", 1e-30);
        cmd_ln_set_float_r(config, "-wbeam", 1e-25);
    }
    Handle decoder(ps_init(config));
    // The decoder holds its own reference to the configuration.
    cmd_ln_free_r(config);
    if (!decoder)
        return nullptr;
    QList<QByteArray> added;
    if (!vocabularyPath.isEmpty()) {
        for (const Pronunciation &pronunciation : readVocabulary(vocabularyPath)) {
            if (ps_add_word(decoder.get(), pronunciation.word.constData(), pronunciation.phones.constData(), FALSE)
                >= 0)
                added.append(pronunciation.word);
            else
                qCWarning(lcSpeech) << "The model cannot spell" << pronunciation.line;
        }
    }
    if (!files.languageModel.isEmpty() && !setLanguageModel(decoder.get(), files.languageModel, added))
        return nullptr;
    return decoder;
}

namespace
{
// The word a dictionary line spells, as the decoder reads it: the first field, and of a further
// pronunciation ("word(2)") the word itself.
QByteArray baseWordOf(const QByteArray &line)
{
    const QByteArray fields = line.simplified();
    QByteArray word = fields.left(fields.indexOf(' '));
    if (word.endsWith(')')) {
        if (const qsizetype paren = word.lastIndexOf('('); paren > 0)
            word.truncate(paren);
    }
    return word;
}

// False when the language model or the dictionary cannot be read, or the copy cannot be written.
bool writeSearchDictionary(const PocketSphinxDecoder::Files &files, const QSet<QByteArray> &taught, QIODevice &out)
{
    // Reading the model logs as opening a decoder would, where the decoders' log goes.
    err_set_logfile("/dev/null");
    cmd_ln_t *config = cmd_ln_init(nullptr, ps_args(), TRUE, nullptr);
    logmath_t *math = logmath_init(1.0001, 0, 0);
    const QByteArray modelPath = QFile::encodeName(files.languageModel);
    ngram_model_t *model = config && math ? ngram_model_read(config, modelPath.constData(), NGRAM_AUTO, math) : nullptr;
    const auto searched = [&taught, model](const QByteArray &word) {
        return taught.contains(word) || ngram_wid(model, word.constData()) != ngram_unknown_wid(model);
    };
    const bool written = model && PocketSphinxDecoder::copyDictionaryLines(files.dictionary, searched, out);
    if (model)
        ngram_model_free(model);
    if (math)
        logmath_free(math);
    if (config)
        cmd_ln_free_r(config);
    return written;
}
}

bool PocketSphinxDecoder::copyDictionaryLines(const QString &dictionaryPath,
                                              const std::function<bool(const QByteArray &word)> &keep, QIODevice &out)
{
    QFile dictionary(dictionaryPath);
    if (!dictionary.open(QIODevice::ReadOnly))
        return false;
    while (!dictionary.atEnd()) {
        const QByteArray line = dictionary.readLine();
        if (keep(baseWordOf(line)) && out.write(line.endsWith('\n') ? line : line + '\n') < 0)
            return false;
    }
    return true;
}

QString PocketSphinxDecoder::searchDictionary(const Files &files, const QString &vocabularyPath)
{
    QByteArray vocabulary;
    if (!vocabularyPath.isEmpty()) {
        // Unreadable, it is left for opening the decoder to say so.
        QFile file(vocabularyPath);
        if (!file.open(QIODevice::ReadOnly))
            return files.dictionary;
        vocabulary = file.readAll();
    }
    QSet<QByteArray> taught;
    for (const QByteArray &line : vocabulary.split('\n')) {
        if (const QByteArray word = baseWordOf(line).toLower(); !word.isEmpty())
            taught.insert(word);
    }
    const QByteArray key = "search dictionary\n" + SharedTemporaryFiles::identityOf(files.dictionary) + '\n'
        + SharedTemporaryFiles::identityOf(files.languageModel) + '\n' + vocabulary;
    const QString path = SharedTemporaryFiles::pathOf(
        key, [&files, &taught](QIODevice &out) { return writeSearchDictionary(files, taught, out); });
    return path.isEmpty() ? files.dictionary : path;
}

PocketSphinxDecoder::Files PocketSphinxDecoder::withSearchDictionary(const Files &files, const QString &vocabularyPath)
{
    return {files.acousticModel, files.languageModel, searchDictionary(files, vocabularyPath)};
}

bool PocketSphinxDecoder::canSpell(ps_decoder_t *ps, const QString &phrase)
{
    const QStringList words = phrase.split(u' ', Qt::SkipEmptyParts);
    return !words.isEmpty() && std::all_of(words.cbegin(), words.cend(), [ps](const QString &word) {
        const QByteArray spelled = word.toLower().toUtf8();
        char *pronunciation = ps_lookup_word(ps, spelled.constData());
        ckd_free(pronunciation);
        return pronunciation != nullptr;
    });
}

int PocketSphinxDecoder::utteranceFirstFrame(ps_decoder_t *ps)
{
    // The hypothesis, silences included, runs to the last frame searched.
    int lastFrame = -1;
    for (ps_seg_t *seg = ps_seg_iter(ps); seg; seg = ps_seg_next(seg)) {
        int startFrame = 0, endFrame = 0;
        ps_seg_frames(seg, &startFrame, &endFrame);
        lastFrame = std::max(lastFrame, endFrame);
    }
    return lastFrame < 0 ? 0 : std::max(0, lastFrame + 1 - ps_get_n_frames(ps));
}

QList<SpeechSegment> PocketSphinxDecoder::segmentsFrom(ps_seg_t *seg, logmath_t *math, double offsetSeconds,
                                                       int firstFrame, bool confident)
{
    QList<SpeechSegment> segments;
    for (; seg; seg = ps_seg_next(seg)) {
        const char *word = ps_seg_word(seg);
        if (!word || isFiller(word))
            continue;
        QString text = QString::fromUtf8(word);
        // Alternative pronunciations are written "word(2)".
        if (const qsizetype paren = text.indexOf(u'('); paren > 0)
            text.truncate(paren);
        float confidence = 0;
        if (confident) {
            int32 acoustic = 0, language = 0, backoff = 0;
            confidence = float(logmath_exp(math, ps_seg_prob(seg, &acoustic, &language, &backoff)));
        }
        int startFrame = 0, endFrame = 0;
        ps_seg_frames(seg, &startFrame, &endFrame);
        segments.append({text, std::clamp(confidence, 0.0f, 1.0f),
                         offsetSeconds + (startFrame - firstFrame) * frameSeconds,
                         std::max(0, endFrame - startFrame + 1) * frameSeconds});
    }
    return segments;
}
