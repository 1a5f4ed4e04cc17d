// The own-engine recorder's tap: each buffer from the audio thread to the sound classifier, to the
// recording's file behind the writer queue, and its loudness to the main thread, where a loudness
// or a write failure counts only for the recording it came from.
#pragma once

#include "Voice/Input/Recording/AudioRecorderError.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AudioFormat;
class AudioInputNode;
class FaultReporter;
class QObject;
class RecordingFileWriter;
struct RecorderSink;
class SoundClassifier;

class RecorderTapFeed
{
public:
    static constexpr quint32 bufferFrames = 4096;

    struct Peers {
        RecordingFileWriter &files;
        FaultReporter &faults;
        // The main-thread object the reports run on; the tap is removed before it goes.
        QObject *context;
        // Main thread: the generation of the running recording.
        std::function<quint64()> generation;
        // Main thread: the disk refused a recording's samples.
        std::function<void(quint64 generation, const QString &detail)> writeFailed;
        // Main thread: the loudness of a buffer of the running recording.
        std::function<void(float powerDb)> level;
    };

    explicit RecorderTapFeed(Peers peers);

    // Replaces the tap on bus 0 of `input`; what installing it raises is reported and refused as a
    // start error. Without `classifier` nothing is classified.
    [[nodiscard]] std::optional<AudioRecorderError> install(AudioInputNode &input, const AudioFormat &format,
                                                            std::shared_ptr<RecorderSink> sink, quint64 generation,
                                                            SoundClassifier *classifier);
    // Any thread: appends `mono` on the writer queue and reports the sink's first write failure.
    void queueAppend(std::shared_ptr<RecorderSink> sink, std::shared_ptr<std::vector<float>> mono, quint64 generation);

private:
    void deliverToMainThread(quint64 generation, float powerDb);

    Peers m_peers;
};
