/*
 * Names, opens, fills and closes recording files, with the writing and closing done as jobs on one
 * queue. A recording takes a path, opens a sink on it, appends samples and finally closes; the
 * queue's order puts the close after the appends dispatched before it. Opening runs directly on
 * the caller's thread.
 */
#include "Voice/Input/Recording/RecordingFileWriter.h"

#include "Core/AppIdentity.h"
#include "Core/RuntimeFolder.h"
#include "Platform/Audio/AudioEngine.h"
#include "Platform/Audio/AudioFormat.h"
#include "Voice/Input/Recording/AudioRecorderError.h"
#include "Voice/Input/Recording/PendingWork.h"
#include "Voice/Input/Recording/RecorderSink.h"

#include <QDir>
#include <QUuid>

using namespace Qt::StringLiterals;

RecordingFileWriter::RecordingFileWriter(QString folder)
    : m_folder(std::move(folder))
    , m_queue(AppIdentity::qualified(u"hotkey-wav-writer"_s))
{
}

RecorderResult<QString> RecordingFileWriter::makeRecordingPath() const
{
    const QString folder = m_folder.isEmpty() ? RuntimeFolder::subfolder(u"nolvar-recordings"_s) : m_folder;
    // An empty folder at this point means no runtime folder was available, and the error then
    // carries a fixed text instead of a path.
    if (folder.isEmpty() || !RuntimeFolder::ensurePrivateFolder(folder))
        return AudioRecorderError::folderUnavailable(folder.isEmpty() ? u"no private runtime folder"_s : folder);
    return QDir(folder).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + u".wav"_s);
}

RecorderResult<std::shared_ptr<RecorderSink>> RecordingFileWriter::open(const QString &filePath,
                                                                        const AudioFormat &format)
{
    QString openError;
    auto writer = WAVStreamWriter::create(filePath, format.sampleRate(), 1, WAVStreamWriter::SampleFormat::Float32,
                                          &openError);
    if (!writer)
        return AudioRecorderError::startFailed(openError);
    auto sink = std::make_shared<RecorderSink>();
    sink->writer = std::move(writer);
    sink->path = filePath;
    return sink;
}

void RecordingFileWriter::append(std::shared_ptr<RecorderSink> sink, std::shared_ptr<std::vector<float>> mono,
                                 std::function<void(const QString &)> failed)
{
    m_queue.dispatch([sink, mono, failed] {
        sink->writer->append(*mono);
        // The exchange lets one failure through per sink: if appends 7, 8 and 9 all find the
        // writer failed, `failed` runs for 7 alone. While the writer is healthy the flag is not
        // touched.
        if (sink->writer->hasFailed() && !sink->failureReported.exchange(true))
            failed(sink->writer->failure());
    });
}

void RecordingFileWriter::appendNow(const std::shared_ptr<RecorderSink> &sink, std::span<const float> samples)
{
    // The span only views the caller's memory, so the caller has to wait here until the job has
    // read it.
    m_queue.dispatchSync([sink, samples] { sink->writer->append(samples); });
}

std::shared_ptr<PendingWork> RecordingFileWriter::close(AudioEngine *engine, std::shared_ptr<RecorderSink> sink)
{
    auto close = std::make_shared<PendingWork>();
    // The file is only whole once every append queued before this job has reached it, so the
    // close runs on the queue behind them. The engine is not retired before this ends.
    m_queue.dispatch([engine, sink, close] {
        if (engine && engine->isRunning())
            engine->stop();
        QString failure;
        // A missing sink or writer leaves `failure` empty, which counts as a successful close.
        if (sink && sink->writer && !sink->writer->finalize())
            failure = sink->writer->failure();
        // Capturing `close` keeps it alive until the queued call has run on the thread it belongs
        // to.
        QMetaObject::invokeMethod(
            close.get(), [close, failure] { close->finish(failure); }, Qt::QueuedConnection);
    });
    return close;
}

void RecordingFileWriter::waitUntilIdle()
{
    m_queue.waitUntilIdle();
}
