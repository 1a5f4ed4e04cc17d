#include "Platform/AudioFiles/AudioFileReader.h"

#include <QFile>

#include <algorithm>
#include <functional>
#include <limits>
#include <new>
#include <sndfile.h>

using namespace Qt::StringLiterals;

namespace
{
// One read's worth of interleaved samples when the whole file is read: a second of stereo at 48 kHz.
constexpr qint64 ChunkSamples = 96000;

struct SndfileCloser {
    void operator()(SNDFILE *file) const { sf_close(file); }
};

AudioFileError errorFor(AudioFileError::Kind kind, const QString &path, const QString &detail)
{
    return AudioFileError{kind, path, detail};
}

// Hands the file's frames to `take`, at most `chunkFrames` at a time through one reused buffer,
// and answers how many there were. Bounded by the frames the header promises, and stopped by a
// read that brings nothing, so a file shorter than its header never loops.
AudioResult<qint64> streamFrames(SNDFILE *file, const SF_INFO &info, qint64 chunkFrames, const QString &path,
                                 const std::function<void(std::span<const float>)> &take)
{
    std::vector<float> chunk;
    try {
        chunk.resize(size_t(chunkFrames) * size_t(info.channels));
    } catch (const std::bad_alloc &) {
        return errorFor(AudioFileError::Kind::Unreadable, path, u"Could not allocate audio buffer"_s);
    }
    qint64 frames = 0;
    while (info.frames <= 0 || frames < info.frames) {
        const sf_count_t read = sf_readf_float(file, chunk.data(), chunkFrames);
        if (sf_error(file) != SF_ERR_NO_ERROR)
            return errorFor(AudioFileError::Kind::ReadFailed, path, QString::fromUtf8(sf_strerror(file)));
        if (read <= 0)
            break;
        frames += read;
        take(std::span<const float>(chunk.data(), size_t(read) * size_t(info.channels)));
    }
    return frames;
}
}

AudioResult<AudioBuffer> AudioFileReader::readAll(const QString &path)
{
    SF_INFO info{};
    std::unique_ptr<SNDFILE, SndfileCloser> file(sf_open(QFile::encodeName(path).constData(), SFM_READ, &info));
    // By number: the library's last-open message lives in one process-wide buffer, which a
    // reader on another thread may be rewriting.
    if (!file)
        return errorFor(AudioFileError::Kind::OpenFailed, path, QString::fromUtf8(sf_error_number(sf_error(nullptr))));

    // Frame counts past 32 bits are beyond any recording we make; refusing them keeps every
    // later size computation inside the WAV header's range.
    if (info.frames <= 0 || info.channels <= 0 || info.samplerate <= 0)
        return errorFor(AudioFileError::Kind::Unreadable, path, u"no audio frames"_s);
    if (info.frames > sf_count_t(std::numeric_limits<quint32>::max()))
        return errorFor(AudioFileError::Kind::Unreadable, path, u"too many frames"_s);

    AudioBuffer buffer;
    buffer.sampleRate = info.samplerate;
    buffer.channels = info.channels;
    // The header's frame count is only a promise: a damaged file of a few hundred bytes can
    // announce billions of frames. Memory follows what is really read, chunk by chunk.
    // Built in one expression: an outcome assigned inside the try block reads to an optimising
    // compiler as possibly unset on the error path.
    const AudioResult<qint64> frames = [&]() -> AudioResult<qint64> {
        try {
            return streamFrames(file.get(), info, std::max<qint64>(1, ChunkSamples / info.channels), path,
                                [&buffer](std::span<const float> chunk) {
                                    buffer.samples.insert(buffer.samples.end(), chunk.begin(), chunk.end());
                                });
        } catch (const std::bad_alloc &) {
            return errorFor(AudioFileError::Kind::Unreadable, path, u"no memory for the samples"_s);
        }
    }();
    if (!frames)
        return frames.error();
    // A header that promises more frames than the file holds: keep what is really there.
    if (frames.value() <= 0)
        return errorFor(AudioFileError::Kind::Unreadable, path, u"no audio frames"_s);
    buffer.samples.shrink_to_fit();
    return buffer;
}

AudioResult<AudioFileReader::StreamInfo> AudioFileReader::readChunks(const QString &path, qint64 chunkFrames,
                                                                     const ChunkHandler &handler)
{
    SF_INFO info{};
    std::unique_ptr<SNDFILE, SndfileCloser> file(sf_open(QFile::encodeName(path).constData(), SFM_READ, &info));
    if (!file)
        return errorFor(AudioFileError::Kind::OpenFailed, path, QString::fromUtf8(sf_error_number(sf_error(nullptr))));
    if (info.channels <= 0 || chunkFrames <= 0)
        return errorFor(AudioFileError::Kind::Unreadable, path, u"no channels"_s);

    StreamInfo stream{double(info.samplerate), info.channels, 0};
    const auto frames = streamFrames(file.get(), info, chunkFrames, path, [&](std::span<const float> chunk) {
        handler(chunk, stream.channels, stream.sampleRate);
    });
    if (!frames)
        return frames.error();
    stream.frames = frames.value();
    return stream;
}

AudioResult<AudioFileReader::StreamInfo> AudioFileReader::info(const QString &path)
{
    SF_INFO info{};
    std::unique_ptr<SNDFILE, SndfileCloser> file(sf_open(QFile::encodeName(path).constData(), SFM_READ, &info));
    if (!file)
        return errorFor(AudioFileError::Kind::OpenFailed, path, QString::fromUtf8(sf_error_number(sf_error(nullptr))));
    return StreamInfo{double(info.samplerate), info.channels, qint64(info.frames)};
}
