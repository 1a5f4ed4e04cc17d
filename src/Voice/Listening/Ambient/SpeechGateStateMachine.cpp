// The onset rule, the silence rule with its hysteresis and its Silero and off-main holds, the
// catch-up with a silence the off-main path has already published, and the cap on one voiced
// segment. Silero's speech end closes a voiced run faster than the silence hysteresis: at once when
// the classifier agrees; after polling both every 200 ms for at most 3 s when the classifier still
// hears speech; never when Silero's own probability still reads voiced. Any silence fired within the
// last 2 s makes a speech end do nothing.
#include "Voice/Listening/Ambient/SpeechGateStateMachine.h"

#include "Core/BusinessConfig.h"
#include "Core/EventLog.h"
#include "Voice/Listening/Ambient/ClassifierSilencePath.h"
#include "Voice/Listening/Ambient/StampAge.h"
#include "Voice/Listening/VAD/SileroVADService.h"
#include "Voice/Listening/VAD/VoiceActivityEvent.h"
#include "Voice/Shared/VoiceLogging.h"

#include <cmath>

using namespace Qt::StringLiterals;

SpeechGateStateMachine::SpeechGateStateMachine(ClassifierSilencePath &classifierSilence, SettingsStore &settings,
                                               Clock &clock, EventLog &log, QObject *timerContext, Publish publish)
    : m_classifierSilence(classifierSilence)
    , m_settings(settings)
    , m_clock(clock)
    , m_log(log)
    , m_timerContext(timerContext)
    , m_publish(std::move(publish))
{
}

// Also returns the last event to silent, unlike the two methods below, so the next onset publishes
// voiced again. It publishes nothing itself; a caller that ends an open run has to do that.
void SpeechGateStateMachine::resetRuns()
{
    m_voicedRunStart.reset();
    m_silentRunStart.reset();
    m_lastVoicedEventAt.reset();
    m_lastEvent = Activity::silent;
}

// Restarts the timing of onset and silence with the next buffer. The last event and the voiced
// stamp stay, so an open run remains open and still counts toward the segment cap.
void SpeechGateStateMachine::forgetRunStarts()
{
    m_voicedRunStart.reset();
    m_silentRunStart.reset();
}

// Without the voiced stamp the segment cap has nothing to measure and does not fire. The last
// event stays as it was.
void SpeechGateStateMachine::forgetRuns()
{
    forgetRunStarts();
    m_lastVoicedEventAt.reset();
}

// A positive override wins over the setting: 1500 gives 1.5 s. Zero or less means no override.
double SpeechGateStateMachine::silenceHysteresisSeconds() const
{
    return m_silenceHysteresisOverrideMs > 0 ? double(m_silenceHysteresisOverrideMs) / 1000.0
                                             : m_silenceHysteresisSettingSeconds;
}

void SpeechGateStateMachine::armClassifierSilence()
{
    m_classifierSilence.arm(m_speechThreshold, silenceHysteresisSeconds());
}

bool SpeechGateStateMachine::confirmClassifierSpeech(bool speech, float confidence)
{
    // Leaving the tail comes first, so the buffer whose confidence drops below the threshold is
    // already judged without Silero's consent.
    if (m_inTailMode && confidence < m_speechThreshold)
        m_inTailMode = false;
    // In the tail after another path ended speech, the classifier's lingering confidence counts
    // only when Silero hears speech too.
    if (m_inTailMode)
        return speech && m_silero && m_silero->isModelReady() && m_silero->isSpeechActive();
    return speech;
}

bool SpeechGateStateMachine::recentlyVoiced(const QDateTime &now) const
{
    return m_lastEvent == Activity::voiced
        || (m_lastVoicedEventAt && secondsSinceStamp(*m_lastVoicedEventAt, now) <= silenceHysteresisSeconds() + 0.5);
}

