// The end of a capture's processing in the ledger, the cancellation of the capture in progress,
// whether a hand-off is still under way, and the queue dropped on sign-out.
#include "Voice/Roads/Continuous/LiveContinuousDictationCoordinator.h"

#include "Core/EventLog.h"

using namespace Qt::StringLiterals;

void LiveContinuousDictationCoordinator::untrackActiveCapture(quint64 id, const QString &host)
{
    if (id == 0 || host.isEmpty())
        return;
    m_ledger.untrackProcessing(id, host);
    // The number is given up only if it still belongs to this capture and nothing is recording:
    // when 7 ends after 8 has begun, 8 keeps its number.
    if (m_capture.id() == id && !m_capturing)
        m_capture.clearID();
}

void LiveContinuousDictationCoordinator::cancelCurrentCapture()
{
    if (!m_capturing)
        return;
    // Read before clearID sets it to 0, because the log entry below needs it.
    const quint64 id = m_capture.id();
    m_capture.clearID();
    setCapturing(false);
    m_capture.discard();
    m_capture.forget();
    m_tickets.cancelAll();
    m_log.log(EventKind::captureEnd, u"Cancelled capture by user (X on Dynamic Island)"_s, m_capture.host(),
              {{u"cancelled"_s, true}, {u"capture_id"_s, qint64(id)}});
}

bool LiveContinuousDictationCoordinator::isCaptureHandoffBusy() const
{
    // Tickets, queued words and captures still being delivered count as busy too, not just the
    // recording.
    return m_capturing || m_engagement.workPending() || m_ledger.anyTracked();
}

void LiveContinuousDictationCoordinator::clearPendingFlushOnSignOut()
{
    const qsizetype count = m_queue.takeAll().size();
    // The flush is called off and the status count reset even when the queue was empty; only the
    // log entry depends on words having been dropped.
    m_queue.cancelFlush();
    if (m_status.counters().pendingInBuffer != 0)
        m_status.setPendingInBuffer(0);
    if (count == 0)
        return;
    m_log.log(EventKind::gateDrop,
              u"Continuous coordinator: dropped %1 pending utterance(s) on sign-out (no polish, no paste)"_s.arg(count),
              {}, {{u"step"_s, u"pending_utterances_dropped_on_sign_out"_s}, {u"count"_s, int(count)}});
}
