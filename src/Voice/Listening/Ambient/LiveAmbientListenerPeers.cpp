// The listener's meeting points with the user's restart of voice detection, the memory watchdog
// and the liveness watchdog's route context.
#include "Voice/Listening/Ambient/LiveAmbientListener.h"

#include "Core/EventLog.h"

using namespace Qt::StringLiterals;

void LiveAmbientListener::manuallyRestartSoundClassifier()
{
    if (!m_peers.allowOrDeny(u"menu_bar_restart_voice_detection"_s)) {
        m_log.log(EventKind::gateDrop, u"Manual classifier restart blocked — no signed-in user"_s);
        return;
    }
    m_log.log(EventKind::gateDrop, u"VAD: manual classifier restart requested by user"_s, {},
              {{u"step"_s, u"vad_classifier_manual_restart"_s},
               {u"tier1_failure_count_at_request"_s, m_parts.classifierSupervisor().state().tier1FailureCount}});
    m_parts.classifierSupervisor().resetForManualRestart();
    handleInputRouteChange(u"manual_classifier_restart"_s, true);
}

void LiveAmbientListener::onMemorySoftRestartRequested()
{
    const qint64 ageMs = m_parts.lastTapFrameAt().isValid() ? m_parts.lastTapFrameAt().msecsTo(m_clock.now())
                                                            : std::numeric_limits<qint64>::max();
    if (ageMs <= memorySoftRestartGraceMs) {
        m_log.log(EventKind::gateDrop,
                  u"Ambient: memory watchdog soft restart SKIPPED — tap is live (%1ms)"_s.arg(ageMs), {},
                  {{u"step"_s, u"memory_watchdog_skipped_live_tap"_s}, {u"tap_age_ms"_s, ageMs}, {u"grace_sec"_s, 5.0}});
        return;
    }
    m_log.log(EventKind::perfStep, u"Ambient: soft restart triggered by memory watchdog"_s, {},
              {{u"step"_s, u"ambient_soft_restart_from_watchdog"_s}});
    handleInputRouteChange(u"memory_watchdog.critical"_s, true);
}

LivenessRouteContext LiveAmbientListener::currentLivenessRouteContext() const
{
    return m_parts.micReport().livenessRouteContext();
}
