#include "Core/MemoryDiagnostics.h"

void MemoryDiagnostics::bump(const QString &tag, qint64 bytes)
{
    const QMutexLocker locker(&m_lock);
    Counter &counter = m_counters[tag];
    ++counter.count;
    if (bytes > 0)
        counter.bytes += quint64(bytes);
}

MemoryDiagnostics::Counter MemoryDiagnostics::counter(const QString &tag) const
{
    const QMutexLocker locker(&m_lock);
    return m_counters.value(tag);
}

QHash<QString, MemoryDiagnostics::Counter> MemoryDiagnostics::snapshot() const
{
    const QMutexLocker locker(&m_lock);
    return m_counters;
}
