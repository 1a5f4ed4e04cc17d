// Started deferred on the engine road and at once on the hardware-layer road; stale results are
// recovered first by restarting the classifier and, when restarts keep failing within a minute, by
// rebuilding the engine.
#include "Voice/Listening/Ambient/SoundClassifierSupervisor.h"

#include "Core/Clock.h"
#include "Voice/Listening/Ambient/ClassifierSilencePath.h"

#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Voice/Shared/AmbientListenerSettings.h"
#include "Voice/Listening/Ambient/CommonFormatNumber.h"
#include "Voice/Listening/Ambient/StampAge.h"
#include "Voice/Input/Devices/AudioDeviceQueries.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Shared/RecorderSettings.h"
#include "Voice/Shared/SoundClassifier.h"
#include "Voice/Shared/VoiceLogging.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
// Whole milliseconds for the log payloads, cut toward zero, so 1.2345 s becomes 1234. Without an
// age it gives -1, which keeps "no result yet" apart from an age of 0.
qint64 resultAgeMs(std::optional<double> seconds)
{
    return seconds ? qint64(std::trunc(*seconds * 1000.0)) : -1;
}
}

// The count is capped at the schedule's length and then shifted to a zero-based index: 3 failures
// read index 2, which is 40 s, and 7 failures are capped to 5 and read index 4, which is 120 s.
double SoundClassifierSupervisor::backoffInterval(qint64 failureCount)
{
    // Zero has to be caught before the lookup: position - 1 would be -1, and the cast to size_t
    // would turn that into an index far past the array.
    if (failureCount <= 0)
        return backoffSchedule.front();
    const qint64 position = std::min<qint64>(failureCount, qint64(backoffSchedule.size()));
    return backoffSchedule[size_t(position - 1)];
}

// The collaborators are held by reference and the timer context as a plain pointer, so all of them
// must outlive their use here. A pending deferred start captures `this`, so the timer context must
// not outlive the supervisor either.
SoundClassifierSupervisor::SoundClassifierSupervisor(Host host, SoundClassifier &classifier,
                                                     ClassifierSilencePath &classifierSilence,
                                                     AudioInputDeviceService &devices, SettingsStore &settings,
                                                     Clock &clock, EventLog &log, QObject *timerContext)
    : m_host(std::move(host))
    , m_classifier(classifier)
    , m_classifierSilence(classifierSilence)
    , m_devices(devices)
    , m_settings(settings)
    , m_clock(clock)
    , m_log(log)
    , m_timerContext(timerContext)
{
}

// The lambda copies the format and the reason, because the caller's references may be gone 50 ms
// later. Two calls in a row queue two starts; nothing here merges them, so the recovery methods
// space their calls with lastStaleRestartAt.
void SoundClassifierSupervisor::scheduleStart(const AudioFormat &inputFormat, const QString &reason, quint64 generation)
{
    // Not kept and never cancelled: a start meant for an older engine finds out when it wakes.
    m_clock.schedule(startDelayMs, m_timerContext,
                     [this, inputFormat, reason, generation] { runDeferredStart(inputFormat, reason, generation); });
}

// Shared by both start roads when the safety setting is on. The failure counters and retry stamps
// stay as they are, since being suspended is no failed start. The return value lets the deferred
// road name the fallback in its own log line.
bool SoundClassifierSupervisor::holdSuspended(const QString &reason, bool builtInMicSource)
{
    m_classifier.stop();
    // Clears the fallback permission along with the start time, so a loudness fallback granted by
    // an earlier failure does not survive the suspension.
    forgetStart();
    const bool bluetooth = m_host.routeUsesBluetooth();
    m_host.publishGateSource(bluetooth ? SpeechGateSource::localBluetoothVoiceActivity : SpeechGateSource::off);
    m_host.resetGateDiagnostics();
    QString message;
    if (bluetooth)
        message = builtInMicSource
            ? u"VAD: sound classifier skipped on Bluetooth (built-in mic source) — local raw-mic gate"_s
            : u"VAD: sound classifier skipped on Bluetooth — using local raw-mic speech gate"_s;
    else
        message = builtInMicSource ? u"VAD: sound classifier skipped by safety policy (built-in mic source)"_s
                                   : u"VAD: sound classifier skipped by safety policy — holding speech gate"_s;
    m_log.log(EventKind::gateDrop, message, {},
              {{u"step"_s, u"vad_engine"_s},
               {u"engine"_s, bluetooth ? u"local_bluetooth_voice_activity"_s : u"semantic_gate_held"_s},
               {u"reason"_s, reason},
               {u"bt_route"_s, bluetooth}});
    return bluetooth;
}

