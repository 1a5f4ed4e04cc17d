// What the always-on road shows of itself: its counters, the last drop reason, the last error with
// the time it was shown (among them the block for want of a voiceprint), and the last owner-voice
// reading. Every change is announced through one callback, as the coordinator's status signal.
#pragma once

#include "Voice/Roads/Continuous/UtteranceReport.h"
#include "Voice/Roads/Routing/ContinuousDictationCounters.h"
#include "Voice/Roads/Routing/ContinuousPipelineError.h"

#include <QString>

#include <functional>
#include <optional>

class Clock;

class ContinuousStatus
{
public:
    using Drop = UtteranceReport::Drop;

    ContinuousStatus(Clock &clock, std::function<void()> changed);

    [[nodiscard]] const ContinuousDictationCounters &counters() const { return m_counters; }
    [[nodiscard]] const QString &lastDropReason() const { return m_lastDropReason; }
    [[nodiscard]] const std::optional<ContinuousPipelineError> &lastError() const { return m_lastError; }
    [[nodiscard]] double lastVoiceConfidence() const { return m_lastVoiceConfidence; }
    [[nodiscard]] bool lastVoicePassed() const { return m_lastVoicePassed; }

    // One more of `counter`, announced.
    void count(int ContinuousDictationCounters::*counter);
    // Assigned and announced, even when it is unchanged.
    void setPendingInBuffer(int count);
    void countDrop(Drop drop);
    void setLastDropReason(const QString &reason);
    void setLastError(ContinuousPipelineError::Kind kind, const QString &title, const QString &detail);
    void clearLastError();
    // Announced only when the reading differs from the last one.
    void setLastVoice(double confidence, bool passed);
    // What the processing of an utterance found: its drop counted, its status, failure and
    // owner-voice reading shown.
    void publish(const UtteranceReport &report);
    // Always-on is blocked for want of a voiceprint, or of the speaker model: the status line says
    // so, and the error is shown unless it stands already (then false).
    bool showBlocked(bool modelMissing);

private:
    Clock &m_clock;
    std::function<void()> m_changed;
    ContinuousDictationCounters m_counters;
    QString m_lastDropReason;
    std::optional<ContinuousPipelineError> m_lastError;
    double m_lastVoiceConfidence = 0;
    bool m_lastVoicePassed = false;
};
