#include "Diagnostics/ApplicationsInSight.h"

void ApplicationsInSight::note(const QString &applicationID)
{
    const QString id = applicationID.trimmed();
    if (id.isEmpty())
        return;
    QMutexLocker lock(&m_lock);
    m_recent.removeAll(id);
    m_recent.prepend(id);
    while (m_recent.size() > remembered)
        m_recent.removeLast();
}

QStringList ApplicationsInSight::applications() const
{
    QMutexLocker lock(&m_lock);
    return m_recent;
}
