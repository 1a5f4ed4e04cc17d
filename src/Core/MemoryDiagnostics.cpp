/*
 * Keeps running counts and byte totals per tag, and reports them along with their growth since the
 * previous snapshot. One mutex guards the totals and the baselines, so a snapshot sees no
 * half-done bump.
 */
#include "Core/MemoryDiagnostics.h"

namespace
{
MemoryDiagnostics::Totals grownSince(const MemoryDiagnostics::Totals &now, const MemoryDiagnostics::Totals &before)
{
    MemoryDiagnostics::Totals deltas;
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        const quint64 previous = before.value(it.key(), 0);
        // A count of 5 before and 8 now gives 3. Tags that did not grow are left out, which also
        // keeps the unsigned subtraction from wrapping.
        if (it.value() > previous)
            deltas.insert(it.key(), it.value() - previous);
    }
    return deltas;
}
}

void MemoryDiagnostics::bump(const QString &tag, quint64 bytes)
{
    const QMutexLocker locker(&m_lock);
    // Unsigned: both additions wrap around instead of overflowing.
    ++m_counts[tag];
    // A tag bumped only with zero bytes gets no entry among the byte totals.
    if (bytes != 0)
        m_bytes[tag] += bytes;
}

MemoryDiagnostics::Snapshot MemoryDiagnostics::snapshot()
{
    const QMutexLocker locker(&m_lock);
    Snapshot result{m_counts, m_bytes, grownSince(m_counts, m_lastSnapshotCounts), grownSince(m_bytes, m_lastSnapshotBytes)};
    // The baselines move only after the growth is worked out; each call therefore starts a new
    // interval for every caller.
    m_lastSnapshotCounts = m_counts;
    m_lastSnapshotBytes = m_bytes;
    return result;
}

MemoryDiagnostics::Counter MemoryDiagnostics::counter(const QString &tag) const
{
    const QMutexLocker locker(&m_lock);
    return {m_counts.value(tag, 0), m_bytes.value(tag, 0)};
}
