// Route, pin, configuration and wake handling as the listener meets it: the route-change handler's
// view of the listener, the restart on a fresh engine it asks for, and what the device and power
// events ask of the listener.
#include "Voice/Listening/Ambient/LiveAmbientListener.h"

#include "Core/EventLog.h"
#include "Diagnostics/AudioEngineGuard.h"
#include "Platform/Audio/AudioEngine.h"
#include "Core/SerialQueue.h"
#include "Voice/Listening/Ambient/AudioTapGate.h"
#include "Voice/Input/AudioEngineTeardown.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Shared/SoundClassifier.h"
#include "Voice/Shared/VoiceLogging.h"

using namespace Qt::StringLiterals;

void LiveAmbientListener::requestRouteRefresh(const QString &trigger, bool forceRestart)
{
    scheduleRouteChange(trigger, forceRestart);
}

void LiveAmbientListener::scheduleRouteChange(const QString &trigger, bool forceRestart)
{
    m_routes.schedule(trigger, forceRestart);
}

void LiveAmbientListener::flushDeferredRouteChangeAfterCapture(const QString &reason)
{
    m_routes.flushDeferredAfterCapture(reason);
}

std::optional<LiveAmbientListener::RouteChangeRequest> LiveAmbientListener::deferredRouteChangeAfterCapture() const
{
    return m_routes.deferredAfterCapture();
}

void LiveAmbientListener::handleInputRouteChange(const QString &trigger, bool forceRestart)
{
    m_routes.handle(trigger, forceRestart);
}

RouteChangeHandler::Host LiveAmbientListener::routeChangeHandlerHost()
{
    RouteChangeHandler::Host host;
    host.isListening = [this] { return isListening(); };
    host.isInError = [this] { return m_readings.state().kind() == AmbientListenerState::Kind::error; };
    host.restartFromError = [this](const QString &) {
        m_readings.publishState(AmbientListenerState::idle());
        start(0, true);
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
    host.resetBluetoothGate = [this](const QString &trigger) { resetLocalBluetoothSpeechGateForRouteChange(trigger); };
    host.isRecordingUtterance = [this] { return hasActiveUtteranceCapture(); };
    host.restart = [this](const QString &trigger, bool force, const QVariantMap &formats) {
        restartOnFreshEngine(trigger, force, formats);
    };
    return host;
}

RouteChangeHandler::EngineFormat LiveAmbientListener::readEngineInputFormat(const QString &trigger)
{
    AudioFormat format;
    const auto fault = AudioEngineGuard::runCatching(
        [&] { format = m_ownEngine.engine().inputNode().outputFormat(0); });
    if (!fault)
        return {format.sampleRate(), int(format.channelCount())};
    m_log.log(EventKind::gateDrop,
              trigger + u" — inputNode format read raised "_s + fault->name + u"; treating route as changed"_s, {},
              {{u"step"_s, u"ambient_route_change_format_read_exception"_s},
               {u"trigger"_s, trigger},
               {u"exception"_s, fault->name},
               {u"reason"_s, fault->reason}});
    return {};
}

void LiveAmbientListener::restartOnFreshEngine(const QString &trigger, bool forceRestart, const QVariantMap &formats)
{
    qCInfo(lcVoice).noquote() << u"[Nolvar] "_s + trigger + u" — restarting tap on new input device"_s;
    m_attempts.abandon(u"config_change"_s);
    cancelRouteAndLivenessTimers();
    m_ownEngine.closeTapGate();
    m_ownEngine.advanceGeneration();

    // Only a forced restart gets here during a capture: the recording ends with what it has.
    const bool wasCapturing = m_captureRing.abandonRecording();
    if (wasCapturing) {
        qCInfo(lcVoice).noquote() << u"[Nolvar] config-change while capturing utterance — finalizing writer"_s;
        // This restart covers whatever the capture had deferred.
        m_routes.forgetDeferred();
        m_gateStates.resetRuns();
        m_log.log(EventKind::perfStep, u"VAD: .silent forced by handleInputRouteChange (route flipped mid-capture)"_s,
                  {}, {{u"step"_s, u"vad_silent_fire_route_change"_s}});
        m_readings.publishActivity(Activity::silent, m_clock.now());
    }

    m_ownEngine.unsubscribeFromConfigChange();
    m_ownEngine.retire();
    m_peers.classifier.stop();
    m_gateEvaluator.resetDiagnostics();
    m_captureRing.clear();

    m_readings.publishFormatFacts(0, 0);
    m_readings.publishLevel(m_readings.audioLevel(), -70);
    publishSpeechGate(SpeechGateSource::off, 0, std::nullopt);
    m_intake.resetNoiseFloor();
    m_captureRing.forgetFormat();

    QVariantMap payload = formats;
    payload.insert(u"was_capturing"_s, wasCapturing);
    payload.insert(u"trigger"_s, trigger);
    payload.insert(u"force_restart"_s, forceRestart);
    m_log.log(EventKind::gateDrop,
              trigger + u" — engine restarted (was capturing: "_s + (wasCapturing ? u"true"_s : u"false"_s) + u")"_s, {},
              payload);

    m_readings.publishState(AmbientListenerState::idle());
    m_peers.setAmbientListening(false);
    m_readings.setTapHasDeliveredFrame(false);
    m_readings.setFirstTapWatchdogExhausted(false);
    m_ownEngine.forgetActiveInput();
    m_ownEngine.forgetStoppedInput();
    m_gateStates.resetRuns();
    start(routeRestartStartDelayNs, false);
}

void LiveAmbientListener::cancelRouteAndLivenessTimers()
{
    m_livenessWatchdog.cancel();
    m_routes.cancelDelayedRestart();
}

AmbientRouteEvents::Host LiveAmbientListener::routeEventsHost()
{
    AmbientRouteEvents::Host host;
    host.handleRouteChange = [this](const QString &trigger, bool force) { handleInputRouteChange(trigger, force); };
    host.scheduleRouteChange = [this](const QString &trigger, bool force) { scheduleRouteChange(trigger, force); };
    host.rebuildWithFallback = [this](const QString &trigger) {
        performMicRebuildWithFallback(trigger, MicRebuildFallbackMode::manualRestart);
    };
    host.resetFirstFrameWatch = [this] {
        m_livenessWatchdog.resetNoFirstTapRestarts();
        m_readings.setFirstTapWatchdogExhausted(false);
        m_readings.setTapHasDeliveredFrame(false);
    };
    host.stateLabel = [this] { return ambientStateDebugLabel(); };
    return host;
}

void LiveAmbientListener::requestSourceCaptureRebind(const QString &reason)
{
    m_source.handleRouteChange(reason, false);
}

bool LiveAmbientListener::activeCaptureSourceMatchesPolicy() const
{
    if (m_readings.state().kind() != AmbientListenerState::Kind::listening)
        return true;
    // A barred source capture leaves the own engine as the source the route allows.
    return m_source.isActive() == (m_source.routeWantsSource() && !m_source.isSuppressed());
}
