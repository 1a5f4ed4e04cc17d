// The start request, the full stop and the rebuild of an engine whose input changed while stopped.
#include "Voice/Listening/Ambient/LiveAmbientListener.h"

#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Platform/Audio/AudioEngine.h"
#include "Voice/Shared/AmbientListenerSettings.h"
#include "Voice/Listening/Ambient/AudioTapGate.h"
#include "Voice/Input/Devices/AudioDeviceQueries.h"
#include "Voice/Input/AudioEngineTeardown.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Input/InputBus/AudioInputBusService.h"
#include "Voice/Shared/InputBusSettings.h"
#include "Voice/Shared/SoundClassifier.h"

using namespace Qt::StringLiterals;

bool LiveAmbientListener::routeUsesBluetooth() const
{
    return m_peers.devices.queries().effectiveCurrentRouteUsesBluetooth();
}

void LiveAmbientListener::start(quint64 startDelayNanoseconds, bool forceLegacy)
{
    const QDateTime now = m_clock.now();
    if (m_recoveryLadder.refusesStartAt(now))
        return;
    if (!m_peers.isAuthorized()) {
        m_log.log(EventKind::gateDrop, u"Ambient listener start blocked — no signed-in user"_s);
        return;
    }
    if (m_state.kind() == AmbientListenerState::Kind::listening)
        return;
    setTapHasDeliveredFrame(false);
    setFirstTapWatchdogExhausted(false);
    if (!m_peers.canStartAudioEngine()) {
        m_log.log(EventKind::perfStep, u"Ambient listener start deferred — mic permission not granted"_s, {},
                  {{u"step"_s, u"ambient_start_deferred_no_mic_permission"_s}});
        return;
    }
    if (!m_source.isSuppressed() && m_source.routeWantsSource()) {
        m_source.start();
        return;
    }
    // The setting first: the bus is not brought up just to learn that it is off.
    if (!forceLegacy && m_settings.get(InputBusSettings::singleBus) && m_peers.bus().isEnabled()) {
        m_bus.attach();
        return;
    }
    if (m_attempts.inFlight()) {
        if (!forceLegacy) {
            m_attempts.noteSkipped(now);
            return;
        }
        // Every callback of the superseded engine is ignored from here on.
        m_attempts.supersede();
        advanceEngineGeneration();
    }
    rebuildEngineIfInputChangedWhileStopped();

    std::shared_ptr<StartAttempt> attempt = m_attempts.begin(now);
    runStartBody(attempt, now, startDelayNanoseconds);
    // The body may have ended at once (a refusal before its first wait): its supervisors then find
    // no attempt of theirs in flight.
    m_attempts.supervise(attempt->id, now);
}

void LiveAmbientListener::stop()
{
    m_recoveryLadder.end();
    cancelRouteAndLivenessTimers();
    if (m_source.isActive())
        m_source.stop(u"ambient_stop"_s);
    // What the source capture left waiting would reopen or judge a closed microphone.
    m_source.cancelPending();
    m_reclaim.stop();
    m_source.headsetProbe().stop(u"ambient_stop"_s);
    m_source.allow();
    if (m_bus.isAttached())
        m_bus.detach();
    m_attempts.stop();
    m_source.stopAwaitingLease();
    m_livenessWatchdog.resetNoFirstTapRestarts();
    if (m_activeTapGate)
        std::exchange(m_activeTapGate, nullptr)->close();
    advanceEngineGeneration();
    m_activeInputUID.reset();
    if (hasActiveUtteranceCapture())
        endUtteranceCaptureAsync();
    m_peers.classifier.stop();
    unsubscribeFromConfigChange();
    retireEngine();
    m_stoppedInputUID = m_peers.devices.resolvedAmbientInputUID();
    publishState(AmbientListenerState::idle());
    m_peers.setAmbientListening(false);
    m_listeningStartedAt.reset();
    publishRestingReadings();
    clearGateBookkeeping();
}

void LiveAmbientListener::retireEngine()
{
    // The old engine is disposed of on the teardown queue, never stopped here.
    m_engine->inputNode().removeTap(0);
    std::unique_ptr<AudioEngine> old = std::exchange(m_engine, m_engines->createEngine());
    const bool hadVoiceProcessing = std::exchange(m_activeEngineHadVoiceProcessing, false);
    m_peers.teardown.deferred(std::move(old), hadVoiceProcessing);
}

void LiveAmbientListener::publishRestingReadings()
{
    setTapHasDeliveredFrame(false);
    setFirstTapWatchdogExhausted(false);
    publishLevel(0, -70);
    publishSpeechGate(SpeechGateSource::off, 0, std::nullopt);
    publishFormatFacts(0, 0);
}

void LiveAmbientListener::clearGateBookkeeping()
{
    resetStreamGateState();
    m_gateStates.resetRuns();
    m_captureRing.clear();
    m_gateStates.cancelSileroEndDeferredClose();
}

void LiveAmbientListener::resetStreamGateState()
{
    m_classifierSupervisor.forgetStart();
    m_gateEvaluator.resetDiagnostics();
    m_adaptiveNoiseFloorDb = -70;
    m_adaptiveNoiseSampleCount = 0;
    m_gateStates.forgetRuns();
}

void LiveAmbientListener::rebuildEngineIfInputChangedWhileStopped()
{
    if (!m_stoppedInputUID)
        return;
    const QString current = m_peers.devices.resolvedAmbientInputUID();
    if (current == *m_stoppedInputUID)
        return;
    // The idle engine was set up for another device: a fresh one replaces it, the old one is
    // released off this thread.
    unsubscribeFromConfigChange();
    std::exchange(m_engine, m_engines->createEngine()).release()->deleteLater();
    advanceEngineGeneration();
    subscribeToConfigChange();
    const QString previous = *m_stoppedInputUID;
    m_activeInputUID.reset();
    m_stoppedInputUID.reset();
    m_log.log(EventKind::perfStep, u"Ambient listener rebuilt engine after cold input-device change"_s, {},
              {{u"step"_s, u"ambient_cold_device_rebuild"_s},
               {u"previous_input_uid"_s, previous},
               {u"current_input_uid"_s, current}});
}
