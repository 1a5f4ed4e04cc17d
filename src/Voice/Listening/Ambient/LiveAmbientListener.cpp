#include "Voice/Listening/Ambient/LiveAmbientListener.h"

#include "Core/EventLog.h"
#include "Core/SerialQueue.h"
#include "Core/SettingsStore.h"
#include "Diagnostics/DiagnosticsSettings.h"
#include "Platform/Audio/AudioEngine.h"
#include "Voice/Input/BuiltInMicCaptureService.h"
#include "Voice/Shared/AmbientListenerSettings.h"
#include "Voice/Listening/Ambient/SpeechGateLevels.h"
#include "Voice/Input/Devices/AudioDeviceQueries.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Shared/SilencePauseSettings.h"
#include "Voice/Input/InputBus/TapSubscription.h"
#include "Voice/Shared/PipelineSettings.h"
#include "Voice/Shared/RecorderSettings.h"
#include "Voice/Input/Devices/RouteChange.h"
#include "Voice/Shared/SoundClassifier.h"
#include "Voice/Shared/VoiceLogging.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

LiveAmbientListener::LiveAmbientListener(Neighbours neighbours, std::unique_ptr<AudioEngineFactory> engines,
                                         EngineCallPool &calls, SettingsStore &settings, Clock &clock, EventLog &log,
                                         QObject *parent)
    : AmbientListenerService(parent)
    , m_peers(std::move(neighbours))
    , m_settings(settings)
    , m_clock(clock)
    , m_log(log)
    , m_readings({[this](const AmbientListenerState &state) { Q_EMIT stateChanged(state); },
                  [this](float level) { Q_EMIT audioLevelChanged(level); },
                  [this](float dbfs) { Q_EMIT currentDbFSChanged(dbfs); },
                  [this](double rate) { Q_EMIT sampleRateChanged(rate); },
                  [this](int channels) { Q_EMIT inputChannelCountChanged(channels); },
                  [this](bool delivered) { Q_EMIT tapHasDeliveredFrameForCurrentRunChanged(delivered); },
                  [this](bool exhausted) { Q_EMIT firstTapWatchdogExhaustedChanged(exhausted); },
                  [this](Activity activity) { Q_EMIT this->activity(activity); }})
    , m_ownEngine(std::move(engines), {m_peers.devices, m_peers.teardown, log}, this,
                  [this] { scheduleRouteChange(u"AVAudioEngineConfigurationChange"_s, false); })
    , m_attempts(startAttemptsHost(), settings, clock, log, this)
    , m_bus(busAttachmentHost(), m_peers.bus, clock, log, this)
    , m_classifierSilence(clock,
                          [this](const OffMainClassifierVADState::Fire &fire) { onClassifierSilenceFired(fire); })
    , m_gateStates(m_classifierSilence, settings, clock, log, this,
                   [this](Activity activity, const QDateTime &at) { m_readings.publishActivity(activity, at); })
    , m_source(sourceCaptureHost(),
               {m_peers.devices, m_recoveryLadder, settings, clock, log, m_peers.sourceCapture,
                m_peers.makeProbeCapture, m_peers.expectsAmbientAudio, m_peers.reconcileLeases},
               this)
    , m_reclaim(headsetReclaimHost(),
                {m_peers.devices, m_source, m_recoveryLadder, clock, log, m_peers.expectsAmbientAudio,
                 m_peers.repairWedgedBluetoothOutput, m_peers.forceLivenessUnrecoverable},
                this)
    , m_routes(routeChangeHandlerHost(), {m_peers.devices, clock, log, m_peers.expectsAmbientAudio}, this)
    , m_recoveryLadder(recoveryLadderHost(), m_peers.devices, clock, log, this)
    , m_livenessWatchdog(livenessWatchdogHost(), m_peers.devices, m_recoveryLadder, clock, log, this)
    , m_classifierSupervisor(classifierSupervisorHost(), m_peers.classifier, m_classifierSilence, m_peers.devices,
                             settings, clock, log, this)
    , m_gateEvaluator(speechGateEvaluatorHost(), m_peers.classifier, m_classifierSupervisor, m_gateStates, settings,
                      clock, log, this)
    , m_gatePublication({[this] { Q_EMIT speechGateChanged(); },
                         [this](Activity activity, const QDateTime &at) { m_readings.publishActivity(activity, at); },
                         [this] { return m_readings.sampleRate(); }, [this] { return m_readings.inputChannelCount(); }},
                        {m_gateEvaluator, m_gateStates, m_peers.devices, clock, log})
    , m_intake(intakeHost(),
               {m_peers.classifier, m_peers.memory, m_peers.noteBufferReceived, m_source, m_captureRing,
                m_gateEvaluator, m_gateStates, m_peers.devices, clock, log},
               this)
    , m_start(ownEngineStartHost(),
              {m_ownEngine, m_attempts, m_classifierSupervisor, m_peers.devices, calls, settings, clock, log,
               m_peers.canStartAudioEngine, m_peers.setAmbientListening, m_peers.outputMonitor},
              this)
    , m_routeEvents(routeEventsHost(),
                    {m_peers.devices, m_peers.sleepWake, m_source, m_reclaim, clock, log, m_peers.expectsAmbientAudio,
                     m_peers.noteManualRestart})
    , m_micReport({m_peers.devices, m_source, m_peers.sourceCapture, m_readings, m_intake, m_gatePublication, clock})
    , m_utterance({[this] { start(0, false); }, [this] { stop(); }},
                  {m_captureRing, m_gateStates, m_source, m_routes, m_readings, clock, m_peers.canStartAudioEngine,
                   m_peers.isAuthorized},
                  this)
    , m_streamReset({m_readings, m_gatePublication, m_gateEvaluator, m_gateStates, m_intake, m_captureRing,
                     m_classifierSupervisor, m_peers.classifier, m_peers.resetSpeculativeVerifier})
{
    m_gateStates.setSilenceHysteresisSettingSeconds(SilencePauseSettings::currentSeconds(settings));
    m_ownEngine.subscribeToConfigChange();
    refreshUserDefaultsCache();
    installObservers();
}

