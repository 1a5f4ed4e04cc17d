/*
 * Appends each logged event to one list under a lock and hands out copies, so a test can inspect
 * them while other threads keep logging.
 */
#include "support/RecordingEventLog.h"

void RecordingEventLog::log(EventKind kind, const QString &message, const QString &host, const QVariantMap &payload)
{
    QMutexLocker locker(&m_lock);
    m_entries.append({kind, message, host, payload});
}

QList<RecordingEventLog::Entry> RecordingEventLog::entries() const
{
    QMutexLocker locker(&m_lock);
    return m_entries;
}

QList<RecordingEventLog::Entry> RecordingEventLog::entries(EventKind kind) const
{
    QList<Entry> matching;
    // Walks a copy, and entries() has released the lock by then; this method takes none itself.
    for (const Entry &entry : entries()) {
        if (entry.kind == kind)
            matching.append(entry);
    }
    return matching;
}

QStringList RecordingEventLog::steps() const
{
    QStringList steps;
    // An event without a "step" still adds an empty string.
    for (const Entry &entry : entries())
        steps.append(entry.payload.value(QStringLiteral("step")).toString());
    return steps;
}

void RecordingEventLog::clear()
{
    QMutexLocker locker(&m_lock);
    m_entries.clear();
}
