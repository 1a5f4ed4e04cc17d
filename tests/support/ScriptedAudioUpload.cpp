/*
 * Answers upload queries from public members the test fills beforehand; the mutex protects the
 * call counter, not the test's writes to those members.
 */
#include "support/ScriptedAudioUpload.h"

std::optional<PreparedAudio> ScriptedAudioUpload::prepareUpload(const QString &, qint64)
{
    const QMutexLocker locker(&m_lock);
    ++m_prepareCalls;
    return prepared;
}

std::optional<QByteArray> ScriptedAudioUpload::wavFromSamples(const QList<float> &samples, double sourceSampleRate)
{
    // Empty samples or a rate of 0 give none, even with samplesWav set.
    if (samples.isEmpty() || sourceSampleRate <= 0)
        return std::nullopt;
    return samplesWav;
}

std::optional<float> ScriptedAudioUpload::rmsDbFs(const QString &)
{
    return level;
}

int ScriptedAudioUpload::prepareCalls() const
{
    const QMutexLocker locker(&m_lock);
    return m_prepareCalls;
}
