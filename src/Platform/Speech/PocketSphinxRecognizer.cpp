#include "Platform/Speech/PocketSphinxRecognizer.h"

#include "Platform/Speech/SpeechLogging.h"

#include <ckd_alloc.h>
#include <pocketsphinx.h>

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

using namespace Qt::StringLiterals;

namespace
{
// How long the decoder thread sleeps between looks at a silent request.
constexpr int idleWaitMs = 100;
// 100 ms of 16 kHz audio.
constexpr size_t blockSamples = 1600;

struct Decoder {
    cmd_ln_t *config = nullptr;
    ps_decoder_t *ps = nullptr;
    ~Decoder()
    {
        if (ps)
            ps_free(ps);
        if (config)
            cmd_ln_free_r(config);
    }
};

bool isFiller(const char *word)
{
    // Silences, breaths and noises the model marks as <s>, </s>, <sil>, [NOISE], ++NOISE++…
    return word[0] == '<' || word[0] == '[' || word[0] == '+';
}

// The decoder counts 100 frames a second.
constexpr double frameSeconds = 0.01;
// Alternative hearings reported for a closed utterance, the best one excluded.
constexpr int maximumAlternatives = 4;
// The n-best search grows steeply with the utterance: past this length (noise, music, long
// dictation) there is nothing short like a wake phrase to hear another way.
constexpr double maximumAlternativesUtteranceSeconds = 6.0;

// The words `seg` walks through, placed `offsetSeconds` into the request's audio; with
// `confident`, their posterior probabilities. Consumes the iterator.
QList<SpeechSegment> segmentsFrom(ps_seg_t *seg, logmath_t *math, double offsetSeconds, bool confident)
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
        segments.append({text, std::clamp(confidence, 0.0f, 1.0f), offsetSeconds + startFrame * frameSeconds,
                         std::max(0, endFrame - startFrame + 1) * frameSeconds});
    }
    return segments;
}

// The words of the current hypothesis.
QList<SpeechSegment> segmentsOf(ps_decoder_t *ps, double offsetSeconds, bool confident)
{
    return segmentsFrom(ps_seg_iter(ps), ps_get_logmath(ps), offsetSeconds, confident);
}

QString joined(const QList<SpeechSegment> &segments)
{
    QStringList words;
    for (const SpeechSegment &segment : segments)
        words.append(segment.substring);
    return words.join(u' ');
}

