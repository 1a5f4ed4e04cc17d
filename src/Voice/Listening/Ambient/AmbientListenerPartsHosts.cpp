// Each part's view of the others and of the listener that holds them.
#include "Voice/Listening/Ambient/AmbientListenerParts.h"

#include "Voice/Listening/Ambient/AudioTapGate.h"
#include "Voice/Shared/SoundClassifier.h"

using namespace Qt::StringLiterals;

EngineStartAttempts::Host AmbientListenerParts::startAttemptsHost()
{
    EngineStartAttempts::Host host;
    host.isListening = [this] { return isListening(); };
    host.stateLabel = [this] { return m_readings.stateDebugLabel(); };
    host.recoverFromWedgedStart = [this](const QUuid &startID) { m_restart.recoverFromWedgedStart(startID); };
    host.retryStart = [this] { m_listener.start(0, true); };
    return host;
}

PulseSourceCapture::Host AmbientListenerParts::sourceCaptureHost()
{
    PulseSourceCapture::Host host;
    host.isListening = [this] { return isListening(); };
    host.isRecordingUtterance = [this] { return m_captureRing.isRecording(); };
    host.startListener = [this] { m_listener.start(0, false); };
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
        m_listener.audioFormatChanged(format);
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

HeadsetMicReclaim::Host AmbientListenerParts::headsetReclaimHost()
{
    HeadsetMicReclaim::Host host;
    host.isListening = [this] { return isListening(); };
    host.isRecordingUtterance = [this] { return m_captureRing.isRecording(); };
    host.lastTapFrameAt = [this] { return m_lastTapFrameProcessedAt; };
    host.refreshRoute = [this](const QString &trigger) { m_routes.schedule(trigger, true); };
    host.publishError = [this](const QString &message) { publishErrorState(message); };
    return host;
}

MicRecoveryLadder::Host AmbientListenerParts::recoveryLadderHost()
{
    MicRecoveryLadder::Host host;
    host.stop = [this] { m_listener.stop(); };
    host.requestRouteRefresh = [this](const QString &trigger, bool force) { m_routes.schedule(trigger, force); };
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
        m_gatePublication.resetLocalBluetoothGateForRouteChange(trigger);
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

TapLivenessWatchdog::Host AmbientListenerParts::livenessWatchdogHost()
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
        m_listener.stop();
        m_source.start();
    };
    host.reportFirstTapWatchdogExhausted = [this] { m_readings.setFirstTapWatchdogExhausted(true); };
    host.handleDeadHeadsetStream = [this] { m_source.handleDeadStream(); };
    host.handleInputRouteChange = [this](const QString &trigger, bool force) { m_routes.handle(trigger, force); };
    host.ambientStateLabel = [this] { return m_readings.stateDebugLabel(); };
    return host;
}

SoundClassifierSupervisor::Host AmbientListenerParts::classifierSupervisorHost()
{
    SoundClassifierSupervisor::Host host;
    host.engineGeneration = [this] { return m_ownEngine.generation(); };
    host.listensOn = [this](quint64 generation) { return listensOn(generation); };
    host.captureFormat = [this] { return m_captureRing.format(); };
    host.routeUsesBluetooth = [this] { return routeUsesBluetooth(); };
    host.publishGateSource = [this](SpeechGateSource source) { m_gatePublication.publish(source, 0, std::nullopt); };
    host.resetGateDiagnostics = [this] { m_gateEvaluator.resetDiagnostics(); };
    host.rebuildEngine = [this](const QString &trigger) { m_routes.handle(trigger, true); };
    host.memorySnapshot = m_peers.memorySnapshot;
    host.thermalState = m_peers.thermalState;
    host.lowPowerMode = m_peers.lowPowerMode;
    return host;
}

SpeechGateEvaluator::Host AmbientListenerParts::speechGateEvaluatorHost()
{
    SpeechGateEvaluator::Host host;
    host.publish = [this](SpeechGateSource source, float confidence, const std::optional<QString> &top) {
        m_gatePublication.publish(source, confidence, top);
    };
    host.publishedSource = [this] { return m_gatePublication.source(); };
    host.publishedConfidence = [this] { return m_gatePublication.confidence(); };
    host.routeUsesBluetooth = [this] { return routeUsesBluetooth(); };
    host.routeSignature = [this] { return m_gatePublication.localBluetoothRouteSignature(); };
    host.effectiveVoicedFloorDb = [this] { return m_intake.effectiveVoicedFloorDb(); };
    host.ambientStateLabel = [this] { return m_readings.stateDebugLabel(); };
    host.dictationIsIdle = m_peers.dictationIsIdle;
    return host;
}

OwnEngineStart::Host AmbientListenerParts::ownEngineStartHost()
{
    OwnEngineStart::Host host;
    host.prepareTap = [this] {
        m_peers.classifier.stop();
        m_streamReset.resetStreamGateState();
        m_readings.publishLevel(0, -70);
    };
    host.formatReady = [this](const AudioFormat &format) {
        publishStreamFormat(format);
        m_micReport.store(true, m_clock.now());
    };
    host.tapBuffer = [this](const AudioPcmBuffer &buffer, const std::shared_ptr<AudioTapGate> &gate,
                            const AudioEngine *engine) { m_intake.takeTapBuffer(buffer, gate, engine); };
    host.abandonAudioGraph = [this] { m_restart.abandonAfterStartTimeout(); };
    host.publishError = [this](const QString &message) { publishErrorState(message); };
    host.listeningBegan = [this] {
        const QDateTime now = m_clock.now();
        m_lastTapFrameProcessedAt = now;
        m_readings.publishState(AmbientListenerState::listening());
        m_listeningStartedAt = now;
        m_peers.setAmbientListening(true);
        enableSileroIfNeeded();
        m_livenessWatchdog.schedule();
    };
    host.sampleRate = [this] { return m_readings.sampleRate(); };
    host.channelCount = [this] { return m_readings.inputChannelCount(); };
    return host;
}

