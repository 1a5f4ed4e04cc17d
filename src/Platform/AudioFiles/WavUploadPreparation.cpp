/*
 * Adapts the upload interface to the UploadPreparation helpers, which do the resampling and level
 * measurement; an empty result from them is passed on as an empty optional.
 */
#include "Platform/AudioFiles/WavUploadPreparation.h"

#include "Platform/AudioFiles/UploadPreparation.h"

// prepareUpload() passes the resampled bytes on without checking their rate, so a mismatch between
// the two constants must stop the build.
static_assert(PreparedAudio::SampleRate == UploadPreparation::UploadSampleRate);

std::optional<PreparedAudio> WavUploadPreparation::prepareUpload(const QString &filePath, qint64 /*durationMs*/)
{
    auto upload = UploadPreparation::resampleForWhisperUpload(filePath);
    if (!upload)
        return std::nullopt;
    return PreparedAudio{std::move(upload).value().data, QStringLiteral("audio/wav")};
}

std::optional<QByteArray> WavUploadPreparation::wavFromSamples(const QList<float> &samples, double sourceSampleRate)
{
    auto upload = UploadPreparation::resampleSamplesForWhisperUpload(samples, sourceSampleRate);
    if (!upload)
        return std::nullopt;
    return std::move(upload).value().data;
}

std::optional<float> WavUploadPreparation::rmsDbFs(const QString &filePath)
{
    return UploadPreparation::audioRmsDbFs(filePath);
}
