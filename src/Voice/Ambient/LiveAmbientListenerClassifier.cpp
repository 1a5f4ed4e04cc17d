// The sound classifier's life inside the listener: started once capture is up (deferred on the
// engine road, at once on the hardware-layer road), held stopped by the safety setting, retried
// with a back-off after failed starts, and recovered when its results go stale, first by restarting
// it and, when restarts keep failing within a minute, by rebuilding the engine.
#include "Voice/Ambient/LiveAmbientListener.h"

#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Voice/Ambient/AmbientListenerSettings.h"
#include "Voice/Ambient/StampAge.h"
#include "Voice/Devices/AudioDeviceQueries.h"
#include "Voice/Devices/AudioInputDeviceService.h"
#include "Voice/Recording/RecorderSettings.h"
#include "Voice/SoundClassifier.h"
#include "Voice/VoiceLogging.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
// Cuts to whole milliseconds, so 2.5009 seconds gives 2500. With no age the log shows -1, which no
// real age can be confused with.
qint64 resultAgeMs(std::optional<double> seconds)
{
    return seconds ? qint64(std::trunc(*seconds * 1000.0)) : -1;
}

// The raw values the platform gives sample types in diagnostics.
int commonFormatRawValue(AudioFormat::SampleType type)
{
    switch (type) {
    case AudioFormat::SampleType::float32:
        return 1;
    case AudioFormat::SampleType::int16:
        return 3;
    case AudioFormat::SampleType::int32:
        return 4;
    }
    // Reached only by a value outside the three cases above.
    return 0;
}
}

// The count is one-based: zero, a negative count and 1 all give the first entry, 3 gives the entry
// at index 2, and a count beyond the end stays at the last entry. The index can therefore never
// leave the schedule.
double LiveAmbientListener::backoffInterval(qint64 failureCount)
{
    if (failureCount <= 0)
        return soundClassifierBackoffSchedule.front();
    const qint64 position = std::min<qint64>(failureCount, qint64(soundClassifierBackoffSchedule.size()));
    return soundClassifierBackoffSchedule[size_t(position - 1)];
}

// A copy of the counters and stamps at this moment. The values are given by position, so their
// order has to follow the field order of ClassifierSupervision.
LiveAmbientListener::ClassifierSupervision LiveAmbientListener::classifierSupervision() const
{
    return {m_soundClassifierRMSFallbackAllowed,     m_soundClassifierStartedAt,
            m_consecutiveClassifierRestartFailures,  m_classifierTier1FailureCount,
            m_classifierTier1WindowStartedAt,        m_lastSoundClassifierStaleRestartAt,
            m_lastClassifierTier2RebuildAt};
}

// Without noquote() Qt would wrap the string in quotation marks and escape characters inside it.
void LiveAmbientListener::logAmbientConsole(const QString &line)
{
    qCInfo(lcVoice).noquote() << line;
}

void LiveAmbientListener::scheduleSoundClassifierStart(const AudioFormat &inputFormat, const QString &reason,
                                                       quint64 generation)
{
    // Not kept and never cancelled: a start meant for an older engine finds out when it wakes.
    m_clock.schedule(classifierStartDelayMs, this, [this, inputFormat, reason, generation] {
        // The format, reason and generation are copies, so they still describe the moment of
        // scheduling when the delay ends.
        runDeferredSoundClassifierStart(inputFormat, reason, generation);
    });
}