AmbientBufferIntake::Host AmbientListenerParts::intakeHost()
{
    AmbientBufferIntake::Host host;
    host.listensOnEngine = [this](const AudioEngine *engine) { return isListening() && m_ownEngine.isEngine(engine); };
    host.bufferCaptured = [this](const AudioPcmBuffer &buffer) { m_listener.audioBufferCaptured(buffer); };
    host.bufferArrived = [this](const AudioPcmBuffer &buffer) { m_listener.audioBufferArrived(buffer); };
    host.noteFrame = [this](const QDateTime &now) {
        m_lastTapFrameProcessedAt = now;
        const bool firstOfRun = !m_readings.tapHasDeliveredFrame();
        m_readings.setTapHasDeliveredFrame(true);
        m_readings.setFirstTapWatchdogExhausted(false);
        m_livenessWatchdog.resetNoFirstTapRestarts();
        return firstOfRun;
    };
    host.publishedLevel = [this] { return m_readings.audioLevel(); };
    host.publishMeter = [this](float level, float dbfs, const QDateTime &now) {
        m_readings.publishLevel(level, dbfs);
        m_micReport.store(true, now);
    };
    return host;
}

AmbientBusAttachment::Host AmbientListenerParts::busAttachmentHost()
{
    AmbientBusAttachment::Host host;
    host.isListening = [this] { return isListening(); };
    host.stateLabel = [this] { return m_readings.stateDebugLabel(); };
    host.startOnOwnEngine = [this] { m_listener.start(0, true); };
    host.session = [this] { return m_ambientBusSessionGeneration; };
    host.beginSession = [this] { return ++m_ambientBusSessionGeneration; };
    host.prepareStream = [this] {
        m_intake.resetNoiseFloor();
        m_gateStates.forgetRunStarts();
    };
    host.streamStarted = [this](const std::optional<AudioFormat> &format) {
        m_readings.publishState(AmbientListenerState::listening());
        m_peers.setAmbientListening(true);
        m_listeningStartedAt = m_clock.now();
        if (format) {
            publishStreamFormat(*format);
            // The bus road needs the classifier as much as the engine road does.
            m_classifierSupervisor.scheduleStart(*format, u"ambient_bus_attached"_s, m_ownEngine.generation());
        }
        enableSileroIfNeeded();
    };
    host.formatChanged = [this](const AudioFormat &format) { publishStreamFormat(format); };
    host.deliver = [this](const AudioPcmBuffer &buffer, const AudioFormat &) { m_intake.take(buffer); };
    host.streamStopped = [this] { publishSourceDetached(); };
    return host;
}

RouteChangeHandler::Host AmbientListenerParts::routeChangeHandlerHost()
{
    RouteChangeHandler::Host host;
    host.isListening = [this] { return isListening(); };
    host.isInError = [this] { return m_readings.state().kind() == AmbientListenerState::Kind::error; };
    host.restartFromError = [this](const QString &) {
        m_readings.publishState(AmbientListenerState::idle());
        m_listener.start(0, true);
    };
    host.sourceActive = [this] { return m_source.isActive(); };
    host.sourceRouteChange = [this](const QString &trigger, bool force) { m_source.handleRouteChange(trigger, force); };
    host.listeningStartedAt = [this] { return m_listeningStartedAt; };
    host.activeInputUID = [this] { return m_ownEngine.activeInputUID(); };
    host.publishedFormat = [this] {
        return RouteChangeHandler::EngineFormat{m_readings.sampleRate(), m_readings.inputChannelCount()};
    };
    host.readEngineFormat = [this](const QString &trigger) { return readEngineInputFormat(trigger); };
    host.lastTapFrameAt = [this] { return m_lastTapFrameProcessedAt; };
    host.probeSameRoute = [this](const QString &trigger, const QString &uid, double rate, int channels) {
        m_livenessWatchdog.scheduleSameRouteProbe(trigger, uid, rate, channels, m_lastTapFrameProcessedAt);
    };
    host.resetBluetoothGate = [this](const QString &trigger) {
        m_gatePublication.resetLocalBluetoothGateForRouteChange(trigger);
    };
    host.isRecordingUtterance = [this] { return m_captureRing.isRecording(); };
    host.restart = [this](const QString &trigger, bool force, const QVariantMap &formats) {
        m_restart.restartOnFreshEngine(trigger, force, formats);
    };
    return host;
}

AmbientRouteEvents::Host AmbientListenerParts::routeEventsHost()
{
    AmbientRouteEvents::Host host;
    host.handleRouteChange = [this](const QString &trigger, bool force) { m_routes.handle(trigger, force); };
    host.scheduleRouteChange = [this](const QString &trigger, bool force) { m_routes.schedule(trigger, force); };
    host.rebuildWithFallback = [this](const QString &trigger) {
        m_recoveryLadder.performRebuild(trigger, AmbientListenerService::MicRebuildFallbackMode::manualRestart);
    };
    host.resetFirstFrameWatch = [this] {
        m_livenessWatchdog.resetNoFirstTapRestarts();
        m_readings.setFirstTapWatchdogExhausted(false);
        m_readings.setTapHasDeliveredFrame(false);
    };
    host.stateLabel = [this] { return m_readings.stateDebugLabel(); };
    return host;
}
