// Where the recorder's files go and the queue that writes them: each recording's appends and its
// close run there in order, off the audio thread, so a file is whole once its close is done.
#pragma once

#include "Core/SerialQueue.h"
#include "Voice/Input/Recording/RecorderResult.h"

#include <QString>

#include <functional>
#include <memory>
#include <span>
#include <vector>

class AudioEngine;
class AudioFormat;
class PendingWork;
struct RecorderSink;

class RecordingFileWriter
{
public:
    // `folder` empty means the private runtime folder's "nolvar-recordings".
    explicit RecordingFileWriter(QString folder);

    // A fresh file name in the private recordings folder, made on the way.
    [[nodiscard]] RecorderResult<QString> makeRecordingPath() const;
    // A mono float WAV at `filePath` in `format`'s rate; the open error otherwise.
    [[nodiscard]] static RecorderResult<std::shared_ptr<RecorderSink>> open(const QString &filePath,
                                                                            const AudioFormat &format);
    // Any thread: appends `mono` behind every earlier append; the sink's first write failure goes
    // to `failed`, on the writer's thread.
    void append(std::shared_ptr<RecorderSink> sink, std::shared_ptr<std::vector<float>> mono,
                std::function<void(const QString &)> failed);
    // Appends `samples` and returns once they are in the file.
    void appendNow(const std::shared_ptr<RecorderSink> &sink, std::span<const float> samples);
    // Stops `engine` (when given) and finalises the sink's file behind every queued append; the work
    // finishes on the main thread with the writer's failure, if any.
    [[nodiscard]] std::shared_ptr<PendingWork> close(AudioEngine *engine, std::shared_ptr<RecorderSink> sink);
    void waitUntilIdle();

private:
    QString m_folder;
    SerialQueue m_queue;
};
