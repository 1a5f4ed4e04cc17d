// The fallback chain holds a saturated classifier's last word as it ages, stops a classifier whose
// warm-up never produced a result (and after four such failures in a minute rebuilds the engine),
// asks for the retries of a stopped one, and judges by loudness when the user allows it or keeps the
// gate shut.
#include "Voice/Listening/Ambient/SpeechGateEvaluator.h"

#include "Core/Clock.h"
#include "Voice/Listening/Ambient/SoundClassifierSupervisor.h"
#include "Voice/Listening/Ambient/SpeechGateStateMachine.h"
#include "Voice/Shared/VoiceLogging.h"

#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Voice/Shared/AmbientListenerSettings.h"
#include "Voice/Listening/Ambient/StampAge.h"
#include "Voice/Shared/RecorderSettings.h"
#include "Voice/Shared/SoundClassifier.h"

#include <QCoreApplication>

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
// The classifier's state as one buffer sees it.
struct ClassifierStatus {
    // True once the classifier gave a result; it separates a warm-up, which has none yet, from
    // results that merely grew old.
    bool producedFirst = false;
    // Seconds since the last result, empty when the classifier names no time for one.
    std::optional<double> resultAge;
    // Does not require a running classifier; liveAndFresh adds that.
    bool fresh = false;
    // At most one of stale, warmupTimedOut and stopped is true: the first two need a running
    // classifier and differ in producedFirst, the third needs one that does not run.
    bool stale = false;
    double pushed = 0;
    double wall = 0;
    bool warmupTimedOut = false;
    bool stopped = false;
    bool liveAndFresh = false;
};
}

// Turns each audio buffer into a verdict on whether it holds speech, taking the best source at
// hand. A fresh classifier result decides first, then a local score of the samples when analysis
// is suspended on a Bluetooth route, and after that a chain for stale, timed-out, stopped and
// latched states. The chain also drives the supervisor, whose restarts and failure counts steer
// later buffers. Each verdict is published to the host before it is returned, and a buffer on
// which the supervisor escalated with success gives none.
SpeechGateEvaluator::SpeechGateEvaluator(Host host, SoundClassifier &classifier, SoundClassifierSupervisor &supervisor,
                                         SpeechGateStateMachine &states, SettingsStore &settings, Clock &clock,
                                         EventLog &log, QObject *timerContext)
    : m_host(std::move(host))
    , m_classifier(classifier)
    , m_supervisor(supervisor)
    , m_states(states)
    , m_settings(settings)
    , m_clock(clock)
    , m_log(log)
    , m_timerContext(timerContext)
{
}

// Maps loudness to 0 to 1 over 14 dB, beginning 4 dB under the floor. With a floor of -40 dB, -44
// gives 0, -40 gives 4/14 or about 0.29, and -30 or louder gives 1.
float SpeechGateEvaluator::rmsFallbackScore(float db, float activeFloorDb)
{
    return std::clamp((db - activeFloorDb + 4) / 14, 0.0f, 1.0f);
}

// An absent class is not pause-like. The names must match exactly, as the list holds the
// classifier's own identifiers.
bool SpeechGateEvaluator::isPauseLikeNonSpeechClass(const std::optional<QString> &identifier)
{
    static const QStringList pauseLike{
        u"breathing"_s, u"respiration"_s, u"throat_clearing"_s, u"coughing"_s,  u"sniff"_s,
        u"snort"_s,     u"gasp"_s,        u"hiccup"_s,          u"lip_smack"_s, u"swallowing"_s};
    return identifier && pauseLike.contains(*identifier);
}

SpeechGateEvaluator::Verdict SpeechGateEvaluator::loudnessDecision(float db, float effectiveFloorDb) const
{
    Verdict verdict;
    // With the user's setting off the default verdict goes back unchanged, so callers may use the
    // result without asking for the setting themselves.
    if (!m_settings.get(AmbientListenerSettings::rmsFallbackEnabled))
        return verdict;
    verdict.source = SpeechGateSource::rmsFallback;
    verdict.confidence = rmsFallbackScore(db, effectiveFloorDb);
    // Speech is decided by the floor alone, not by the score: a buffer exactly at the floor is
    // speech although its confidence is only about 0.29.
    verdict.speech = db >= effectiveFloorDb;
    return verdict;
}