// Measures from the moment voiced was published, not from the latest speech buffer. Returns true
// only when it has ended the run; speech that simply continues must then pass the onset rule again
// before voiced is published anew.
bool SpeechGateStateMachine::enforceVoicedSegmentCap(const QDateTime &now)
{
    if (m_lastEvent != Activity::voiced || !m_lastVoicedEventAt
        || secondsSinceStamp(*m_lastVoicedEventAt, now) < maxVoicedSegmentSeconds)
        return false;
    // Taken before resetRuns() clears the stamp it is computed from.
    const qint64 elapsed = qint64(std::trunc(secondsSinceStamp(*m_lastVoicedEventAt, now)));
    resetRuns();
    qCInfo(lcVoice).noquote() << u"[Nolvar] forced .silent at %1s max-duration cap"_s.arg(maxVoicedSegmentSeconds, 0,
                                                                                          'f', 1);
    m_log.log(EventKind::perfStep, u"VAD: .silent forced by max-voiced-segment cap (long monologue)"_s, {},
              {{u"step"_s, u"vad_silent_fire_max_voiced_cap"_s},
               {u"elapsed_seconds"_s, elapsed},
               {u"cap_seconds"_s, qint64(maxVoicedSegmentSeconds)}});
    m_publish(Activity::silent, m_clock.now());
    return true;
}

void SpeechGateStateMachine::run(bool speech, bool localBluetooth, SpeechGateSource source, float classifierConfidence,
                                 const QDateTime &now)
{
    if (speech)
        onSpeechBuffer(localBluetooth, now);
    else
        onNonSpeechBuffer(source, classifierConfidence, now);
}

// Speech must last for the whole onset before voiced is published, and it is published once per
// run. Any speech buffer, however short, also discards the silence counted so far.
void SpeechGateStateMachine::onSpeechBuffer(bool localBluetooth, const QDateTime &now)
{
    m_silentRunStart.reset();
    if (!m_voicedRunStart)
        m_voicedRunStart = now;
    const double onset = localBluetooth ? bluetoothOnsetSeconds : onsetSeconds;
    if (secondsSinceStamp(*m_voicedRunStart, now) < onset || m_lastEvent == Activity::voiced)
        return;
    m_lastEvent = Activity::voiced;
    m_lastVoicedEventAt = now;
    // Armed afresh for each voiced run, before subscribers hear of it, with the threshold and
    // hysteresis in force at this moment.
    armClassifierSilence();
    m_publish(Activity::voiced, m_clock.now());
    // A close still pending from an earlier Silero speech end would otherwise cut this new run
    // short.
    cancelSileroEndDeferredClose();
}

// Passes through four stages in this order: aligning with a silence published elsewhere, the
// hysteresis, Silero's hold and the spacing between fires. Only a buffer that gets through all of
// them publishes silent.
void SpeechGateStateMachine::onNonSpeechBuffer(SpeechGateSource source, float classifierConfidence,
                                               const QDateTime &now)
{
    // One quiet buffer is enough to break an onset, so the speech before it does not add up with
    // the speech after it.
    m_voicedRunStart.reset();
    if (!m_silentRunStart)
        m_silentRunStart = now;

    // The off-main path has already published this silence: align without a second publication.
    if (m_classifierSilence.firedWithin(OffMainClassifierVADState::refractorySeconds)
        && m_lastEvent == Activity::voiced) {
        m_lastEvent = Activity::silent;
        m_lastVoicedEventAt.reset();
        m_voicedRunStart.reset();
        // The classifier still sounds voiced although the run is over. Tail mode keeps that
        // leftover confidence from opening a new run until it falls below the threshold or Silero
        // hears speech too.
        if (classifierConfidence >= m_speechThreshold)
            m_inTailMode = true;
        // The run it was armed for has ended; the next onset arms it again.
        m_classifierSilence.disarm();
        return;
    }

    const double held = secondsSinceStamp(*m_silentRunStart, now);
    const double hysteresis = silenceHysteresisSeconds();
    if (held < hysteresis)
        return;
    const bool sileroReady = m_silero && m_silero->isModelReady();
    const float sileroProbability = m_silero ? m_silero->probability() : 0.0f;
    const bool sileroActive = m_silero && m_silero->isSpeechActive();
    // A model that is not ready cannot hold the silence back. The start of the silent run is kept
    // during a hold, so silence can fire on the first quiet buffer after Silero lets go, without a
    // second hysteresis.
    if (sileroReady && (sileroActive || sileroProbability >= float(sileroHoldProbability)))
        return;
    // Repeats during a long silence are spaced by the last fire of any path.
    if (m_classifierSilence.firedWithin(m_lastEvent == Activity::silent ? 5.0 : 0.5))
        return;

    m_log.log(EventKind::perfStep, u"VAD: .silent fired by MainActor process() (Apple V1 + slider hysteresis)"_s, {},
              {{u"step"_s, u"vad_silent_fire_mainactor"_s},
               {u"apple_confidence"_s, double(classifierConfidence)},
               {u"apple_threshold"_s, double(m_speechThreshold)},
               {u"silero_probability"_s, double(sileroProbability)},
               {u"silero_active"_s, sileroActive},
               {u"silent_held_ms"_s, qint64(std::trunc(held * 1000.0))},
               {u"silence_hysteresis_ms"_s, qint64(std::trunc(hysteresis * 1000.0))},
               {u"gate_source"_s, SpeechGateSources::rawValue(source)}});
    // The start of the silent run is left in place on purpose of repeats: later quiet buffers are
    // already past the hysteresis and wait only for the spacing above.
    m_lastEvent = Activity::silent;
    m_lastVoicedEventAt.reset();
    const QDateTime firedAt = m_clock.now();
    // Recorded before publishing and with the same stamp, so the other paths see this fire and
    // hold back their own.
    m_classifierSilence.recordFiredElsewhere(firedAt);
    m_publish(Activity::silent, firedAt);
}

