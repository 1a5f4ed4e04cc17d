// The owner-voice gate of the always-on processing and what follows an acceptance until the
// transcription arrives.
#include "Voice/Roads/Continuous/LiveUtteranceProcessing.h"

#include "Core/DeliveryDrop.h"
#include "Core/EventLog.h"
#include "Voice/Roads/Continuous/UtteranceInProcessing.h"
#include "Voice/Input/Devices/AudioDeviceQueries.h"
#include "Voice/Roads/Pipeline/DebugAudioRetentionService.h"
#include "Voice/Shared/SoundClassifier.h"
#include "Voice/Listening/Speaker/EnrolmentEnvSnapshot.h"
#include "Voice/Listening/Speaker/LiveVoiceMetricsService.h"
#include "Voice/Listening/SpeakerVerifierService.h"
#include "Voice/Input/SystemAudioOutputMonitorService.h"
#include "Voice/Shared/VoiceTuningSettings.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;
using Reject = SessionTrustService::RejectReason;

namespace
{
// Gives the number without a percent sign; the format strings and callers add it.
QString pct(double value)
{
    return QString::number(OwnerVoiceGate::percent(value));
}

// The first sign that the audio was not a voice speaking, for the drop message.
QString notAVoiceAnnotation(const VerifyResult &r)
{
    // The tests run in order and the first match wins, so one message never carries two
    // annotations. A harmonics-to-noise ratio of 0 or less is passed over instead of being called
    // noisy.
    if (r.hnr > 0 && r.hnr < 5.0)
        return u" · HNR %1 dB (noisy)"_s.arg(QString::number(r.hnr, 'f', 1));
    if (r.spectralFlatness > 0.45)
        return u" · flatness %1 (noise-like)"_s.arg(QString::number(r.spectralFlatness, 'f', 2));
    // A centroid of 0 is not judged. Otherwise 300 to 6000 Hz passes, both ends included: 250 Hz
    // is annotated, 300 Hz is not.
    if (r.spectralCentroid > 0 && (r.spectralCentroid < 300 || r.spectralCentroid > 6000))
        return u" · centroid %1 Hz (out of voice band)"_s.arg(qint64(r.spectralCentroid));
    // The wider limit must be tested first. A spread of 120 Hz is music-like and 80 Hz is wide;
    // with the order swapped, both would be called wide.
    if (r.f0IqrHz > 100)
        return u" · F0 spread %1 Hz (music-like)"_s.arg(qint64(r.f0IqrHz));
    if (r.f0IqrHz > 60)
        return u" · F0 spread %1 Hz (wide)"_s.arg(qint64(r.f0IqrHz));
    // A small spread counts as a sustained tone only when a pitch was found. With f0Hz at 0 a
    // spread of 0 says nothing about the voice.
    if (r.f0IqrHz < 3.0 && r.f0Hz > 0)
        return u" · F0 spread %1 Hz (sustained tone)"_s.arg(qint64(r.f0IqrHz));
    // The cast cuts the fraction off, so 0.845 is shown as 84%.
    if (r.voiceLikeness < 0.85)
        return u" · voice-likeness %1%"_s.arg(qint64(100.0 * r.voiceLikeness));
    return {};
}

// The owner's numbers every owner-voice event carries.
QVariantMap voicePayload(const VerifyResult &r, const OwnerVoiceGate::Outcome &g, double base, double durationSeconds)
{
    // Shared by the verify, drop and high-confidence events, so the same key means the same number
    // in each of them. Callers add their own keys to the returned map. base is the threshold
    // before the gate's adjustments, whereas combined_threshold and decision_threshold come from
    // the outcome.
    return {{u"cosine"_s, r.cosine},
            {u"effective_score"_s, g.effectiveScore},
            {u"mfcc_cosine"_s, r.mfccCosine},
            {u"pitch_factor"_s, r.pitchFactor},
            {u"voice_likeness"_s, r.voiceLikeness},
            {u"universal_voice_likeness"_s, r.universalVoiceLikeness},
            {u"personalised_voice_likeness"_s, r.personalisedVoiceLikeness},
            {u"personal_baseline_samples"_s, r.personalBaselineSampleCount},
            {u"effective_voice_likeness"_s, r.effectiveVoiceLikeness},
            {u"spectral_centroid_hz"_s, r.spectralCentroid},
            {u"spectral_flatness"_s, r.spectralFlatness},
            {u"spectral_rolloff_hz"_s, r.spectralRolloff},
            {u"hnr_db"_s, r.hnr},
            {u"combined_pct"_s, OwnerVoiceGate::percent(g.effectiveScore)},
            {u"mfcc_pct"_s, OwnerVoiceGate::percent(r.mfccCosine)},
            {u"pitch_pct"_s, OwnerVoiceGate::percent(r.pitchFactor)},
            {u"f0_hz"_s, r.f0Hz},
            {u"f0_iqr_hz"_s, r.f0IqrHz},
            {u"f0_voicing_ratio"_s, r.f0VoicingRatio},
            {u"configured_threshold"_s, base},
            {u"configured_threshold_pct"_s, OwnerVoiceGate::percent(base)},
            {u"combined_threshold"_s, g.combinedThreshold},
            {u"decision_threshold"_s, g.decisionThreshold},
            {u"speaker_grace_applied"_s, g.graceApplied},
            {u"speaker_grace_window"_s, g.graceWindow},
            {u"speaker_grace_kind"_s, g.graceKind},
            {u"strong_mfcc_threshold"_s, g.strongMfccThreshold},
            {u"strong_identity_used"_s, r.strongIdentityUsed},
            {u"system_replay_correlation"_s, g.replayCorrelation},
            {u"system_replay_detected"_s, g.replayDetected},
            {u"system_replay_correlation_floor"_s, OwnerVoiceGate::replayCorrelationFloor},
            {u"audio_seconds"_s, durationSeconds},
            {u"analyzed_seconds"_s, r.analyzedSeconds},
            {u"used_ecapa"_s, g.usedEmbedding}};
}
}

