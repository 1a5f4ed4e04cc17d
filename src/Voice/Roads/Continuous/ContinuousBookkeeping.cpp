// The end of a capture's processing in the ledger, the cancellation of the capture in progress, and
// whether a hand-off is still under way.
#include "Voice/Roads/Continuous/LiveContinuousDictationCoordinator.h"

#include "Core/EventLog.h"

using namespace Qt::StringLiterals;

void LiveContinuousDictationCoordinator::untrackActiveCapture(quint64 id, const QString &host)
{
    if (id == 0 || host.isEmpty())
        return;
    m_ledger.untrackProcessing(id, host);
    if (m_capture.id() == id && !m_capturing)
        m_capture.clearID();
}

void LiveContinuousDictationCoordinator::cancelCurrentCapture()
{
    if (!m_capturing)
        return;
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
    return m_capturing || workPending() || m_ledger.anyTracked();
}