// Runs after start() has returned true, on both roads. The failure counters are deliberately left
// standing: a successful start does not prove that results arrive, and noteFirstResultRecovered()
// clears them once they do.
void SoundClassifierSupervisor::engageStarted(const AudioFormat &inputFormat, const QString &reason,
                                              bool builtInMicSource)
{
    // Ends the loudness fallback that a failed start or a recovery had allowed while the
    // classifier was down.
    m_state.rmsFallbackAllowed = false;
    m_state.startedAt = m_clock.now();
    m_host.publishGateSource(SpeechGateSource::soundClassifier);
    m_host.resetGateDiagnostics();
    m_classifier.setRawResultHandler(m_classifierSilence.rawResultHandler());
    m_log.log(EventKind::perfStep,
              builtInMicSource ? u"VAD: sound classifier engaged (built-in mic source)"_s
                               : u"VAD: sound classifier engaged"_s,
              {},
              {{u"step"_s, u"vad_engine"_s},
               {u"engine"_s, u"apple_sound_analysis"_s},
               {u"sample_rate"_s, inputFormat.sampleRate()},
               {u"channels"_s, int(inputFormat.channelCount())},
               {u"reason"_s, reason}});
}

// Ends in one of four ways: dropped for an outdated engine, held suspended, engaged, or failed
// with the loudness fallback allowed. A failure schedules nothing itself; it leaves a count and a
// stamp from which retryStoppedIfNeeded() works out the next attempt.
void SoundClassifierSupervisor::runDeferredStart(const AudioFormat &inputFormat, const QString &reason,
                                                 quint64 generation)
{
    // The engine may have been replaced during the delay. Leaving before any state is touched
    // keeps an old start from overwriting the gate source or the counters of the newer engine.
    if (!m_host.listensOn(generation))
        return;
    // Read on waking rather than when scheduling, so a setting switched on during the 50 ms still
    // keeps the classifier stopped.
    if (m_settings.get(RecorderSettings::forceSuspendSoundAnalysis)) {
        const bool bluetooth = holdSuspended(reason, false);
        qCInfo(lcVoice).noquote()
            << (u"[NolvarAmbientStart] stage=sound_analysis_skipped reason=%1 btRoute=%2 fallback=%3"_s.arg(
                   reason, QString::number(bluetooth ? 1 : 0), bluetooth ? u"local_bluetooth_vad"_s : u"closed"_s));
        return;
    }
    if (m_classifier.start(inputFormat)) {
        engageStarted(inputFormat, reason, false);
        qCInfo(lcVoice).noquote()
            << (u"[NolvarAmbientStart] stage=sound_analysis_engaged reason=%1 sampleRate=%2 channels=%3"_s.arg(reason)
                    .arg(inputFormat.sampleRate(), 0, 'f', 6)
                    .arg(inputFormat.channelCount()));
        return;
    }
    // Raised before logStartFailure() runs, which derives the next wait from it: the first failure
    // makes the count 1 and reports 10 s, the second makes it 2 and reports 20 s.
    ++m_state.consecutiveRestartFailures;
    // The back-off runs from the failure itself, not from the moment the start was scheduled.
    m_state.lastStaleRestartAt = m_clock.now();
    m_state.rmsFallbackAllowed = true;
    m_state.startedAt.reset();
    // The published source follows the user's fallback setting, while rmsFallbackAllowed records
    // that the supervisor permits the fallback. With the setting off, the gate source is published
    // as off.
    m_host.publishGateSource(m_settings.get(AmbientListenerSettings::rmsFallbackEnabled) ? SpeechGateSource::rmsFallback
                                                                                         : SpeechGateSource::off);
    m_host.resetGateDiagnostics();
    logStartFailure(inputFormat, reason);
    qCInfo(lcVoice).noquote()
        << (u"[NolvarAmbientStart] stage=sound_analysis_failed_rms_fallback reason=%1 sampleRate=%2 channels=%3"_s
                .arg(reason)
                .arg(inputFormat.sampleRate(), 0, 'f', 6)
                .arg(inputFormat.channelCount()));
}