LiveAmbientListener::~LiveAmbientListener()
{
    // A raw result on the classifier's thread now finds no listener.
    m_classifierSilence.shutDown();
    // A tap still running on another thread must find its gate closed before this object goes.
    m_ownEngine.closeTapGate();
    // Marked only: a body asleep in its start delay is woken by this object's destruction and ends
    // there; a wake queued to this object now would never run and leave it suspended for good.
    m_attempts.markInFlightCancelled();
    m_bus.cancel();
    // The shared capture outlives this listener: it must not keep feeding it.
    m_source.releaseCapture(u"ambient_listener_destroyed"_s);
    m_ownEngine.removeTap();
}

void LiveAmbientListener::installObservers()
{
    // Every user-defaults change refreshes the cache once.
    connect(&m_settings, &SettingsStore::changed, this, [this] { refreshUserDefaultsCache(); }, Qt::QueuedConnection);
    m_routeEvents.observe(this);
}

void LiveAmbientListener::refreshUserDefaultsCache()
{
    m_intake.setVoicedFloorDb(AmbientListenerSettings::speechGateVoicedFloorDb(m_settings));
    m_gateStates.setSilenceHysteresisSettingSeconds(SilencePauseSettings::currentSeconds(m_settings));
    m_gateStates.setSpeechThreshold(AmbientListenerSettings::classifierSpeechThreshold(m_settings));
    m_gateEvaluator.setBluetoothSpeechThreshold(
        AmbientListenerSettings::speechThreshold(m_settings, AmbientListenerSettings::bluetoothSpeechThreshold.name(),
                                                 AmbientListenerSettings::bluetoothSpeechThreshold.builtIn));
    m_intake.setSuspendSoundAnalysis(m_settings.get(RecorderSettings::forceSuspendSoundAnalysis));
}

EngineStartAttempts::Host LiveAmbientListener::startAttemptsHost()
{
    EngineStartAttempts::Host host;
    host.isListening = [this] { return isListening(); };
    host.stateLabel = [this] { return ambientStateDebugLabel(); };
    host.recoverFromWedgedStart = [this](const QUuid &startID) { recoverFromWedgedStart(startID); };
    host.retryStart = [this] { start(0, true); };
    return host;
}

