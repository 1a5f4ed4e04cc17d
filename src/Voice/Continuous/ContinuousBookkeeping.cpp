// The captures alive beside the one being recorded, the cancellation of the capture in progress,
// and the clipboard-only marks that follow a focus change, on the queue and in the ledger alike.
#include "Voice/Continuous/LiveContinuousDictationCoordinator.h"

#include "Core/EventLog.h"

using namespace Qt::StringLiterals;

// Takes a finished capture out of the ledger. Id 0 stands for no capture and is ignored, as is an
// empty host.
void LiveContinuousDictationCoordinator::untrackActiveCapture(quint64 id, const QString &host)
{
    if (id == 0 || host.isEmpty())
        return;
    m_ledger.untrackProcessing(id, host);
    // The current id is cleared only if it is still this one and no longer recording; a newer
    // capture has another id and must keep it.
    if (m_capture.id() == id && !m_capturing)
        m_capture.clearID();
}

QSet<quint64> LiveContinuousDictationCoordinator::activeCaptureIDsSnapshot() const
{
    // The ledger holds captures handed to processing; the one still being recorded is not taken
    // from there, so it is added by hand.
    QSet<quint64> alive = m_ledger.tracked();
    if (m_capturing && m_capture.id() != 0)
        alive.insert(m_capture.id());
    return alive;
}

void LiveContinuousDictationCoordinator::cancelCurrentCapture()
{
    if (!m_capturing)
        return;
    // Read before clearID, because the log entry at the end still reports it.
    const quint64 id = m_capture.id();
    m_capture.clearID();
    setCapturing(false);
    m_capture.discard();
    m_capture.forget();
    // Cancels all tickets, so utterances recorded earlier and still being processed are affected
    // too.
    m_tickets.cancelAll();
    m_log.log(EventKind::captureEnd, u"Cancelled capture by user (X on Dynamic Island)"_s, m_capture.host(),
              {{u"cancelled"_s, true}, {u"capture_id"_s, qint64(id)}});
}

QSet<quint64> LiveContinuousDictationCoordinator::captureIDsOf(const QString &host) const
{
    QSet<quint64> ids = m_ledger.trackedOf(host);
    if (m_capturing && m_capture.host() == host && m_capture.id() != 0)
        ids.insert(m_capture.id());
    return ids;
}

void LiveContinuousDictationCoordinator::markClipboardDeliveryOnly(const QString &host)
{
    if (host.isEmpty())
        return;
    QSet<quint64> ids = captureIDsOf(host);
    // The mark is set in two places: on entries already queued, and in the ledger by id for
    // captures still recording or in processing, which have no queue entry yet.
    ids.unite(m_queue.setClipboardOnly(host, true));
    // A queued entry may carry no capture id. Marking 0 would make the mark fit whatever else has
    // no id.
    ids.remove(0);
    m_ledger.markClipboardOnly(ids);
}

void LiveContinuousDictationCoordinator::markCurrentCaptureClipboardOnly()
{
    // Without a capture host, the first queued utterance names the application; with an empty
    // queue nothing is marked.
    if (!m_capture.host().isEmpty())
        markClipboardDeliveryOnly(m_capture.host());
    else if (!m_queue.isEmpty())
        markClipboardDeliveryOnly(m_queue.utterances().constFirst().host);
}

void LiveContinuousDictationCoordinator::restoreClipboardDelivery(const QString &host)
{
    if (host.isEmpty())
        return;
    QSet<quint64> ids = captureIDsOf(host);
    ids.unite(m_queue.setClipboardOnly(host, false));
    m_ledger.unmarkClipboardOnly(ids);
}

void LiveContinuousDictationCoordinator::clearClipboardOnlyDelivery()
{
    m_ledger.clearClipboardOnly();
    m_queue.clearClipboardOnly();
}

void LiveContinuousDictationCoordinator::pruneClipboardOnlyCaptureIDs()
{
    // Marks survive for captures alive or queued. Leaving out either set would lose the mark of an
    // utterance still to be delivered.
    m_ledger.keepClipboardOnly(activeCaptureIDsSnapshot().unite(m_queue.captureIDs()));
}

bool LiveContinuousDictationCoordinator::pendingClipboardOnlyOnCaptureEnd() const
{
    // Both places are asked, since a queued entry with id 0 is marked in the queue but not in the
    // ledger.
    return !m_ledger.clipboardOnly().isEmpty() || m_queue.anyClipboardOnly();
}

bool LiveContinuousDictationCoordinator::isCaptureHandoffBusy() const
{
    return m_capturing || workPending() || m_ledger.anyTracked();
}
