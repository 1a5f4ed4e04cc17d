/*
 * Runs one sound analyser at a time and reports its state as service health. start() builds an
 * analyser and installs it under the push lock, pushBuffer() gathers audio on the calling thread
 * and sends due pieces to a serial queue, and stopping detaches the analyser. The generation in
 * the shared push state lets queued work and the warm-up watchdog notice that their run is over.
 * Health is computed from the run flags, so it is refreshed after they change.
 */
#include "Voice/Listening/SoundAnalysis/SoundClassifierService.h"

#include "Core/EventLog.h"
#include "Core/SerialQueue.h"
#include "Core/SettingsStore.h"
#include "Health/ServiceID.h"
#include "Platform/Audio/AudioPcmBuffer.h"
#include "Voice/Shared/AmbientListenerSettings.h"
#include "Voice/Listening/SoundAnalysis/SoundAnalysisPushState.h"
#include "Voice/Shared/VoiceLogging.h"

#include <QCoreApplication>
#include <QPointer>

using namespace Qt::StringLiterals;

SoundClassifierService::SoundClassifierService(std::unique_ptr<SoundAnalyzerFactory> analyzers, Peers peers,
                                               SettingsStore &settings, Clock &clock, EventLog &log, QObject *parent)
    : ManagedService(QCoreApplication::translate("SoundClassifier", "Voice detection"),
                     QCoreApplication::translate("SoundClassifier",
                                                 "Detects when you’re speaking so wake-words and always-on can react. "
                                                 "Uses an on-device speech model and sound heuristics."),
                     parent)
    , m_analyzers(std::move(analyzers))
    , m_peers(std::move(peers))
    , m_settings(settings)
    , m_clock(clock)
    , m_log(log)
    , m_push(std::make_shared<SoundAnalysisPushState>(
          std::make_unique<SerialQueue>(u"app.nolvar.Nolvar.sound-analysis"_s)))
{
    refreshHealth();
}

SoundClassifierService::~SoundClassifierService()
{
    // The analyser holds this object by reference as its observer, so it is detached first and the
    // queue is then drained before the members go.
    cancelWarmupWatchdog();
    retireAnalyzer();
    // Analyses still queued find no current run and only give their count back.
    m_push->queue->waitUntilIdle();
}

float SoundClassifierService::speechConfidenceThreshold(const SettingsStore &settings)
{
    return AmbientListenerSettings::classifierSpeechThreshold(settings);
}

// Compares only rate, channel count and sample type. Buffers that differ in another part of the
// format need no new run, because the local analyser swaps its converter for them.
bool SoundClassifierService::formatsMatch(const AudioFormat &a, const AudioFormat &b)
{
    return a.sampleRate() == b.sampleRate() && a.channelCount() == b.channelCount() && a.sampleType() == b.sampleType();
}

QString SoundClassifierService::recoveryPendingReason()
{
    return QCoreApplication::translate("SoundClassifier", "Voice detection recovery pending");
}

bool SoundClassifierService::start(const AudioFormat &inputFormat)
{
    // A second start with the same format keeps the run, warming up or not. Only a run that timed
    // out without a first result is rebuilt, as is one whose rate, channels or sample type
    // changed.
    if (m_isRunning && m_currentFormat && formatsMatch(*m_currentFormat, inputFormat)
        && (!m_warmupTimedOut || m_hasFirstResult || hasProducedFirstResult()))
        return true;
    stop();
    // Each attempt takes a new number, even one that fails, so a late result from an earlier
    // analyser cannot pass for the current one.
    const quint64 request = ++m_lastRequestID;
    // Made before the push lock is taken: the local factory may load its model here, and capture
    // threads would wait behind it.
    auto made = m_analyzers->makeAnalyzer(inputFormat, overlapFactor, request, *this);
    if (!made) {
        failStart(made.error(), inputFormat);
        return false;
    }
    {
        // The whole run is swapped in one locked step, so a pushing thread sees either no run or
        // the complete new one. Position 0 and the stream start time belong together, since result
        // times are counted from that start.
        QMutexLocker locker(&m_push->lock);
        m_push->analyzer = std::shared_ptr<SoundAnalyzer>(std::move(made).value());
        m_push->framePosition = 0;
        m_push->sampleRate = inputFormat.sampleRate();
        m_push->activeRequestID = request;
        ++m_push->generation;
        m_push->pendingAnalyzeCount = 0;
        m_push->hasProducedFirstResult = false;
        m_push->lastProducedResultUpdatedAt.reset();
        m_push->streamStartWallTime = m_clock.now();
        m_push->gathered.reset();
    }
    m_request = request;
    m_currentFormat = inputFormat;
    m_firstResultLoggedForCurrentRun = false;
    m_stoppedRecoveryReason.reset();
    m_warmupTimedOut = false;
    m_isRunning = true;
    // Must follow the locked step, because the watchdog remembers the generation set there.
    scheduleWarmupWatchdog();
    refreshHealth();
    return true;
}

