#include "Diagnostics/ApplicationsInSight.h"

namespace
{
void putFirst(QStringList &recent, const QString &applicationID)
{
    recent.removeAll(applicationID);
    recent.prepend(applicationID);
    while (recent.size() > ApplicationsInSight::remembered)
        recent.removeLast();
}
}

void ApplicationsInSight::note(const QString &applicationID)
{
    const QString id = applicationID.trimmed();
    if (id.isEmpty())
        return;
    QMutexLocker lock(&m_lock);
    putFirst(m_inFront, id);
}

void ApplicationsInSight::noteDictated(const QString &applicationID)
{
    const QString id = applicationID.trimmed();
    if (id.isEmpty())
        return;
    QMutexLocker lock(&m_lock);
    putFirst(m_dictated, id);
}

QStringList ApplicationsInSight::applications() const
{
    QMutexLocker lock(&m_lock);
    QStringList all = m_dictated;
    for (const QString &id : m_inFront) {
        if (!all.contains(id))
            all.append(id);
    }
    return all;
}
