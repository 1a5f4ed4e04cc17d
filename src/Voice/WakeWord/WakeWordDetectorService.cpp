/*
 * Gathers the wake phrases for a host application and hands each new state, locale or counter
 * value to publish(), together with its field and the signal that belongs to it. The setters never
 * write a field themselves, so they all share one way of storing and announcing.
 */
#include "Voice/WakeWord/WakeWordDetectorService.h"

#include "Voice/WakeWord/WakeWordMatching.h"

QStringList WakeWordDetectorService::sessionStripCandidates(const QString &hostApplicationID) const
{
    // Only the built-in phrases are deduplicated. The per-app ones are appended afterwards
    // unchecked, so callers must cope with a phrase that occurs twice.
    QStringList candidates = WakeWordMatching::deduplicated(defaultWakeWords() + extendedBrandWakeWords());
    candidates += loadPerAppWakeWords(hostApplicationID);
    return candidates;
}

void WakeWordDetectorService::setState(const State &state)
{
    publish(m_state, state, &WakeWordDetectorService::stateChanged);
}

void WakeWordDetectorService::setLocaleIdentifier(const QString &identifier)
{
    publish(m_localeIdentifier, identifier, &WakeWordDetectorService::localeIdentifierChanged);
}

void WakeWordDetectorService::setUsingOnDeviceRecognition(bool onDevice)
{
    publish(m_usingOnDeviceRecognition, onDevice, &WakeWordDetectorService::usingOnDeviceRecognitionChanged);
}

void WakeWordDetectorService::setBufferCount(qint64 count)
{
    publish(m_bufferCount, count, &WakeWordDetectorService::bufferCountChanged);
}

void WakeWordDetectorService::setMatchCount(qint64 count)
{
    publish(m_matchCount, count, &WakeWordDetectorService::matchCountChanged);
}

void WakeWordDetectorService::setPartialCount(qint64 count)
{
    publish(m_partialCount, count, &WakeWordDetectorService::partialCountChanged);
}
