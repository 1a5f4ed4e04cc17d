// The ring trims once it passes one and a half times its size; the recording is written on a queue
// of its own so that no capture thread waits for the disk.
#include "Voice/Listening/Ambient/UtteranceCaptureRing.h"

#include "Core/SerialQueue.h"
#include "Platform/AudioFiles/WAVStreamWriter.h"

#include <QCoro/QCoroFuture>
#include <QFuture>
#include <QPromise>

using namespace Qt::StringLiterals;

namespace
{
// The whole-number part of rate × ms / 1000.
size_t framesFor(double sampleRate, int ms)
{
    return size_t(sampleRate * (double(ms) / 1000.0));
}
}

UtteranceCaptureRing::UtteranceCaptureRing()
    : m_writerQueue(std::make_unique<SerialQueue>(u"app.nolvar.Nolvar.ambient.writer"_s))
{
}

UtteranceCaptureRing::~UtteranceCaptureRing() = default;

void UtteranceCaptureRing::adoptFormat(const AudioFormat &format)
{
    // Samples at the old rate would play back pitch-shifted as the next capture's pre-roll.
    const double previousRate = m_format ? m_format->sampleRate() : 0;
    if (previousRate != format.sampleRate())
        m_samples.clear();
    m_format = format;
}

void UtteranceCaptureRing::forgetFormat()
{
    m_format.reset();
}

void UtteranceCaptureRing::append(std::span<const float> samples)
{
    m_samples.insert(m_samples.end(), samples.begin(), samples.end());
    // One removal once the ring passes one and a half times its size, not one per buffer.
    if (qsizetype(m_samples.size()) > trimAboveSamples)
        m_samples.erase(m_samples.begin(), m_samples.end() - keepSamples);
}

std::vector<float> UtteranceCaptureRing::snapshot(int ms) const
{
    if (ms <= 0 || !m_format)
        return {};
    const size_t count = std::min(framesFor(m_format->sampleRate(), ms), m_samples.size());
    if (count < 1)
        return {};
    return std::vector<float>(m_samples.end() - qsizetype(count), m_samples.end());
}

std::optional<QString> UtteranceCaptureRing::beginRecording(const QString &filePath, int preRollMs)
{
    QString error;
    std::shared_ptr<WAVStreamWriter> writer = WAVStreamWriter::create(filePath, m_format->sampleRate(), 1,
                                                                      WAVStreamWriter::SampleFormat::Float32, &error);
    if (!writer)
        return error;
    if (preRollMs > 0) {
        const size_t count = std::min(framesFor(m_format->sampleRate(), preRollMs), m_samples.size());
        if (count >= 1)
            writer->append(std::span<const float>(m_samples.data() + (m_samples.size() - count), count));
    }
    QMutexLocker locker(&m_writerLock);
    m_writer = std::move(writer);
    return std::nullopt;
}

bool UtteranceCaptureRing::isRecording() const
{
    QMutexLocker locker(&m_writerLock);
    return m_writer != nullptr;
}

void UtteranceCaptureRing::record(const std::vector<float> &samples)
{
    std::shared_ptr<WAVStreamWriter> writer;
    {
        QMutexLocker locker(&m_writerLock);
        writer = m_writer;
    }
    // The append keeps its own writer and samples; the queue keeps buffer order.
    if (writer)
        m_writerQueue->dispatch([writer, samples] { writer->append(samples); });
}

std::shared_ptr<WAVStreamWriter> UtteranceCaptureRing::takeWriter()
{
    QMutexLocker locker(&m_writerLock);
    return std::exchange(m_writer, nullptr);
}

QCoro::Task<> UtteranceCaptureRing::finishRecording()
{
    std::shared_ptr<WAVStreamWriter> writer = takeWriter();
    if (!writer)
        co_return;
    // Queued behind every append already submitted, so the file holds all of them.
    auto promise = std::make_shared<QPromise<void>>();
    QFuture<void> finished = promise->future();
    promise->start();
    m_writerQueue->dispatch([writer, promise] {
        writer->finalize();
        promise->finish();
    });
    co_await finished;
}

bool UtteranceCaptureRing::abandonRecording()
{
    std::shared_ptr<WAVStreamWriter> writer = takeWriter();
    if (!writer)
        return false;
    m_writerQueue->dispatch([writer] { writer->finalize(); });
    return true;
}