// Gathers the gate's inputs, decides, logs the decision and the timing, and hands a failure to
// dropNotOwner. Nothing is awaited here, so the whole decision is made in one go on the main
// thread. On return u.gate, u.stats, u.verifyMs and the report's voice are set, and awaitAccepted
// relies on the first two.
bool LiveUtteranceProcessing::decideOwner(Utterance &u)
{
    // Default values stand in when the verifier gave no result, so the events below can still be
    // filled. The gate itself gets the optional and can tell a missing result from a low score.
    const VerifyResult r = u.verification.value_or(VerifyResult{});
    // verifyStart is taken just before the verifier is awaited, so this is elapsed time, including
    // any waiting inside the call.
    u.verifyMs = double(u.verifyStart.msecsTo(m_clock.now()));
    if (u.kept.captureStartedAt.isValid())
        u.stats = m_peers.classifier.aggregatedConfidenceStats(u.kept.captureStartedAt,
                                                               u.captureEnd.value_or(m_clock.now()));
    if (u.verification)
        m_peers.liveMetrics.record(LiveVoiceMetricsService::VerifyMetrics::from(r, u.kept.durationSeconds));

    SpeakerVerifierService &verifier = m_peers.verifier;
    const VoiceTuningSettings::Snapshot tuning = VoiceTuningSettings::current();
    OwnerVoiceGate::Inputs in;
    in.result = u.verification;
    in.durationSeconds = u.kept.durationSeconds;
    in.bypassSpeakerGate = u.kept.bypassSpeakerGate;
    in.base = verifier.defaultThreshold();
    // The verifier returns a relieved threshold but the gate wants the size of the relief. For
    // example, a base of 0.70 relieved to 0.65 is passed on as 0.05.
    in.postEnrolmentRelief = in.base - verifier.thresholdWithPostEnrollmentRelief(in.base);
    // The conditions are those of this utterance: the device in use now and the voice measurements
    // from r, which are defaults when there was no result.
    in.environmentRelief = verifier.envDistanceRelief(EnrolmentEnvSnapshot::Conditions{
        m_peers.deviceQueries.effectiveCurrentUID(), r.spectralCentroid, r.f0VoicingRatio, r.f0Hz, r.hnr});
    in.mfccBonusThreshold = tuning.mfccBonusThreshold;
    in.mfccBonusAmount = tuning.mfccBonusAmount;
    // Only a replay of what this machine played counts; a resend has no capture time to match.
    if (u.kept.captureStartedAt.isValid())
        in.replayCorrelation = m_peers.outputMonitor.correlationWithAudioFile(
            u.workingAudio, u.kept.captureStartedAt.addMSecs(-qint64(preRollSeconds * 1000.0)),
            u.kept.captureStartedAt.addMSecs(qint64(u.kept.durationSeconds * 1000.0)));
    // A first pass for T, which the per-microphone ramp is asked about.
    const double T = OwnerVoiceGate::decide(in).combinedThreshold;
    // perMicThreshold is the only input that changes between the two passes. Without a
    // verification there is no microphone to ask about, and the second pass repeats the first.
    if (u.verification)
        in.perMicThreshold = verifier.effectiveVerifyThreshold(r.micUID, T);
    u.gate = OwnerVoiceGate::decide(in);
    const OwnerVoiceGate::Outcome &g = u.gate;
    // Set before the pass or drop is known to the caller, so the report carries the score in both
    // cases.
    u.report.voice = UtteranceReport::Voice{g.effectiveScore, g.passed};

    // Empty when there was no verification. The message then shows a question mark, while the
    // payload keeps the empty id.
    const QString mic = u.verification ? r.micUID : QString();
    const int templatesOnMic = verifier.templateCountForMic(mic);
    // Logged for passes as well as drops under the same event kind, so tell them apart by the
    // passed key. This event does not carry the key that ends a delivery; for a drop, dropNotOwner
    // logs a second event that does.
    m_log.log(EventKind::gateDrop,
              u"Speaker gate %1 — %2 · combined %3% vs per-mic %4% · mic %5 n=%6"_s.arg(
                  g.passed ? u"PASS"_s : u"DROP"_s, g.acceptReason, pct(g.effectiveScore), pct(g.perMicThreshold),
                  u.verification ? r.micUID : u"?"_s, QString::number(templatesOnMic)),
              u.kept.host,
              {{u"step"_s, u"speaker_gate_decision"_s},
               {u"passed"_s, g.passed},
               {u"accept_reason"_s, g.acceptReason},
               {u"effective_score"_s, g.effectiveScore},
               {u"per_mic_verify_threshold"_s, g.perMicThreshold},
               {u"configured_threshold"_s, g.combinedThreshold},
               {u"per_mic_template_count"_s, templatesOnMic},
               {u"per_mic_is_mature"_s, verifier.hasMatureProfile(mic)},
               {u"per_mic_uid"_s, mic},
               {u"session_trust_applied"_s, g.graceApplied},
               {u"system_replay_detected"_s, g.replayDetected}});

    QVariantMap verifyPayload = voicePayload(r, g, in.base, u.kept.durationSeconds);
    verifyPayload.insert(u"step"_s, u"speaker_verify"_s);
    verifyPayload.insert(u"verify_ms"_s, u.verifyMs);
    verifyPayload.insert(u"verify_timings_sum_ms"_s, r.timings.sumMs());
    // The time that the verifier's own timings do not explain: 120 ms elapsed with 95 ms summed
    // leaves 25 ms. Elapsed time is in whole milliseconds and may fall just under the sum, so the
    // difference is held at 0.
    verifyPayload.insert(u"verify_unaccounted_ms"_s, std::max(0.0, u.verifyMs - r.timings.sumMs()));
    verifyPayload.insert(u"duration_threshold_penalty"_s, g.durationPenalty);
    verifyPayload.insert(u"templates_count"_s, verifier.templateCount());
    verifyPayload.insert(u"speech_mask_applied"_s, u.trim.has_value());
    verifyPayload.insert(u"apple_speech_mean"_s, double(u.stats.speechMean));
    verifyPayload.insert(u"apple_speech_tick_count"_s, u.stats.tickCount);
    verifyPayload.insert(u"threshold_pct"_s, OwnerVoiceGate::percent(g.combinedThreshold));
    verifyPayload.insert(u"per_mic_verify_threshold"_s, g.perMicThreshold);
    verifyPayload.insert(u"per_mic_verify_threshold_pct"_s, OwnerVoiceGate::percent(g.perMicThreshold));
    verifyPayload.insert(u"passed"_s, g.passed);
    verifyPayload.insert(u"speaker_gate_accept_reason"_s, g.acceptReason);
    // Shows two thresholds: the one after the gate's adjustments, and in brackets the base it
    // started from.
    m_log.log(EventKind::perfStep,
              u"Speaker verify %1 ms · combined %2% · threshold %3% (set %4%) · ECAPA %5"_s.arg(
                  QString::number(qRound64(u.verifyMs)), pct(g.effectiveScore), pct(g.combinedThreshold),
                  pct(in.base), g.usedEmbedding ? u"yes"_s : u"no"_s),
              u.kept.host, verifyPayload);

    if (g.passed)
        return true;
    // Must run while process is still active, because it copies audio that ExitSteps deletes on
    // return.
    dropNotOwner(u);
    return false;
}

