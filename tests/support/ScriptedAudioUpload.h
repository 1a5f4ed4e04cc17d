// A scripted stand-in for the upload preparation: the level, the prepared file and the WAV of
// samples are what the test sets, and every call is counted.
#pragma once

#include "Core/AudioUploadPreparing.h"

#include <QMutex>

class ScriptedAudioUpload final : public AudioUploadPreparing
{
public:
    std::optional<PreparedAudio> prepareUpload(const QString &filePath, qint64 durationMs) override;
    std::optional<QByteArray> wavFromSamples(const QList<float> &samples, double sourceSampleRate) override;
    std::optional<float> rmsDbFs(const QString &filePath) override;

    // Set before the service is asked; read from worker threads.
    std::optional<float> level = -20.0f;
    std::optional<PreparedAudio> prepared = PreparedAudio{QByteArray("RIFF-file-bytes"), QStringLiteral("audio/wav")};
    std::optional<QByteArray> samplesWav = QByteArray("RIFF-samples");

    [[nodiscard]] int prepareCalls() const;

private:
    mutable QMutex m_lock;
    int m_prepareCalls = 0;
};
