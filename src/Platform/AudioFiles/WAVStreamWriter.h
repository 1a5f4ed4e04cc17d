// The one streaming writer of WAV files: appends samples as audio arrives, writes them in large
// blocks, and patches the header's two size fields when finalised.
//
//   QString error;
//   auto writer = WAVStreamWriter::create(path, 48000, 1, WAVStreamWriter::SampleFormat::Float32, &error);
//   writer->append(samples);   // any thread, any time
//   if (!writer->finalize())   // header now right; later appends are ignored
//       drop(writer->failure()); // a block or the header did not reach the disk
//
// The file is opened through RuntimeFolder: created 0600, never through a symlink. A writer
// destroyed without finalize() writes nothing more: its pending samples are dropped and both
// size fields stay 0, which readers reject; the owner of an abandoned recording removes it.
#pragma once

#include <QMutex>
#include <QString>

#include <memory>
#include <span>

class QFile;

class WAVStreamWriter
{
public:
    enum class SampleFormat {
        Float32, // IEEE float, format tag 3: recordings
        Int16, // integer PCM, format tag 1
    };

    // Pending bytes that trigger a block write (about 1.4 s of 48 kHz mono float).
    static constexpr qsizetype BlockBytes = 256 * 1024;

    // Replaces whatever regular file is at `path` with a header of zero sizes. Nothing (and
    // `error` set) when the file cannot be opened or the header not written. The sample rate is
    // truncated toward zero.
    [[nodiscard]] static std::unique_ptr<WAVStreamWriter> create(const QString &path, double sampleRate, int channels,
                                                                 SampleFormat format = SampleFormat::Float32,
                                                                 QString *error = nullptr);
    ~WAVStreamWriter();
    WAVStreamWriter(const WAVStreamWriter &) = delete;
    WAVStreamWriter &operator=(const WAVStreamWriter &) = delete;

    // Samples are written in the order given; with more than one channel the caller interleaves.
    void append(std::span<const float> monoSamples);
    // Writes what is pending, patches the sizes and closes the file; only the first call acts.
    // False when any block or the header patch failed: the file then lacks audio or is unreadable,
    // and must not be handed on as a recording.
    bool finalize();

    [[nodiscard]] QString path() const { return m_path; }
    [[nodiscard]] quint32 sampleRate() const { return m_sampleRate; }
    // Sample bytes that reached the file, header excluded.
    [[nodiscard]] quint32 bytesWritten() const;
    [[nodiscard]] bool isFinalized() const;
    // Whether a block write or the header patch has failed so far, and the first failure's words.
    [[nodiscard]] bool hasFailed() const;
    [[nodiscard]] QString failure() const;

private:
    WAVStreamWriter(std::unique_ptr<QFile> file, const QString &path, quint32 sampleRate, SampleFormat format);
    void writePending();
    void noteFailure(const QString &failure);

    const QString m_path;
    const quint32 m_sampleRate;
    const SampleFormat m_format;
    mutable QMutex m_lock;
    std::unique_ptr<QFile> m_file;
    quint32 m_bytesWritten = 0;
    bool m_finalized = false;
    QByteArray m_pending;
    QString m_failure;
};