void LiveUtteranceProcessing::dropNotOwner(Utterance &u)
{
    const VerifyResult r = u.verification.value_or(VerifyResult{});
    const OwnerVoiceGate::Outcome &g = u.gate;
    const double base = m_peers.verifier.defaultThreshold();
    u.report.drop = UtteranceReport::Drop::notOwner;
    const QString seconds = QString::number(u.kept.durationSeconds, 'f', 2);
    // A replay is reported as such even if the voice score was low too, since the score says
    // little once the sound is known to come from this machine's output.
    if (g.replayDetected)
        u.report.status = u"system replay (mic↔speaker-output correlation %1% ≥ 50%, audio %2s)"_s.arg(
            pct(g.replayCorrelation), seconds);
    else
        u.report.status = u"not owner (combined %1% < %2% · MFCC %3% × pitch %4%, audio %5s)"_s.arg(
            pct(g.effectiveScore), pct(g.combinedThreshold), pct(r.mfccCosine), pct(r.pitchFactor), seconds);
    // Has to precede the payload below: it sets u.trust, and the drop event then shows the session
    // with this failure already counted.
    reject(u, g.replayDetected ? Reject::systemReplay : Reject::speakerMismatch, g.effectiveScore);

    QVariantMap payload = voicePayload(r, g, base, u.kept.durationSeconds);
    payload.insert(u"borderline_owner_shape"_s, g.borderlineShape);
    payload.insert(u"cold_start_owner_shape"_s, g.coldStartShape);
    payload.insert(u"cold_baseline"_s, g.coldBaseline);
    payload.insert(u"verify_ms"_s, u.verifyMs);
    if (u.trust)
        appendSessionTrustSnapshot(payload, *u.trust);
    // Present only if the retention service archived the recording at the start of process.
    if (u.archived)
        payload.insert(u"audio_archive_path"_s, *u.archived);
    // The copy outlives this utterance's files, so the drop can be sent again with the gate bypassed.
    if (const std::optional<QString> kept =
            m_peers.retention.keepForRetry(QUrl::fromLocalFile(u.workingAudio), u.kept.host)) {
        // The retry keys are added together or not at all. When no copy could be kept, the event
        // offers no resend instead of pointing at a file about to be deleted. The copy is of the
        // whole working audio, so speech the trimmer removed is still in it.
        payload.insert(u"retry_action"_s, u"bypass_speaker_gate"_s);
        payload.insert(u"audio_path"_s, *kept);
        // Whole milliseconds, so 3.5 s is stored as 3500.
        payload.insert(u"duration_ms"_s, qint64(u.kept.durationSeconds * 1000.0));
        payload.insert(u"host"_s, u.kept.host);
    }
    QString message;
    if (g.replayDetected) {
        message = u"Speaker gate: SYSTEM REPLAY detected (mic↔output correlation %1%) — combined %2% / MFCC %3% × pitch %4%"_s
                      .arg(pct(g.replayCorrelation), pct(g.effectiveScore), pct(r.mfccCosine), pct(r.pitchFactor));
    } else {
        // Compared as shown percentages, not raw values, so a difference too small to see is not
        // printed. With 62 and 68 the text reads 62% → 68%; when both show 68 it reads 68%. The
        // string brings its own percent signs, which is why the message has none after its second
        // placeholder.
        const QString threshold = OwnerVoiceGate::percent(g.perMicThreshold) == OwnerVoiceGate::percent(g.combinedThreshold)
            ? pct(g.perMicThreshold) + u'%'
            : pct(g.perMicThreshold) + u"% → "_s + pct(g.combinedThreshold) + u'%';
        message = u"Speaker gate: combined %1% (< %2) — MFCC %3% × pitch %4%"_s.arg(
                      pct(g.effectiveScore), threshold, pct(r.mfccCosine), pct(r.pitchFactor))
            + notAVoiceAnnotation(r);
    }
    // Marks this as the event that ends the delivery, as the screen and enrolment drops do.
    payload.insert(DeliveryDrop::endsDeliveryKey(), true);
    log(EventKind::gateDrop, message, u, payload);
}

