// The account of captures per host, the cap on processing tasks, the cancellation of the capture
// in progress, and the clipboard-only marks that follow a focus change.
#include "Voice/Continuous/LiveContinuousDictationCoordinator.h"

#include "Core/EventLog.h"

using namespace Qt::StringLiterals;

void LiveContinuousDictationCoordinator::trackActiveCapture(quint64 id, const QString &host)
{
    if (id == 0 || host.isEmpty())
        return;
    m_activeByHost[host].insert(id);
}

void LiveContinuousDictationCoordinator::untrackActiveCapture(quint64 id, const QString &host)
{
    if (id == 0 || host.isEmpty())
        return;
    if (auto found = m_activeByHost.find(host); found != m_activeByHost.end()) {
        found->remove(id);
        if (found->isEmpty())
            m_activeByHost.erase(found);
    }
    if (m_currentCaptureID == id && !m_capturing)
        m_currentCaptureID = 0;
}

QSet<quint64> LiveContinuousDictationCoordinator::activeCaptureIDsSnapshot() const
{
    QSet<quint64> alive;
    for (const QSet<quint64> &ids : m_activeByHost)
        alive.unite(ids);
    for (const QSet<quint64> &ids : m_deliveryByHost)
        alive.unite(ids);
    if (m_capturing && m_currentCaptureID != 0)
        alive.insert(m_currentCaptureID);
    return alive;
}

void LiveContinuousDictationCoordinator::enforceInflightCap()
{
    m_inflight.removeIf([](const TaskRef &task) { return task->isCancelled(); });
    while (m_inflight.size() > inflightCap) {
        const TaskRef oldest = m_inflight.takeFirst();
        oldest->cancel();
        m_log.log(EventKind::gateDrop, u"inflightTasks overflow — cancelled oldest (cap=%1)"_s.arg(inflightCap), {},
                  {{u"cap"_s, inflightCap}, {u"current_count"_s, int(m_inflight.size())}});
    }
}

void LiveContinuousDictationCoordinator::cancelInflight()
{
    if (m_inflightTask)
        std::exchange(m_inflightTask, nullptr)->cancel();
    for (const TaskRef &task : std::as_const(m_inflight))
        task->cancel();
    m_inflight.clear();
}

void LiveContinuousDictationCoordinator::cancelCurrentCapture()
{
    if (!m_capturing)
        return;
    const quint64 id = std::exchange(m_currentCaptureID, 0);
    const QString path = std::exchange(m_currentUtterancePath, std::nullopt).value_or(QString());
    m_captureStartedAt.reset();
    setCapturing(false);
    const QString secondaryPath = m_currentSecondaryPath.value_or(QString());
    [[maybe_unused]] QCoro::Task<> deleting =
        deleteWhenClosed(m_peers.ambient.endUtteranceCaptureAsync(), path, takeSecondaryFinalize(), secondaryPath);
    cancelInflight();
    m_log.log(EventKind::captureEnd, u"Cancelled capture by user (X on Dynamic Island)"_s, m_captureHost,
              {{u"cancelled"_s, true}, {u"capture_id"_s, qint64(id)}});
}

QSet<quint64> LiveContinuousDictationCoordinator::captureIDsOf(const QString &host) const
{
    QSet<quint64> ids = m_activeByHost.value(host);
    ids.unite(m_deliveryByHost.value(host));
    if (m_capturing && m_captureHost == host && m_currentCaptureID != 0)
        ids.insert(m_currentCaptureID);
    return ids;
}

void LiveContinuousDictationCoordinator::markClipboardDeliveryOnly(const QString &host)
{
    if (host.isEmpty())
        return;
    QSet<quint64> ids = captureIDsOf(host);
    for (PendingUtterance &utterance : m_pending) {
        if (utterance.host != host)
            continue;
        utterance.forceClipboardDelivery = true;
        ids.insert(utterance.captureID);
    }
    ids.remove(0);
    m_clipboardOnly.unite(ids);
}

void LiveContinuousDictationCoordinator::markCurrentCaptureClipboardOnly()
{
    if (!m_captureHost.isEmpty())
        markClipboardDeliveryOnly(m_captureHost);
    else if (!m_pending.isEmpty())
        markClipboardDeliveryOnly(m_pending.constFirst().host);
}

void LiveContinuousDictationCoordinator::restoreClipboardDelivery(const QString &host)
{
    if (host.isEmpty())
        return;
    QSet<quint64> ids = captureIDsOf(host);
    for (PendingUtterance &utterance : m_pending) {
        if (utterance.host != host)
            continue;
        utterance.forceClipboardDelivery = false;
        ids.insert(utterance.captureID);
    }
    m_clipboardOnly.subtract(ids);
}

void LiveContinuousDictationCoordinator::clearClipboardOnlyDelivery()
{
    m_clipboardOnly.clear();
    for (PendingUtterance &utterance : m_pending)
        utterance.forceClipboardDelivery = false;
}

void LiveContinuousDictationCoordinator::pruneClipboardOnlyCaptureIDs()
{
    QSet<quint64> alive = activeCaptureIDsSnapshot();
    for (const PendingUtterance &utterance : std::as_const(m_pending)) {
        if (utterance.captureID != 0)
            alive.insert(utterance.captureID);
    }
    m_clipboardOnly.intersect(alive);
}

bool LiveContinuousDictationCoordinator::pendingClipboardOnlyOnCaptureEnd() const
{
    return !m_clipboardOnly.isEmpty()
        || std::any_of(m_pending.cbegin(), m_pending.cend(),
                       [](const PendingUtterance &utterance) { return utterance.forceClipboardDelivery; });
}

bool LiveContinuousDictationCoordinator::isCaptureHandoffBusy() const
{
    if (m_capturing || workPending())
        return true;
    const auto anyTracked = [](const QHash<QString, QSet<quint64>> &byHost) {
        return std::any_of(byHost.cbegin(), byHost.cend(), [](const QSet<quint64> &ids) { return !ids.isEmpty(); });
    };
    return anyTracked(m_activeByHost) || anyTracked(m_deliveryByHost);
}
