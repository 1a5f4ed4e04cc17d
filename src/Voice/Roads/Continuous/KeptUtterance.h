// A finished always-on capture long enough to be worth processing: its closed WAV file (which the
// processing owns from then on), the secondary stream's copy when one was recorded, its length
// without the pre-roll, its host, capture number and span on the monotonic clock.
#pragma once

#include "TextDelivery/TargetWindow.h"
#include "Voice/Listening/Speaker/SpeculativeEcapaState.h"

#include <QDateTime>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>

struct KeptUtterance {
    QString audioPath;
    // The echo-cancelled copy; the coordinator deletes it once processing returns.
    std::optional<QString> secondaryPath;
    double durationSeconds = 0;
    QString host;
    quint64 captureID = 0;
    // Invalid for a resend of a kept copy.
    QDateTime captureStartedAt;
    // A resend the user asked for: no enrolment, classifier or owner-voice check stops it.
    bool bypassSpeakerGate = false;
    // Where the recording lies on the monotonic clock, pre-roll included; none for a resend.
    std::optional<CaptureSpan> captureSpan;
    // The window the capture began in; unknown for a resend, which goes where the host's window is now.
    TargetWindow window;
};

// The cancellation mark of one processing task. Cancelling only marks it: the processing looks at
// the mark at its own checkpoints and still returns through its clean-up.
class ProcessingTicket
{
public:
    [[nodiscard]] bool isCancelled() const { return m_cancelled.load(); }
    void cancel() { m_cancelled.store(true); }

private:
    std::atomic<bool> m_cancelled{false};
};
