/*
 * Turns recordings into upload-ready audio by delegating to the UploadPreparation helpers. It
 * accepts a file or raw samples, and a failed conversion reaches the caller as nullopt.
 */
#include "App/Container/Container.h"

#include "Networking/AudioUploadPreparing.h"
#include "Platform/AudioFiles/UploadPreparation.h"

namespace
{
// The AI service's audio comes from the audio-file helpers: every recording goes up as 16 kHz
// mono WAV (no compressor exists on this platform).
class WavUploadPreparation final : public AudioUploadPreparing
{
public:
    // The duration has no influence: a recording of 500 ms and one of 60000 ms take the same path.
    std::optional<PreparedAudio> prepareUpload(const QString &filePath, qint64 /*durationMs*/) override
    {
        auto upload = UploadPreparation::resampleForWhisperUpload(filePath);
        if (!upload)
            return std::nullopt;
        // The bytes are moved out of the result rather than copied, and carry the MIME type the
        // upload needs.
        return PreparedAudio{std::move(upload).value().data, QStringLiteral("audio/wav")};
    }

    // Returns the bare bytes without a MIME type, unlike prepareUpload().
    std::optional<QByteArray> wavFromSamples(const QList<float> &samples, double sourceSampleRate) override
    {
        auto upload = UploadPreparation::resampleSamplesForWhisperUpload(samples, sourceSampleRate);
        if (!upload)
            return std::nullopt;
        return std::move(upload).value().data;
    }

    std::optional<float> rmsDbFs(const QString &filePath) override { return UploadPreparation::audioRmsDbFs(filePath); }
};
}

AudioUploadPreparing &Container::audioUploadPreparation()
{
    return m_slots.slot<WavUploadPreparation>("audioUploadPreparation",
                                              [] { return std::make_unique<WavUploadPreparation>(); });
}
