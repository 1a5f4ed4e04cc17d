// The speech gate's throttled diagnostic, and the classifier health snapshot written while the
// dictation is idle.
#include "Voice/Listening/Ambient/SpeechGateEvaluator.h"

#include "Core/Clock.h"
#include "Voice/Listening/Ambient/SoundClassifierSupervisor.h"

#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Voice/Listening/Ambient/EngineBringUp.h"
#include "Voice/Shared/AmbientListenerSettings.h"
#include "Voice/Shared/SoundClassifier.h"
#include "Voice/Shared/VoiceLogging.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace
{
// Yields 1 only for a key that holds an actual bool set to true. A missing key, a number 1 or the
// text "true" all give 0, because the type is checked before the value.
int extraFlag(const QVariantMap &extra, const QString &key)
{
    const QVariant value = extra.value(key);
    return value.typeId() == QMetaType::Bool && value.toBool() ? 1 : 0;
}

// Gives the fallback both for a missing key and for a value QVariant cannot turn into a number, so
// a malformed entry never shows up as a real 0.
double extraNumberOr(const QVariantMap &extra, const QString &key, double fallback)
{
    bool ok = false;
    const double value = extra.value(key).toDouble(&ok);
    return extra.contains(key) && ok ? value : fallback;
}

// Whole milliseconds, cut toward zero: 1.2349 s gives 1234. A missing age becomes -1, which a log
// reader can tell from a fresh result of age 0.
qint64 diagnosticAgeMs(std::optional<double> seconds)
{
    return seconds ? qint64(std::trunc(*seconds * 1000.0)) : -1;
}
}

// With the stamp invalid, the next diagnostic passes the throttle whatever its reason. The health
// snapshot keeps its own stamp, which this leaves alone.
void SpeechGateEvaluator::resetDiagnostics()
{
    m_lastDiagnosticReason.clear();
    m_lastDiagnosticLogAt = QDateTime();
}

void SpeechGateEvaluator::logDiagnosticIfNeeded(const QString &reason, const QDateTime &now, float db,
                                                float speechConfidence, std::optional<double> classifierResultAge,
                                                const QVariantMap &extra)
{
    // Only the latest reason is remembered. The same reason is dropped at 9.9 s and written again
    // at exactly 10 s, and a dropped call leaves the stamp untouched, so steady repeats cannot
    // push the next entry further away.
    if (reason == m_lastDiagnosticReason && m_lastDiagnosticLogAt.isValid()
        && double(m_lastDiagnosticLogAt.msecsTo(now)) / 1000.0 < diagnosticSpacingSeconds)
        return;
    m_lastDiagnosticReason = reason;
    m_lastDiagnosticLogAt = now;
    const SoundClassifierSupervisor::State &supervision = m_supervisor.state();
    QVariantMap payload{
        {u"step"_s, u"vad_gate_diagnostic"_s},
        {u"reason"_s, reason},
        {u"ambient_state"_s, m_host.ambientStateLabel()},
        {u"dbfs"_s, db},
        {u"effective_voiced_floor_db"_s, m_host.effectiveVoicedFloorDb()},
        {u"speech_confidence"_s, speechConfidence},
        {u"speech_threshold"_s, AmbientListenerSettings::classifierSpeechThreshold(m_settings)},
        {u"classifier_running"_s, m_classifier.isRunning()},
        {u"classifier_has_first_result"_s, m_classifier.hasFirstResult()},
        {u"speech_gate_source"_s, SpeechGateSources::rawValue(m_host.publishedSource())},
        {u"speech_gate_confidence"_s, m_host.publishedConfidence()},
        {u"rms_fallback_allowed"_s, supervision.rmsFallbackAllowed},
    };
    if (supervision.startedAt)
        payload.insert(u"classifier_started_age_ms"_s, EngineBringUp::elapsedMs(*supervision.startedAt, m_clock.now()));
    if (classifierResultAge)
        payload.insert(u"classifier_result_age_ms"_s, diagnosticAgeMs(classifierResultAge));
    if (const auto top = m_classifier.topNonSpeechClass())
        payload.insert(u"top_non_speech"_s, *top);
    // Merged last, so a key in `extra` replaces the value set above under the same name.
    payload.insert(extra);
    m_log.log(EventKind::perfStep, u"VAD gate diagnostic: "_s + reason, {}, payload);
    if (reason != u"local_bluetooth_voice_activity"_s)
        return;
    // The score before any processing by the caller is optional in `extra`; without it the console
    // line shows the confidence in both places.
    const auto raw = extraNumberOr(extra, u"local_speech_raw_score"_s, speechConfidence);
    // The placeholders are filled in order, so the arguments must follow the text. A level of -999
    // means that `extra` held no usable number for it, as no measured level goes below -120.
    qCInfo(lcVoice).noquote()
        << (u"[NolvarVAD] gate=local_bluetooth isVoiced=%1 score=%2 raw=%3 db=%4 noiseFloor=%5 lift=%6 "
            "calibrating=%7 awaitingUsableAudio=%8"_s.arg(extraFlag(extra, u"is_voiced"_s))
                .arg(double(speechConfidence), 0, 'f', 6)
                .arg(raw, 0, 'f', 6)
                .arg(double(db), 0, 'f', 6)
                .arg(extraNumberOr(extra, u"local_noise_floor_db"_s, -999), 0, 'f', 6)
                .arg(extraNumberOr(extra, u"local_lift_db"_s, -999), 0, 'f', 6)
                .arg(extraFlag(extra, u"local_calibrating"_s))
                .arg(extraFlag(extra, u"local_awaiting_usable_audio"_s)));
}