// Stops the classifier and leaves the gate either to the local Bluetooth detector or closed. The
// result tells whether the route uses Bluetooth, which the deferred start uses to name the
// fallback in its console line.
bool LiveAmbientListener::holdClassifierSuspended(const QString &reason, bool builtInMicSource)
{
    m_peers.classifier.stop();
    // Being held is a setting and not a failed start, so the level-based fallback stays shut and
    // no failure is counted.
    m_soundClassifierRMSFallbackAllowed = false;
    m_soundClassifierStartedAt.reset();
    const bool bluetooth = routeUsesBluetooth();
    publishSpeechGate(bluetooth ? SpeechGateSource::localBluetoothVoiceActivity : SpeechGateSource::off, 0,
                      std::nullopt);
    resetVADGateDiagnostics();
    QString message;
    if (bluetooth)
        message = builtInMicSource ? u"VAD: sound classifier skipped on Bluetooth (built-in mic source) — local raw-mic gate"_s
                                   : u"VAD: sound classifier skipped on Bluetooth — using local raw-mic speech gate"_s;
    else
        message = builtInMicSource ? u"VAD: sound classifier skipped by safety policy (built-in mic source)"_s
                                   : u"VAD: sound classifier skipped by safety policy — holding speech gate"_s;
    // The engine field separates the two outcomes: the local detector took over, or the gate is
    // held with no source.
    m_log.log(EventKind::gateDrop, message, {},
              {{u"step"_s, u"vad_engine"_s},
               {u"engine"_s, bluetooth ? u"local_bluetooth_voice_activity"_s : u"semantic_gate_held"_s},
               {u"reason"_s, reason},
               {u"bt_route"_s, bluetooth}});
    return bluetooth;
}