void SoundClassifierService::failStart(const SoundAnalysisError &error, const AudioFormat &format)
{
    qCWarning(lcVoice).noquote() << u"[Nolvar] Sound analysis init failed: %1 [domain=%2, code=%3]"_s.arg(
        error.description, error.domain, QString::number(error.code));
    m_log.log(EventKind::error, u"Sound analysis init failed: "_s + error.description, {},
              {{u"step"_s, u"sound_classifier_init_failed_detail"_s},
               {u"error_domain"_s, error.domain},
               {u"error_code"_s, error.code},
               {u"error_description"_s, error.description},
               {u"input_sample_rate"_s, format.sampleRate()},
               {u"input_channels"_s, int(format.channelCount())}});
    {
        // No analyser was installed, but the reset still clears the run's fields and raises the
        // generation. The lock is released before health is refreshed.
        QMutexLocker locker(&m_push->lock);
        m_push->resetRun();
    }
    m_request.reset();
    m_currentFormat.reset();
    m_isRunning = false;
    m_warmupTimedOut = false;
    // Set here because the stop() in start() cleared it; with it the health reads degraded instead
    // of not started.
    m_stoppedRecoveryReason = recoveryPendingReason();
    refreshHealth();
}

// Ends the run in the push state first and detaches the analyser second. The local analyser's
// removeAllRequests() waits for a report in progress, so calling it under the push lock would
// stall the capture threads, and would deadlock with a report that needs that lock.
void SoundClassifierService::retireAnalyzer()
{
    std::shared_ptr<SoundAnalyzer> old;
    {
        QMutexLocker locker(&m_push->lock);
        old = std::move(m_push->analyzer);
        m_push->resetRun();
    }
    // A callback arriving meanwhile finds no active request and is ignored.
    if (old)
        old->removeAllRequests();
}

// Returns to the state before any start, including the first-result flag and recovery reason, so
// health becomes not started. Callers that want a reason shown set it afterwards.
void SoundClassifierService::stop()
{
    cancelWarmupWatchdog();
    retireAnalyzer();
    m_ticks.clear();
    m_request.reset();
    m_currentFormat.reset();
    m_lastResult.reset();
    m_firstResultLoggedForCurrentRun = false;
    m_isRunning = false;
    m_hasFirstResult = false;
    m_warmupTimedOut = false;
    m_stoppedRecoveryReason.reset();
    m_speechConfidence = 0;
    m_topNonSpeechClass.reset();
    // Read before the reset, so the signal goes out only when the advisory was on, and after the
    // values are cleared.
    const bool wasSuppressing = m_advisory.isOn();
    m_advisory.reset();
    if (wasSuppressing)
        Q_EMIT musicSuppressingChanged(false);
    refreshHealth();
}

void SoundClassifierService::stopForRecovery(const QString &reason)
{
    stop();
    // Has to come after stop(), which clears the reason; health is therefore computed twice, first
    // as not started and then as degraded.
    m_stoppedRecoveryReason = reason;
    refreshHealth();
}