// Gathers the values at once but leaves the writing to the event loop, so the entry describes this
// buffer even if the classifier has moved on by then.
void SpeechGateEvaluator::logClassifierHealthSnapshotIfNeeded(const BufferFacts &facts, const QDateTime &now)
{
    // Tested before the throttle, so buffers that need no snapshot do not use up the ten-second
    // spacing. The first degraded buffer after a longer healthy stretch is therefore reported
    // without delay.
    if ((m_host.dictationIsIdle && !m_host.dictationIsIdle()) || facts.onFreshClassifier)
        return;
    if (m_lastClassifierHealthDumpAt.isValid()
        && double(m_lastClassifierHealthDumpAt.msecsTo(now)) / 1000.0 < diagnosticSpacingSeconds)
        return;
    // Stamped when the snapshot is queued, not when it is written, so further buffers handled
    // before the event loop runs do not queue another one.
    m_lastClassifierHealthDumpAt = now;
    SoundClassifier &classifier = m_classifier;
    const int pending = classifier.pendingAnalyzeCountSnapshot();
    const SoundClassifierSupervisor::State &supervision = m_supervisor.state();
    // A supervisor that has never done this rebuild reports the largest qint64, so "never" sorts
    // as longer ago than any real rebuild. The other ages in this payload use -1 for a missing
    // value.
    const qint64 sinceTier2 = supervision.lastTier2RebuildAt.isValid() ? supervision.lastTier2RebuildAt.msecsTo(now)
                                                                       : std::numeric_limits<qint64>::max();
    const QVariantMap payload{
        {u"step"_s, u"vad_classifier_health_snapshot"_s},
        {u"gate_source"_s, SpeechGateSources::rawValue(facts.source)},
        {u"gate_confidence"_s, facts.confidence},
        {u"classifier_running"_s, classifier.isRunning()},
        {u"classifier_has_first_result"_s, classifier.hasFirstResult()},
        {u"classifier_has_produced_first_result"_s, classifier.hasProducedFirstResult()},
        {u"result_age_ms"_s, diagnosticAgeMs(facts.resultAgeSeconds)},
        {u"freshness_limit_ms"_s, classifierFreshnessLimitMs},
        {u"pending_analyze_count"_s, pending},
        {u"max_pending_analyze_count"_s, 2},
        {u"ane_saturated"_s, pending >= 2},
        {u"pushed_audio_seconds"_s, classifier.pushedAudioSeconds()},
        {u"wall_clock_since_classifier_start_ms"_s,
         supervision.startedAt ? supervision.startedAt->msecsTo(now) : qint64(-1)},
        {u"consecutive_restart_failures"_s, supervision.consecutiveRestartFailures},
        {u"tier1_failure_count"_s, supervision.tier1FailureCount},
        {u"ms_since_last_tier2_rebuild"_s, sinceTier2},
        {u"rms_fallback_allowed"_s, supervision.rmsFallbackAllowed},
        {u"rms_fallback_user_enabled"_s, m_settings.get(AmbientListenerSettings::rmsFallbackEnabled)},
        {u"speech_confidence"_s, classifier.speechConfidence()},
        {u"speech_threshold"_s, AmbientListenerSettings::classifierSpeechThreshold(m_settings)},
        {u"dbfs"_s, facts.db},
        {u"effective_voiced_floor_db"_s, m_host.effectiveVoicedFloorDb()},
        {u"next_retry_seconds"_s, SoundClassifierSupervisor::backoffInterval(supervision.consecutiveRestartFailures)},
        {u"apple_sound_analysis_suspended"_s, facts.analysisSuspended},
        {u"ambient_state"_s, m_host.ambientStateLabel()},
    };
    // Written once this buffer's processing is over.
    QMetaObject::invokeMethod(
        m_timerContext,
        [this, payload] {
            // Destroying the context object drops a call still in the queue. The lambda holds a
            // plain `this`, so the context must not outlive the evaluator while a snapshot is
            // pending.
            m_log.log(EventKind::perfStep, u"VAD: classifier health snapshot (degraded state)"_s, {}, payload);
        },
        Qt::QueuedConnection);
}
