#include "Voice/Listening/Ambient/AmbientListenerParts.h"

#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Voice/Listening/Ambient/CommonFormatNumber.h"
#include "Voice/Input/BuiltInMicCaptureService.h"
#include "Voice/Input/Devices/AudioDeviceQueries.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Diagnostics/AudioEngineGuard.h"
#include "Platform/Audio/AudioEngine.h"
#include "Voice/Shared/AmbientListenerSettings.h"
#include "Voice/Shared/RecorderSettings.h"
#include "Voice/Shared/SilencePauseSettings.h"
#include "Voice/Shared/SoundClassifier.h"

#include <cmath>

using namespace Qt::StringLiterals;

AmbientListenerParts::AmbientListenerParts(Listener listener, AmbientListenerNeighbours &neighbours,
                                           std::unique_ptr<AudioEngineFactory> engines, EngineCallPool &calls,
                                           SettingsStore &settings, Clock &clock, EventLog &log, QObject *owner)
    : m_listener(std::move(listener))
    , m_peers(neighbours)
    , m_settings(settings)
    , m_clock(clock)
    , m_log(log)
    , m_owner(owner)
    , m_readings(m_listener.readings)
    , m_ownEngine(std::move(engines), {m_peers.devices, m_peers.teardown, log}, owner,
                  [this] { m_routes.schedule(u"AVAudioEngineConfigurationChange"_s, false); })
    , m_attempts(startAttemptsHost(), settings, clock, log, owner)
    , m_bus(busAttachmentHost(), m_peers.bus, clock, log, owner)
    , m_classifierSilence(clock,
                          [this](const OffMainClassifierVADState::Fire &fire) { onClassifierSilenceFired(fire); })
    , m_gateStates(m_classifierSilence, settings, clock, log, owner,
                   [this](Activity activity, const QDateTime &at) { m_readings.publishActivity(activity, at); })
    , m_source(sourceCaptureHost(),
               {m_peers.devices, m_recoveryLadder, settings, clock, log, m_peers.sourceCapture,
                m_peers.makeProbeCapture, m_peers.expectsAmbientAudio, m_peers.reconcileLeases},
               owner)
    , m_reclaim(headsetReclaimHost(),
                {m_peers.devices, m_source, m_recoveryLadder, clock, log, m_peers.expectsAmbientAudio,
                 m_peers.repairWedgedBluetoothOutput, m_peers.forceLivenessUnrecoverable},
                owner)
    , m_routes(routeChangeHandlerHost(), {m_peers.devices, clock, log, m_peers.expectsAmbientAudio}, owner)
    , m_recoveryLadder(recoveryLadderHost(), m_peers.devices, clock, log, owner)
    , m_livenessWatchdog(livenessWatchdogHost(), m_peers.devices, m_recoveryLadder, clock, log, owner)
    , m_classifierSupervisor(classifierSupervisorHost(), m_peers.classifier, m_classifierSilence, m_peers.devices,
                             settings, clock, log, owner)
    , m_gateEvaluator(speechGateEvaluatorHost(), m_peers.classifier, m_classifierSupervisor, m_gateStates, settings,
                      clock, log, owner)
    , m_gatePublication({m_listener.speechGateChanged,
                         [this](Activity activity, const QDateTime &at) { m_readings.publishActivity(activity, at); },
                         [this] { return m_readings.sampleRate(); }, [this] { return m_readings.inputChannelCount(); }},
                        {m_gateEvaluator, m_gateStates, m_peers.devices, clock, log})
    , m_intake(intakeHost(),
               {m_peers.classifier, m_peers.memory, m_peers.noteBufferReceived, m_source, m_captureRing,
                m_gateEvaluator, m_gateStates, m_peers.devices, clock, log},
               owner)
    , m_start(ownEngineStartHost(),
              {m_ownEngine, m_attempts, m_classifierSupervisor, m_peers.devices, calls, settings, clock, log,
               m_peers.canStartAudioEngine, m_peers.setAmbientListening, m_peers.outputMonitor},
              owner)
    , m_routeEvents(routeEventsHost(),
                    {m_peers.devices, m_peers.sleepWake, m_source, m_reclaim, clock, log, m_peers.expectsAmbientAudio,
                     m_peers.noteManualRestart})
    , m_micReport({m_peers.devices, m_source, m_peers.sourceCapture, m_readings, m_intake, m_gatePublication, clock})
    , m_utterance({[this] { m_listener.start(0, false); }, [this] { m_listener.stop(); }},
                  {m_captureRing, m_gateStates, m_source, m_routes, m_readings, clock, m_peers.canStartAudioEngine,
                   m_peers.isAuthorized},
                  owner)
    , m_streamReset({m_readings, m_gatePublication, m_gateEvaluator, m_gateStates, m_intake, m_captureRing,
                     m_classifierSupervisor, m_peers.classifier, m_peers.resetSpeculativeVerifier})
    , m_restart({m_ownEngine, m_attempts, m_routes, m_livenessWatchdog, m_readings, m_captureRing, m_utterance,
                 m_micReport, m_gateStates, m_gateEvaluator, m_gatePublication, m_intake, m_streamReset,
                 m_peers.classifier, m_peers.setAmbientListening, clock, log},
                [this](quint64 delay, bool forceLegacy) { m_listener.start(delay, forceLegacy); })
{
    m_gateStates.setSilenceHysteresisSettingSeconds(SilencePauseSettings::currentSeconds(settings));
    m_ownEngine.subscribeToConfigChange();
    refreshUserDefaultsCache();
    installObservers();
}

