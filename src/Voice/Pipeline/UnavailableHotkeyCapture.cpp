#include "Voice/Pipeline/UnavailableHotkeyCapture.h"

#include "Voice/Pipeline/CaptureFailure.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

QCoro::Task<> UnavailableHotkeyCapture::start(std::optional<qint64>, std::optional<QDateTime>)
{
    throw CaptureFailure(u"AudioRecorderError.startFailed"_s,
                         QCoreApplication::translate("AudioRecorderService", "Couldn't start recording: %1")
                             .arg(QCoreApplication::translate("AudioRecorderService", "no recorder is available")));
    co_return;
}

CapturedRecording UnavailableHotkeyCapture::stop()
{
    throw CaptureFailure(u"CaptureError.noActiveSession"_s,
                         QCoreApplication::translate("AudioRecorderService", "No active recording session."));
}

void UnavailableHotkeyCapture::setSilenceAutoStopSeconds(double seconds)
{
    m_silenceSeconds = std::clamp(seconds, 0.2, 8.0);
}
