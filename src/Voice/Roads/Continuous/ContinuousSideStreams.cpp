#include "Voice/Roads/Continuous/ContinuousSideStreams.h"

#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Voice/Input/Secondary/DualStreamSecondaryPolicy.h"
#include "Voice/Input/Secondary/DualStreamSecondaryService.h"
#include "Voice/Input/SystemAudioOutputMonitorService.h"
#include "Voice/Shared/VoiceTuningSettings.h"

#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace
{
// The secondary copy sits beside the primary file: "<name>vpio.wav".
QString secondaryPathFor(const QString &primaryPath)
{
    const QFileInfo info(primaryPath);
    return info.path() + u'/' + info.completeBaseName() + u"vpio."_s + info.suffix();
}
}

ContinuousSideStreams::ContinuousSideStreams(Peers peers)
    : m_peers(std::move(peers))
{
}

void ContinuousSideStreams::lazyStartSecondary()
{
    if (m_peers.secondary.isRunning() || !DualStreamSecondaryPolicy::mayStart(m_peers.settings, m_peers.deviceQueries))
        return;
    m_peers.log.log(EventKind::perfStep, u"DualStream lazy-start on speech onset (parallel, non-blocking)"_s,
                    m_peers.frontmost(), {{u"step"_s, u"dual_stream_lazy_start_speech_onset"_s}});
    const quint64 generation = m_startGeneration;
    QMetaObject::invokeMethod(
        this,
        [this, generation] {
            if (generation == m_startGeneration && !m_peers.secondary.isRunning())
                m_peers.secondary.start();
        },
        Qt::QueuedConnection);
}

void ContinuousSideStreams::cancelSecondaryStart()
{
    // A lazy start queued before this point finds its generation outdated.
    ++m_startGeneration;
}

void ContinuousSideStreams::armSecondary(const QString &primaryPath, const QString &host)
{
    m_armedPath.reset();
    if (!m_peers.settings.get(VoiceTuningSettings::dualStreamRawAudio))
        return;
    DualStreamSecondaryService &secondary = m_peers.secondary;
    if (!secondary.isRunning()) {
        m_peers.log.log(EventKind::gateDrop,
                        u"Dual-stream secondary skipped — continuous VPIO disabled in background always-on"_s, host,
                        {{u"step"_s, u"secondary_background_vpio_skipped"_s}, {u"secondary_running"_s, false}});
        return;
    }
    const QString path = secondaryPathFor(primaryPath);
    if (!secondary.armCapture(path)) {
        m_peers.log.log(
            EventKind::gateDrop,
            u"Dual-stream secondary FAILED to arm — Whisper will use primary raw audio for this utterance"_s, host,
            {{u"step"_s, u"secondary_arm_failed"_s},
             {u"secondary_last_error"_s, secondary.lastError().value_or(u"unknown"_s)}});
        return;
    }
    m_armedPath = path;
    m_peers.log.log(EventKind::perfStep, u"Dual-stream secondary armed for "_s + QFileInfo(path).fileName(), host,
                    {{u"step"_s, u"secondary_arm"_s}, {u"secondary_url"_s, QFileInfo(path).fileName()}});
}

std::optional<QCoro::Task<std::optional<QString>>> ContinuousSideStreams::takeSecondaryFinalize()
{
    std::optional<QCoro::Task<std::optional<QString>>> finalize;
    if (m_armedPath)
        finalize.emplace(m_peers.secondary.finalizeCapture());
    m_armedPath.reset();
    return finalize;
}

void ContinuousSideStreams::stopSecondary(const QString &reason)
{
    cancelSecondaryStart();
    m_peers.secondary.stop(reason);
}

void ContinuousSideStreams::stopSecondaryIfRunning(const QString &reason)
{
    cancelSecondaryStart();
    if (m_peers.secondary.isRunning())
        m_peers.secondary.stop(reason);
}

void ContinuousSideStreams::stopSecondaryIfRunningOrCapturing(const QString &reason)
{
    cancelSecondaryStart();
    if (m_peers.secondary.isRunning() || m_peers.secondary.isCapturing())
        m_peers.secondary.stop(reason);
}

void ContinuousSideStreams::stopSecondaryLater(const QString &reason)
{
    QPointer<ContinuousSideStreams> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, reason] {
            if (self)
                self->m_peers.secondary.stop(reason);
        },
        Qt::QueuedConnection);
}

void ContinuousSideStreams::keepSecondaryOffInBackground(const QString &reason)
{
    cancelSecondaryStart();
    if (!m_peers.secondary.isRunning())
        return;
    m_peers.secondary.stop(reason + u"; continuous secondary VPIO disabled for CoreAudio safety"_s);
    m_peers.log.log(
        EventKind::gateDrop,
        u"Dual-stream secondary stopped in background always-on to avoid VoiceProcessingIO PlayAndRecord policy"_s,
        m_peers.frontmost(), {{u"step"_s, u"secondary_continuous_vpio_disabled"_s}, {u"reason"_s, reason}});
}

void ContinuousSideStreams::stopOutputMonitor(const QString &reason)
{
    const bool wasRunning = m_peers.outputMonitor.isRunning();
    m_peers.outputMonitor.stop(reason);
    if (wasRunning) {
        m_peers.log.log(EventKind::perfStep, u"System audio output monitor stopped"_s, m_peers.frontmost(),
                        {{u"step"_s, u"system_audio_output_monitor_stop"_s}, {u"reason"_s, reason}});
    }
}

void ContinuousSideStreams::keepOutputMonitorOffInBackground(const QString &reason)
{
    if (!m_peers.outputMonitor.isRunning())
        return;
    stopOutputMonitor(reason + u"; background process tap disabled for CoreAudio safety"_s);
    m_peers.log.log(
        EventKind::gateDrop,
        u"System audio output monitor stopped in background always-on to avoid PlayAndRecord/VoiceChat route policy"_s,
        m_peers.frontmost(),
        {{u"step"_s, u"system_audio_output_monitor_background_disabled"_s}, {u"reason"_s, reason}});
}
