/*
 * Turns the detector's state changes into a bounded series of timed restarts. Each change arrives
 * through noteStateChange, which either clears the schedule or asks for one retry; the clock later
 * calls run, which restarts the detector if it is still in error. A restart that fails publishes a
 * new error and so leads to the next, longer delay. The pending timer and the attempt count
 * together hold the progress, and reset clears both.
 */
#include "Voice/Listening/WakeWord/WakeWordFallbackWatchdog.h"

#include "Voice/Listening/WakeWord/WakeWordError.h"
#include "Voice/Listening/WakeWord/WakeWordLifecyclePolicy.h"

using namespace Qt::StringLiterals;

namespace
{
// Indexed by the attempts already made: the first retry waits 30 s, the second 60 s, the third 120
// s.
constexpr qint64 kDelaysMs[] = {30'000, 60'000, 120'000};
static_assert(std::size(kDelaysMs) == WakeWordFallbackWatchdog::maximumAttempts);

bool inError(const WakeWordDetectorService::State &state)
{
    return state.kind == WakeWordDetectorService::State::Kind::error;
}
}

WakeWordFallbackWatchdog::WakeWordFallbackWatchdog(Peers peers, Clock &clock)
    : m_peers(std::move(peers))
    , m_clock(clock)
{
}

WakeWordFallbackWatchdog::~WakeWordFallbackWatchdog()
{
    // The scheduled callback captures this object, so it must not fire after destruction.
    if (m_task)
        m_clock.cancel(*m_task);
}

void WakeWordFallbackWatchdog::reset()
{
    if (m_task)
        m_clock.cancel(*m_task);
    m_task.reset();
    m_attempts = 0;
}

// Runs on every assignment, including the ones the detector's logging itself reports.
void WakeWordFallbackWatchdog::noteStateChange(const State &previous, const State &current)
{
    switch (current.kind) {
    case State::Kind::error: {
        const QString noAudio = WakeWordError::noAmbientAudioDescription();
        if (WakeWordLifecyclePolicy::errorAction(current.detail, noAudio)
            == WakeWordLifecyclePolicy::ErrorAction::cancelFallbackWatchdog) {
            // The count goes back to zero too, so a later ordinary error starts again at 30 s.
            reset();
            return;
        }
        // An error replacing an ordinary error does not move the schedule forward.
        if (inError(previous) && !previous.detail.contains(noAudio))
            return;
        scheduleIfNeeded();
        return;
    }
    case State::Kind::listening:
        if (m_attempts >= 1 || m_task)
            reset();
        return;
    case State::Kind::warming:
        // Warming is not yet success: the count stays, so failing again moves on to the next
        // delay.
        return;
    case State::Kind::idle:
    case State::Kind::blocked:
        // A restart stops the detector first, and a reset on that stop would return the count to
        // zero each time, so the limit would never be reached.
        if (!m_inRetry)
            reset();
        return;
    }
}

void WakeWordFallbackWatchdog::scheduleIfNeeded()
{
    if (m_task)
        return;
    const int attempts = m_attempts;
    if (attempts >= maximumAttempts) {
        m_peers.log(u"wake_word_detector_fallback_watchdog_exhausted"_s,
                    u"Fallback watchdog gave up after %1 retries"_s.arg(attempts), EventKind::error,
                    {{u"attempts"_s, attempts}});
        return;
    }
    const qint64 delayMs = kDelaysMs[attempts];
    m_attempts = attempts + 1;
    m_peers.log(u"wake_word_detector_fallback_watchdog_scheduled"_s,
                u"Fallback watchdog scheduled — retry #%1 in %2s"_s.arg(attempts + 1).arg(delayMs / 1000),
                EventKind::perfStep, {{u"attempt"_s, attempts + 1}, {u"delay_sec"_s, delayMs / 1000}});
    m_task = m_clock.schedule(delayMs, this, [this, attempts] { run(attempts); });
}

void WakeWordFallbackWatchdog::run(int attemptIndex)
{
    // Cleared before the restart, because an error published during it could not schedule the next
    // retry while a task is still held.
    m_task.reset();
    if (!inError(m_peers.state()))
        return;
    m_peers.log(u"wake_word_detector_fallback_watchdog_retry"_s, u"Fallback watchdog retrying"_s, EventKind::perfStep,
                {{u"attempt"_s, attemptIndex + 1}});
    // The flag covers only state changes published before restart returns.
    m_inRetry = true;
    m_peers.restart();
    m_inRetry = false;
}
