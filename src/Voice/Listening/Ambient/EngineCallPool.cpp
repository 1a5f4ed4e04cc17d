#include "Voice/Listening/Ambient/EngineCallPool.h"

#include <QThreadPool>

EngineCallPool::EngineCallPool(int maxWorkers)
    : m_maxWorkers(std::max(maxWorkers, 1))
    , m_pool(new QThreadPool)
{
    // Its threads take the name, of which the system keeps 15 bytes.
    m_pool->setObjectName(QStringLiteral("engine-calls"));
    m_pool->setMaxThreadCount(m_maxWorkers);
}

EngineCallPool::~EngineCallPool()
{
    // A worker blocked in the audio layer would block this destructor for good: leave the pool to
    // it. The process is ending or the owner is gone, and nothing waits for that thread.
    if (m_busy->load() == 0)
        delete m_pool;
}

bool EngineCallPool::tryStart(std::function<void()> job)
{
    if (m_busy->fetch_add(1) >= m_maxWorkers) {
        m_busy->fetch_sub(1);
        return false;
    }
    m_pool->start(std::move(job));
    return true;
}
