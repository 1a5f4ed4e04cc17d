#include "Voice/WakeWord/WakeWordDetectorService.h"

#include "Voice/WakeWord/WakeWordMatching.h"

QStringList WakeWordDetectorService::sessionStripCandidates(const QString &hostBundleID) const
{
    QStringList candidates = WakeWordMatching::deduplicated(defaultWakeWords() + extendedBrandWakeWords());
    candidates += loadPerAppWakeWords(hostBundleID);
    return candidates;
}

void WakeWordDetectorService::setState(const State &state)
{
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT stateChanged();
}

void WakeWordDetectorService::setLocaleIdentifier(const QString &identifier)
{
    if (m_localeIdentifier == identifier)
        return;
    m_localeIdentifier = identifier;
    Q_EMIT localeIdentifierChanged();
}

void WakeWordDetectorService::setUsingOnDeviceRecognition(bool onDevice)
{
    if (m_usingOnDeviceRecognition == onDevice)
        return;
    m_usingOnDeviceRecognition = onDevice;
    Q_EMIT usingOnDeviceRecognitionChanged();
}

void WakeWordDetectorService::setBufferCount(qint64 count)
{
    if (m_bufferCount == count)
        return;
    m_bufferCount = count;
    Q_EMIT bufferCountChanged();
}

void WakeWordDetectorService::setMatchCount(qint64 count)
{
    if (m_matchCount == count)
        return;
    m_matchCount = count;
    Q_EMIT matchCountChanged();
}

void WakeWordDetectorService::setPartialCount(qint64 count)
{
    if (m_partialCount == count)
        return;
    m_partialCount = count;
    Q_EMIT partialCountChanged();
}
