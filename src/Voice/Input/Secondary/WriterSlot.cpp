/*
 * Hands one shared writer between threads under a lock that also covers the generation, so no bump
 * can slip between the check and the store in install().
 */
#include "Voice/Input/Secondary/WriterSlot.h"

#include "Platform/AudioFiles/WAVStreamWriter.h"

quint64 WriterSlot::bumpGeneration()
{
    QMutexLocker locker(&m_lock);
    return ++m_generation;
}

bool WriterSlot::matchesGeneration(quint64 generation) const
{
    QMutexLocker locker(&m_lock);
    return m_generation == generation;
}

bool WriterSlot::install(std::shared_ptr<WAVStreamWriter> writer, quint64 generation)
{
    QMutexLocker locker(&m_lock);
    if (m_generation != generation)
        return false;
    m_writer = std::move(writer);
    return true;
}

std::shared_ptr<WAVStreamWriter> WriterSlot::snapshot() const
{
    // The copied pointer keeps the writer alive even if take() empties the slot meanwhile.
    QMutexLocker locker(&m_lock);
    return m_writer;
}

std::shared_ptr<WAVStreamWriter> WriterSlot::take()
{
    QMutexLocker locker(&m_lock);
    return std::exchange(m_writer, nullptr);
}