// The same choice as silenceHysteresisSeconds(), in whole milliseconds for the logs: a setting of
// 0.75 s gives 750.
int SpeechGateStateMachine::silenceHysteresisReportMs() const
{
    return m_silenceHysteresisOverrideMs > 0 ? m_silenceHysteresisOverrideMs
                                             : int(std::trunc(m_silenceHysteresisSettingSeconds * 1000.0));
}

bool SpeechGateStateMachine::sileroHearsSpeechAgain(float revoiceThreshold) const
{
    return m_silero && (m_silero->isSpeechActive() || m_silero->probability() >= revoiceThreshold);
}

void SpeechGateStateMachine::handleSileroActivity(const VoiceActivityEvent &event)
{
    if (event.kind != VoiceActivityEvent::Kind::speechEnd || !m_silero)
        return;
    // Checked before any value is read or logged, so a speech end that follows a silence closely
    // leaves no trace.
    if (m_classifierSilence.firedWithin(sileroRepeatGuardSeconds))
        return;
    SileroEndValues values;
    values.classifierConfidence = m_classifierSilence.smoothedConfidence();
    values.classifierThreshold = m_speechThreshold;
    values.hysteresisMs = silenceHysteresisReportMs();
    values.sileroProbability = m_silero->probability();
    const float percent = BusinessConfig::SileroThresholdSettings::current(m_settings) / 100.0f;
    // Lies 0.1 below the configured threshold and never under 0. With a setting of 50 it is 0.4,
    // so a speech end arriving at a probability of 0.45 is suppressed and one at 0.35 goes on.
    const float endThreshold = std::max(0.0f, percent - 0.1f);
    const bool classifierAbove = values.classifierConfidence >= values.classifierThreshold;

    // Comes before the classifier check, so Silero's own contradiction wins even when the
    // classifier agrees that speech is over. A deferral already running is not cancelled here and
    // keeps polling.
    if (values.sileroProbability >= endThreshold) {
        m_log.log(EventKind::perfStep,
                  u"VAD: suppressed contradictory Silero speechEnd while probability still voiced"_s, {},
                  {{u"step"_s, u"vad_silent_suppress_silero_still_voiced"_s},
                   {u"silero_probability"_s, double(values.sileroProbability)},
                   {u"silero_end_threshold"_s, double(endThreshold)},
                   {u"apple_confidence"_s, double(values.classifierConfidence)},
                   {u"apple_threshold"_s, double(values.classifierThreshold)},
                   {u"apple_above_threshold"_s, classifierAbove},
                   {u"silence_hysteresis_ms"_s, values.hysteresisMs}});
        return;
    }
    if (classifierAbove) {
        // A running deferral keeps its values and its poll count, so repeated speech ends cannot
        // stretch the waiting time.
        if (!m_sileroDeferral)
            armSileroEndDeferredClose(values);
        m_log.log(EventKind::perfStep, u"VAD: Silero speechEnd deferred — classifier still voiced (bounded veto)"_s, {},
                  {{u"step"_s, u"vad_silent_defer_silero_apple_voiced"_s},
                   {u"silero_probability"_s, double(values.sileroProbability)},
                   {u"apple_confidence"_s, double(values.classifierConfidence)},
                   {u"apple_threshold"_s, double(values.classifierThreshold)},
                   {u"veto_window_sec"_s, double(sileroDeferralPollMs * sileroDeferralMaxPolls) / 1000.0}});
        return;
    }
    fireSileroSilent(u"vad_silent_fire_silero"_s, u"VAD: .silent fired by Silero independent fast-path"_s,
                     {{u"silero_probability"_s, double(values.sileroProbability)},
                      {u"apple_confidence"_s, double(values.classifierConfidence)},
                      {u"apple_threshold"_s, double(values.classifierThreshold)},
                      {u"apple_above_threshold"_s, false},
                      {u"silence_hysteresis_ms"_s, values.hysteresisMs}});
}