// Expects the caller to have counted the failure already, since both the reported count and the
// next wait are read from m_state.
void SoundClassifierSupervisor::logStartFailure(const AudioFormat &inputFormat, const QString &reason)
{
    const AudioDeviceQueries &queries = m_devices.queries();
    // Kept in a variable because it is reported twice: alone as the input's state, and joined with
    // the output's, so a Bluetooth output with a wired input still counts as a Bluetooth route.
    const bool inputIsBluetooth = queries.effectiveCurrentInputIsBluetooth();
    QVariantMap payload{{u"step"_s, u"vad_engine"_s},
                        {u"engine"_s, u"rms_fallback"_s},
                        {u"reason"_s, reason},
                        {u"input_sample_rate"_s, inputFormat.sampleRate()},
                        {u"input_channels"_s, int(inputFormat.channelCount())},
                        {u"input_common_format"_s, int(commonFormatNumber(inputFormat.sampleType()))},
                        {u"input_interleaved"_s, inputFormat.isInterleaved()},
                        {u"route_uses_bluetooth"_s, inputIsBluetooth || queries.effectiveCurrentOutputIsBluetooth()},
                        {u"input_is_bluetooth"_s, inputIsBluetooth},
                        {u"consecutive_failures"_s, m_state.consecutiveRestartFailures},
                        {u"tier1_failure_count"_s, m_state.tier1FailureCount},
                        {u"next_retry_seconds"_s, backoffInterval(m_state.consecutiveRestartFailures)},
                        {u"thermal_state"_s, m_host.thermalState ? m_host.thermalState() : u"unknown"_s},
                        {u"low_power_mode"_s, m_host.lowPowerMode && m_host.lowPowerMode()}};
    if (const std::optional<MemorySnapshot> memory = m_host.memorySnapshot ? m_host.memorySnapshot()
                                                                           : std::optional<MemorySnapshot>()) {
        payload.insert(u"mem_phys_footprint_mb"_s, qint64(memory->physFootprintMB));
        payload.insert(u"mem_resident_mb"_s, qint64(memory->residentMB));
        payload.insert(u"mem_system_free_mb"_s, qint64(memory->systemFreeMB));
        payload.insert(u"mem_swap_used_mb"_s, qint64(memory->swapUsedMB));
        payload.insert(u"mem_compressor_mb"_s, qint64(memory->systemCompressorMB));
    }
    m_log.log(EventKind::gateDrop, u"VAD: sound classifier init failed — falling back to dBFS threshold"_s, {},
              payload);
}

// Starts without a delay or a generation check, as the caller acts on the answer at once. False
// covers both a suspended and a failed start; after a failure rmsFallbackAllowed is true, after a
// suspension it is false.
bool SoundClassifierSupervisor::engageOnHardwareLayer(const AudioFormat &inputFormat, const QString &reason)
{
    if (m_settings.get(RecorderSettings::forceSuspendSoundAnalysis)) {
        holdSuspended(reason, true);
        return false;
    }
    if (m_classifier.start(inputFormat)) {
        engageStarted(inputFormat, reason, true);
        return true;
    }
    // Unlike a failed deferred start, this one neither raises the failure count, nor stamps a
    // retry time, nor publishes a gate source.
    m_state.rmsFallbackAllowed = true;
    m_state.startedAt.reset();
    m_log.log(EventKind::gateDrop, u"Built-in mic source: sound classifier failed to start"_s, {},
              {{u"step"_s, u"ambient_builtin_mic_classifier_start_failed"_s}, {u"reason"_s, reason}});
    return false;
}

