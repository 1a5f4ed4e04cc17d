#include "Voice/Roads/Pipeline/VoicePipeline.h"

#include "AppState/AppState.h"
#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Health/ServiceID.h"
#include "Voice/Roads/Pipeline/CaptureMessages.h"
#include "Voice/Listening/EndWord/EndWordWatcherService.h"
#include "Voice/Input/Capture/HotkeyCaptureService.h"
#include "Voice/Roads/Pipeline/SessionToken.h"

#include <QPointer>

using namespace Qt::StringLiterals;

VoicePipeline::VoicePipeline(Peers peers, SettingsStore &settings, Clock &clock, EventLog &eventLog,
                             FaultReporter &faultReporter, QObject *parent)
    : ManagedService(tr("Dictation"), tr("Runs one dictation from the hotkey to the checked recording."), parent)
    , m_peers(std::move(peers))
    , m_settings(settings)
    , m_clock(clock)
    , m_eventLog(eventLog)
    , m_faultReporter(faultReporter)
    , m_startGate({m_peers.signInGate, m_peers.versionGate, m_peers.permissions, eventLog})
    , m_checks({m_peers.recorder, m_peers.normalizer, m_peers.classifier, m_peers.retention, m_peers.workspace,
                settings, eventLog, m_peers.inputIsBluetooth, m_peers.ourApplicationID})
    , m_headless(clock, eventLog)
    , m_speech({clock, m_peers.vad, settings, eventLog, [this](const QUuid &token) { return isCurrent(token); },
                [this] { return m_isStartingRecorder; }, [this] { return m_sessionHostApplicationID; },
                [this] { stop(StopTrigger::autoClose); }})
    , m_watchers({m_peers.ambient, m_peers.recorder, m_peers.endWordWatcher, m_peers.permissions,
                  m_peers.perAppSettings, settings, m_speech, [this] { stop(StopTrigger::autoClose); },
                  [this](const QString &word) {
                      m_matchedEndWord = word;
                      stop(StopTrigger::autoClose);
                  },
                  [this] { return phase().is(DictationPhase::Kind::listening); },
                  [this](const QString &message) { abortActiveCaptureForPermissionLoss(message); }})
    , m_watchdogs({clock,
                   [this](const QUuid &token) {
                       if (isCurrent(token) && m_isStartingRecorder)
                           recorderStartWatchdogFired(token);
                   },
                   [this](const QUuid &token) {
                       if (isCurrent(token) && phase().is(DictationPhase::Kind::processing))
                           processingWatchdogFired(token);
                   },
                   [this] { fadeToIdleIfShown(); }})
{
    setCurrentHealth(ServiceHealth::running());
}

VoicePipeline::~VoicePipeline()
{
    // Pending timers hold this object as their context and die with it; running checks notice
    // through their guard.
    if (m_pipelineTask) {
        m_pipelineTask->cancelled = true;
        if (m_pipelineTask->abort)
            m_pipelineTask->abort();
    }
}

QString VoicePipeline::serviceID() const
{
    return QString::fromLatin1(ServiceID::voicePipeline);
}

QCoro::Task<> VoicePipeline::restart()
{
    cancel();
    co_return;
}

void VoicePipeline::stop(StopTrigger trigger)
{
    m_peers.appState.setDictationPanelSuppressed(false);
    if (m_isStartingRecorder) {
        // The recorder start stops the capture once the recorder runs.
        m_stopRequestedDuringStart = true;
        return;
    }
    if (!phase().is(DictationPhase::Kind::listening))
        return;
    m_watchers.disconnectAll();
    setPhase(DictationPhase::processing());
    if (m_pipelineTask)
        cancelTask(m_pipelineTask);
    const QUuid token = m_startRequestToken;
    auto task = std::make_shared<Task>();
    m_pipelineTask = task;
    const qint64 delayMs = trigger == StopTrigger::manual ? manualHandoffMs : autoCloseHandoffMs;
    task->timer = m_clock.schedule(delayMs, this, [this, task, token] {
        task->timer.reset();
        if (task->cancelled || !isCurrent(token) || !phase().is(DictationPhase::Kind::processing))
            return;
        continueStopAfterProcessingHandoff(token);
    });
    m_watchdogs.armProcessing(token, processingWatchdogMs);
}

void VoicePipeline::cancel()
{
    const QString sessionID = sessionTokenText(m_startRequestToken);
    const QString host = m_sessionHostApplicationID;
    const QString mode = m_sessionActivationSource;
    setPhase(DictationPhase::idle());
    m_peers.appState.setDictationPanelSuppressed(false);
    m_startRequestToken = QUuid::createUuid();
    m_isStartingRecorder = false;
    m_stopRequestedDuringStart = false;
    abandonSessionWork();
    m_watchdogs.cancelFade();
    m_peers.recorder.cancel();
    m_matchedEndWord.reset();
    m_postTriggerHint.clear();
    m_wakeWordMatchedWord.clear();
    m_wakeWordMatchOrigin.reset();
    m_wakeWordKeywordEndedAt.reset();
    m_sessionHostApplicationID.clear();
    m_sessionLiveApplicationID.clear();
    m_sessionSnapshotApplicationID.clear();
    m_sessionActivationSource = u"hotkey"_s;
    m_isSandboxedTryIt = false;
    log(EventKind::captureEnd, u"Dictation cancelled by user"_s, host,
        {{u"session_id"_s, sessionID}, {u"mode"_s, mode}, {u"cancelled"_s, true}});
}

