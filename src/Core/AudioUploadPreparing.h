// Turns a recording into upload audio (16 kHz mono WAV, or compressed for long recordings) and
// measures its level. The AI service calls these off the main thread; they may block.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

struct PreparedAudio {
    // Every prepared upload is at this rate.
    static constexpr int SampleRate = 16000;

    // The whole encoded file.
    QByteArray data;
    // "audio/wav" or "audio/m4a".
    QString mimeType;
};

class AudioUploadPreparing
{
public:
    virtual ~AudioUploadPreparing() = default;

    // None when the recording cannot be read or converted.
    [[nodiscard]] virtual std::optional<PreparedAudio> prepareUpload(const QString &filePath, qint64 durationMs) = 0;
    // A 16 kHz mono 16-bit WAV file of mono float samples at `sourceSampleRate`; none when the
    // samples are empty or the rate is not positive.
    [[nodiscard]] virtual std::optional<QByteArray> wavFromSamples(const QList<float> &samples,
                                                                   double sourceSampleRate) = 0;
    // The recording's RMS level in dBFS, or none when it cannot be measured.
    [[nodiscard]] virtual std::optional<float> rmsDbFs(const QString &filePath) = 0;
};
