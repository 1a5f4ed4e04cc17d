// Reads any audio file libsndfile understands (WAV in integer or float samples, FLAC, AIFF…)
// into 32-bit float samples in [-1, 1] for integer formats.
#pragma once

#include "Platform/AudioFiles/AudioBuffer.h"
#include "Platform/AudioFiles/AudioResult.h"

#include <QString>

#include <functional>
#include <span>

class AudioFileReader
{
public:
    // The whole file, interleaved. Fails with OpenFailed or ReadFailed carrying the library's
    // words, or with Unreadable for a file with no frames or one too large to hold in memory.
    [[nodiscard]] static AudioResult<AudioBuffer> readAll(const QString &path);

    // What a streamed read found: the file's rate and channels and the frames handed over.
    struct StreamInfo {
        double sampleRate = 0;
        int channels = 0;
        qint64 frames = 0;
    };
    // The rate, channels and frame count the file's header announces, without reading audio.
    [[nodiscard]] static AudioResult<StreamInfo> info(const QString &path);

    // Called once per chunk of at most `chunkFrames` interleaved frames, in file order.
    using ChunkHandler = std::function<void(std::span<const float> interleaved, int channels, double sampleRate)>;
    // Streams the file through one reused buffer, so only a chunk is held at a time. Unlike
    // readAll, a file without frames is no error: the handler is simply never called.
    [[nodiscard]] static AudioResult<StreamInfo> readChunks(const QString &path, qint64 chunkFrames,
                                                            const ChunkHandler &handler);
};
