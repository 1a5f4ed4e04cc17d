#include "Platform/Speech/PocketSphinxRecognizer.h"

#include "Platform/Speech/SpeechLogging.h"

#include "Platform/Speech/KeyphraseSpotter.h"
#include "Platform/Speech/PocketSphinxDecoder.h"
#include "Platform/Speech/SpeechActivityGate.h"

#include <pocketsphinx.h>

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <utility>

using namespace Qt::StringLiterals;

namespace
{
// How long the decoder thread sleeps between looks at a silent request.
constexpr int idleWaitMs = 100;
// 100 ms of 16 kHz audio.
constexpr size_t blockSamples = 1600;
// Alternative hearings reported for a closed utterance, the best one excluded.
constexpr int maximumAlternatives = 4;
// The n-best search grows steeply with the utterance: past this length (noise, music, long
// dictation) there is nothing short like a wake phrase to hear another way.
constexpr double maximumAlternativesUtteranceSeconds = 6.0;
// A spotted phrase counts only with speech heard this close to it.
constexpr qint64 spotSpeechMarginSamples = 4000;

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

// The other likely hearings of the utterance just closed, each after the words of the earlier
// utterances, as a whole transcript.
QList<SpeechTranscription> alternativesOf(ps_decoder_t *ps, const QList<SpeechSegment> &earlier, const QString &best,
                                          double offsetSeconds)
{
    QList<SpeechTranscription> alternatives;
    const int firstFrame = PocketSphinxDecoder::utteranceFirstFrame(ps);
    ps_nbest_t *nbest = ps_nbest(ps);
    for (int seen = 0; nbest && alternatives.size() < maximumAlternatives && seen < 4 * maximumAlternatives; ++seen) {
        QList<SpeechSegment> all = earlier;
        all.append(PocketSphinxDecoder::segmentsFrom(ps_nbest_seg(nbest), ps_get_logmath(ps), offsetSeconds,
                                                     firstFrame, false));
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

// The transcribing decoder over one request: the words of the utterances it closed, the open
// one, and the phrases the spotter heard, put in place of what it transcribed over them.
class Transcriber
{
public:
    Transcriber(ps_decoder_t *ps, TaskShared &shared)
        : m_ps(ps)
        , m_shared(shared)
    {
    }

    // The next sample fed is `position` samples into the request's audio.
    void begin(qint64 position)
    {
        ps_start_utt(m_ps);
        m_position = position;
        m_utteranceOffset = seconds(position);
        m_inUtterance = false;
        m_started = true;
    }

    void feed(std::span<const qint16> samples)
    {
        // In small blocks: the speech/silence state is read after each, and a backlog taken in
        // one go must not hide the pause that closes an utterance.
        for (size_t at = 0; at < samples.size() && !m_shared.cancelled; at += blockSamples) {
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

    // The audio stops here for a while, or for good.
    void end()
    {
        if (!m_started)
            return;
        m_started = false;
        if (!m_shared.cancelled && m_inUtterance)
            closeUtterance();
        else
            ps_end_utt(m_ps);
        m_inUtterance = false;
    }

    void addSpot(const KeyphraseSpotter::Spot &spot) { m_spots.append(spot); }

    // The growing transcript, when it says something new.
    void reportPartial()
    {
        if (!m_inUtterance && m_spots.size() == m_reportedSpots)
            return;
        QList<SpeechSegment> current = m_inUtterance ? segmentsOf(m_ps, m_utteranceOffset, false) : QList<SpeechSegment>{};
        const QList<SpeechSegment> all = spotted(m_closed + current);
        const QString text = joined(all);
        m_reportedSpots = m_spots.size();
        if (text == m_lastReported)
            return;
        m_lastReported = text;
        m_shared.report(SpeechRecognitionResult{text, all, {}, false}, {});
    }

private:
    static double seconds(qint64 samples) { return double(samples) / SpeechRecognitionRequest::sampleRate; }

    QList<SpeechSegment> spotted(const QList<SpeechSegment> &words) const
    {
        if (m_spots.isEmpty())
            return words;
        // A phrase over closed words is as sure as they are; over open ones, as unconfirmed.
        QList<KeyphraseSpotter::Spot> closedSpots, openSpots;
        for (const KeyphraseSpotter::Spot &spot : m_spots)
            (spot.end <= m_utteranceOffset ? closedSpots : openSpots).append(spot);
        return withSpottedPhrases(withSpottedPhrases(words, closedSpots, 1.0f), openSpots, 0.0f);
    }

    void closeUtterance()
    {
        ps_end_utt(m_ps);
        const QList<SpeechSegment> earlier = m_closed;
        m_closed.append(segmentsOf(m_ps, m_utteranceOffset, true));
        const double closedAt = seconds(m_position);
        // Every phrase heard so far lies in the closed words now.
        const double openedAt = std::exchange(m_utteranceOffset, closedAt);
        const QList<SpeechSegment> all = spotted(m_closed);
        m_lastReported = joined(all);
        m_reportedSpots = m_spots.size();
        SpeechRecognitionResult result{m_lastReported, all, {}, true};
        if (closedAt - openedAt <= maximumAlternativesUtteranceSeconds) {
            for (SpeechTranscription alternative : alternativesOf(m_ps, earlier, m_lastReported, openedAt)) {
                alternative.segments = spotted(alternative.segments);
                alternative.formattedString = joined(alternative.segments);
                if (alternative.formattedString != m_lastReported)
                    result.alternatives.append(alternative);
            }
        }
        m_shared.report(result, {});
    }

    ps_decoder_t *m_ps;
    TaskShared &m_shared;
    QList<SpeechSegment> m_closed;
    QList<KeyphraseSpotter::Spot> m_spots;
    qsizetype m_reportedSpots = 0;
    QString m_lastReported;
    // Where the next sample fed lies in the request's audio, and where the open utterance began:
    // word times count from the request's first sample, the decoder's frames from the utterance's.
    qint64 m_position = 0;
    double m_utteranceOffset = 0;
    bool m_inUtterance = false;
    bool m_started = false;
};

std::shared_ptr<SileroModel> loadSpeechGate(const QString &path)
{
    auto model = SileroModel::load(path);
    if (!model) {
        qCWarning(lcSpeech) << "No speech gate, every sample is decoded:" << model.error();
        return nullptr;
    }
    return std::move(model).value();
}

void decode(const PocketSphinxRecognizer::ModelFiles &files, TaskShared &shared)
{
    SpeechRecognitionRequest &request = *shared.request;
    const PocketSphinxDecoder::Files decoderFiles{files.acousticModel, files.languageModel, files.dictionary};
    const PocketSphinxDecoder::Handle decoder = PocketSphinxDecoder::open(decoderFiles, request.timesWordsOnTheAudio);
    if (!decoder) {
        shared.report(std::nullopt, {SpeechRecognitionError::modelUnavailableCode, u"the speech model could not be loaded"_s});
        return;
    }
    const QString vocabulary = request.customizedLanguageModel ? request.customizedLanguageModel->vocabulary : QString();
    if (!vocabulary.isEmpty())
        PocketSphinxDecoder::addPronunciations(decoder.get(), vocabulary);
    for (const QString &phrase : request.contextualStrings) {
        if (!PocketSphinxDecoder::canSpell(decoder.get(), phrase))
            qCDebug(lcSpeech) << "Not all in the English dictionary, cannot be favoured:" << phrase;
    }

    Transcriber transcriber(decoder.get(), shared);
    if (!request.spotsKeyphrases) {
        transcriber.begin(0);
        std::vector<qint16> samples;
        while (!shared.cancelled && request.take(samples, idleWaitMs)) {
            transcriber.feed(samples);
            if (request.shouldReportPartialResults)
                transcriber.reportPartial();
        }
        transcriber.end();
        return;
    }

    std::optional<KeyphraseSpotter> spotter =
        KeyphraseSpotter::create(decoderFiles, request.contextualStrings, vocabulary);
    if (!spotter)
        qCWarning(lcSpeech) << "No keyphrase can be spotted, only the transcript is searched";
    std::unique_ptr<SpeechActivityGate> gate;
    gate = std::make_unique<SpeechActivityGate>(
        loadSpeechGate(files.speechGateModel),
        SpeechActivityGate::Sink{
            [&](qint64 position) {
                transcriber.begin(position);
                if (spotter)
                    spotter->begin(double(position) / SpeechRecognitionRequest::sampleRate);
            },
            [&](std::span<const qint16> samples) {
                for (size_t at = 0; at < samples.size() && !shared.cancelled; at += blockSamples) {
                    const auto block = samples.subspan(at, std::min(blockSamples, samples.size() - at));
                    // The spotter first: a phrase it hears goes into the utterance before a pause
                    // in the same block closes it.
                    if (const auto spot = spotter ? spotter->process(block) : std::nullopt) {
                        const auto sample = [](double s) { return qint64(s * SpeechRecognitionRequest::sampleRate); };
                        if (gate->heardSpeechBetween(sample(spot->start) - spotSpeechMarginSamples,
                                                     sample(spot->end) + spotSpeechMarginSamples))
                            transcriber.addSpot(*spot);
                        else
                            qCDebug(lcSpeech) << "A phrase spotted without speech around it is passed over:" << spot->phrase;
                    }
                    transcriber.feed(block);
                }
            },
            [&] {
                transcriber.end();
                if (spotter)
                    spotter->end();
            },
        });
    std::vector<qint16> samples;
    while (!shared.cancelled && request.take(samples, idleWaitMs)) {
        gate->push(samples);
        if (request.shouldReportPartialResults && gate->isOpen())
            transcriber.reportPartial();
    }
    if (!shared.cancelled)
        gate->finish();
    transcriber.end();
    if (spotter)
        spotter->end();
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
    return {root + u"/en-us"_s, root + u"/en-us.lm.bin"_s, root + u"/cmudict-en-us.dict"_s,
            SileroModel::defaultModelPath()};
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
