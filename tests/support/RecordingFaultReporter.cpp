/*
 * Keeps captured faults and an enabled flag behind one lock. Readers get copies, so walking a
 * result never holds up a capture.
 */
#include "support/RecordingFaultReporter.h"

bool RecordingFaultReporter::isEnabled() const
{
    QMutexLocker locker(&m_lock);
    return m_enabled;
}

void RecordingFaultReporter::capture(const QString &signature, const Fault &error, const QVariantMap &extra)
{
    // The flag is not consulted here: a fault captured while disabled is kept too.
    QMutexLocker locker(&m_lock);
    m_captures.append({signature, error, extra});
}

void RecordingFaultReporter::setEnabled(bool enabled)
{
    QMutexLocker locker(&m_lock);
    m_enabled = enabled;
}

QList<RecordingFaultReporter::Capture> RecordingFaultReporter::captures() const
{
    QMutexLocker locker(&m_lock);
    return m_captures;
}

QStringList RecordingFaultReporter::signatures() const
{
    QStringList signatures;
    for (const Capture &capture : captures())
        signatures.append(capture.signature);
    return signatures;
}

void RecordingFaultReporter::clear()
{
    QMutexLocker locker(&m_lock);
    // Only the captures go; the enabled flag stays as it was set.
    m_captures.clear();
}