// Runs once per buffer, and the order of its branches is the order of preference. An empty result
// is no verdict at all, which the caller must keep apart from a verdict of no speech.
std::optional<SpeechGateEvaluator::Verdict> SpeechGateEvaluator::evaluate(std::span<const float> mono,
                                                                          const SpeechGateLevels::Measurement &level,
                                                                          float effectiveFloorDb, const QDateTime &now)
{
    SoundClassifier &classifier = m_classifier;
    const bool suspended = m_settings.get(RecorderSettings::forceSuspendSoundAnalysis);
    // The supervisor is told of this deliberate stop because the stopped state below is derived
    // from its start time; a start still on record would later read as a classifier that died.
    if (suspended && classifier.isRunning()) {
        classifier.stop();
        m_supervisor.forgetStart();
    }
    const float threshold = m_states.speechThreshold();
    const float confidence = classifier.speechConfidence();

    const SoundClassifierSupervisor::State &supervision = m_supervisor.state();
    ClassifierStatus status;
    // Either flag is enough to count the warm-up as over.
    status.producedFirst = classifier.hasFirstResult() || classifier.hasProducedFirstResult();
    if (const auto resultAt = classifier.lastProducedResultUpdatedAt())
        status.resultAge = double(resultAt->msecsTo(now)) / 1000.0;
    // The age is tested for presence before it is read, and an age exactly at the limit is still
    // fresh.
    status.fresh = !suspended && status.producedFirst && status.resultAge
        && *status.resultAge <= classifierFreshnessLimitSeconds;
    // A running classifier that has produced a result but names no time for it also lands here,
    // which is why the decay further down allows for a missing age.
    status.stale = !suspended && classifier.isRunning() && status.producedFirst && !status.fresh;
    status.pushed = classifier.pushedAudioSeconds();
    // Without a recorded start the wall time is 0, so it cannot reach the limit by itself.
    status.wall = supervision.startedAt ? double(supervision.startedAt->msecsTo(now)) / 1000.0 : 0.0;
    // Either limit ends the warm-up: enough audio was pushed without a result, or enough time went
    // by. The second catches a classifier that gets no audio and would otherwise wait forever.
    status.warmupTimedOut = !suspended && classifier.isRunning() && !status.producedFirst
        && (status.pushed >= warmupPushedSecondsLimit || status.wall >= warmupWallSecondsLimit);
    // A recorded start tells a classifier that stopped from one that was never started, which
    // falls through to the quiet end of the chain.
    status.stopped = !suspended && !classifier.isRunning() && supervision.startedAt.has_value();
    status.liveAndFresh = classifier.isRunning() && status.fresh;

    if (status.liveAndFresh) {
        const std::optional<QString> top = classifier.topNonSpeechClass();
        // A breath or cough shortly after voice counts as a pause in the talk, so it can keep the
        // gate open although the speech confidence is below the threshold.
        const bool pauseHold = isPauseLikeNonSpeechClass(top) && m_states.recentlyVoiced(now);
        // Both ways to speech still need the bare loudness floor: a confident result on a nearly
        // silent buffer is passed on as no speech. The state machine's answer, not this condition,
        // becomes the verdict.
        const bool speech = m_states.confirmClassifierSpeech(
            (confidence >= threshold || pauseHold) && level.db >= bareFloorDb, confidence);
        // The supervisor is told only when there are failures to clear, not on every healthy
        // buffer.
        if (supervision.tier1FailureCount > 0 || supervision.consecutiveRestartFailures > 0)
            m_supervisor.noteFirstResultRecovered();
        m_host.publish(SpeechGateSource::soundClassifier, confidence, top);
        // A remembered reason means a fallback was reported earlier; it is cleared now that the
        // classifier decides again.
        if (!m_lastDiagnosticReason.isEmpty())
            resetDiagnostics();
        // The last flag, analysis suspended, is false here because a fresh status already requires
        // that analysis is not suspended.
        return Verdict{speech, SpeechGateSource::soundClassifier, confidence, false, true, status.resultAge, false};
    }

    // The local score is used only while analysis is suspended. A classifier that is stale or
    // stopped on a Bluetooth route goes through the chain below instead.
    if (suspended && m_host.routeUsesBluetooth()) {
        const LocalSpeechScore score = localBluetoothSpeechScore(mono, level, effectiveFloorDb, now);
        const bool speech = score.score >= m_bluetoothSpeechThreshold;
        m_host.publish(SpeechGateSource::localBluetoothVoiceActivity, score.score, std::nullopt);
        logDiagnosticIfNeeded(u"local_bluetooth_voice_activity"_s, now, level.db, score.score, status.resultAge,
                              {{u"gate_mode"_s, u"local_bluetooth_voice_activity"_s},
                               {u"is_voiced"_s, speech},
                               {u"local_speech_threshold"_s,
                                double(AmbientListenerSettings::speechThreshold(
                                    m_settings, AmbientListenerSettings::bluetoothSpeechThreshold.name(),
                                    AmbientListenerSettings::bluetoothSpeechThreshold.builtIn))},
                               {u"local_speech_score"_s, double(score.score)},
                               {u"local_speech_raw_score"_s, double(score.rawScore)},
                               {u"local_energy_score"_s, double(score.energyScore)},
                               {u"local_zcr_score"_s, double(score.zcrScore)},
                               {u"local_crest_score"_s, double(score.crestScore)},
                               {u"local_noise_floor_db"_s, double(score.noiseFloorDb)},
                               {u"local_lift_db"_s, double(score.liftDb)},
                               {u"zero_crossing_rate"_s, double(score.zeroCrossingRate)},
                               {u"crest_factor"_s, double(score.crestFactor)},
                               {u"local_calibrating"_s, score.calibrating},
                               {u"local_awaiting_usable_audio"_s, score.awaitingUsableAudio}});
        // The last flag is true because this branch is entered only while analysis is suspended.
        return Verdict{
            speech, SpeechGateSource::localBluetoothVoiceActivity, score.score, true, false, status.resultAge, true};
    }

    Verdict verdict;
    verdict.resultAgeSeconds = status.resultAge;
    verdict.analysisSuspended = suspended;
    // The order matters. If the wall limit is reached with too little audio pushed, the missing
    // audio is named even when the queue is full as well; then comes a full queue, and what
    // remains is audio consumed without a result.
    const QString triggerKind = status.wall >= warmupWallSecondsLimit && status.pushed < warmupPushedSecondsLimit
        ? u"wallclock_ceiling_tap_dead"_s
        : (classifier.pendingAnalyzeCountSnapshot() >= maxPendingAnalyzeCount ? u"ane_pending_stuck"_s
                                                                              : u"apple_silent_after_audio_consumed"_s);
    if (status.stale) {
        const int pending = classifier.pendingAnalyzeCountSnapshot();
        // A full queue decides between holding the old result and asking the supervisor for
        // recovery, so a busy classifier is not restarted.
        if (pending >= maxPendingAnalyzeCount) {
            // The engine is busy, not dead: the old result is held, fading to nothing at 10 s.
            const double decay = !status.resultAge || *status.resultAge < classifierFreshnessLimitSeconds
                ? 1.0
                : std::max(0.0, 1.0 - (*status.resultAge - classifierFreshnessLimitSeconds) * 0.5);
            // The decay takes half the confidence for each second past the freshness limit. A
            // confidence of 0.8 becomes 0.4 one second past it and 0 after two; without a known
            // age nothing is taken off.
            const float effective = float(double(confidence) * decay);
            verdict.source = SpeechGateSource::soundClassifier;
            verdict.confidence = effective;
            // The faded value is held against the same threshold as a fresh one, so the gate
            // closes some time before the value reaches zero, and a quiet buffer closes it at
            // once.
            verdict.speech = effective >= threshold && level.db >= bareFloorDb;
            // One entry per 5 s at most, since this runs for every buffer. The stamp is shared
            // with the warm-up entries below, so an entry from one state also delays those of
            // another.
            if (secondsSinceStamp(m_lastDiagnosticLogAt, now) >= 5.0) {
                m_lastDiagnosticLogAt = now;
                m_log.log(EventKind::gateDrop,
                          u"VAD: classifier stale + analyser saturated — holding gate with freshness-weighted decay"_s,
                          {},
                          {{u"step"_s, u"vad_classifier_stale_ane_saturated_tolerate"_s},
                           {u"pending_analyze_count"_s, pending},
                           {u"max_pending_analyze_count"_s, maxPendingAnalyzeCount},
                           {u"result_age_ms"_s, status.resultAge ? truncatedMs(*status.resultAge) : qint64(-1)},
                           {u"freshness_limit_ms"_s, classifierFreshnessLimitMs},
                           {u"speech_confidence_raw"_s, double(confidence)},
                           {u"speech_confidence_effective"_s, double(effective)},
                           {u"decay_multiplier"_s, decay},
                           {u"db"_s, double(level.db)}});
            }
        } else {
            m_supervisor.recoverStaleIfNeeded(now, status.resultAge);
            // Loudness takes over only if the supervisor allows it and the user's setting does
            // too; otherwise the verdict keeps its defaults.
            if (supervision.rmsFallbackAllowed)
                verdict = loudnessDecision(level.db, effectiveFloorDb);
        }
    } else if (status.warmupTimedOut) {
        const int pending = classifier.pendingAnalyzeCountSnapshot();
        // The two holding cases below change nothing but this source, so the classifier stays
        // named as the judge while the other values keep their defaults.
        verdict.source = SpeechGateSource::soundClassifier;
        // Chunks are still queued for analysis, so the timeout is only logged and not counted as a
        // failure.
        if (pending >= maxPendingAnalyzeCount) {
            if (secondsSinceStamp(m_lastDiagnosticLogAt, now) >= 5.0) {
                m_lastDiagnosticLogAt = now;
                m_log.log(EventKind::gateDrop,
                          u"VAD: warmup_timeout suppressed — analyser saturated, holding analyzer alive"_s, {},
                          {{u"step"_s, u"vad_classifier_warmup_timeout_skipped_ane_saturated"_s},
                           {u"pushed_audio_seconds"_s, status.pushed},
                           {u"pending_analyze_count"_s, pending},
                           {u"max_pending_analyze_count"_s, maxPendingAnalyzeCount},
                           {u"wall_clock_since_start_ms"_s, truncatedMs(status.wall)}});
            }
        } else if (supervision.consecutiveRestartFailures >= SoundClassifierSupervisor::failureCeiling) {
            // At the ceiling no further escalation is asked for, and the entry is limited to one
            // per 10 s because this state can last.
            if (secondsSinceStamp(m_lastDiagnosticLogAt, now) >= 10.0) {
                m_lastDiagnosticLogAt = now;
                m_log.log(EventKind::gateDrop,
                          u"VAD: warmup_timeout suppressed — failure ceiling reached, holding gate"_s, {},
                          {{u"step"_s, u"vad_classifier_warmup_timeout_skipped_ceiling"_s},
                           {u"consecutive_failures"_s, supervision.consecutiveRestartFailures},
                           {u"ceiling"_s, SoundClassifierSupervisor::failureCeiling},
                           {u"trigger_kind"_s, triggerKind}});
            }
        } else {
            // On true the evaluation ends here: nothing is published, no diagnostic is written and
            // the caller gets no verdict for this buffer.
            if (m_supervisor.escalateWarmupTimeout(now, triggerKind, status.pushed, pending, status.wall))
                return std::nullopt;
            // This replaces the whole verdict, including the classifier source set above.
            verdict = loudnessDecision(level.db, effectiveFloorDb);
        }
    } else if (status.stopped) {
        // The retry is requested on every buffer in this state with the time passed along, and
        // loudness judges this buffer whether or not the retry works.
        m_supervisor.retryStoppedIfNeeded(now, u"classifier_stopped_after_start"_s);
        verdict = loudnessDecision(level.db, effectiveFloorDb);
    } else if (supervision.rmsFallbackAllowed) {
        // Reached when the classifier is neither stale, timed out nor stopped, but the supervisor
        // still has the loudness fallback allowed.
        m_supervisor.retryStoppedIfNeeded(now, u"classifier_fallback_latched"_s);
        verdict = loudnessDecision(level.db, effectiveFloorDb);
    } else {
        // Warming up, never started, or suspended without Bluetooth: the gate stays shut quietly.
        m_host.publish(SpeechGateSource::off, 0, std::nullopt);
        // Returns before the diagnostics, so an ordinary warm-up leaves no trace in the log.
        return Verdict{false, SpeechGateSource::off, 0, false, false, status.resultAge, suspended};
    }
    // Both values are set again because loudnessDecision returned a new verdict that overwrote
    // those filled in before the chain.
    verdict.resultAgeSeconds = status.resultAge;
    verdict.analysisSuspended = suspended;
    m_host.publish(verdict.source, verdict.confidence, std::nullopt);

    // The diagnostic names the state as it stands after the chain acted.
    const bool stoppedNow = !suspended && !classifier.isRunning() && supervision.startedAt.has_value();
    QString reason;
    QVariantMap extra{{u"is_voiced"_s, verdict.speech}};
    // The first match names the reason: stopped, then timed out, then the allowed fallback.
    // Staleness is reported only when none of these holds.
    if (stoppedNow || status.warmupTimedOut || supervision.rmsFallbackAllowed) {
        reason = stoppedNow ? u"sound_analysis_stopped_rms_fallback"_s
                            : (status.warmupTimedOut ? u"sound_analysis_warmup_timeout_rms_fallback"_s
                                                     : u"sound_analysis_init_failed_rms_fallback"_s);
        extra.insert(u"gate_mode"_s, u"rms_fallback"_s);
    } else if (status.stale) {
        // The count is read again, so the reason follows the queue as it is now and not as it was
        // when the branch above was chosen.
        const int pending = classifier.pendingAnalyzeCountSnapshot();
        const bool saturated = pending >= maxPendingAnalyzeCount;
        reason = saturated ? u"sound_analysis_stale_ane_saturated_tolerate"_s : u"sound_analysis_stale_rms_fallback"_s;
        extra.insert(u"gate_mode"_s, saturated ? u"apple_sound_analysis_held"_s : u"rms_fallback"_s);
        extra.insert(u"freshness_limit_ms"_s, classifierFreshnessLimitMs);
        extra.insert(u"pending_analyze_count"_s, pending);
        extra.insert(u"max_pending_analyze_count"_s, maxPendingAnalyzeCount);
        extra.insert(u"ane_saturated"_s, saturated);
    }
    // The reason can be empty here, for example when a retry got a stopped classifier running
    // again; then there is nothing to report. The confidence logged is the classifier's raw one,
    // not the verdict's.
    if (!reason.isEmpty())
        logDiagnosticIfNeeded(reason, now, level.db, confidence, status.resultAge, extra);
    return verdict;
}

