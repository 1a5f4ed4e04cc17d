/*
 * Builds the phrase list that a transcript is stripped of, publishes the detector's state and
 * counters, and renders a state as text. Each setter hands its member and that member's change
 * signal to the shared publish helper, which ignores an equal value and otherwise assigns before
 * it emits, so a directly connected slot already reads the new value.
 */
#include "Voice/Listening/WakeWord/WakeWordDetectorService.h"

#include "Voice/Listening/WakeWord/WakeWordMatching.h"

using namespace Qt::StringLiterals;

QStringList WakeWordDetectorService::sessionStripCandidates(const QString &hostApplicationID) const
{
    QStringList candidates = WakeWordMatching::deduplicated(defaultWakeWords() + extendedBrandWakeWords());
    // Appended after the deduplication, so a host phrase that repeats a default one stays in the
    // list as a second entry.
    candidates += loadPerAppWakeWords(hostApplicationID);
    return candidates;
}

void WakeWordDetectorService::setState(const State &state)
{
    // Equality covers both kind and detail, so an error whose message changes signals again.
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

void WakeWordDetectorService::setLastHeard(const QString &heard)
{
    publish(m_lastHeard, heard, &WakeWordDetectorService::lastHeardChanged);
}

QString WakeWordDetectorService::label(const State &state)
{
    switch (state.kind) {
    case State::Kind::blocked:
        return u"blocked: "_s + state.detail;
    case State::Kind::error:
        return u"error: "_s + state.detail;
    case State::Kind::warming:
        return u"warming"_s;
    case State::Kind::listening:
        return u"listening"_s;
    case State::Kind::idle:
        // Leaves the switch so that a value outside the enum also reads as idle.
        break;
    }
    return u"idle"_s;
}
