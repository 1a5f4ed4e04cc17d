#include "Voice/Listening/SoundAnalysis/TickRing.h"

#include <cmath>
#include <limits>

void TickRing::append(const SoundConfidenceTick &tick)
{
    QMutexLocker locker(&m_lock);
    m_ticks.append(tick);
    if (m_ticks.size() > capacity)
        m_ticks.remove(0, m_ticks.size() - capacity);
}

QList<SoundConfidenceTick> TickRing::snapshot(const QDateTime &from, const QDateTime &to) const
{
    QMutexLocker locker(&m_lock);
    QList<SoundConfidenceTick> inRange;
    for (const SoundConfidenceTick &tick : m_ticks) {
        if (from <= tick.timestamp && tick.timestamp <= to)
            inRange.append(tick);
    }
    return inRange;
}

void TickRing::clear()
{
    QMutexLocker locker(&m_lock);
    m_ticks.clear();
}

qsizetype TickRing::size() const
{
    QMutexLocker locker(&m_lock);
    return m_ticks.size();
}

SoundConfidenceStats TickRing::statistics(const QList<SoundConfidenceTick> &ticks)
{
    SoundConfidenceStats stats;
    if (ticks.isEmpty())
        return stats;
    float synth = 0;
    float singing = 0;
    float speech = 0;
    float minimum = std::numeric_limits<float>::infinity();
    for (const SoundConfidenceTick &tick : ticks) {
        synth += tick.synthesizerConfidence;
        singing += tick.singingConfidence;
        speech += tick.rawConfidence;
        minimum = std::min(minimum, tick.rawConfidence);
    }
    const auto n = float(ticks.size());
    stats.synthesizerMean = synth / n;
    stats.singingMean = singing / n;
    stats.speechMean = speech / n;
    stats.speechMin = std::isinf(minimum) ? 0 : minimum;
    stats.tickCount = int(ticks.size());
    return stats;
}
