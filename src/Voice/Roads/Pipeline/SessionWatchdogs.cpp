/*
 * Keeps three independent one-shot timers, each with its own id that is set exactly while that
 * timer is pending. Arming first cancels the pending timer of the same kind, so a kind fires at
 * most once per arming.
 */
#include "Voice/Roads/Pipeline/SessionWatchdogs.h"

#include "Voice/Roads/Pipeline/SessionWork.h"

SessionWatchdogs::SessionWatchdogs(Peers peers)
    : m_peers(std::move(peers))
{
}

void SessionWatchdogs::armRecorderStart(const QUuid &token, qint64 delayMs)
{
    cancelRecorderStart();
    m_recorderStart = m_peers.clock.schedule(delayMs, this, [this, token] {
        // Reset before the callback, which may arm this timer again; a reset afterwards would lose
        // the new id.
        m_recorderStart.reset();
        m_peers.recorderStartDue(token);
    });
}

void SessionWatchdogs::cancelRecorderStart()
{
    SessionWork::cancelTimer(m_peers.clock, m_recorderStart);
}

void SessionWatchdogs::armProcessing(const QUuid &token, qint64 delayMs)
{
    cancelProcessing();
    m_processingDelayMs = delayMs;
    m_processingDeadlineMs = m_peers.clock.monotonicMs() + delayMs;
    m_processing = m_peers.clock.schedule(delayMs, this, [this, token] {
        m_processing.reset();
        m_peers.processingDue(token);
    });
}

void SessionWatchdogs::cancelProcessing()
{
    SessionWork::cancelTimer(m_peers.clock, m_processing);
}

// Meaningful only while armed, as cancelling leaves the deadline standing. Armed at 1000 for 5000,
// it reads 2000 at 4000.
qint64 SessionWatchdogs::processingRemainingMs() const
{
    return m_processingDeadlineMs - m_peers.clock.monotonicMs();
}

void SessionWatchdogs::scheduleFade(qint64 delayMs)
{
    cancelFade();
    m_fade = m_peers.clock.schedule(delayMs, this, [this] {
        m_fade.reset();
        m_peers.fadeDue();
    });
}

void SessionWatchdogs::cancelFade()
{
    SessionWork::cancelTimer(m_peers.clock, m_fade);
}
