/*
 * Runs queued coroutines one at a time through a single drain loop, with a generation number
 * telling which of them still count.
 */
#include "DynamicIsland/Actions/IslandRewriteQueue.h"

#include <QPointer>

IslandRewriteQueue::IslandRewriteQueue(QObject *parent)
    : QObject(parent)
{
}

void IslandRewriteQueue::enqueue(Rewrite rewrite)
{
    m_pending.append({m_generation, std::move(rewrite)});
    if (!m_running)
        drain(QPointer<IslandRewriteQueue>(this));
}

void IslandRewriteQueue::cancelAll()
{
    ++m_generation;
    m_pending.clear();
    // Moved out before the call, so it runs at most once even if it leads back into cancelAll().
    if (std::function<void()> abort = std::exchange(m_abort, {}))
        abort();
}

QCoro::Task<> IslandRewriteQueue::drain(QPointer<IslandRewriteQueue> self)
{
    self->m_running = true;
    while (self && !self->m_pending.isEmpty()) {
        Pending next = self->m_pending.takeFirst();
        if (next.generation != self->m_generation)
            continue;
        QCoro::Task<> running = next.rewrite(Token(self.data(), next.generation));
        // The queue may be destroyed during this wait, hence the checks of self after it.
        co_await std::move(running);
        if (self)
            self->m_abort = {};
    }
    if (!self)
        co_return;
    self->m_running = false;
    Q_EMIT self->idle();
}