// Meant to be called repeatedly while the classifier is down; the checks let an attempt through
// once per back-off. With 2 failures and the last stamp 15 s ago, the 20 s wait has not passed and
// the call returns; at exactly 20 s it goes ahead.
void SoundClassifierSupervisor::retryStoppedIfNeeded(const QDateTime &now, const QString &reason)
{
    // Retries follow the first four failed starts in a row; after the fifth this path is quiet
    // until results flow again.
    if (m_state.consecutiveRestartFailures > 4)
        return;
    const std::optional<AudioFormat> captureFormat = m_host.captureFormat();
    if (m_settings.get(RecorderSettings::forceSuspendSoundAnalysis) || !captureFormat)
        return;
    const double interval = backoffInterval(m_state.consecutiveRestartFailures);
    if (secondsSinceStamp(m_state.lastStaleRestartAt, now) < interval)
        return;
    // Stamped before the start is queued, so calls arriving during the 50 ms delay find a fresh
    // stamp and do not queue a second start.
    m_state.lastStaleRestartAt = now;
    m_log.log(EventKind::gateDrop,
              u"VAD: sound classifier stopped while ambient is live — scheduling classifier retry"_s, {},
              {{u"step"_s, u"vad_classifier_stopped_retry"_s},
               {u"reason"_s, reason},
               {u"consecutive_failures"_s, m_state.consecutiveRestartFailures},
               {u"retry_interval_seconds"_s, interval},
               {u"sample_rate"_s, captureFormat->sampleRate()},
               {u"channels"_s, int(captureFormat->channelCount())}});
    scheduleStart(*captureFormat, reason, m_host.engineGeneration());
}

