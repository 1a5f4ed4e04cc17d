/*
 * Keeps two maps from host to capture numbers, one for processing and one for delivery, and
 * answers the queries from the union of both. Tracking adds to a host's set; untracking takes
 * numbers out and drops the host's entry once its set is empty, so hosts with nothing left do not
 * pile up. A number present in both maps appears once in the results.
 */
#include "Voice/Roads/Continuous/CaptureLedger.h"

#include <algorithm>

namespace
{
bool anyIn(const QHash<QString, QSet<quint64>> &byHost)
{
    return std::any_of(byHost.cbegin(), byHost.cend(), [](const QSet<quint64> &ids) { return !ids.isEmpty(); });
}
}

void CaptureLedger::trackProcessing(quint64 id, const QString &host)
{
    if (id == 0 || host.isEmpty())
        return;
    m_processingByHost[host].insert(id);
}

void CaptureLedger::untrackProcessing(quint64 id, const QString &host)
{
    if (id == 0 || host.isEmpty())
        return;
    // find, because operator[] would insert an empty set for a host that was never tracked.
    if (auto found = m_processingByHost.find(host); found != m_processingByHost.end()) {
        found->remove(id);
        if (found->isEmpty())
            m_processingByHost.erase(found);
    }
}

void CaptureLedger::trackDelivery(const QSet<quint64> &ids, const QString &host)
{
    if (ids.isEmpty() || host.isEmpty())
        return;
    m_deliveryByHost[host].unite(ids);
}

void CaptureLedger::untrackDelivery(const QSet<quint64> &ids, const QString &host)
{
    if (ids.isEmpty() || host.isEmpty())
        return;
    if (auto found = m_deliveryByHost.find(host); found != m_deliveryByHost.end()) {
        found->subtract(ids);
        if (found->isEmpty())
            m_deliveryByHost.erase(found);
    }
}

QSet<quint64> CaptureLedger::tracked() const
{
    QSet<quint64> ids;
    for (const QSet<quint64> &processing : m_processingByHost)
        ids.unite(processing);
    for (const QSet<quint64> &delivering : m_deliveryByHost)
        ids.unite(delivering);
    return ids;
}

QSet<quint64> CaptureLedger::trackedOf(const QString &host) const
{
    // A copy, empty for an unknown host, so the union leaves the ledger unchanged.
    QSet<quint64> ids = m_processingByHost.value(host);
    ids.unite(m_deliveryByHost.value(host));
    return ids;
}

bool CaptureLedger::anyTracked() const
{
    return anyIn(m_processingByHost) || anyIn(m_deliveryByHost);
}
