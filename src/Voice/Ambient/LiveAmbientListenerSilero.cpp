// Silero's speech end closes a voiced run faster than the silence hysteresis: at once when the
// classifier agrees; after polling both every 200 ms for at most 3 s when the classifier still
// hears speech; never when Silero's own probability still reads voiced. Any silence fired within
// the last 2 s makes a speech end do nothing.
#include "Voice/Ambient/LiveAmbientListener.h"

#include "Core/BusinessConfig.h"
#include "Core/EventLog.h"
#include "Voice/VAD/SileroVADService.h"

#include <cmath>

using namespace Qt::StringLiterals;

void LiveAmbientListener::enableSileroIfNeeded()
{
    if (m_sileroEnableInFlight)
        return;
    m_sileroEnableInFlight = true;
    if (!m_peers.enableSilero)
        return;
    // The connection lives as long as this listener; whatever the load ends with, it is not retried.
    m_silero = &m_peers.enableSilero(this, [this](const VoiceActivityEvent &event) { handleSileroActivity(event); });
}

int LiveAmbientListener::silenceHysteresisReportMs() const
{
    return m_silenceHysteresisOverrideMs > 0 ? m_silenceHysteresisOverrideMs
                                             : int(std::trunc(m_cachedSilenceHysteresisSeconds * 1000.0));
}

bool LiveAmbientListener::sileroHearsSpeechAgain(float revoiceThreshold) const
{
    return m_silero && (m_silero->isSpeechActive() || m_silero->probability() >= revoiceThreshold);
}

void LiveAmbientListener::handleSileroActivity(const VoiceActivityEvent &event)
{
    if (event.kind != VoiceActivityEvent::Kind::speechEnd || !m_silero)
        return;
    if (m_classifierSilence.firedWithin(sileroRepeatGuardSeconds))
        return;
    SileroEndValues values;
    values.appleConfidence = m_classifierSilence.smoothedConfidence();
    values.appleThreshold = m_cachedAppleSpeechThreshold;
    values.hysteresisMs = silenceHysteresisReportMs();
    values.sileroProbability = m_silero->probability();
    const float percent = BusinessConfig::SileroThresholdSettings::current(m_settings) / 100.0f;
    const float endThreshold = std::max(0.0f, percent - 0.1f);
    const bool appleAbove = values.appleConfidence >= values.appleThreshold;

    if (values.sileroProbability >= endThreshold) {
        m_log.log(EventKind::perfStep, u"VAD: suppressed contradictory Silero speechEnd while probability still voiced"_s, {},
                  {{u"step"_s, u"vad_silent_suppress_silero_still_voiced"_s},
                   {u"silero_probability"_s, double(values.sileroProbability)},
                   {u"silero_end_threshold"_s, double(endThreshold)},
                   {u"apple_confidence"_s, double(values.appleConfidence)},
                   {u"apple_threshold"_s, double(values.appleThreshold)},
                   {u"apple_above_threshold"_s, appleAbove},
                   {u"silence_hysteresis_ms"_s, values.hysteresisMs}});
        return;
    }
    if (appleAbove) {
        if (!m_sileroDeferral)
            armSileroEndDeferredClose(values);
        m_log.log(EventKind::perfStep, u"VAD: Silero speechEnd deferred — classifier still voiced (bounded veto)"_s, {},
                  {{u"step"_s, u"vad_silent_defer_silero_apple_voiced"_s},
                   {u"silero_probability"_s, double(values.sileroProbability)},
                   {u"apple_confidence"_s, double(values.appleConfidence)},
                   {u"apple_threshold"_s, double(values.appleThreshold)},
                   {u"veto_window_sec"_s, double(sileroDeferralPollMs * sileroDeferralMaxPolls) / 1000.0}});
        return;
    }
    fireSileroSilent(u"vad_silent_fire_silero"_s, u"VAD: .silent fired by Silero independent fast-path"_s,
                     {{u"silero_probability"_s, double(values.sileroProbability)},
                      {u"apple_confidence"_s, double(values.appleConfidence)},
                      {u"apple_threshold"_s, double(values.appleThreshold)},
                      {u"apple_above_threshold"_s, false},
                      {u"silence_hysteresis_ms"_s, values.hysteresisMs}});
}

void LiveAmbientListener::armSileroEndDeferredClose(const SileroEndValues &values)
{
    cancelSileroEndDeferredClose();
    SileroDeferral deferral;
    deferral.revoiceThreshold = BusinessConfig::SileroThresholdSettings::current(m_settings) / 100.0f;
    deferral.values = values;
    deferral.timer = m_clock.schedule(sileroDeferralPollMs, this, [this] { pollSileroEndDeferredClose(); });
    m_sileroDeferral = deferral;
}

void LiveAmbientListener::pollSileroEndDeferredClose()
{
    if (!m_sileroDeferral)
        return;
    SileroDeferral &deferral = *m_sileroDeferral;
    if (sileroHearsSpeechAgain(deferral.revoiceThreshold)) {
        m_sileroDeferral.reset();
        return;
    }
    ++deferral.polls;
    const bool classifierAgrees = m_classifierSilence.smoothedConfidence() < m_cachedAppleSpeechThreshold;
    if (!classifierAgrees && deferral.polls < sileroDeferralMaxPolls) {
        deferral.timer = m_clock.schedule(sileroDeferralPollMs, this, [this] { pollSileroEndDeferredClose(); });
        return;
    }
    const SileroDeferral ended = *std::exchange(m_sileroDeferral, std::nullopt);
    if (sileroHearsSpeechAgain(ended.revoiceThreshold))
        return;
    fireDeferredSileroSilent(ended.values);
}

void LiveAmbientListener::fireDeferredSileroSilent(const SileroEndValues &values)
{
    // Another path may have ended the run during the deferral.
    if (m_classifierSilence.firedWithin(sileroRepeatGuardSeconds))
        return;
    fireSileroSilent(u"vad_silent_fire_silero_deferred"_s,
                     u"VAD: .silent fired by Silero fast-path (deferred past bounded classifier-veto window)"_s,
                     {{u"silero_probability"_s, double(values.sileroProbability)},
                      {u"apple_confidence"_s, double(values.appleConfidence)},
                      {u"apple_threshold"_s, double(values.appleThreshold)},
                      {u"apple_above_threshold"_s, values.appleConfidence >= values.appleThreshold},
                      {u"silence_hysteresis_ms"_s, values.hysteresisMs}});
}

void LiveAmbientListener::fireSileroSilent(const QString &step, const QString &message, const QVariantMap &payload)
{
    const QDateTime now = m_clock.now();
    m_classifierSilence.recordFiredElsewhere(now);
    if (m_lastEvent != Activity::silent) {
        resetActivityRuns();
        m_inV1TailMode = true;
    }
    QVariantMap entry = payload;
    entry.insert(u"step"_s, step);
    m_log.log(EventKind::perfStep, message, {}, entry);
    publishActivity(Activity::silent, now);
}

void LiveAmbientListener::cancelSileroEndDeferredClose()
{
    if (auto deferral = std::exchange(m_sileroDeferral, std::nullopt))
        m_clock.cancel(deferral->timer);
}
