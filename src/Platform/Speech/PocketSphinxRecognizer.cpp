#include "Platform/Speech/PocketSphinxRecognizer.h"

#include "Platform/Speech/SpeechLogging.h"

#include "Platform/Speech/KeyphraseSpotter.h"
#include "Platform/Speech/PocketSphinxDecoder.h"
#include "Platform/Speech/PocketSphinxTranscriber.h"
#include "Platform/Speech/SpottingDecoder.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace
{
// The decoder thread sleeps until the request has audio for it, ends or is cancelled (a cancel
// wakes it): a timed look at a silent request would wake it between the capture's buffers.
constexpr int idleWaitMs = -1;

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

    // No result is reported after this returns; the thread ends at its next look at the request.
    void cancel()
    {
        {
            std::lock_guard guard(reportLock);
            cancelled = true;
        }
        request->wake();
    }
};

// Decoder threads run detached so a cancel never waits for a model load, but the process must not
// end under one: the speech runtimes' globals go at exit. So the application's end cancels every
// thread still running and waits for it.
class RunningDecoders
{
public:
    static RunningDecoders &instance()
    {
        static RunningDecoders decoders;
        return decoders;
    }

    void started(const std::shared_ptr<TaskShared> &task)
    {
        std::lock_guard guard(m_lock);
        if (!m_hooked) {
            qAddPostRoutine([] { instance().cancelAndWait(); });
            m_hooked = true;
        }
        m_tasks.push_back(task);
    }

    void finished(const TaskShared *task)
    {
        std::lock_guard guard(m_lock);
        std::erase_if(m_tasks, [task](const std::shared_ptr<TaskShared> &running) { return running.get() == task; });
        m_changed.notify_all();
    }

private:
    void cancelAndWait()
    {
        std::unique_lock guard(m_lock);
        for (const std::shared_ptr<TaskShared> &task : m_tasks)
            task->cancel();
        // A thread loading a model looks at the request only when the load is done.
        constexpr auto longestLoad = std::chrono::seconds(30);
        if (!m_changed.wait_for(guard, longestLoad, [this] { return m_tasks.empty(); }))
            qCWarning(lcSpeech) << "A speech decoder is still running as the application ends";
        m_hooked = false;
    }

    std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<std::shared_ptr<TaskShared>> m_tasks;
    bool m_hooked = false;
};

std::shared_ptr<SileroModel> loadSpeechGate(const QString &path)
{
    auto model = SileroModel::shared(path);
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
    const QString vocabulary = request.customizedLanguageModel ? request.customizedLanguageModel->vocabulary : QString();
    const auto openTranscriber =
        [&vocabulary, keepSilence = request.timesWordsOnTheAudio](const PocketSphinxDecoder::Files &transcriberFiles,
                                                                  PocketSphinxDecoder::Breadth breadth) {
            return PocketSphinxDecoder::open(transcriberFiles, keepSilence, breadth, vocabulary);
        };
    const auto reportUnavailable = [&shared] {
        shared.report(std::nullopt, {SpeechRecognitionError::modelUnavailableCode, u"the speech model could not be loaded"_s});
    };
    const auto report = [&shared](const SpeechRecognitionResult &result) { shared.report(result, {}); };
    std::vector<qint16> samples;

    if (!request.spotsKeyphrases) {
        const PocketSphinxDecoder::Handle decoder = openTranscriber(decoderFiles, PocketSphinxDecoder::Breadth::wide);
        if (!decoder) {
            reportUnavailable();
            return;
        }
        for (const QString &phrase : request.contextualStrings) {
            if (!PocketSphinxDecoder::canSpell(decoder.get(), phrase))
                qCDebug(lcSpeech) << "Not all in the English dictionary, cannot be favoured:" << phrase;
        }
        PocketSphinxTranscriber transcriber(decoder.get(), report, shared.cancelled);
        transcriber.begin(0);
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
    if (shared.cancelled)
        return;
    if (!spotter)
        qCWarning(lcSpeech) << "No keyphrase can be spotted, all speech is transcribed";
    // Around a spotted phrase only a few words are transcribed; without a spotter, all the speech is.
    const auto breadth = spotter ? PocketSphinxDecoder::Breadth::narrow : PocketSphinxDecoder::Breadth::wide;
    // Opened at each phrase heard, the transcriber reads only the dictionary its search uses.
    SpottingDecoder decoding(
        std::move(spotter), loadSpeechGate(files.speechGateModel),
        [&openTranscriber, &decoderFiles, &vocabulary, breadth] {
            return openTranscriber(PocketSphinxDecoder::withSearchDictionary(decoderFiles, vocabulary), breadth);
        },
        report, shared.cancelled);
    while (!shared.cancelled && !decoding.failed() && request.take(samples, idleWaitMs)) {
        decoding.push(samples);
        if (request.shouldReportPartialResults)
            decoding.reportProgress();
    }
    if (decoding.failed())
        reportUnavailable();
    else if (!shared.cancelled)
        decoding.finish();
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
        RunningDecoders::instance().started(m_shared);
        std::thread([shared = m_shared, files = std::move(files)] {
            pthread_setname_np(pthread_self(), "speech-decoder");
            decode(files, *shared);
            RunningDecoders::instance().finished(shared.get());
        }).detach();
    }
    ~PocketSphinxTask() override { cancel(); }

    void cancel() override { m_shared->cancel(); }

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
