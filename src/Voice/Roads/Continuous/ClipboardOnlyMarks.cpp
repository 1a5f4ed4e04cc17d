/*
 * Gathers a host's capture numbers from the ledger, the queue and the recording in progress, and
 * sets or lifts the clipboard mark for them together. The recording is asked for through the
 * callback on each call, so its state is not cached here. Marks stay until restore, clear or prune
 * takes them away.
 */
#include "Voice/Roads/Continuous/ClipboardOnlyMarks.h"

#include "Voice/Roads/Continuous/CaptureLedger.h"
#include "Voice/Roads/Continuous/PendingUtteranceQueue.h"

ClipboardOnlyMarks::ClipboardOnlyMarks(CaptureLedger &ledger, PendingUtteranceQueue &queue,
                                       std::function<CurrentCapture()> currentCapture)
    : m_ledger(ledger)
    , m_queue(queue)
    , m_currentCapture(std::move(currentCapture))
{
}

QSet<quint64> ClipboardOnlyMarks::aliveCaptureIDs() const
{
    QSet<quint64> alive = m_ledger.tracked();
    const CurrentCapture current = m_currentCapture();
    if (current.capturing && current.id != 0)
        alive.insert(current.id);
    return alive;
}

QSet<quint64> ClipboardOnlyMarks::captureIDsOf(const QString &host) const
{
    QSet<quint64> ids = m_ledger.trackedOf(host);
    const CurrentCapture current = m_currentCapture();
    if (current.capturing && current.host == host && current.id != 0)
        ids.insert(current.id);
    return ids;
}

void ClipboardOnlyMarks::mark(const QString &host)
{
    if (host.isEmpty())
        return;
    QSet<quint64> ids = captureIDsOf(host);
    ids.unite(m_queue.setClipboardOnly(host, true));
    // 0 means no number; a mark on it would fit any capture without one.
    ids.remove(0);
    m_ledger.markClipboardOnly(ids);
}

void ClipboardOnlyMarks::markCurrentHost()
{
    // The host outlives its recording, so words still in processing are found by it after the
    // capture ended.
    const QString host = m_currentCapture().host;
    if (!host.isEmpty())
        mark(host);
    else if (!m_queue.isEmpty())
        mark(m_queue.utterances().constFirst().host);
}

void ClipboardOnlyMarks::restore(const QString &host)
{
    if (host.isEmpty())
        return;
    QSet<quint64> ids = captureIDsOf(host);
    ids.unite(m_queue.setClipboardOnly(host, false));
    m_ledger.unmarkClipboardOnly(ids);
}

void ClipboardOnlyMarks::clear()
{
    m_ledger.clearClipboardOnly();
    m_queue.clearClipboardOnly();
}

void ClipboardOnlyMarks::prune()
{
    // Queued numbers count too: a capture leaves the processing set once its utterance is
    // enqueued, and would lose its mark before delivery.
    m_ledger.keepClipboardOnly(aliveCaptureIDs().unite(m_queue.captureIDs()));
}

bool ClipboardOnlyMarks::any() const
{
    return !m_ledger.clipboardOnly().isEmpty() || m_queue.anyClipboardOnly();
}
