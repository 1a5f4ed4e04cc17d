// Reads any audio file libsndfile understands (WAV in integer or float samples, FLAC, AIFF…)
// into 32-bit float samples in [-1, 1] for integer formats.
#pragma once

#include "Platform/AudioFiles/AudioBuffer.h"
#include "Platform/AudioFiles/AudioResult.h"

#include <QString>

class AudioFileReader
{
public:
    // The whole file, interleaved. Fails with OpenFailed or ReadFailed carrying the library's
    // words, or with Unreadable for a file with no frames or one too large to hold in memory.
    [[nodiscard]] static AudioResult<AudioBuffer> readAll(const QString &path);
};
