// Keeping the secondary stream and the system-output monitor off beside a live ambient microphone
// in background always-on, and the secondary stream's stop after the last deferred capture.
#include "Voice/Continuous/LiveContinuousDictationCoordinator.h"

#include "Core/EventLog.h"
#include "Voice/Secondary/DualStreamSecondaryService.h"
#include "Voice/SystemAudioOutputMonitorService.h"

using namespace Qt::StringLiterals;

void LiveContinuousDictationCoordinator::cancelDualStreamSecondaryStart()
{
    // A lazy start queued before this point finds its generation outdated and does nothing.
    ++m_secondaryStartGeneration;
}

void LiveContinuousDictationCoordinator::stopContinuousDualStreamSecondaryIfNeeded(const QString &reason)
{
    cancelDualStreamSecondaryStart();
    if (!m_peers.secondary.isRunning())
        return;
    m_peers.secondary.stop(reason + u"; continuous secondary VPIO disabled for CoreAudio safety"_s);
    m_log.log(EventKind::gateDrop,
              u"Dual-stream secondary stopped in background always-on to avoid VoiceProcessingIO PlayAndRecord policy"_s,
              liveFrontmost(), {{u"step"_s, u"secondary_continuous_vpio_disabled"_s}, {u"reason"_s, reason}});
}

std::optional<QCoro::Task<std::optional<QString>>> LiveContinuousDictationCoordinator::stopSecondaryAfterDeferredCapture(
    std::optional<QCoro::Task<std::optional<QString>>> finalize, const QString &reason)
{
    QPointer<LiveContinuousDictationCoordinator> self(this);
    if (!finalize) {
        QMetaObject::invokeMethod(
            this,
            [self, reason] {
                if (self)
                    self->stopSecondaryAfterDeferredCaptureEnded(reason);
            },
            Qt::QueuedConnection);
        return std::nullopt;
    }
    return finalizeThenStop(self, std::move(*finalize), reason);
}

QCoro::Task<std::optional<QString>> LiveContinuousDictationCoordinator::finalizeThenStop(
    QPointer<LiveContinuousDictationCoordinator> self, QCoro::Task<std::optional<QString>> finalize, QString reason)
{
    std::optional<QString> written = co_await finalize;
    if (self)
        self->stopSecondaryAfterDeferredCaptureEnded(reason);
    co_return written;
}

void LiveContinuousDictationCoordinator::stopSecondaryAfterDeferredCaptureEnded(const QString &reason)
{
    if (!m_pendingDisableOnCaptureEnd)
        return;
    if (cancelDeferredLifecycleStopIfCurrentRouteIsAlwaysOn(reason))
        return;
    cancelDualStreamSecondaryStart();
    m_peers.secondary.stop(reason);
}

void LiveContinuousDictationCoordinator::stopSystemAudioOutputMonitor(const QString &reason)
{
    const bool wasRunning = m_peers.outputMonitor.isRunning();
    m_peers.outputMonitor.stop(reason);
    if (wasRunning) {
        m_log.log(EventKind::perfStep, u"System audio output monitor stopped"_s, liveFrontmost(),
                  {{u"step"_s, u"system_audio_output_monitor_stop"_s}, {u"reason"_s, reason}});
    }
}

void LiveContinuousDictationCoordinator::reconcileBackgroundSystemAudioOutputMonitor(const QString &reason)
{
    if (!m_peers.outputMonitor.isRunning())
        return;
    stopSystemAudioOutputMonitor(reason + u"; background process tap disabled for CoreAudio safety"_s);
    m_log.log(EventKind::gateDrop,
              u"System audio output monitor stopped in background always-on to avoid PlayAndRecord/VoiceChat route policy"_s,
              liveFrontmost(),
              {{u"step"_s, u"system_audio_output_monitor_background_disabled"_s}, {u"reason"_s, reason}});
}
