#include "Platform/AudioFiles/AudioFileReader.h"

#include <QFile>

#include <limits>
#include <new>
#include <sndfile.h>

using namespace Qt::StringLiterals;

namespace
{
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
    try {
        buffer.samples.resize(size_t(info.frames) * size_t(info.channels));
    } catch (const std::bad_alloc &) {
        return errorFor(AudioFileError::Kind::Unreadable, path, u"no memory for the samples"_s);
    }

    const sf_count_t read = sf_readf_float(file.get(), buffer.samples.data(), info.frames);
    if (sf_error(file.get()) != SF_ERR_NO_ERROR)
        return errorFor(AudioFileError::Kind::ReadFailed, path, QString::fromUtf8(sf_strerror(file.get())));
    // A header that promises more frames than the file holds: keep what is really there.
    buffer.samples.resize(size_t(read) * size_t(info.channels));
    if (read <= 0)
        return errorFor(AudioFileError::Kind::Unreadable, path, u"no audio frames"_s);
    return buffer;
}