// Gathers what the local gate needs for one buffer: the samples, their measured levels, the floor
// and the time, plus the route signature, the threshold and whether the last event was voiced. The
// gate object keeps its state between calls.
LocalSpeechScore SpeechGateEvaluator::localBluetoothSpeechScore(std::span<const float> mono,
                                                                const SpeechGateLevels::Measurement &level,
                                                                float activeFloorDb, const QDateTime &now)
{
    // Read from the settings on every call, so a change takes effect with the next buffer.
    const float threshold = AmbientListenerSettings::speechThreshold(
        m_settings, AmbientListenerSettings::bluetoothSpeechThreshold.name(),
        AmbientListenerSettings::bluetoothSpeechThreshold.builtIn);
    // The signature stands for the current audio route; when it changes, the gate starts over
    // instead of judging the new route by what it learned on the old one.
    const QString signature = m_host.routeSignature();
    std::optional<QString> previous;
    const LocalSpeechScore score = m_localBluetoothGate.score(
        {mono, level.db, level.rms, level.peak, activeFloorDb, now},
        {signature, threshold, m_states.lastEvent() == SpeechGateStateMachine::Activity::voiced}, &previous);
    // Filled only when the gate was reset by a new signature, so the entry appears once per change
    // and not per buffer.
    if (previous) {
        qCInfo(lcVoice).noquote()
            << (u"[NolvarVAD] gate=local_bluetooth reset=route_signature_changed previous=%1 current=%2"_s.arg(
                   *previous, signature));
    }
    return score;
}
