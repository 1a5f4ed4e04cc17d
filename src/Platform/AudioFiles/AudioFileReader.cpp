#include "Platform/AudioFiles/AudioFileReader.h"

#include <QFile>

#include <algorithm>
#include <limits>
#include <new>
#include <sndfile.h>

using namespace Qt::StringLiterals;

namespace
{
// One read's worth of interleaved samples: a second of stereo at 48 kHz.
constexpr sf_count_t ChunkSamples = 96000;

struct SndfileCloser {
    void operator()(SNDFILE *file) const { sf_close(file); }
};

AudioFileError errorFor(AudioFileError::Kind kind, const QString &path, const QString &detail)
{
    return AudioFileError{kind, path, detail};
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
    const auto channels = size_t(info.channels);
    const sf_count_t chunkFrames = std::max<sf_count_t>(1, ChunkSamples / info.channels);
    sf_count_t total = 0;
    try {
        while (total < info.frames) {
            const size_t filled = buffer.samples.size();
            const sf_count_t wanted = std::min(chunkFrames, info.frames - total);
            buffer.samples.resize(filled + size_t(wanted) * channels);
            const sf_count_t read = sf_readf_float(file.get(), buffer.samples.data() + filled, wanted);
            if (sf_error(file.get()) != SF_ERR_NO_ERROR)
                return errorFor(AudioFileError::Kind::ReadFailed, path, QString::fromUtf8(sf_strerror(file.get())));
            buffer.samples.resize(filled + size_t(std::max<sf_count_t>(read, 0)) * channels);
            if (read <= 0)
                break;
            total += read;
        }
    } catch (const std::bad_alloc &) {
        return errorFor(AudioFileError::Kind::Unreadable, path, u"no memory for the samples"_s);
    }
    // A header that promises more frames than the file holds: keep what is really there.
    if (total <= 0)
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
    std::vector<float> chunk;
    try {
        chunk.resize(size_t(chunkFrames) * size_t(info.channels));
    } catch (const std::bad_alloc &) {
        return errorFor(AudioFileError::Kind::Unreadable, path, u"Could not allocate audio buffer"_s);
    }
    // Bounded by the frames the header promises, and stopped by a read that brings nothing, so a
    // file shorter than its header never loops.
    while (info.frames <= 0 || stream.frames < info.frames) {
        const sf_count_t read = sf_readf_float(file.get(), chunk.data(), chunkFrames);
        if (sf_error(file.get()) != SF_ERR_NO_ERROR)
            return errorFor(AudioFileError::Kind::ReadFailed, path, QString::fromUtf8(sf_strerror(file.get())));
        if (read <= 0)
            break;
        stream.frames += read;
        handler(std::span<const float>(chunk.data(), size_t(read) * size_t(info.channels)), info.channels,
                stream.sampleRate);
    }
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