// Works in order: wait out the back-off, leave a busy analyser alone, stop the classifier, then
// hold it suspended, rebuild the engine or schedule a restart. The steps before the stop leave the
// state untouched, so an early return can simply be tried again.
void SoundClassifierSupervisor::recoverStaleIfNeeded(const QDateTime &now, std::optional<double> resultAge)
{
    const std::optional<AudioFormat> captureFormat = m_host.captureFormat();
    if (secondsSinceStamp(m_state.lastStaleRestartAt, now) < backoffInterval(m_state.consecutiveRestartFailures)
        || !captureFormat)
        return;
    // Returning on a full queue does not stamp lastStaleRestartAt, so recovery can go ahead as
    // soon as fewer than 2 analyses are pending, without another back-off.
    const int pending = m_classifier.pendingAnalyzeCountSnapshot();
    if (pending >= 2) {
        // Still producing: left alone, and the check repeats on the next buffer.
        m_log.log(EventKind::gateDrop, u"VAD: recoverStale skipped — analyser saturated, holding analyzer alive"_s, {},
                  {{u"step"_s, u"vad_classifier_recover_stale_skipped_ane_saturated"_s},
                   {u"pending_analyze_count"_s, pending},
                   {u"max_pending_analyze_count"_s, 2},
                   {u"result_age_ms"_s, resultAgeMs(resultAge)}});
        return;
    }
    // Stamped ahead of every branch below, so the suspended path is spaced by the back-off as well
    // and does not log on each call.
    m_state.lastStaleRestartAt = now;
    const quint64 generation = m_host.engineGeneration();

    const bool suspended = m_settings.get(RecorderSettings::forceSuspendSoundAnalysis);
    // The loudness fallback bridges the gap until the restart engages, when engageStarted()
    // withdraws it. Under the safety setting it is refused, and the route decides the gate source
    // below.
    m_state.rmsFallbackAllowed = !suspended;
    m_state.startedAt.reset();
    m_classifier.stop();
    m_host.publishGateSource(m_state.rmsFallbackAllowed ? SpeechGateSource::rmsFallback : SpeechGateSource::off);
    m_host.resetGateDiagnostics();
    if (suspended) {
        const bool bluetooth = m_host.routeUsesBluetooth();
        m_host.publishGateSource(bluetooth ? SpeechGateSource::localBluetoothVoiceActivity : SpeechGateSource::off);
        if (bluetooth) {
            m_log.log(EventKind::gateDrop,
                      u"VAD: sound classifier stale recovery skipped on Bluetooth — local raw-mic gate stays active"_s,
                      {},
                      {{u"step"_s, u"vad_engine_stale_recovery"_s},
                       {u"engine"_s, u"local_bluetooth_voice_activity"_s},
                       {u"result_age_ms"_s, resultAgeMs(resultAge)}});
        } else {
            m_log.log(EventKind::gateDrop, u"VAD: sound classifier stale recovery skipped by audio-route safety"_s, {},
                      {{u"step"_s, u"vad_engine_stale_recovery"_s},
                       {u"engine"_s, u"semantic_gate_held"_s},
                       {u"result_age_ms"_s, resultAgeMs(resultAge)}});
        }
        qCInfo(lcVoice).noquote() << (u"[NolvarAmbientStart] stage=sound_analysis_recovery_skipped btRoute=%1"_s.arg(
            bluetooth ? 1 : 0));
        return;
    }

    // The window is fixed, not sliding: it keeps its opening time until 60 s have passed, and the
    // next failure then opens a new one with the count back at 0. Warm-up timeouts use the same
    // window and count, so both kinds of failure add up.
    const double windowAge = secondsSinceStamp(m_state.tier1WindowStartedAt, now);
    if (windowAge >= tier1WindowSeconds) {
        m_state.tier1WindowStartedAt = now;
        m_state.tier1FailureCount = 0;
    }
    ++m_state.tier1FailureCount;
    // With a window opened at 0 s, stale results at 0, 10, 20 and 30 s count 1 to 4, and the
    // fourth rebuilds the engine. If the last rebuild is under 60 s old, the count keeps growing
    // and the classifier is merely restarted.
    if (m_state.tier1FailureCount >= 4 && secondsSinceStamp(m_state.lastTier2RebuildAt, now) >= tier2SpacingSeconds) {
        m_state.lastTier2RebuildAt = now;
        m_state.tier1FailureCount = 0;
        m_state.tier1WindowStartedAt = now;
        m_log.log(
            EventKind::gateDrop, u"VAD: classifier tier-1 retries exhausted — escalating to engine rebuild (tier 2)"_s,
            {},
            {{u"step"_s, u"vad_classifier_tier2_engine_rebuild"_s},
             {u"tier1_failure_count"_s, 3},
             {u"window_age_ms"_s,
              std::isinf(windowAge) ? std::numeric_limits<qint64>::max() : qint64(std::trunc(windowAge * 1000.0))},
             {u"result_age_ms"_s, resultAgeMs(resultAge)}});
        // The counters are reset before this call, so the new engine begins with a fresh window.
        // Returning here skips scheduleStart(), whose generation would belong to the engine being
        // torn down.
        m_host.rebuildEngine(u"classifier_tier2_recovery"_s);
        return;
    }
    m_log.log(EventKind::gateDrop, u"VAD: sound classifier stale — restarting classifier and using dBFS fallback"_s, {},
              {{u"step"_s, u"vad_engine_stale_recovery"_s},
               {u"result_age_ms"_s, resultAgeMs(resultAge)},
               {u"sample_rate"_s, captureFormat->sampleRate()},
               {u"channels"_s, int(captureFormat->channelCount())},
               {u"tier1_attempt"_s, m_state.tier1FailureCount}});
    scheduleStart(*captureFormat, u"stale_result_recovery"_s, generation);
}

// Harmless when nothing had failed: the log entry is written just for nonzero counters, and before
// they are cleared. lastTier2RebuildAt is kept, so a short recovery does not lift the 60 s spacing
// between rebuilds.
void SoundClassifierSupervisor::noteFirstResultRecovered()
{
    if (m_state.tier1FailureCount > 0 || m_state.consecutiveRestartFailures > 0) {
        m_log.log(EventKind::perfStep, u"VAD: classifier recovered — resetting failure counters"_s, {},
                  {{u"step"_s, u"vad_classifier_recovery_succeeded"_s},
                   {u"tier1_failures_before_success"_s, m_state.tier1FailureCount},
                   {u"backoff_failures_before_success"_s, m_state.consecutiveRestartFailures}});
    }
    m_state.tier1FailureCount = 0;
    m_state.tier1WindowStartedAt = QDateTime();
    m_state.consecutiveRestartFailures = 0;
}

