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
                [this] { return m_session.isStartingRecorder(); }, [this] { return m_session.host(); },
                [this] { stop(StopTrigger::autoClose); }})
    , m_watchers({m_peers.ambient, m_peers.recorder, m_peers.endWordWatcher, m_peers.permissions,
                  m_peers.perAppSettings, settings, m_speech, [this] { stop(StopTrigger::autoClose); },
                  [this](const QString &word) {
                      m_session.setMatchedEndWord(word);
                      stop(StopTrigger::autoClose);
                  },
                  [this] { return m_session.isCapturing(); },
                  [this](const QString &message) { abortActiveCaptureForPermissionLoss(message); }})
    , m_watchdogs({clock,
                   [this](const QUuid &token) {
                       if (isCurrent(token) && m_session.isStartingRecorder())
                           m_recorderStart.watchdogFired(token);
                   },
                   // The session's own processing, not the phase shown: a refusal or a reset
                   // published over a hung dictation must not spare it from being cut off.
                   [this](const QUuid &token) {
                       if (isCurrent(token) && m_session.isProcessing())
                           processingWatchdogFired(token);
                   },
                   [this] { fadeToIdleIfShown(); }})
    , m_session(m_peers.appState, m_headless, m_peers.ourApplicationID, [this] { Q_EMIT dictationInFlightEnded(); })
    , m_recorderStart({m_peers.recorder, m_session, m_watchers, m_watchdogs, clock, eventLog, faultReporter,
                       [this] { stop(StopTrigger::manual); }})
    , m_remoteRun({m_peers.remoteFlow, m_peers.delivery, m_session, m_headless, m_watchdogs,
                   static_cast<DeliveredResultOwner &>(*this), m_peers.appState, settings, eventLog,
                   [this](const QUuid &token) { return phaseMutationCancelled(token); },
                   [this](const QString &sessionID, const QString &text, bool headless) {
                       Q_EMIT dictationDelivered(sessionID, text, headless);
                   }})
{
    connect(&m_remoteRun, &SessionRemoteRun::runEnded, this, &VoicePipeline::dictationInFlightEnded);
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
    m_session.setPanelSuppressed(false);
    if (m_session.isStartingRecorder()) {
        // The recorder start stops the capture once the recorder runs.
        m_session.requestStopDuringStart();
        return;
    }
    // The capture the microphone runs decides, not the phase shown: a refusal or a reset published
    // over it must not leave it recording with every Stop ignored.
    if (!m_session.isCapturing())
        return;
    m_session.captureEnded();
    m_watchers.disconnectAll();
    m_session.setPhase(DictationPhase::processing());
    if (m_pipelineTask)
        cancelTask(m_pipelineTask);
    const QUuid token = m_session.token();
    auto task = std::make_shared<Task>();
    m_pipelineTask = task;
    const qint64 delayMs = trigger == StopTrigger::manual ? manualHandoffMs : autoCloseHandoffMs;
    // The hand-off keeps the words said as the key comes up: kept to the millisecond, never ended
    // early (nor late) to share a wakeup.
    task->timer = m_clock.schedulePrecisely(delayMs, this, [this, task, token] {
        task->timer.reset();
        // Whatever is shown meanwhile, the recording stopped here is still the session's to close.
        if (task->cancelled || !isCurrent(token))
            return;
        continueStopAfterProcessingHandoff(token);
    });
    m_watchdogs.armProcessing(token, processingWatchdogMs);
}

void VoicePipeline::cancel()
{
    const QString sessionID = sessionTokenText(m_session.token());
    const QString host = m_session.host();
    const QString mode = m_session.activationSource();
    // Over before idle is shown, so that whoever reads the phase finds no capture running.
    m_session.captureDropped();
    m_session.setPhase(DictationPhase::idle());
    m_session.setPanelSuppressed(false);
    m_session.abandonStart();
    abandonSessionWork();
    m_watchdogs.cancelFade();
    m_peers.recorder.cancel();
    m_session.close();
    log(EventKind::captureEnd, u"Dictation cancelled by user"_s, host,
        {{u"session_id"_s, sessionID}, {u"mode"_s, mode}, {u"cancelled"_s, true}});
    Q_EMIT cancelled();
}

void VoicePipeline::abortActiveCaptureForPermissionLoss(const QString &message)
{
    const QString sessionID = sessionTokenText(m_session.token());
    if (m_session.isStartingRecorder()) {
        // The start under way is given up with its watchdog: a late completion must find its
        // token stale and let the microphone go, and the next start must not be refused as in flight.
        m_session.abandonStart();
    }
    m_session.captureDropped();
    abandonSessionWork();
    m_peers.recorder.cancel();
    log(EventKind::captureEnd, u"Dictation cancelled by permission loss"_s, m_session.host(),
        {{u"session_id"_s, sessionID},
         {u"mode"_s, m_session.activationSource()},
         {u"cancelled"_s, true},
         {u"permission_loss"_s, true}});
    m_session.setPhase(DictationPhase::error(message));
    scheduleFadeToIdle(errorFadeMs);
}

bool VoicePipeline::hasDictationInFlight() const
{
    return m_session.isProcessing() || m_remoteRun.isRunning();
}

void VoicePipeline::keepUnfinishedForRetryAtQuit()
{
    m_remoteRun.keepUnfinishedForRetry();
    if (m_pipelineTask)
        cancelTask(m_pipelineTask);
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
    m_session.setPhase(DictationPhase::error(CaptureMessages::processingTimedOut()));
    scheduleFadeToIdle(errorFadeMs);
}

void VoicePipeline::scheduleFadeToIdle(qint64 delayMs)
{
    m_watchdogs.scheduleFade(delayMs);
}

void VoicePipeline::fadeToIdleIfShown()
{
    const DictationPhase current = m_session.phase();
    if (current.is(DictationPhase::Kind::result) || current.is(DictationPhase::Kind::error)) {
        m_session.setPanelSuppressed(false);
        m_session.setPhase(DictationPhase::idle());
    }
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