// The other likely hearings of the utterance just closed, each after the words of the earlier
// utterances, as a whole transcript.
QList<SpeechTranscription> alternativesOf(ps_decoder_t *ps, const QList<SpeechSegment> &earlier, const QString &best,
                                          double offsetSeconds)
{
    QList<SpeechTranscription> alternatives;
    ps_nbest_t *nbest = ps_nbest(ps);
    for (int seen = 0; nbest && alternatives.size() < maximumAlternatives && seen < 4 * maximumAlternatives; ++seen) {
        QList<SpeechSegment> all = earlier;
        all.append(segmentsFrom(ps_nbest_seg(nbest), ps_get_logmath(ps), offsetSeconds, false));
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

// Teaches the decoder the words of a prepared vocabulary, each pronunciation of a word in turn;
// a line the model cannot spell is passed over.
void addPronunciations(ps_decoder_t *ps, const QString &vocabularyPath)
{
    QFile vocabulary(vocabularyPath);
    if (!vocabulary.open(QIODevice::ReadOnly)) {
        qCWarning(lcSpeech) << "The wake-phrase vocabulary cannot be read:" << vocabularyPath;
        return;
    }
    QHash<QByteArray, int> seen;
    while (!vocabulary.atEnd()) {
        const QByteArray line = vocabulary.readLine().simplified();
        const qsizetype space = line.indexOf(' ');
        if (space <= 0)
            continue;
        QByteArray word = line.left(space).toLower();
        // The dictionary writes further pronunciations of a word as "word(2)", "word(3)"…
        if (const int count = ++seen[word]; count > 1)
            word += '(' + QByteArray::number(count) + ')';
        if (ps_add_word(ps, word.constData(), line.mid(space + 1).constData(), TRUE) < 0)
            qCWarning(lcSpeech) << "The model cannot spell" << line;
    }
}

// What the decoder thread and the task handle share; the thread holds it until it ends.
struct TaskShared {
    std::shared_ptr<SpeechRecognitionRequest> request;
    SpeechRecognizer::ResultHandler handler;
    std::mutex reportLock;
    std::atomic<bool> cancelled{false};

    void report(const std::optional<SpeechRecognitionResult> &result, const SpeechRecognitionError &error)
    {
        std::lock_guard guard(reportLock);
        if (!cancelled)
            handler(result, error);
    }
};

void decode(const PocketSphinxRecognizer::ModelFiles &files, TaskShared &shared)
{
    Decoder decoder;
    const QByteArray hmm = QFile::encodeName(files.acousticModel);
    const QByteArray lm = QFile::encodeName(files.languageModel);
    const QByteArray dict = QFile::encodeName(files.dictionary);
    const char *removeSilence = shared.request->timesWordsOnTheAudio ? "no" : "yes";
    decoder.config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.constData(), "-lm", lm.constData(), "-dict",
                                 dict.constData(), "-logfn", "/dev/null", "-remove_silence", removeSilence, nullptr);
    if (decoder.config)
        decoder.ps = ps_init(decoder.config);
    if (!decoder.ps) {
        shared.report(std::nullopt, {SpeechRecognitionError::modelUnavailableCode, u"the speech model could not be loaded"_s});
        return;
    }
    SpeechRecognitionRequest &request = *shared.request;
    if (request.customizedLanguageModel)
        addPronunciations(decoder.ps, request.customizedLanguageModel->vocabulary);
    for (const QString &phrase : request.contextualStrings) {
        for (const QString &word : phrase.split(u' ', Qt::SkipEmptyParts)) {
            const QByteArray spelled = word.toLower().toUtf8();
            char *pronunciation = ps_lookup_word(decoder.ps, spelled.constData());
            if (!pronunciation)
                qCDebug(lcSpeech) << "Not in the English dictionary, cannot be favoured:" << word;
            ckd_free(pronunciation);
        }
    }

    // Words of utterances already closed, with their confidence.
    QList<SpeechSegment> closed;
    QString lastReported;
    // Samples decoded so far, and where the open utterance began: word times count from the
    // request's first sample while the decoder counts frames from each utterance's start.
    qint64 decodedSamples = 0;
    double utteranceOffset = 0;
    const auto closeUtterance = [&] {
        ps_end_utt(decoder.ps);
        const QList<SpeechSegment> earlier = closed;
        closed.append(segmentsOf(decoder.ps, utteranceOffset, true));
        lastReported = joined(closed);
        SpeechRecognitionResult result{lastReported, closed, {}, true};
        const double utteranceSeconds =
            double(decodedSamples) / SpeechRecognitionRequest::sampleRate - utteranceOffset;
        if (utteranceSeconds <= maximumAlternativesUtteranceSeconds)
            result.alternatives = alternativesOf(decoder.ps, earlier, lastReported, utteranceOffset);
        shared.report(result, {});
    };
    ps_start_utt(decoder.ps);
    bool inUtterance = false;
    std::vector<qint16> samples;
    while (!shared.cancelled && request.take(samples, idleWaitMs)) {
        // In small blocks: the speech/silence state is read after each, and a backlog taken in
        // one go must not hide the pause that closes an utterance.
        for (size_t at = 0; at < samples.size() && !shared.cancelled; at += blockSamples) {
            const size_t count = std::min(blockSamples, samples.size() - at);
            ps_process_raw(decoder.ps, samples.data() + at, count, FALSE, FALSE);
            decodedSamples += qint64(count);
            const bool inSpeech = ps_get_in_speech(decoder.ps);
            if (inSpeech)
                inUtterance = true;
            if (inUtterance && !inSpeech) {
                // A pause: the utterance is closed and its words get their confidence.
                closeUtterance();
                ps_start_utt(decoder.ps);
                utteranceOffset = double(decodedSamples) / SpeechRecognitionRequest::sampleRate;
                inUtterance = false;
            }
        }
        if (!inUtterance || !request.shouldReportPartialResults)
            continue;
        QList<SpeechSegment> all = closed;
        all.append(segmentsOf(decoder.ps, utteranceOffset, false));
        const QString text = joined(all);
        if (text != lastReported) {
            lastReported = text;
            shared.report(SpeechRecognitionResult{text, all, {}, false}, {});
        }
    }
    if (!shared.cancelled && inUtterance)
        closeUtterance();
    else
        ps_end_utt(decoder.ps);
}

class PocketSphinxTask final : public SpeechRecognitionTask
{
public:
    PocketSphinxTask(PocketSphinxRecognizer::ModelFiles files, std::shared_ptr<SpeechRecognitionRequest> request,
                     SpeechRecognizer::ResultHandler handler)
        : m_shared(std::make_shared<TaskShared>())
    {
        m_shared->request = std::move(request);
        m_shared->handler = std::move(handler);
        // Detached: loading the model takes a while, and a cancel must not wait for it. The
        // thread keeps what it shares and ends at its next look at the request.
        std::thread([shared = m_shared, files = std::move(files)] { decode(files, *shared); }).detach();
    }
    ~PocketSphinxTask() override { cancel(); }

    void cancel() override
    {
        {
            std::lock_guard guard(m_shared->reportLock);
            m_shared->cancelled = true;
        }
        m_shared->request->wake();
    }

private:
    std::shared_ptr<TaskShared> m_shared;
};
}

PocketSphinxRecognizer::ModelFiles PocketSphinxRecognizer::englishModel()
{
    const QString root = QStringLiteral(NOLVAR_POCKETSPHINX_MODELDIR) + u"/en-us"_s;
    return {root + u"/en-us"_s, root + u"/en-us.lm.bin"_s, root + u"/cmudict-en-us.dict"_s};
}

PocketSphinxRecognizer::PocketSphinxRecognizer(ModelFiles files)
    : m_files(std::move(files))
{
}

bool PocketSphinxRecognizer::isAvailable() const
{
    return QFileInfo(m_files.acousticModel).isDir() && QFileInfo(m_files.languageModel).isFile()
           && QFileInfo(m_files.dictionary).isFile();
}

std::unique_ptr<SpeechRecognitionTask> PocketSphinxRecognizer::recognitionTask(std::shared_ptr<SpeechRecognitionRequest> request,
                                                                               ResultHandler handler)
{
    return std::make_unique<PocketSphinxTask>(m_files, std::move(request), std::move(handler));
}
