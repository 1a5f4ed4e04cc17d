/*
 * Samples sit oldest first in one plain vector, so trimming cuts from the front and a tail copy
 * reads from the back. The mutex guards vector and capacity together, and a snapshot is a copy
 * that later appends cannot change.
 */
#include "Voice/Input/Secondary/PreRollRing.h"

#include <algorithm>

void PreRollRing::reset(double sampleRate, double seconds)
{
    QMutexLocker locker(&m_lock);
    m_capacity = qsizetype(sampleRate * seconds);
    m_samples.clear();
}

void PreRollRing::clear()
{
    QMutexLocker locker(&m_lock);
    m_samples.clear();
}

void PreRollRing::append(std::span<const float> chunk)
{
    QMutexLocker locker(&m_lock);
    m_samples.insert(m_samples.end(), chunk.begin(), chunk.end());
    const auto count = qsizetype(m_samples.size());
    // With a capacity of 4 and 6 samples held, the first 2 go.
    if (m_capacity > 0 && count > m_capacity)
        m_samples.erase(m_samples.begin(), m_samples.begin() + (count - m_capacity));
}

qsizetype PreRollRing::availableSamples() const
{
    QMutexLocker locker(&m_lock);
    return qsizetype(m_samples.size());
}

qsizetype PreRollRing::capacitySamples() const
{
    QMutexLocker locker(&m_lock);
    return m_capacity;
}

std::vector<float> PreRollRing::snapshotTail(qsizetype count) const
{
    QMutexLocker locker(&m_lock);
    const qsizetype taken = std::min(count, qsizetype(m_samples.size()));
    // Covers an empty ring and a zero or negative count.
    if (taken < 1)
        return {};
    return {m_samples.end() - taken, m_samples.end()};
}
