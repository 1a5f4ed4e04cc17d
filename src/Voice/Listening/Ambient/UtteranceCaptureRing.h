// The ring of the latest mono samples at the capture rate with the format they were captured in,
// and the utterance recording that opens with the ring's newest samples and then takes every live
// buffer.
#pragma once

#include "Platform/Audio/AudioFormat.h"

#include <QMutex>
#include <QString>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>
#include <span>
#include <vector>

class SerialQueue;
class WAVStreamWriter;

class UtteranceCaptureRing final
{
public:
    static constexpr qsizetype keepSamples = 500000;
    static constexpr qsizetype trimAboveSamples = 750000;

    UtteranceCaptureRing();
    ~UtteranceCaptureRing();

    UtteranceCaptureRing(const UtteranceCaptureRing &) = delete;
    UtteranceCaptureRing &operator=(const UtteranceCaptureRing &) = delete;

    // The format of the capture the ring holds; none before the first buffer.
    [[nodiscard]] const std::optional<AudioFormat> &format() const { return m_format; }
    // The capture format changed: the ring holds one rate only.
    void adoptFormat(const AudioFormat &format);
    void forgetFormat();

    void append(std::span<const float> samples);
    void clear() { m_samples.clear(); }
    // The newest `ms` of the ring, or all of it when it holds less.
    [[nodiscard]] std::vector<float> snapshot(int ms) const;
    [[nodiscard]] qsizetype bytes() const { return qsizetype(m_samples.size() * sizeof(float)); }

    // Opens the recording at `filePath` with the newest `preRollMs` of the ring; the error when the
    // file cannot be written. The format must be known and no recording open.
    std::optional<QString> beginRecording(const QString &filePath, int preRollMs);
    // Any thread.
    [[nodiscard]] bool isRecording() const;
    // Appends to the open recording, in the order of the calls; any thread.
    void record(const std::vector<float> &samples);
    // Ends the recording; resumes once the file holds every sample recorded before.
    QCoro::Task<> finishRecording();
    // Ends the recording without waiting for its file; whether one was open.
    bool abandonRecording();

private:
    [[nodiscard]] std::shared_ptr<WAVStreamWriter> takeWriter();

    std::vector<float> m_samples;
    std::optional<AudioFormat> m_format;
    // The writer is swapped from other threads.
    mutable QMutex m_writerLock;
    std::shared_ptr<WAVStreamWriter> m_writer;
    std::unique_ptr<SerialQueue> m_writerQueue;
};