PulseSourceCapture::Host LiveAmbientListener::sourceCaptureHost()
{
    PulseSourceCapture::Host host;
    host.isListening = [this] { return isListening(); };
    host.isRecordingUtterance = [this] { return hasActiveUtteranceCapture(); };
    host.startListener = [this] { start(0, false); };
    host.session = [this] { return m_ambientBusSessionGeneration; };
    host.beginSession = [this] { return ++m_ambientBusSessionGeneration; };
    host.prepareStream = [this](const AudioFormat &format) {
        m_intake.resetNoiseFloor();
        m_gateStates.forgetRuns();
        m_readings.publishFormatFacts(format.sampleRate(), int(format.channelCount()));
        m_captureRing.adoptFormat(format);
    };
    host.streamStarted = [this](const AudioFormat &format) {
        const QDateTime now = m_clock.now();
        m_readings.publishState(AmbientListenerState::listening());
        m_peers.setAmbientListening(true);
        m_listeningStartedAt = now;
        Q_EMIT audioFormatChanged(format);
        m_classifierSupervisor.engageOnHardwareLayer(format, u"hal_capture_source"_s);
        enableSileroIfNeeded();
        m_lastTapFrameProcessedAt = now;
    };
    host.streamStopped = [this] { publishSourceDetached(); };
    host.publishError = [this](const QString &message) { publishErrorState(message); };
    host.deliver = [this](const AudioPcmBuffer &buffer) { m_intake.take(buffer); };
    host.resetStreamAfterRebind = [this](const QString &reason) { m_streamReset.afterSourceMove(reason); };
    host.publishDiscontinuity = [this](const QString &reason) { publishAudioSourceDiscontinuity(reason); };
    host.lastTapFrameAt = [this] { return m_lastTapFrameProcessedAt; };
    host.noteTapFrame = [this](const QDateTime &at) { m_lastTapFrameProcessedAt = at; };
    host.scheduleReclaim = [this](const std::optional<QString> &uid) { m_reclaim.schedule(uid); };
    host.resetReclaim = [this](const QString &reason) { m_reclaim.reset(reason); };
    host.verifyFallback = [this](const QString &reason) { m_reclaim.verifyFallback(reason); };
    host.sourceStopped = [this] { m_reclaim.sourceStopped(); };
    return host;
}

HeadsetMicReclaim::Host LiveAmbientListener::headsetReclaimHost()
{
    HeadsetMicReclaim::Host host;
    host.isListening = [this] { return isListening(); };
    host.isRecordingUtterance = [this] { return hasActiveUtteranceCapture(); };
    host.lastTapFrameAt = [this] { return m_lastTapFrameProcessedAt; };
    host.refreshRoute = [this](const QString &trigger) { scheduleRouteChange(trigger, true); };
    host.publishError = [this](const QString &message) { publishErrorState(message); };
    return host;
}

MicRecoveryLadder::Host LiveAmbientListener::recoveryLadderHost()
{
    MicRecoveryLadder::Host host;
    host.stop = [this] { stop(); };
    host.requestRouteRefresh = [this](const QString &trigger, bool force) { requestRouteRefresh(trigger, force); };
    host.forgetDeadHeadset = [this](const QString &reason) {
        m_source.allow();
        m_source.forgetDeadHeadset();
        m_reclaim.reset(reason);
    };
    host.usingHardwareLayer = [this] { return m_source.isActive(); };
    host.boundDeviceUID = [this] { return m_source.boundDeviceUID(); };
    host.activeInputUID = [this] { return m_ownEngine.activeInputUID(); };
    host.allowHardwareLayer = [this](bool andLease) {
        if (andLease)
            m_source.stopAwaitingLease();
        m_source.allow();
    };
    host.resetBluetoothGateForRouteChange = [this](const QString &trigger) {
        resetLocalBluetoothSpeechGateForRouteChange(trigger);
    };
    host.cancelOutputReturnRestore = [this] { m_reclaim.cancelOutputReturnRestore(); };
    host.isAuthorized = m_peers.isAuthorized;
    host.canStartAudioEngine = m_peers.canStartAudioEngine;
    host.routingWantsAmbientCapture = m_peers.routingWantsAmbientCapture;
    host.reevaluateRouting = m_peers.reevaluateRouting;
    host.reconcileLeases = m_peers.reconcileLeases;
    host.noteManualRestart = m_peers.noteManualRestart;
    host.inputStillNeedsBuiltInFallback = m_peers.inputStillNeedsBuiltInFallback;
    return host;
}

