/*
 * Refreshes permission statuses on a repeating timer until the awaited ones are granted or a
 * deadline passes. Calls to begin() share one awaited list, one deadline and one timer. tick()
 * does the polling, and endIfEverythingArrived() can stop it between ticks.
 */
#include "Health/PermissionFastPoll.h"

#include <QPointer>

PermissionFastPoll::PermissionFastPoll(Peers peers, Clock &clock, QObject &context, qint64 pollIntervalMs)
    : m_peers(std::move(peers))
    , m_clock(clock)
    , m_context(context)
    , m_intervalMs(pollIntervalMs)
{
}

void PermissionFastPoll::dropGranted()
{
    m_untilGranted.removeIf([this](Permission permission) { return m_peers.isGranted(permission); });
}

void PermissionFastPoll::begin(qint64 durationMs, const QList<Permission> &permissions)
{
    for (Permission permission : permissions) {
        if (!m_untilGranted.contains(permission))
            m_untilGranted.append(permission);
    }
    m_peers.refresh();
    dropGranted();

    if (m_peers.anyMissing(permissions)) {
        const qint64 candidate = m_clock.monotonicMs() + durationMs;
        // The deadline only moves later: with 6000 already set, a call at 2000 for 1000 ms yields
        // 3000 and leaves 6000 in place.
        if (!m_deadlineMs || candidate > *m_deadlineMs)
            m_deadlineMs = candidate;
        installTimer();
        return;
    }
    // Only this call's permissions leave the list; those awaited by earlier calls keep the timer
    // and deadline running.
    m_untilGranted.removeIf([&](Permission permission) { return permissions.contains(permission); });
    if (m_untilGranted.isEmpty()) {
        m_deadlineMs.reset();
        stopTimer();
    }
}

void PermissionFastPoll::installTimer()
{
    // Cancelling first keeps a second begin() from leaving two timers running.
    stopTimer();
    QPointer<QObject> context(&m_context);
    m_timer = m_clock.scheduleRepeating(m_intervalMs, &m_context, [this, context] {
        if (context)
            tick();
    });
}

void PermissionFastPoll::stopTimer()
{
    if (m_timer) {
        m_clock.cancel(*m_timer);
        m_timer.reset();
    }
}

void PermissionFastPoll::endIfEverythingArrived()
{
    if (!m_timer)
        return;
    // Uses the statuses as they stand, without a refresh of its own.
    dropGranted();
    if (m_untilGranted.isEmpty()) {
        m_deadlineMs.reset();
        stopTimer();
    }
}

void PermissionFastPoll::tick()
{
    m_peers.refresh();
    dropGranted();
    // Reaching the deadline exactly also ends polling, and permissions still missing are then
    // dropped from the list.
    if (!m_deadlineMs || m_untilGranted.isEmpty() || m_clock.monotonicMs() >= *m_deadlineMs) {
        m_deadlineMs.reset();
        m_untilGranted.clear();
        stopTimer();
    }
}
