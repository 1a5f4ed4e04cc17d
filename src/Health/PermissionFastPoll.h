// The fast-poll windows after a permission request or an activation: the permissions still awaited,
// the deadline of the longest window, and the repeating read that ends when all are granted.
#pragma once

#include "Core/Clock.h"
#include "Platform/Permissions/Permission.h"

#include <QList>
#include <QObject>

#include <functional>
#include <optional>

class PermissionFastPoll
{
public:
    struct Peers {
        // Asks for fresh reads.
        std::function<void()> refresh;
        std::function<bool(Permission permission)> isGranted;
        std::function<bool(const QList<Permission> &permissions)> anyMissing;
    };

    // `context` owns the poll timer.
    PermissionFastPoll(Peers peers, Clock &clock, QObject &context, qint64 pollIntervalMs);

    // Reads now and, while any of `permissions` is missing, every poll interval for `durationMs`;
    // a window never shortens one that is already running.
    void begin(qint64 durationMs, const QList<Permission> &permissions);
    // Reads land between ticks: a window whose grants all arrived ends without another tick.
    void endIfEverythingArrived();
    void stopTimer();
    void forgetAwaited() { m_untilGranted.clear(); }
    void forgetDeadline() { m_deadlineMs.reset(); }

private:
    void installTimer();
    void tick();
    void dropGranted();

    Peers m_peers;
    Clock &m_clock;
    QObject &m_context;
    qint64 m_intervalMs;
    std::optional<Clock::TimerId> m_timer;
    std::optional<qint64> m_deadlineMs;
    QList<Permission> m_untilGranted; // no repeats, in permission order
};
