/*
 * Keeps two lists of trimmed ids under one mutex and merges them into a copy on request.
 */
#include "Diagnostics/ApplicationsInSight.h"

void ApplicationsInSight::note(const QString &applicationID)
{
    remember(m_inFront, applicationID);
}

void ApplicationsInSight::noteDictated(const QString &applicationID)
{
    remember(m_dictated, applicationID);
}

void ApplicationsInSight::remember(QStringList &recent, const QString &applicationID)
{
    const QString id = applicationID.trimmed();
    if (id.isEmpty())
        return;
    QMutexLocker lock(&m_lock);
    // Removing the id first moves a repeated one to the front instead of letting it take a second
    // place.
    recent.removeAll(id);
    recent.prepend(id);
    while (recent.size() > remembered)
        recent.removeLast();
}

QStringList ApplicationsInSight::applications() const
{
    QMutexLocker lock(&m_lock);
    QStringList all = m_dictated;
    for (const QString &id : m_inFront) {
        // An id in both lists appears once, at its dictated place.
        if (!all.contains(id))
            all.append(id);
    }
    return all;
}
