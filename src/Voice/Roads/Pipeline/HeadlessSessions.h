// The dictation sessions demoted to headless delivery when a newer one took the phase: their
// tokens, the work each still runs, and the deadline that bounds it. Past its deadline a session
// is given up: its work is cancelled and it leaves the list.
#pragma once

#include "Core/Clock.h"
#include "Voice/Roads/Pipeline/SessionWork.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QUuid>

#include <memory>

class EventLog;

class HeadlessSessions final : public QObject
{
    Q_OBJECT

public:
    HeadlessSessions(Clock &clock, EventLog &eventLog);

    [[nodiscard]] bool contains(const QUuid &token) const { return m_tokens.contains(token); }
    [[nodiscard]] const QSet<QUuid> &tokens() const { return m_tokens; }
    void demote(const QUuid &token) { m_tokens.insert(token); }
    // Bounds the demoted session's `work` by a deadline `delayMs` from now; a session no longer
    // demoted is left alone.
    void watch(const QUuid &token, std::shared_ptr<SessionWork> work, qint64 delayMs);
    // Moves the deadline to cover at least `coverMs` from now; false when the token is not watched.
    bool extend(const QUuid &token, qint64 coverMs);
    // True when the token was demoted.
    bool forget(const QUuid &token);

private:
    struct Watch {
        std::shared_ptr<SessionWork> work;
        std::optional<Clock::TimerId> timer;
        // When the deadline passes, on the monotonic clock.
        qint64 deadlineMs = 0;
    };

    void armDeadline(const QUuid &token, qint64 delayMs);
    void deadlinePassed(const QUuid &token);

    Clock &m_clock;
    EventLog &m_log;
    QSet<QUuid> m_tokens;
    QHash<QUuid, Watch> m_watches;
};
