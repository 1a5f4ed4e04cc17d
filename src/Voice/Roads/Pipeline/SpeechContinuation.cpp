/*
 * Decides from two sources when a listening session may close: the ambient activity handed to
 * handleActivity(), and a probe that polls the voice detector on a timer. They meet in shared
 * flags: confirmed speech from either sets both m_observed and m_sawVoiced, and silence closes
 * nothing until m_sawVoiced is set. The flags belong to one session, so reset() has to come before
 * a new session's first event.
 */
#include "Voice/Roads/Pipeline/SpeechContinuation.h"

#include "Core/DeliveryDrop.h"
#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Voice/Shared/PipelineSettings.h"
#include "Voice/Listening/VAD/SileroVADService.h"

using namespace Qt::StringLiterals;

double SpeechContinuation::graceSeconds(const SettingsStore &settings)
{
    return double(settings.get(PipelineSettings::wakeWordGraceMs)) / 1000.0;
}

SpeechContinuation::SpeechContinuation(Peers peers)
    : m_peers(std::move(peers))
{
}

// Leaves a running probe alone; prepare() is what cancels it.
void SpeechContinuation::reset()
{
    m_armed = false;
    m_observed = false;
    m_sawVoiced = false;
    m_timedOutWithoutContinuation = false;
}

void SpeechContinuation::prepare(bool aligned)
{
    if (aligned)
        m_armed = !m_peers.vad.isSpeechActive();
    cancelProbe();
}

void SpeechContinuation::cancelProbe()
{
    if (m_probe)
        SessionWork::cancel(m_peers.clock, m_probe);
}

void SpeechContinuation::handleActivity(AmbientListenerService::Activity activity, bool endOfUtterance, bool aligned,
                                        bool wakeSession, qint64 sessionStartMs)
{
    // With manual release only, ambient activity changes nothing, not even the flags.
    if (!endOfUtterance)
        return;
    if (activity == AmbientListenerService::Activity::voiced) {
        if (aligned) {
            // In an aligned session a voiced event counts only after a pause and while the
            // detector agrees, so the tail of the wake phrase isn't taken for dictation.
            if (!m_armed || !m_peers.vad.isSpeechActive())
                return;
            m_observed = true;
            cancelProbe();
        }
        m_sawVoiced = true;
        return;
    }
    if (aligned && !m_observed) {
        // A pause after the wake phrase arms the probe.
        m_armed = true;
        return;
    }
    if (!m_sawVoiced)
        return;
    const double elapsed = secondsSinceMs(sessionStartMs);
    if (wakeSession) {
        // With a grace of 3000 ms, silence at 2.9 s is ignored and silence at 3.0 s goes on. The
        // ignored event isn't kept; a later one has to close the session.
        if (graceSeconds(m_peers.settings) > elapsed)
            return;
        m_peers.log.log(EventKind::perfStep, u"Phase D: pipeline close triggered by ambient .silent"_s, QString(),
                        {{u"step"_s, u"phase_d_unified_close"_s},
                         {u"mode"_s, u"wake_word"_s},
                         {u"elapsed_since_session_start_sec"_s, elapsed}});
    }
    if (m_peers.isStartingRecorder()) {
        m_peers.log.log(EventKind::perfStep, u"Wake-word ambient .silent ignored while recorder is still starting"_s,
                        QString(),
                        {{u"step"_s, u"wake_word_silent_ignored_during_recorder_start"_s},
                         {u"elapsed_since_session_start_sec"_s, elapsed}});
        return;
    }
    m_peers.close();
}

void SpeechContinuation::startProbe(const QUuid &token, bool aligned, double graceSeconds)
{
    auto probe = std::make_shared<SessionWork>();
    // An earlier probe must be cancelled by now: this assignment lets go of the handle but not of
    // its timer.
    m_probe = probe;
    // The start time is fixed here and passed from tick to tick, so elapsed time covers the whole
    // probe and not one interval.
    scheduleProbeTick(probe, token, aligned, graceSeconds, m_peers.clock.monotonicMs());
}

void SpeechContinuation::scheduleProbeTick(const std::shared_ptr<SessionWork> &probe, const QUuid &token, bool aligned,
                                           double graceSeconds, qint64 probeStartMs)
{
    probe->timer = m_peers.clock.schedule(probeIntervalMs, this,
                                          [this, probe, token, aligned, graceSeconds, probeStartMs] {
                                              // The id is spent once the timer fires, so a later
                                              // cancel has no stale id to act on.
                                              probe->timer.reset();
                                              if (!probe->cancelled)
                                                  probeTick(token, aligned, graceSeconds, probeStartMs);
                                          });
}

void SpeechContinuation::probeTick(const QUuid &token, bool aligned, double graceSeconds, qint64 probeStartMs)
{
    if (!m_peers.isCurrent(token) || m_observed || !m_probe)
        return;
    const double elapsed = secondsSinceMs(probeStartMs);
    // Ticks come about every 250 ms, so the third, near 750 ms, is the first past the 0.6 s
    // minimum. Speech is tested before the grace, so speech on the last tick still confirms.
    if (elapsed >= probeMinimumSeconds && m_peers.vad.isSpeechActive()) {
        m_observed = true;
        m_sawVoiced = true;
        m_probe.reset();
        m_peers.log.log(
            EventKind::perfStep, u"Wake continuation confirmed by live-speech probe"_s, QString(),
            {{u"step"_s, u"aligned_wake_continuation_probe"_s}, {u"elapsed_sec"_s, elapsed}, {u"aligned"_s, aligned}});
        return;
    }
    // With a grace of 2.0 s, a tick at 1.75 s schedules another and one at 2.0 s falls through to
    // the end.
    if (elapsed < graceSeconds) {
        scheduleProbeTick(m_probe, token, aligned, graceSeconds, probeStartMs);
        return;
    }
    m_probe.reset();
    // Without alignment the probe just ends and the session stays open.
    if (!aligned)
        return;
    // Set before close(), so that whatever the close runs can already read why the session ended.
    m_timedOutWithoutContinuation = true;
    m_peers.log.log(EventKind::gateDrop, u"Temporally aligned wake grace ended without post-wake speech"_s,
                    m_peers.sessionHost(),
                    {{DeliveryDrop::endsDeliveryKey(), true},
                     {u"step"_s, u"aligned_wake_no_continuation"_s},
                     {u"mode"_s, u"wake_word"_s},
                     {u"grace_seconds"_s, graceSeconds}});
    m_peers.close();
}

double SpeechContinuation::secondsSinceMs(qint64 startMs) const
{
    return double(m_peers.clock.monotonicMs() - startMs) / 1000.0;
}
