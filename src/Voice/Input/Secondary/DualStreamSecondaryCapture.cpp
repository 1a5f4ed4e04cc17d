// The secondary stream's capture side: the tap's mono buffers into the pre-roll ring and the
// armed file, arming with the newest 1.2 s as pre-roll, finalizing, and the discard on a stop.
// Every file write happens on the writer queue, in the order the jobs were queued.
#include "Voice/Input/Secondary/DualStreamSecondaryEngine.h"

#include "Core/EventLog.h"
#include "Core/FaultReporter.h"
#include "Platform/Audio/AudioPcmBuffer.h"
#include "Platform/AudioFiles/WAVStreamWriter.h"

#include <QCoro/QCoroFuture>
#include <QFileInfo>
#include <QFile>
#include <QPromise>

using namespace Qt::StringLiterals;

std::optional<std::vector<float>> DualStreamSecondaryEngine::extractMonoSamples(const AudioPcmBuffer &buffer)
{
    const AudioFormat &format = buffer.format();
    const quint32 frames = buffer.frameLength();
    const quint32 channels = format.channelCount();
    if (frames == 0 || channels == 0 || format.sampleType() != AudioFormat::SampleType::float32
        || buffer.floatChannelData(0) == nullptr)
        return std::nullopt;
    std::vector<float> mono(frames);
    if (channels == 1) {
        std::copy_n(buffer.floatChannelData(0), frames, mono.begin());
        return mono;
    }
    const float scale = 1.0f / float(channels);
    for (quint32 frame = 0; frame < frames; ++frame) {
        float sum = 0;
        for (quint32 channel = 0; channel < channels; ++channel)
            sum += buffer.sampleAt(frame, channel);
        mono[frame] = sum * scale;
    }
    return mono;
}

void DualStreamSecondaryEngine::feedFromTap(const AudioPcmBuffer &buffer)
{
    auto mono = extractMonoSamples(buffer);
    if (!mono)
        return;
    m_writerQueue.dispatch([this, samples = std::move(*mono)] {
        m_preRollRing.append(samples);
        m_samplesSinceStart += samples.size();
        if (const auto writer = m_writerSlot.snapshot())
            writer->append(samples);
    });
}

bool DualStreamSecondaryEngine::armCapture(const QString &path)
{
    if (!m_isRunning) {
        setLastError(u"armCapture while not running (eager-start should have started it in coordinator.enable() — check dualStreamRawAudio flag)"_s);
        return false;
    }
    if (m_isCapturing) {
        setLastError(u"armCapture while already capturing"_s);
        return false;
    }
    if (!m_capturedInputFormat) {
        setLastError(u"armCapture: no format snapshot"_s);
        return false;
    }
    const double rate = m_capturedInputFormat->sampleRate();
    QString openError;
    std::shared_ptr<WAVStreamWriter> writer =
        WAVStreamWriter::create(path, rate, 1, WAVStreamWriter::SampleFormat::Float32, &openError);
    if (!writer) {
        setLastError(u"writer init: "_s + openError);
        log(EventKind::gateDrop, u"Dual-stream secondary: writer init FAILED — "_s + openError,
            {{u"step"_s, u"secondary_writer_init"_s}, {u"error"_s, openError}, {u"url"_s, QFileInfo(path).fileName()}});
        return false;
    }
    const quint64 generation = m_writerSlot.bumpGeneration();
    const auto need = qsizetype(rate * preRollSeconds);
    if (m_preRollRing.availableSamples() < need) {
        setLastError(u"armCapture: secondary pre-roll not warm yet"_s);
        writer->finalize();
        removeQuietly(path);
        return false;
    }
    std::vector<float> tail = m_preRollRing.snapshotTail(need);
    m_writerQueue.dispatch([this, generation, writer, path, tail = std::move(tail)] {
        if (m_writerSlot.matchesGeneration(generation)) {
            if (!tail.empty())
                writer->append(tail);
            if (m_writerSlot.install(writer, generation))
                return;
        }
        // A finalize, a stop or another arm came first: this file has no owner.
        writer->finalize();
        removeQuietly(path);
    });
    m_activePath = path;
    setCapturing(true);
    return true;
}

QCoro::Task<std::optional<QString>> DualStreamSecondaryEngine::finalizeCapture()
{
    if (!m_isCapturing)
        co_return std::nullopt;
    const std::optional<QString> path = std::exchange(m_activePath, std::nullopt);
    setCapturing(false);

    struct Outcome {
        std::shared_ptr<WAVStreamWriter> writer;
        bool completed = false;
    };
    auto promise = std::make_shared<QPromise<Outcome>>();
    QFuture<Outcome> done = promise->future();
    promise->start();
    // Queued behind every buffer the tap handed over before this call, which must still reach
    // the file, and behind the arm's install of the file with its pre-roll: the generation moves
    // on only here, so an install still queued when the finalize came in is not overtaken by it.
    m_writerQueue.dispatch([this, promise] {
        m_writerSlot.bumpGeneration();
        Outcome outcome{m_writerSlot.take()};
        outcome.completed = outcome.writer && outcome.writer->finalize();
        promise->addResult(outcome);
        promise->finish();
    });
    const Outcome outcome = co_await done;
    const std::shared_ptr<WAVStreamWriter> &writer = outcome.writer;
    const bool completed = outcome.completed;
    if (!path)
        co_return std::nullopt;
    if (!writer) {
        // A stop or a new arm overtook the install, which dropped its file.
        removeQuietly(*path);
        co_return std::nullopt;
    }
    if (!completed) {
        // A file with missing blocks or an unpatched header would be transcribed as garbage:
        // the caller's raw recording is the better copy.
        const QString failure = writer->failure();
        log(EventKind::gateDrop, u"Dual-stream secondary: utterance file incomplete — "_s + failure,
            {{u"step"_s, u"secondary_writer_finalize"_s}, {u"error"_s, failure}, {u"url"_s, QFileInfo(*path).fileName()}});
        m_faults.capture(u"dual_stream.writer_finalize"_s, Fault{u"WAVStreamWriter"_s, u"DualStreamSecondaryEngine"_s, 0, failure},
                         {});
        removeQuietly(*path);
        co_return std::nullopt;
    }
    co_return path;
}

void DualStreamSecondaryEngine::discardArmedCapture()
{
    std::shared_ptr<WAVStreamWriter> writer = m_writerSlot.take();
    const std::optional<QString> path = std::exchange(m_activePath, std::nullopt);
    setCapturing(false);
    // Behind the pending install job, which sees the moved generation and drops its own file.
    m_writerQueue.dispatch([writer, path] {
        if (writer)
            writer->finalize();
        if (path)
            removeQuietly(*path);
    });
}

void DualStreamSecondaryEngine::removeQuietly(const QString &path)
{
    // A file that cannot be removed is left; nothing depends on its absence.
    QFile::remove(path);
}