// Shared by both roads once start() has returned true. The built-in microphone flag changes
// nothing but the log text.
void LiveAmbientListener::engageClassifierStarted(const AudioFormat &inputFormat, const QString &reason,
                                                  bool builtInMicSource)
{
    m_soundClassifierRMSFallbackAllowed = false;
    // Marks the start of this classifier run; the paths that stop it or fail to start it clear the
    // stamp again.
    m_soundClassifierStartedAt = m_clock.now();
    publishSpeechGate(SpeechGateSource::appleSoundAnalysis, 0, std::nullopt);
    resetVADGateDiagnostics();
    // Connects the raw results to the off-main silence path, which smooths them and can end a
    // voiced run between buffers.
    m_peers.classifier.setRawResultHandler(m_classifierSilence.rawResultHandler());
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

// The delayed half of scheduleSoundClassifierStart, with three outcomes: held by the setting,
// engaged, or failed with the level fallback allowed and the failure counted towards the back-off.
void LiveAmbientListener::runDeferredSoundClassifierStart(const AudioFormat &inputFormat, const QString &reason,
                                                          quint64 generation)
{
    // A start scheduled under generation 5 does nothing if the engine has since moved to
    // generation 6, or if listening has ended. It also counts no failure, since the newer engine
    // schedules its own start.
    if (m_state.kind() != AmbientListenerState::Kind::listening || !isCurrentEngineGeneration(generation))
        return;
    // Read when the delay ends and not when the start was scheduled, so a setting changed in
    // between is respected.
    if (m_settings.get(RecorderSettings::forceSuspendSoundAnalysis)) {
        const bool bluetooth = holdClassifierSuspended(reason, false);
        logAmbientConsole(u"[NolvarAmbientStart] stage=sound_analysis_skipped reason=%1 btRoute=%2 fallback=%3"_s.arg(
            reason, QString::number(bluetooth ? 1 : 0), bluetooth ? u"local_bluetooth_vad"_s : u"closed"_s));
        return;
    }
    if (m_peers.classifier.start(inputFormat)) {
        engageClassifierStarted(inputFormat, reason, false);
        logAmbientConsole(u"[NolvarAmbientStart] stage=sound_analysis_engaged reason=%1 sampleRate=%2 channels=%3"_s
                              .arg(reason)
                              .arg(inputFormat.sampleRate(), 0, 'f', 6)
                              .arg(inputFormat.channelCount()));
        return;
    }
    // Counted before the failure is logged, so the retry time in that log already includes this
    // failure. The stamp below is the point from which the next back-off is measured.
    ++m_consecutiveClassifierRestartFailures;
    m_lastSoundClassifierStaleRestartAt = m_clock.now();
    m_soundClassifierRMSFallbackAllowed = true;
    m_soundClassifierStartedAt.reset();
    // The flag above says the fallback may be used; the user setting still decides whether it
    // becomes the published source. With the setting off the gate is published as off.
    publishSpeechGate(m_settings.get(AmbientListenerSettings::rmsFallbackEnabled) ? SpeechGateSource::rmsFallback
                                                                                  : SpeechGateSource::off,
                      0, std::nullopt);
    resetVADGateDiagnostics();
    logClassifierStartFailure(inputFormat, reason);
    logAmbientConsole(u"[NolvarAmbientStart] stage=sound_analysis_failed_rms_fallback reason=%1 sampleRate=%2 channels=%3"_s
                          .arg(reason)
                          .arg(inputFormat.sampleRate(), 0, 'f', 6)
                          .arg(inputFormat.channelCount()));
}

// Gathers the format, route, counters and memory figures into one entry. It changes no state, but
// has to run after the failure counter has been raised.
void LiveAmbientListener::logClassifierStartFailure(const AudioFormat &inputFormat, const QString &reason)
{
    const AudioDeviceQueries &queries = m_peers.devices.queries();
    const bool inputIsBluetooth = queries.effectiveCurrentInputIsBluetooth();
    // This system reports no thermal state and no low-power mode.
    QVariantMap payload{{u"step"_s, u"vad_engine"_s},
                        {u"engine"_s, u"rms_fallback"_s},
                        {u"reason"_s, reason},
                        {u"input_sample_rate"_s, inputFormat.sampleRate()},
                        {u"input_channels"_s, int(inputFormat.channelCount())},
                        {u"input_common_format"_s, commonFormatRawValue(inputFormat.sampleType())},
                        {u"input_interleaved"_s, inputFormat.isInterleaved()},
                        {u"route_uses_bluetooth"_s, inputIsBluetooth || queries.effectiveCurrentOutputIsBluetooth()},
                        {u"input_is_bluetooth"_s, inputIsBluetooth},
                        {u"consecutive_failures"_s, m_consecutiveClassifierRestartFailures},
                        {u"tier1_failure_count"_s, m_classifierTier1FailureCount},
                        {u"next_retry_seconds"_s, backoffInterval(m_consecutiveClassifierRestartFailures)},
                        {u"thermal_state"_s, u"unknown"_s},
                        {u"low_power_mode"_s, false}};
    // Both a peer without a snapshot function and a function that returns nothing leave the memory
    // fields out of the entry, so no zeros are logged as if they were measured.
    if (const std::optional<MemorySnapshot> memory =
            m_peers.memorySnapshot ? m_peers.memorySnapshot() : std::optional<MemorySnapshot>()) {
        payload.insert(u"mem_phys_footprint_mb"_s, qint64(memory->physFootprintMB));
        payload.insert(u"mem_resident_mb"_s, qint64(memory->residentMB));
        payload.insert(u"mem_system_free_mb"_s, qint64(memory->systemFreeMB));
        payload.insert(u"mem_swap_used_mb"_s, qint64(memory->swapUsedMB));
        payload.insert(u"mem_compressor_mb"_s, qint64(memory->systemCompressorMB));
    }
    m_log.log(EventKind::gateDrop, u"VAD: sound classifier init failed — falling back to dBFS threshold"_s, {}, payload);
}

// The immediate start for the hardware-layer road. True means the classifier is running; false
// covers both the safety setting and a failed start. Unlike the deferred road, a failure here
// neither raises the back-off counter nor sets the restart stamp nor publishes a gate source.
bool LiveAmbientListener::engageAppleSoundClassifier(const AudioFormat &inputFormat, const QString &reason)
{
    if (m_settings.get(RecorderSettings::forceSuspendSoundAnalysis)) {
        holdClassifierSuspended(reason, true);
        return false;
    }
    if (m_peers.classifier.start(inputFormat)) {
        engageClassifierStarted(inputFormat, reason, true);
        return true;
    }
    m_soundClassifierRMSFallbackAllowed = true;
    m_soundClassifierStartedAt.reset();
    m_log.log(EventKind::gateDrop, u"Built-in mic source: sound classifier failed to start"_s, {},
              {{u"step"_s, u"ambient_builtin_mic_classifier_start_failed"_s}, {u"reason"_s, reason}});
    return false;
}

void LiveAmbientListener::retryStoppedSoundClassifierIfNeeded(const QDateTime &now, const QString &reason)
{
    // Retries follow the first four failed starts in a row; after the fifth this path is quiet
    // until results flow again.
    if (m_consecutiveClassifierRestartFailures > 4)
        return;
    // Without a captured format there is nothing to start the classifier with, and the format is
    // dereferenced further down.
    if (m_settings.get(RecorderSettings::forceSuspendSoundAnalysis) || !m_captureRing.format())
        return;
    // The wait follows the number of failed starts in a row: with none or one it is the first
    // schedule entry, with four it is the fourth, or the last if the schedule is shorter.
    const double interval = backoffInterval(m_consecutiveClassifierRestartFailures);
    if (secondsSinceStamp(m_lastSoundClassifierStaleRestartAt, now) < interval)
        return;
    // Stamped before the start is scheduled. The start itself is delayed, and buffers that arrive
    // in the meantime would otherwise each schedule another one.
    m_lastSoundClassifierStaleRestartAt = now;
    m_log.log(EventKind::gateDrop,
              u"VAD: sound classifier stopped while ambient is live — scheduling classifier retry"_s, {},
              {{u"step"_s, u"vad_classifier_stopped_retry"_s},
               {u"reason"_s, reason},
               {u"consecutive_failures"_s, m_consecutiveClassifierRestartFailures},
               {u"retry_interval_seconds"_s, interval},
               {u"sample_rate"_s, m_captureRing.format()->sampleRate()},
               {u"channels"_s, int(m_captureRing.format()->channelCount())}});
    // Goes through the same delayed start as the first one, so a rebuild of the engine during the
    // delay cancels the retry by its generation.
    scheduleSoundClassifierStart(*m_captureRing.format(), reason, m_engineGeneration);
}

// Handles a classifier whose results have gone stale. In order it checks the back-off, leaves a
// busy analyser alone, honours the safety setting, and then either restarts the classifier (tier
// 1) or rebuilds the engine (tier 2). The result age is used for the logs and decides nothing
// here.
void LiveAmbientListener::recoverStaleSoundClassifierIfNeeded(const QDateTime &now, std::optional<double> resultAge)
{
    // Shares its stamp and schedule with the stopped-classifier retry, so the two paths cannot
    // start the classifier in quick succession.
    if (secondsSinceStamp(m_lastSoundClassifierStaleRestartAt, now)
            < backoffInterval(m_consecutiveClassifierRestartFailures)
        || !m_captureRing.format())
        return;
    const int pending = m_peers.classifier.pendingAnalyzeCountSnapshot();
    if (pending >= 2) {
        // Still producing: left alone, and the check repeats on the next buffer.
        m_log.log(EventKind::gateDrop, u"VAD: recoverStale skipped — analyser saturated, holding analyzer alive"_s, {},
                  {{u"step"_s, u"vad_classifier_recover_stale_skipped_ane_saturated"_s},
                   {u"pending_analyze_count"_s, pending},
                   {u"max_pending_analyze_count"_s, 2},
                   {u"result_age_ms"_s, resultAgeMs(resultAge)}});
        return;
    }
    // Set after the busy check, so a skipped recovery does not use up the back-off.
    m_lastSoundClassifierStaleRestartAt = now;
    // Ties the restart at the end to the engine whose results went stale.
    const quint64 generation = m_engineGeneration;

    const bool suspended = m_settings.get(RecorderSettings::forceSuspendSoundAnalysis);
    // While the safety setting holds the classifier, the level fallback stays shut too.
    m_soundClassifierRMSFallbackAllowed = !suspended;
    m_soundClassifierStartedAt.reset();
    m_peers.classifier.stop();
    publishSpeechGate(m_soundClassifierRMSFallbackAllowed ? SpeechGateSource::rmsFallback : SpeechGateSource::off, 0,
                      std::nullopt);
    resetVADGateDiagnostics();
    if (suspended) {
        const bool bluetooth = routeUsesBluetooth();
        // The publish above has set the source to off in this case; on a Bluetooth route the local
        // detector now takes its place.
        publishSpeechGate(bluetooth ? SpeechGateSource::localBluetoothVoiceActivity : SpeechGateSource::off, 0,
                          std::nullopt);
        if (bluetooth) {
            m_log.log(EventKind::gateDrop,
                      u"VAD: sound classifier stale recovery skipped on Bluetooth — local raw-mic gate stays active"_s, {},
                      {{u"step"_s, u"vad_engine_stale_recovery"_s},
                       {u"engine"_s, u"local_bluetooth_voice_activity"_s},
                       {u"result_age_ms"_s, resultAgeMs(resultAge)}});
        } else {
            m_log.log(EventKind::gateDrop, u"VAD: sound classifier stale recovery skipped by audio-route safety"_s, {},
                      {{u"step"_s, u"vad_engine_stale_recovery"_s},
                       {u"engine"_s, u"semantic_gate_held"_s},
                       {u"result_age_ms"_s, resultAgeMs(resultAge)}});
        }
        logAmbientConsole(u"[NolvarAmbientStart] stage=sound_analysis_recovery_skipped btRoute=%1"_s.arg(bluetooth ? 1 : 0));
        return;
    }

    // Repeated recoveries are counted within a window. One that arrives after the window has run
    // out opens a new window and becomes its first attempt, so occasional stale results spread
    // over time never add up to a rebuild.
    const double windowAge = secondsSinceStamp(m_classifierTier1WindowStartedAt, now);
    if (windowAge >= classifierTier1WindowSeconds) {
        m_classifierTier1WindowStartedAt = now;
        m_classifierTier1FailureCount = 0;
    }
    // In one window, attempts 1, 2 and 3 restart the classifier and the fourth may rebuild the
    // engine. If the last rebuild is too recent, the fourth and later ones fall through to another
    // restart, with the count kept, so a rebuild can follow once the spacing has passed and the
    // window is still open.
    ++m_classifierTier1FailureCount;
    if (m_classifierTier1FailureCount >= 4
        && secondsSinceStamp(m_lastClassifierTier2RebuildAt, now) >= classifierTier2SpacingSeconds) {
        // The stamp and the tally are renewed before the rebuild, so recoveries after it start
        // counting from nothing.
        m_lastClassifierTier2RebuildAt = now;
        m_classifierTier1FailureCount = 0;
        m_classifierTier1WindowStartedAt = now;
        // An infinite window age cannot be converted to an integer, so it is logged as the largest
        // value.
        m_log.log(EventKind::gateDrop,
                  u"VAD: classifier tier-1 retries exhausted — escalating to engine rebuild (tier 2)"_s, {},
                  {{u"step"_s, u"vad_classifier_tier2_engine_rebuild"_s},
                   {u"tier1_failure_count"_s, 3},
                   {u"window_age_ms"_s, std::isinf(windowAge) ? std::numeric_limits<qint64>::max()
                                                               : qint64(std::trunc(windowAge * 1000.0))},
                   {u"result_age_ms"_s, resultAgeMs(resultAge)}});
        // The forced route change rebuilds the engine. No classifier start is scheduled here, as
        // one bound to the old generation would be of no use.
        handleInputRouteChange(u"classifier_tier2_recovery"_s, true);
        return;
    }
    m_log.log(EventKind::gateDrop, u"VAD: sound classifier stale — restarting classifier and using dBFS fallback"_s, {},
              {{u"step"_s, u"vad_engine_stale_recovery"_s},
               {u"result_age_ms"_s, resultAgeMs(resultAge)},
               {u"sample_rate"_s, m_captureRing.format()->sampleRate()},
               {u"channels"_s, int(m_captureRing.format()->channelCount())},
               {u"tier1_attempt"_s, m_classifierTier1FailureCount}});
    // Until this delayed start succeeds, the level fallback allowed above stands in for the
    // classifier.
    scheduleSoundClassifierStart(*m_captureRing.format(), u"stale_result_recovery"_s, generation);
}

// Called when results flow again. The entry is written only if there were failures to report, and
// before the counters it quotes are cleared.
void LiveAmbientListener::noteClassifierFirstResultRecovered()
{
    if (m_classifierTier1FailureCount > 0 || m_consecutiveClassifierRestartFailures > 0) {
        m_log.log(EventKind::perfStep, u"VAD: classifier recovered — resetting failure counters"_s, {},
                  {{u"step"_s, u"vad_classifier_recovery_succeeded"_s},
                   {u"tier1_failures_before_success"_s, m_classifierTier1FailureCount},
                   {u"backoff_failures_before_success"_s, m_consecutiveClassifierRestartFailures}});
    }
    m_classifierTier1FailureCount = 0;
    m_classifierTier1WindowStartedAt = QDateTime();
    // Zero also reopens the stopped-classifier retry, which goes quiet above four. The time of the
    // last engine rebuild is kept, so the spacing between rebuilds holds across a recovery.
    m_consecutiveClassifierRestartFailures = 0;
}
