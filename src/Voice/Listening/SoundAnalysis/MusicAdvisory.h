// Whether music or singing has played for a while without speech over it: on after 2 s of
// music-like results with speech below 0.3, off after 0.5 s of speech at 0.4 or more, and forced
// off 600 s after it came on. Only a signal: results are its only clock.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

class MusicAdvisory
{
public:
    enum class Change { none, entered, exited, safetyCleared };

    static constexpr float musicConfidence = 0.6f;
    static constexpr float enterSpeechBelow = 0.3f;
    static constexpr float exitSpeechAtLeast = 0.4f;
    static constexpr double enterSeconds = 2.0;
    static constexpr double exitSeconds = 0.5;
    static constexpr double safetyClearSeconds = 600.0;

    // One accepted result's raw speech confidence and strongest non-speech class.
    Change update(float speechConf, const std::optional<QString> &nonSpeechClass, float nonSpeechConf,
                  const QDateTime &now);
    // Off, with every candidate time cleared.
    void reset();

    [[nodiscard]] bool isOn() const { return m_on; }

private:
    bool m_on = false;
    std::optional<QDateTime> m_enterCandidateAt;
    std::optional<QDateTime> m_exitCandidateAt;
    std::optional<QDateTime> m_enteredAt;
};
