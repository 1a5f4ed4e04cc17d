/*
 * Turns a stream of float samples into a WAV file whose length is unknown until the end. create()
 * writes a header with zero sizes, append() gathers encoded samples in m_pending and passes them
 * on in large blocks, and finalize() writes the rest, then seeks back to fill in the sizes from
 * m_bytesWritten. m_lock guards the buffer, the counter, the flags and the file once the writer
 * exists. The first failure is kept and decides what finalize() returns.
 */
#include "Platform/AudioFiles/WAVStreamWriter.h"

#include "Core/RuntimeFolder.h"
#include "Platform/AudioFiles/AudioFilesLogging.h"
#include "Platform/AudioFiles/WavFormat.h"

#include <QFile>
#include <QtEndian>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

std::unique_ptr<WAVStreamWriter> WAVStreamWriter::create(const QString &path, double sampleRate, int channels,
                                                         SampleFormat format, QString *error)
{
    // The header fields cannot hold anything else; no caller passes such values.
    if (!std::isfinite(sampleRate) || sampleRate < 0 || sampleRate > double(std::numeric_limits<quint32>::max())
        || channels < 0 || channels > std::numeric_limits<quint16>::max()) {
        if (error)
            *error = u"sample rate or channel count outside the WAV header's range"_s;
        return nullptr;
    }
    // Unbuffered, so the result of each write() tells what the system took, not what Qt put aside
    // for later.
    auto file = RuntimeFolder::openPrivateFile(path, QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered,
                                               error);
    if (!file)
        return nullptr;

    // The range check above keeps this conversion defined; 44100.9 becomes 44100.
    const auto rate = quint32(sampleRate);
    const bool isFloat = format == SampleFormat::Float32;
    const QByteArray header = WavFormat::header(isFloat ? WavFormat::IeeeFloat : WavFormat::IntegerPcm,
                                                quint16(channels), rate, isFloat ? 32 : 16, 0);
    // The RIFF size starts as 0 too, not 36: an unfinished file must not look complete.
    QByteArray placeholder = header;
    // Four bytes replace four, so the header keeps its length and DataSizeOffset still holds.
    placeholder.replace(WavFormat::RiffSizeOffset, 4, WavFormat::le32(0));
    if (file->write(placeholder) != placeholder.size()) {
        if (error)
            *error = file->errorString();
        return nullptr;
    }
    // The constructor is private, out of reach of std::make_unique.
    return std::unique_ptr<WAVStreamWriter>(new WAVStreamWriter(std::move(file), path, rate, format));
}

WAVStreamWriter::WAVStreamWriter(std::unique_ptr<QFile> file, const QString &path, quint32 sampleRate,
                                 SampleFormat format)
    : m_path(path)
    , m_sampleRate(sampleRate)
    , m_format(format)
    , m_file(std::move(file))
{
    m_pending.reserve(BlockBytes);
}

WAVStreamWriter::~WAVStreamWriter() = default;

quint32 WAVStreamWriter::bytesWritten() const
{
    QMutexLocker lock(&m_lock);
    return m_bytesWritten;
}

bool WAVStreamWriter::isFinalized() const
{
    QMutexLocker lock(&m_lock);
    return m_finalized;
}

bool WAVStreamWriter::hasFailed() const
{
    QMutexLocker lock(&m_lock);
    return !m_failure.isEmpty();
}

QString WAVStreamWriter::failure() const
{
    QMutexLocker lock(&m_lock);
    return m_failure;
}

// The caller holds m_lock, which is not recursive, so hasFailed() or failure() must not be called
// from here. An empty text is replaced because an empty m_failure means that nothing failed.
void WAVStreamWriter::noteFailure(const QString &failure)
{
    if (m_failure.isEmpty())
        m_failure = failure.isEmpty() ? u"unknown write error"_s : failure;
}

void WAVStreamWriter::append(std::span<const float> monoSamples)
{
    if (monoSamples.empty())
        return;
    QMutexLocker lock(&m_lock);
    if (m_finalized)
        return;
    if (m_format == SampleFormat::Float32) {
        m_pending.append(reinterpret_cast<const char *>(monoSamples.data()), qsizetype(monoSamples.size_bytes()));
    } else {
        const qsizetype start = m_pending.size();
        // Two bytes per sample: 480 samples after 960 pending bytes grow the buffer to 1920. The
        // write pointer is taken after the resize, which may move the data.
        m_pending.resize(start + qsizetype(monoSamples.size()) * 2);
        char *out = m_pending.data() + start;
        for (const float sample : monoSamples) {
            qToLittleEndian(WavFormat::toPcm16(sample), out);
            out += 2;
        }
    }
    // The whole buffer goes out, so a block can be larger than BlockBytes.
    if (m_pending.size() >= BlockBytes)
        writePending();
}

// The caller holds m_lock. The buffer ends up empty whether or not the write succeeded, so a
// failed block is never retried.
void WAVStreamWriter::writePending()
{
    if (m_pending.isEmpty())
        return;
    const qint64 written = m_file->write(m_pending);
    if (written == m_pending.size()) {
        m_bytesWritten += quint32(m_pending.size());
    } else {
        // The block is lost, but the header will agree with what the file really holds. A
        // partial write leaves bytes the header does not count; the file is marked failed either way.
        qCWarning(lcAudioFiles).noquote() << u"WAVStreamWriter write failed (bytesWritten=%1): %2"_s.arg(m_bytesWritten)
                                                 .arg(m_file->errorString());
        noteFailure(written < 0 ? m_file->errorString()
                                : u"the disk took %1 of %2 bytes"_s.arg(written).arg(m_pending.size()));
    }
    // Emptied in place so the reserved block is reused.
    m_pending.resize(0);
}

bool WAVStreamWriter::finalize()
{
    QMutexLocker lock(&m_lock);
    if (m_finalized)
        return m_failure.isEmpty();
    // Set before any writing, so a failed attempt is not repeated and later calls return the same
    // verdict.
    m_finalized = true;
    // Must come before the patch: it adds the last bytes to m_bytesWritten and relies on the file
    // position still being at the end.
    writePending();
    // The RIFF size leaves out its own first 8 bytes of the 44-byte header: 1000 sample bytes give
    // 1036 here and 1000 in the data field. The chain stops at the first step that fails.
    const bool patched = m_file->seek(WavFormat::RiffSizeOffset)
        && m_file->write(WavFormat::le32(m_bytesWritten + 36)) == 4 && m_file->seek(WavFormat::DataSizeOffset)
        && m_file->write(WavFormat::le32(m_bytesWritten)) == 4;
    if (!patched) {
        qCWarning(lcAudioFiles).noquote()
            << u"WAVStreamWriter finalize header-patch failed (bytesWritten=%1): %2 — file will be unreadable"_s
                   .arg(m_bytesWritten)
                   .arg(m_file->errorString());
        noteFailure(m_file->errorString());
    }
    m_file->close();
    return m_failure.isEmpty();
}
