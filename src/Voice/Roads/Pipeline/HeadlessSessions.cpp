/*
 * Keeps demoted sessions in a token set and, for those being watched, a second table with their
 * work and timer. A token enters through demote, gets its deadline from watch, may have it pushed
 * back by extend, and leaves through forget or deadlinePassed, whichever comes first. Both exits
 * take the token out of both tables.
 */
#include "Voice/Roads/Pipeline/HeadlessSessions.h"

#include "Core/EventLog.h"
#include "Voice/Roads/Pipeline/SessionToken.h"

using namespace Qt::StringLiterals;

HeadlessSessions::HeadlessSessions(Clock &clock, EventLog &eventLog)
    : m_clock(clock)
    , m_log(eventLog)
{
}

void HeadlessSessions::watch(const QUuid &token, std::shared_ptr<SessionWork> work, qint64 delayMs)
{
    // A failed hand-off has ended the session already.
    if (!m_tokens.contains(token))
        return;
    m_watches[token].work = std::move(work);
    armDeadline(token, delayMs);
}

void HeadlessSessions::armDeadline(const QUuid &token, qint64 delayMs)
{
    Watch &watch = m_watches[token];
    // The earlier timer is cancelled first, so a token never has two deadlines pending.
    SessionWork::cancelTimer(m_clock, watch.timer);
    watch.deadlineMs = m_clock.monotonicMs() + delayMs;
    watch.timer = m_clock.schedule(delayMs, this, [this, token] {
        // The entry is looked up again because it may have gone since; the id is dropped because
        // that timer has fired.
        if (const auto found = m_watches.find(token); found != m_watches.end())
            found->timer.reset();
        deadlinePassed(token);
    });
}

bool HeadlessSessions::extend(const QUuid &token, qint64 coverMs)
{
    const auto found = m_watches.constFind(token);
    if (found == m_watches.cend())
        return false;
    // Only ever lengthens: with 3000 ms left, a cover of 2000 changes nothing and one of 4000
    // rearms. Both return true.
    if (coverMs > found->deadlineMs - m_clock.monotonicMs())
        armDeadline(token, coverMs);
    return true;
}

void HeadlessSessions::deadlinePassed(const QUuid &token)
{
    if (!m_tokens.remove(token))
        return;
    Watch watch = m_watches.take(token);
    // Its work learns it is over at its next step: a transcription still under way keeps its
    // recording for a retry, and nothing is delivered any more.
    if (watch.work)
        SessionWork::cancel(m_clock, watch.work);
    m_log.log(EventKind::error, u"Superseded session given up — no end before its processing deadline"_s, QString(),
              {{u"step"_s, u"voice_pipeline_headless_session_given_up"_s}, {u"session_id"_s, sessionTokenText(token)}});
}

bool HeadlessSessions::forget(const QUuid &token)
{
    // Stops the deadline without cancelling the work, unlike deadlinePassed.
    if (const auto found = m_watches.find(token); found != m_watches.end()) {
        SessionWork::cancelTimer(m_clock, found->timer);
        m_watches.erase(found);
    }
    return m_tokens.remove(token);
}