// Writes the snapshot it is given and does not ask for a new one. The drop event can so show the
// state its rejection produced, while the high-confidence event passes a fresh reading.
void LiveUtteranceProcessing::appendSessionTrustSnapshot(QVariantMap &payload,
                                                         const SessionTrustService::Snapshot &snapshot)
{
    payload.insert(u"session_state"_s, SessionTrustService::rawValue(snapshot.state));
    payload.insert(u"session_trust_score"_s, snapshot.trustScore);
    payload.insert(u"session_success_streak"_s, snapshot.successStreak);
    payload.insert(u"session_strong_success_streak"_s, snapshot.strongSuccessStreak);
    payload.insert(u"session_failure_streak"_s, snapshot.failureStreak);
}

QCoro::Task<bool> LiveUtteranceProcessing::awaitAccepted(Utterance &u)
{
    static const QString nextArrived = u"Pipeline cancelled (next utterance arrived while this one was still processing)"_s;
    // Tested before anything else, so a cancelled utterance does not move the personal baseline.
    if (cancelled(u, nextArrived))
        co_return false;
    const VerifyResult r = u.verification.value_or(VerifyResult{});
    const OwnerVoiceGate::Outcome &g = u.gate;
    // Gives the session the gate's outcome together with the sound means. The answer is one of
    // three ways to count as high confidence below.
    const bool skipByTrust = m_peers.sessionTrust.shouldSkipLocalSpeechProbe(
        SessionTrustService::ProbeSkipQuestion{g.effectiveScore, g.combinedThreshold, u.kept.durationSeconds,
                                               g.graceApplied, g.replayDetected, u.stats.synthesizerMean,
                                               u.stats.singingMean, u.stats.speechMean},
        m_clock.now());
    // Only a very close match may shape the owner's baseline, and both values must hold: 0.95 with
    // a pitch factor of 0.90 leaves it unchanged. A looser rule would let doubtful audio pull the
    // baseline away from the owner.
    if (r.mfccCosine >= 0.94 && r.pitchFactor >= 0.95)
        m_peers.verifier.updatePersonalBaseline(r.spectralCentroid, r.f0IqrHz);
    const VoiceTuningSettings::Snapshot tuning = VoiceTuningSettings::current();
    // One of three grounds is enough: a combined score shown as 80% or more, the session's trust,
    // or the spectral and pitch values both reaching their tuning limits. The result only chooses
    // which event is logged; both roads go on to await the transcription.
    const bool highConfidence = OwnerVoiceGate::percent(g.effectiveScore) >= 80 || skipByTrust
        || (r.mfccCosine >= tuning.highConfSkipMFCC && r.pitchFactor >= tuning.highConfSkipPitch);
    if (highConfidence) {
        QVariantMap payload = voicePayload(r, g, m_peers.verifier.defaultThreshold(), u.kept.durationSeconds);
        payload.insert(u"skipped_apple"_s, true);
        // Records which ground applied. If both this and the session key are false, the tuning
        // limits decided.
        payload.insert(u"skip_apple_combined"_s, OwnerVoiceGate::percent(g.effectiveScore) >= 80);
        payload.insert(u"skip_apple_session_trust"_s, skipByTrust);
        payload.insert(u"verify_ms"_s, u.verifyMs);
        appendSessionTrustSnapshot(payload, m_peers.sessionTrust.snapshot(m_clock.now()));
        log(EventKind::voiceMatch, u"High-confidence speaker (%1%) — skipping Apple gate"_s.arg(pct(r.mfccCosine)), u,
            payload);
    }
    if (cancelled(u, u"Pipeline cancelled after speaker verify"_s))
        co_return false;
    if (!highConfidence) {
        const AudioDeviceQueries &devices = m_peers.deviceQueries;
        // Despite its event kind this is not a drop: the payload says fall_through and the
        // utterance goes on. The Bluetooth and transport values describe the audio route at this
        // moment, with 0 for an unknown transport.
        log(EventKind::gateDrop, u"Apple local speech gate skipped for passive always-on — falling through to Whisper"_s,
            u,
            {{u"step"_s, u"apple_gate_skipped_passive_always_on"_s},
             {u"audio_seconds"_s, u.kept.durationSeconds},
             {u"route_uses_bluetooth"_s,
              devices.effectiveCurrentInputIsBluetooth() || devices.effectiveCurrentOutputIsBluetooth()},
             {u"input_is_bluetooth"_s, devices.effectiveCurrentInputIsBluetooth()},
             {u"output_is_bluetooth"_s, devices.effectiveCurrentOutputIsBluetooth()},
             {u"input_transport"_s, devices.effectiveCurrentTransportType().value_or(0)},
             {u"output_transport"_s, devices.effectiveCurrentOutputTransportType().value_or(0)},
             {u"fall_through"_s, true}});
    }
    if (cancelled(u, nextArrived))
        co_return false;
    // Marks the start of the remaining wait, not of the request, which speculativeStart holds. If
    // the request began 600 ms earlier and takes 900 ms in all, only 300 ms are waited from here.
    u.waitStart = m_clock.now();
    if (u.kept.secondaryPath) {
        log(EventKind::perfStep, u"Dual-stream: Whisper uses VPIO copy at "_s + QFileInfo(*u.kept.secondaryPath).fileName(),
            u,
            {{u"step"_s, u"dual_stream_whisper_source"_s},
             {u"secondary_url"_s, QFileInfo(*u.kept.secondaryPath).fileName()},
             {u"verifier_url"_s, QFileInfo(u.workingAudio).fileName()}});
    }
    // process has started a transcription on every path that leads here, so the optional is
    // filled. If the answer is already in, this continues without waiting. Errors do not throw at
    // this point, because transcribeAhead stores them in the value.
    u.transcription = co_await std::move(*u.speculative);
    // Tells ExitSteps that the task has been read and needs no release.
    u.consumed = true;
    // True means that the transcription arrived, be it a result or an error, not that it
    // succeeded.
    co_return true;
}
