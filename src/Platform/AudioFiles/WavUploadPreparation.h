// The AI service's audio from the audio-file helpers: every recording goes up as 16 kHz mono WAV
// (no compressor exists on this platform).
#pragma once

#include "Core/AudioUploadPreparing.h"

class WavUploadPreparation final : public AudioUploadPreparing
{
public:
    std::optional<PreparedAudio> prepareUpload(const QString &filePath, qint64 durationMs) override;
    std::optional<QByteArray> wavFromSamples(const QList<float> &samples, double sourceSampleRate) override;
    std::optional<float> rmsDbFs(const QString &filePath) override;
};
