/*
 * Ends a piece of work once and resumes the coroutines waiting for it.
 */
#include "Voice/Input/Recording/PendingWork.h"

#include <QCoroSignal>

void PendingWork::finish(const QString &failure)
{
    if (m_done)
        return;
    // Set before the signal, so resumed waiters can read the outcome.
    m_done = true;
    m_failure = failure;
    Q_EMIT finished();
}

QCoro::Task<> PendingWork::waitFor(std::shared_ptr<PendingWork> work)
{
    if (!work || work->isDone())
        co_return;
    co_await qCoro(work.get(), &PendingWork::finished);
}