// A warm-up timeout raises both counters: the one that lengthens the back-off and the one that
// leads to a rebuild. A stale restart raises just the latter, and a failed deferred start just the
// former.
bool SoundClassifierSupervisor::escalateWarmupTimeout(const QDateTime &now, const QString &triggerKind,
                                                      double pushedSeconds, int pending, double wallSeconds)
{
    ++m_state.consecutiveRestartFailures;
    if (secondsSinceStamp(m_state.tier1WindowStartedAt, now) >= tier1WindowSeconds) {
        m_state.tier1WindowStartedAt = now;
        m_state.tier1FailureCount = 0;
    }
    ++m_state.tier1FailureCount;
    const QVariantMap common{{u"trigger_kind"_s, triggerKind},
                             {u"pushed_audio_seconds"_s, pushedSeconds},
                             {u"pending_analyze_count"_s, pending},
                             {u"wall_clock_since_start_ms"_s, truncatedMs(wallSeconds)},
                             {u"consecutive_failures"_s, m_state.consecutiveRestartFailures}};
    if (m_state.tier1FailureCount >= 4 && secondsSinceStamp(m_state.lastTier2RebuildAt, now) >= tier2SpacingSeconds) {
        m_state.lastTier2RebuildAt = now;
        m_state.tier1FailureCount = 0;
        m_state.tier1WindowStartedAt = now;
        // Unlike the back-off path below, a rebuild leaves no loudness fallback allowed while the
        // engine is replaced.
        m_state.rmsFallbackAllowed = false;
        m_state.startedAt.reset();
        m_classifier.stop();
        QVariantMap payload = common;
        payload.insert(u"step"_s, u"vad_classifier_warmup_tier2_engine_rebuild"_s);
        // The count the rebuild follows, as every report of it names it.
        payload.insert(u"tier1_failure_count"_s, 3);
        m_log.log(EventKind::gateDrop, u"VAD: warmup timeouts exhausted — escalating to engine rebuild (tier 2)"_s, {},
                  payload);
        m_host.rebuildEngine(u"classifier_warmup_tier2_recovery"_s);
        return true;
    }
    // No start is scheduled on this path. The stamp begins the back-off that
    // retryStoppedIfNeeded() measures, so the retry depends on that method being called later.
    m_state.lastStaleRestartAt = now;
    m_state.rmsFallbackAllowed = true;
    m_state.startedAt.reset();
    m_classifier.stopForRecovery(QCoreApplication::translate("SoundClassifier", "Voice detection recovery pending"));
    QVariantMap payload = common;
    payload.insert(u"step"_s, u"vad_classifier_warmup_timeout_backoff"_s);
    payload.insert(u"tier1_failure_count"_s, m_state.tier1FailureCount);
    payload.insert(u"next_retry_seconds"_s, backoffInterval(m_state.consecutiveRestartFailures));
    m_log.log(EventKind::gateDrop,
              u"VAD: classifier warmup timeout — %1 (pushed %2s of audio, no first result)"_s.arg(triggerKind)
                  .arg(pushedSeconds, 0, 'f', 1),
              {}, payload);
    return false;
}

// Clears the record only: the classifier is not stopped here, and the counters and retry stamps
// are kept. holdSuspended() therefore stops it first.
void SoundClassifierSupervisor::forgetStart()
{
    m_state.rmsFallbackAllowed = false;
    m_state.startedAt.reset();
}

// The counting window opens now instead of being left unset, so failures after the user's restart
// are counted from this moment. The classifier, its start time and the fallback permission are not
// touched.
void SoundClassifierSupervisor::resetForManualRestart()
{
    m_state.lastStaleRestartAt = QDateTime();
    m_state.lastTier2RebuildAt = QDateTime();
    m_state.tier1FailureCount = 0;
    m_state.tier1WindowStartedAt = m_clock.now();
    m_state.consecutiveRestartFailures = 0;
}