void VoicePipeline::abortActiveCaptureForPermissionLoss(const QString &message)
{
    const QString sessionID = sessionTokenText(m_startRequestToken);
    if (m_isStartingRecorder) {
        // The start under way is given up with its watchdog: a late completion must find its
        // token stale and let the microphone go, and the next start must not be refused as in flight.
        m_startRequestToken = QUuid::createUuid();
        m_isStartingRecorder = false;
        m_stopRequestedDuringStart = false;
    }
    abandonSessionWork();
    m_peers.recorder.cancel();
    log(EventKind::captureEnd, u"Dictation cancelled by permission loss"_s, m_sessionHostApplicationID,
        {{u"session_id"_s, sessionID},
         {u"mode"_s, m_sessionActivationSource},
         {u"cancelled"_s, true},
         {u"permission_loss"_s, true}});
    setPhase(DictationPhase::error(message));
    scheduleFadeToIdle(errorFadeMs);
}

void VoicePipeline::recorderStartWatchdogFired(const QUuid &token)
{
    // A late completion of the hanging start finds its token stale and cancels the recorder.
    m_startRequestToken = QUuid::createUuid();
    m_isStartingRecorder = false;
    m_stopRequestedDuringStart = false;
    m_peers.appState.setDictationPanelSuppressed(false);
    m_watchers.disconnectAll();
    m_watchers.stopEndWordWatcherIfNeeded();
    m_peers.recorder.cancel();
    const qint64 seconds = recorderStartWatchdogMs / 1000;
    log(EventKind::error,
        u"VoicePipeline recorder-start watchdog fired — forcing .error after %1s"_s.arg(seconds), QString(),
        {{u"step"_s, u"voice_pipeline_recorder_start_watchdog_force_error"_s},
         {u"session_id"_s, sessionTokenText(token)},
         {u"watchdog_seconds"_s, double(seconds)}});
    setPhase(DictationPhase::error(CaptureMessages::recorderStartTimedOut()));
    scheduleFadeToIdle(errorFadeMs);
}

void VoicePipeline::extendProcessingWatchdog(const QUuid &token, qint64 coverMs)
{
    if (m_headless.extend(token, coverMs))
        return;
    if (!m_watchdogs.isProcessingArmed() || !isCurrent(token))
        return;
    if (coverMs > m_watchdogs.processingRemainingMs())
        m_watchdogs.armProcessing(token, coverMs);
}

void VoicePipeline::processingWatchdogFired(const QUuid &token)
{
    if (m_pipelineTask)
        cancelTask(m_pipelineTask);
    const qint64 seconds = m_watchdogs.processingDelayMs() / 1000;
    log(EventKind::error, u"VoicePipeline processing watchdog fired — forcing .error after %1s"_s.arg(seconds),
        QString(),
        {{u"step"_s, u"voice_pipeline_processing_watchdog_force_error"_s},
         {u"session_id"_s, sessionTokenText(token)},
         {u"watchdog_seconds"_s, double(seconds)}});
    setPhase(DictationPhase::error(CaptureMessages::processingTimedOut()));
    scheduleFadeToIdle(errorFadeMs);
}

void VoicePipeline::scheduleFadeToIdle(qint64 delayMs)
{
    m_watchdogs.scheduleFade(delayMs);
}

void VoicePipeline::fadeToIdleIfShown()
{
    const DictationPhase current = phase();
    if (current.is(DictationPhase::Kind::result) || current.is(DictationPhase::Kind::error)) {
        m_peers.appState.setDictationPanelSuppressed(false);
        setPhase(DictationPhase::idle());
    }
}

bool VoicePipeline::shouldPasteExternally(const QString &host) const
{
    return !m_isSandboxedTryIt && !host.isEmpty() && host != m_peers.ourApplicationID;
}

void VoicePipeline::abandonSessionWork()
{
    m_watchers.disconnectAll();
    m_watchers.stopEndWordWatcherIfNeeded();
    if (m_pipelineTask)
        cancelTask(m_pipelineTask);
    m_watchdogs.cancelProcessing();
    m_watchdogs.cancelRecorderStart();
}

void VoicePipeline::cancelTask(std::shared_ptr<Task> &task)
{
    SessionWork::cancel(m_clock, task);
}

void VoicePipeline::cancelTimer(std::optional<Clock::TimerId> &timer)
{
    SessionWork::cancelTimer(m_clock, timer);
}

void VoicePipeline::log(EventKind kind, const QString &message, const QString &host, const QVariantMap &payload) const
{
    m_eventLog.log(kind, message, host, payload);
}

void VoicePipeline::setPhase(const DictationPhase &phase)
{
    m_peers.appState.setDictationPhase(phase);
}

DictationPhase VoicePipeline::phase() const
{
    return m_peers.appState.dictationPhase();
}