// Ends the run but keeps the ticks, last result, confidences and first-result flag. Health then
// reads failed if a first result had arrived, and degraded with the pending reason otherwise. The
// watchdog is left scheduled; when it fires it finds the run over and does nothing.
void SoundClassifierService::deactivateAnalyzerPreservingTimeline()
{
    retireAnalyzer();
    m_request.reset();
    m_currentFormat.reset();
    m_isRunning = false;
    if (!m_hasFirstResult)
        m_stoppedRecoveryReason = recoveryPendingReason();
    refreshHealth();
}

void SoundClassifierService::pushBuffer(const AudioPcmBuffer &buffer)
{
    std::vector<SoundAnalysisPushState::Analysis> due;
    {
        QMutexLocker locker(&m_push->lock);
        if (!m_push->analyzer)
            return;
        // Often gives nothing: at 48 kHz with 1024-frame buffers about every fifth push has audio
        // due. Dispatching happens after the lock is released.
        due = m_push->gather(buffer);
    }
    for (SoundAnalysisPushState::Analysis &analysis : due) {
        // The task holds the push state and analyser by shared pointer and does not touch the
        // service itself.
        m_push->queue->dispatch([push = m_push, analysis = std::move(analysis)] {
            bool current = false;
            {
                QMutexLocker locker(&push->lock);
                // Checked when the task runs, not when it was queued, since the run may have ended
                // in between. The analysis itself runs unlocked so that pushing can go on; if the
                // analyser is detached just after this check, it returns without reporting.
                current = push->generation == analysis.generation && push->analyzer == analysis.analyzer
                    && analysis.analyzer;
            }
            if (current)
                analysis.analyzer->analyze(*analysis.audio, analysis.position);
            // Given back whether or not the audio was analysed. Without this, two pending analyses
            // would make gather() drop all further audio of the run.
            push->decrementPendingAnalyzeCountIfCurrent(analysis.generation);
        });
    }
}

void SoundClassifierService::setRawResultHandler(RawResultHandler handler)
{
    // Declared outside the locked block so that it is destroyed after the unlock: destroying the
    // handler may run destructors of what it captured, and one that came back here would block on
    // the mutex.
    RawResultHandler previous;
    {
        QMutexLocker locker(&m_push->lock);
        previous = std::exchange(m_push->onRawResult, std::move(handler));
    }
    // The old handler (and what it holds) goes outside the lock.
}

// Counts audio handed over for analysis, not audio still being gathered or dropped. A position of
// 96000 at 48 kHz gives 2 s; without a run the rate is 0 and so is the answer.
double SoundClassifierService::pushedAudioSeconds() const
{
    QMutexLocker locker(&m_push->lock);
    return m_push->sampleRate > 0 ? double(m_push->framePosition) / m_push->sampleRate : 0;
}

bool SoundClassifierService::hasProducedFirstResult() const
{
    QMutexLocker locker(&m_push->lock);
    return m_push->hasProducedFirstResult;
}

std::optional<QDateTime> SoundClassifierService::lastProducedResultUpdatedAt() const
{
    QMutexLocker locker(&m_push->lock);
    return m_push->lastProducedResultUpdatedAt;
}

int SoundClassifierService::pendingAnalyzeCountSnapshot() const
{
    QMutexLocker locker(&m_push->lock);
    return m_push->pendingAnalyzeCount;
}

SoundClassifierService::WarmupSnapshot SoundClassifierService::warmupWatchdogSnapshot() const
{
    // One lock covers all four values, so they describe the same moment. The seconds are worked
    // out again here because pushedAudioSeconds() would lock the same mutex a second time.
    QMutexLocker locker(&m_push->lock);
    return {m_push->generation, m_push->hasProducedFirstResult,
            m_push->sampleRate > 0 ? double(m_push->framePosition) / m_push->sampleRate : 0,
            m_push->pendingAnalyzeCount};
}

void SoundClassifierService::cancelWarmupWatchdog()
{
    // The member is emptied as the timer is cancelled, so a repeated call does nothing.
    if (m_warmupWatchdog)
        m_clock.cancel(*std::exchange(m_warmupWatchdog, std::nullopt));
}