TapLivenessWatchdog::Host LiveAmbientListener::livenessWatchdogHost()
{
    TapLivenessWatchdog::Host host;
    host.engineGeneration = [this] { return m_ownEngine.generation(); };
    host.listensOn = [this](quint64 generation) { return listensOn(generation); };
    host.lastTapFrameProcessedAt = [this] { return m_lastTapFrameProcessedAt; };
    host.listeningStartedAt = [this] { return m_listeningStartedAt; };
    host.usingHardwareLayer = [this] { return m_source.isActive(); };
    host.boundDeviceID = [this] { return m_source.boundDeviceID(); };
    host.hardwareLayerSuppressed = [this] { return m_source.isSuppressed(); };
    host.allowHardwareLayer = [this] { m_source.allow(); };
    host.failOverToHardwareLayer = [this] {
        stop();
        m_source.start();
    };
    host.reportFirstTapWatchdogExhausted = [this] { m_readings.setFirstTapWatchdogExhausted(true); };
    host.handleDeadHeadsetStream = [this] { m_source.handleDeadStream(); };
    host.handleInputRouteChange = [this](const QString &trigger, bool force) {
        handleInputRouteChange(trigger, force);
    };
    host.ambientStateLabel = [this] { return ambientStateDebugLabel(); };
    return host;
}

SoundClassifierSupervisor::Host LiveAmbientListener::classifierSupervisorHost()
{
    SoundClassifierSupervisor::Host host;
    host.engineGeneration = [this] { return m_ownEngine.generation(); };
    host.listensOn = [this](quint64 generation) { return listensOn(generation); };
    host.captureFormat = [this] { return m_captureRing.format(); };
    host.routeUsesBluetooth = [this] { return routeUsesBluetooth(); };
    host.publishGateSource = [this](SpeechGateSource source) { publishSpeechGate(source, 0, std::nullopt); };
    host.resetGateDiagnostics = [this] { m_gateEvaluator.resetDiagnostics(); };
    host.rebuildEngine = [this](const QString &trigger) { handleInputRouteChange(trigger, true); };
    host.memorySnapshot = m_peers.memorySnapshot;
    return host;
}

SpeechGateEvaluator::Host LiveAmbientListener::speechGateEvaluatorHost()
{
    SpeechGateEvaluator::Host host;
    host.publish = [this](SpeechGateSource source, float confidence, const std::optional<QString> &top) {
        publishSpeechGate(source, confidence, top);
    };
    host.publishedSource = [this] { return m_gatePublication.source(); };
    host.publishedConfidence = [this] { return m_gatePublication.confidence(); };
    host.routeUsesBluetooth = [this] { return routeUsesBluetooth(); };
    host.routeSignature = [this] { return localBluetoothSpeechRouteSignature(); };
    host.effectiveVoicedFloorDb = [this] { return effectiveVoicedFloorDb(); };
    host.ambientStateLabel = [this] { return ambientStateDebugLabel(); };
    host.dictationIsIdle = m_peers.dictationIsIdle;
    return host;
}

void LiveAmbientListener::performMicRebuildWithFallback(const QString &trigger, MicRebuildFallbackMode mode)
{
    m_recoveryLadder.performRebuild(trigger, mode);
}

void LiveAmbientListener::restartMicWithFallback()
{
    m_recoveryLadder.restartWithFallback();
}

void LiveAmbientListener::enableSileroIfNeeded()
{
    if (m_sileroEnableInFlight)
        return;
    m_sileroEnableInFlight = true;
    if (!m_peers.enableSilero)
        return;
    // The connection lives as long as this listener; whatever the load ends with, it is not retried.
    m_gateStates.setSilero(&m_peers.enableSilero(
        this, [this](const VoiceActivityEvent &event) { m_gateStates.handleSileroActivity(event); }));
}

void LiveAmbientListener::publishErrorState(const QString &message)
{
    m_readings.publishState(AmbientListenerState::error(message));
    m_peers.setAmbientListening(false);
}

LiveAmbientListener::StartDebugSnapshot LiveAmbientListener::startDebugSnapshot() const
{
    return m_attempts.snapshot();
}

int LiveAmbientListener::silenceHysteresisOverrideMs() const
{
    return m_gateStates.silenceHysteresisOverrideMs();
}

void LiveAmbientListener::publishSpeechGate(SpeechGateSource source, float confidence,
                                            const std::optional<QString> &topNonSpeech)
{
    m_gatePublication.publish(source, confidence, topNonSpeech);
}

QString LiveAmbientListener::localBluetoothSpeechRouteSignature() const
{
    return m_gatePublication.localBluetoothRouteSignature();
}

bool LiveAmbientListener::resetLocalBluetoothSpeechGateForRouteChange(const QString &trigger)
{
    return m_gatePublication.resetLocalBluetoothGateForRouteChange(trigger);
}