// Cancelling first keeps an older timer from polling the new deferral. The threshold for hearing
// speech again is the full setting, read once here: with 50 it is 0.5, while the speech end itself
// needed less than 0.4.
void SpeechGateStateMachine::armSileroEndDeferredClose(const SileroEndValues &values)
{
    cancelSileroEndDeferredClose();
    SileroDeferral deferral;
    deferral.revoiceThreshold = BusinessConfig::SileroThresholdSettings::current(m_settings) / 100.0f;
    deferral.values = values;
    deferral.timer = m_clock.schedule(sileroDeferralPollMs, m_timerContext, [this] { pollSileroEndDeferredClose(); });
    m_sileroDeferral = deferral;
}

void SpeechGateStateMachine::pollSileroEndDeferredClose()
{
    if (!m_sileroDeferral)
        return;
    SileroDeferral &deferral = *m_sileroDeferral;
    // Speech has resumed, so the close is abandoned without publishing anything and the voiced run
    // continues.
    if (sileroHearsSpeechAgain(deferral.revoiceThreshold)) {
        m_sileroDeferral.reset();
        return;
    }
    ++deferral.polls;
    // Uses the confidence and threshold of this moment, not those stored at the speech end. When
    // the classifier agrees, the close happens on this poll; otherwise another is scheduled until
    // the last one, which closes regardless.
    const bool classifierAgrees = m_classifierSilence.smoothedConfidence() < m_speechThreshold;
    if (!classifierAgrees && deferral.polls < sileroDeferralMaxPolls) {
        deferral.timer = m_clock.schedule(sileroDeferralPollMs, m_timerContext,
                                          [this] { pollSileroEndDeferredClose(); });
        return;
    }
    // Taken out of the member before firing, so a subscriber reacting to the silence finds no
    // deferral pending. The reference above is not valid after this line, hence the local copy.
    const SileroDeferral ended = *std::exchange(m_sileroDeferral, std::nullopt);
    if (sileroHearsSpeechAgain(ended.revoiceThreshold))
        return;
    fireDeferredSileroSilent(ended.values);
}

void SpeechGateStateMachine::fireDeferredSileroSilent(const SileroEndValues &values)
{
    // Another path may have ended the run during the deferral.
    if (m_classifierSilence.firedWithin(sileroRepeatGuardSeconds))
        return;
    // Logs the values from the arrival of the speech end, not from the last poll. A deferral
    // starts only with the classifier at or above its threshold, so `apple_above_threshold` reads
    // true even if it has since agreed.
    fireSileroSilent(u"vad_silent_fire_silero_deferred"_s,
                     u"VAD: .silent fired by Silero fast-path (deferred past bounded classifier-veto window)"_s,
                     {{u"silero_probability"_s, double(values.sileroProbability)},
                      {u"apple_confidence"_s, double(values.classifierConfidence)},
                      {u"apple_threshold"_s, double(values.classifierThreshold)},
                      {u"apple_above_threshold"_s, values.classifierConfidence >= values.classifierThreshold},
                      {u"silence_hysteresis_ms"_s, values.hysteresisMs}});
}

// Common end of the direct and the deferred close. The silence is published even when the last
// event was already silent.
void SpeechGateStateMachine::fireSileroSilent(const QString &step, const QString &message, const QVariantMap &payload)
{
    const QDateTime now = m_clock.now();
    m_classifierSilence.recordFiredElsewhere(now);
    // Tail mode starts only if this call ended an open run; after an earlier silence, the runs and
    // the mode stay as they are.
    if (m_lastEvent != Activity::silent) {
        resetRuns();
        m_inTailMode = true;
    }
    QVariantMap entry = payload;
    entry.insert(u"step"_s, step);
    m_log.log(EventKind::perfStep, message, {}, entry);
    m_publish(Activity::silent, now);
}

// Does nothing when no close is pending, so callers need not check. The member is emptied before
// the timer is cancelled.
void SpeechGateStateMachine::cancelSileroEndDeferredClose()
{
    if (auto deferral = std::exchange(m_sileroDeferral, std::nullopt))
        m_clock.cancel(deferral->timer);
}
