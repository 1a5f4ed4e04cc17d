/*
 * Runs a two-state machine that moves only when a result arrives, using the times passed in. Each
 * direction has a candidate time that starts with the first fitting result and is dropped by the
 * first one that does not fit. Speech from 0.3 up to 0.4 neither turns the advisory on nor off.
 */
#include "Voice/Listening/SoundAnalysis/MusicAdvisory.h"

using namespace Qt::StringLiterals;

namespace
{
double advisorySecondsBetween(const QDateTime &from, const QDateTime &to)
{
    return double(from.msecsTo(to)) / 1000.0;
}
}

MusicAdvisory::Change MusicAdvisory::update(float speechConf, const std::optional<QString> &nonSpeechClass,
                                            float nonSpeechConf, const QDateTime &now)
{
    // Tested before anything else, so even continuing music is cut off; coming on again takes a
    // fresh 2 s.
    if (m_on && m_enteredAt && advisorySecondsBetween(*m_enteredAt, now) > safetyClearSeconds) {
        reset();
        return Change::safetyCleared;
    }
    const bool musicLike = nonSpeechClass && (*nonSpeechClass == u"music"_s || *nonSpeechClass == u"singing"_s)
        && nonSpeechConf >= musicConfidence;
    if (m_on) {
        if (speechConf < exitSpeechAtLeast) {
            // One result below 0.4 restarts the exit count.
            m_exitCandidateAt.reset();
            return Change::none;
        }
        if (!m_exitCandidateAt) {
            m_exitCandidateAt = now;
            return Change::none;
        }
        if (advisorySecondsBetween(*m_exitCandidateAt, now) < exitSeconds)
            return Change::none;
        m_on = false;
        m_exitCandidateAt.reset();
        m_enteredAt.reset();
        return Change::exited;
    }
    if (!musicLike || speechConf >= enterSpeechBelow) {
        m_enterCandidateAt.reset();
        return Change::none;
    }
    if (!m_enterCandidateAt) {
        m_enterCandidateAt = now;
        return Change::none;
    }
    // Music-like results at 10.0, 11.0 and 12.0 s turn it on at 12.0.
    if (advisorySecondsBetween(*m_enterCandidateAt, now) < enterSeconds)
        return Change::none;
    m_on = true;
    m_enterCandidateAt.reset();
    m_enteredAt = now;
    return Change::entered;
}

void MusicAdvisory::reset()
{
    m_on = false;
    m_enterCandidateAt.reset();
    m_exitCandidateAt.reset();
    m_enteredAt.reset();
}