void SoundClassifierService::scheduleWarmupWatchdog()
{
    cancelWarmupWatchdog();
    const quint64 generation = warmupWatchdogSnapshot().generation;
    m_warmupWatchdog = m_clock.schedule(warmupWatchdogMs, this, [this, generation] {
        // The timer has fired, so its id is forgotten before anything could try to cancel it.
        m_warmupWatchdog.reset();
        const WarmupSnapshot snapshot = warmupWatchdogSnapshot();
        // Either first-result flag is enough to call the warm-up done, and a different generation
        // means the timer belongs to an earlier run.
        if (!m_isRunning || m_hasFirstResult || snapshot.producedFirstResult || snapshot.generation != generation)
            return;
        // The analyser keeps running. The flag degrades the health and lets start() rebuild a run
        // of the same format that still has no result.
        m_warmupTimedOut = true;
        m_log.log(EventKind::gateDrop, u"Sound classifier warmup timed out — ambient recovery remains authoritative"_s, {},
                  {{u"step"_s, u"sound_classifier_warmup_timed_out"_s},
                   {u"pushed_audio_seconds"_s, snapshot.pushedAudioSeconds},
                   {u"pending_analyze_count"_s, snapshot.pendingAnalyzeCount}});
        refreshHealth();
    });
}

QString SoundClassifierService::serviceID() const
{
    return QString::fromLatin1(ServiceID::soundClassifier);
}

bool SoundClassifierService::isSpeechClassifierAvailable() const
{
    // With the local factory the first call may load the model on the calling thread.
    return m_analyzers->isAvailable();
}

// The order of the tests decides: a running service reports its timeout before its first result,
// and a stopped one reports a recovery reason before failure. This can take the push lock, so it
// must not be called while that lock is held.
ServiceHealth SoundClassifierService::computeHealth() const
{
    if (m_isRunning) {
        if (m_warmupTimedOut) {
            // Audio handed over without a result points to the analysis; none at all means the
            // microphone has delivered too little.
            return ServiceHealth::degraded(
                pushedAudioSeconds() > 0
                    ? recoveryPendingReason()
                    : QCoreApplication::translate("SoundClassifier", "Voice detection waiting for microphone audio"));
        }
        if (m_hasFirstResult)
            return ServiceHealth::running();
        return ServiceHealth::degraded(QCoreApplication::translate("SoundClassifier", "Warming up"));
    }
    if (m_stoppedRecoveryReason)
        return ServiceHealth::degraded(*m_stoppedRecoveryReason);
    if (m_hasFirstResult)
        return ServiceHealth::failed(
            QCoreApplication::translate("SoundClassifier", "Voice detection stopped — auto-restart in flight"));
    return ServiceHealth::notStarted();
}

void SoundClassifierService::refreshHealth()
{
    setCurrentHealth(computeHealth());
}

// Restarts through the capture peer and does not rebuild the analyser itself, then polls until a
// running service has a first result or the deadline passes. The outcome is only logged.
QCoro::Task<> SoundClassifierService::restart()
{
    QPointer<SoundClassifierService> self(this);
    if (m_peers.restartCapture)
        m_peers.restartCapture();
    // The service may be deleted during the peer's call or any wait, so members are touched only
    // after this check and the one in the loop.
    if (!self)
        co_return;
    const QDateTime deadline = m_clock.now().addMSecs(restartDeadlineMs);
    // The deadline is tested before each wait, so the last look can come up to about one poll
    // interval after it.
    while (m_clock.now() < deadline) {
        co_await sleepFor(m_clock, restartPollMs, this);
        if (!self)
            co_return;
        if (m_hasFirstResult && m_isRunning) {
            m_log.log(EventKind::perfStep, u"Manual classifier restart recovered successfully"_s, {},
                      {{u"step"_s, u"vad_classifier_manual_restart_recovered"_s}});
            co_return;
        }
    }
    m_log.log(EventKind::error, u"Manual classifier restart did not recover within 10 s — app restart may be needed"_s,
              {},
              {{u"step"_s, u"vad_classifier_manual_restart_failed_to_recover"_s},
               {u"is_running"_s, m_isRunning},
               {u"has_first_result"_s, m_hasFirstResult}});
}