AmbientListenerParts::~AmbientListenerParts()
{
    // A raw result on the classifier's thread now finds no listener.
    m_classifierSilence.shutDown();
    // A tap still running on another thread must find its gate closed before the listener goes.
    m_ownEngine.closeTapGate();
    // Marked only: a body asleep in its start delay is woken by the listener's destruction and ends
    // there; a wake queued to the listener now would never run and leave it suspended for good.
    m_attempts.markInFlightCancelled();
    m_bus.cancel();
    // The shared capture outlives this listener: it must not keep feeding it.
    m_source.releaseCapture(u"ambient_listener_destroyed"_s);
    m_ownEngine.removeTap();
}

void AmbientListenerParts::installObservers()
{
    // Every user-defaults change refreshes the cache once.
    QObject::connect(
        &m_settings, &SettingsStore::changed, m_owner, [this] { refreshUserDefaultsCache(); }, Qt::QueuedConnection);
    m_routeEvents.observe(m_owner);
}

void AmbientListenerParts::refreshUserDefaultsCache()
{
    m_intake.setVoicedFloorDb(AmbientListenerSettings::speechGateVoicedFloorDb(m_settings));
    m_gateStates.setSilenceHysteresisSettingSeconds(SilencePauseSettings::currentSeconds(m_settings));
    m_gateStates.setSpeechThreshold(AmbientListenerSettings::classifierSpeechThreshold(m_settings));
    m_gateEvaluator.setBluetoothSpeechThreshold(
        AmbientListenerSettings::speechThreshold(m_settings, AmbientListenerSettings::bluetoothSpeechThreshold.name(),
                                                 AmbientListenerSettings::bluetoothSpeechThreshold.builtIn));
    m_intake.setSuspendSoundAnalysis(m_settings.get(RecorderSettings::forceSuspendSoundAnalysis));
}

void AmbientListenerParts::enableSileroIfNeeded()
{
    if (m_sileroEnableInFlight)
        return;
    m_sileroEnableInFlight = true;
    if (!m_peers.enableSilero)
        return;
    // The connection lives as long as this listener; whatever the load ends with, it is not retried.
    m_gateStates.setSilero(&m_peers.enableSilero(
        m_owner, [this](const VoiceActivityEvent &event) { m_gateStates.handleSileroActivity(event); }));
}

void AmbientListenerParts::publishErrorState(const QString &message)
{
    m_readings.publishState(AmbientListenerState::error(message));
    m_peers.setAmbientListening(false);
}

bool AmbientListenerParts::routeUsesBluetooth() const
{
    return m_peers.devices.queries().effectiveCurrentRouteUsesBluetooth();
}

void AmbientListenerParts::publishStreamFormat(const AudioFormat &format)
{
    m_readings.publishFormatFacts(format.sampleRate(), int(format.channelCount()));
    m_captureRing.adoptFormat(format);
    m_listener.audioFormatChanged(format);
}

void AmbientListenerParts::publishSourceDetached()
{
    if (m_readings.state().kind() == AmbientListenerState::Kind::listening)
        m_readings.publishState(AmbientListenerState::idle());
    m_peers.setAmbientListening(false);
    m_listeningStartedAt.reset();
    m_readings.setTapHasDeliveredFrame(false);
    m_readings.setFirstTapWatchdogExhausted(false);
    m_livenessWatchdog.resetNoFirstTapRestarts();
}

void AmbientListenerParts::publishAudioSourceDiscontinuity(const QString &reason)
{
    const AudioFormat format = m_captureRing.format().value_or(BuiltInMicCaptureService::format16kMono());
    const AmbientAudioSourceDiscontinuity record{++m_audioSourceDiscontinuityRevision, reason, format.sampleRate(),
                                                 int(format.channelCount()), commonFormatNumber(format.sampleType())};
    m_listener.audioSourceDiscontinuity(record);
}

RouteChangeHandler::EngineFormat AmbientListenerParts::readEngineInputFormat(const QString &trigger)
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

void AmbientListenerParts::onClassifierSilenceFired(const OffMainClassifierVADState::Fire &fire)
{
    const QVariantMap payload{
        {u"step"_s, u"vad_silent_fire_offmain"_s},
        {u"smoothed_confidence"_s, double(fire.smoothedConfidence)},
        {u"apple_threshold"_s, double(fire.threshold)},
        {u"silent_held_ms"_s, fire.heldMs},
        {u"silence_hysteresis_ms"_s, qint64(std::trunc(fire.hysteresisSeconds * 1000.0))},
    };
    // The destructor shuts the path and waits for a result being handled, so the listener is still
    // whole here; the posted work is dropped if it goes before it runs.
    QMetaObject::invokeMethod(
        m_owner,
        [this, payload] {
            m_log.log(EventKind::perfStep, u"VAD: .silent fired by off-main classifier fast-path"_s, {}, payload);
        },
        Qt::QueuedConnection);
    QMetaObject::invokeMethod(
        m_owner,
        [this] {
            // The gate's own run bookkeeping is left alone: it learns of the fire through its queries.
            m_readings.publishActivity(Activity::silent, {});
        },
        Qt::QueuedConnection);
}
