#include "Platform/Speech/PocketSphinxRecognizer.h"

#include "Platform/Speech/SpeechLogging.h"

#include <ckd_alloc.h>
#include <pocketsphinx.h>

#include <QFileInfo>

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

// The words of the current hypothesis; with `confident`, their posterior probabilities.
QList<SpeechSegment> segmentsOf(ps_decoder_t *ps, bool confident)
{
    QList<SpeechSegment> segments;
    logmath_t *math = ps_get_logmath(ps);
    for (ps_seg_t *seg = ps_seg_iter(ps); seg; seg = ps_seg_next(seg)) {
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
        segments.append({text, std::clamp(confidence, 0.0f, 1.0f)});
    }
    return segments;
}

QString joined(const QList<SpeechSegment> &segments)
{
    QStringList words;
    for (const SpeechSegment &segment : segments)
        words.append(segment.substring);
    return words.join(u' ');
}

// What the decoder thread and the task handle share; the thread holds it until it ends.
struct TaskShared {
    std::shared_ptr<SpeechRecognitionRequest> request;
    SpeechRecognizer::ResultHandler handler;
    std::mutex reportLock;
    std::atomic<bool> cancelled{false};

    void report(const std::optional<SpeechRecognitionResult> &result, const QString &error)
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
    decoder.config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.constData(), "-lm", lm.constData(), "-dict",
                                 dict.constData(), "-logfn", "/dev/null", nullptr);
    if (decoder.config)
        decoder.ps = ps_init(decoder.config);
    if (!decoder.ps) {
        shared.report(std::nullopt, u"the speech model could not be loaded"_s);
        return;
    }
    SpeechRecognitionRequest &request = *shared.request;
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
    ps_start_utt(decoder.ps);
    bool inUtterance = false;
    std::vector<qint16> samples;
    while (!shared.cancelled && request.take(samples, idleWaitMs)) {
        // In small blocks: the speech/silence state is read after each, and a backlog taken in
        // one go must not hide the pause that closes an utterance.
        for (size_t at = 0; at < samples.size() && !shared.cancelled; at += blockSamples) {
            const size_t count = std::min(blockSamples, samples.size() - at);
            ps_process_raw(decoder.ps, samples.data() + at, count, FALSE, FALSE);
            const bool inSpeech = ps_get_in_speech(decoder.ps);
            if (inSpeech)
                inUtterance = true;
            if (inUtterance && !inSpeech) {
                // A pause: the utterance is closed and its words get their confidence.
                ps_end_utt(decoder.ps);
                closed.append(segmentsOf(decoder.ps, true));
                ps_start_utt(decoder.ps);
                inUtterance = false;
                lastReported = joined(closed);
                shared.report(SpeechRecognitionResult{lastReported, closed}, {});
            }
        }
        if (!inUtterance || !request.shouldReportPartialResults)
            continue;
        QList<SpeechSegment> all = closed;
        all.append(segmentsOf(decoder.ps, false));
        const QString text = joined(all);
        if (text != lastReported) {
            lastReported = text;
            shared.report(SpeechRecognitionResult{text, all}, {});
        }
    }
    ps_end_utt(decoder.ps);
    if (!shared.cancelled && inUtterance) {
        closed.append(segmentsOf(decoder.ps, true));
        shared.report(SpeechRecognitionResult{joined(closed), closed}, {});
    }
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
