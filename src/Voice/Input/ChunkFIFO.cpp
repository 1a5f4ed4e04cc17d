/*
 * Moves chunks between threads under one mutex, handing over their buffers without copying
 * samples.
 */
#include "Voice/Input/ChunkFIFO.h"

void ChunkFIFO::push(std::vector<float> &&chunk)
{
    if (!m_lock.tryLock())
        return;
    while (m_chunks.size() >= size_t(maxChunks))
        m_chunks.pop_front();
    m_chunks.push_back(std::move(chunk));
    m_lock.unlock();
}

std::vector<std::vector<float>> ChunkFIFO::drainAll()
{
    QMutexLocker locker(&m_lock);
    std::vector<std::vector<float>> drained(std::make_move_iterator(m_chunks.begin()),
                                            std::make_move_iterator(m_chunks.end()));
    // Moving the chunks out leaves emptied vectors in the deque, so they still have to be removed.
    m_chunks.clear();
    return drained;
}

void ChunkFIFO::clear()
{
    QMutexLocker locker(&m_lock);
    m_chunks.clear();
}
