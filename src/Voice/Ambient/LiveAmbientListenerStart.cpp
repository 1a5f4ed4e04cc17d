// The start request, the full stop and the rebuild of an engine whose input changed while stopped.
#include "Voice/Ambient/LiveAmbientListener.h"

#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Platform/Audio/AudioEngine.h"
#include "Voice/Ambient/AmbientListenerSettings.h"
#include "Voice/Ambient/AudioTapGate.h"
#include "Voice/Devices/AudioDeviceQueries.h"
#include "Voice/AudioEngineTeardown.h"
#include "Voice/Devices/AudioInputDeviceService.h"
#include "Voice/InputBus/AudioInputBusService.h"
#include "Voice/InputBus/InputBusSettings.h"
#include "Voice/SoundClassifier.h"

using namespace Qt::StringLiterals;

void LiveAmbientListener::StartAttempt::cancel()
{
    cancelled = true;
    if (auto wake = std::exchange(wakeSleep, {}))
        wake();
}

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
        startViaBus();
        return;
    }
    if (m_inflightStartTask) {
        if (!forceLegacy) {
            if (m_lastInflightStartNoopLogAt.msecsTo(now) >= startNoopLogSpacingMs || !m_lastInflightStartNoopLogAt.isValid()) {
                m_lastInflightStartNoopLogAt = now;
                m_log.log(EventKind::perfStep, u"Ambient listener start skipped — startup already in flight"_s, {},
                          {{u"step"_s, u"ambient_start_noop"_s},
                           {u"ambient_state"_s, ambientStateDebugLabel()},
                           {u"stage"_s, m_inflightStartStage},
                           {u"inflight_age_ms"_s, msSince(m_inflightStartBeganAt)}});
            }
            return;
        }
        m_log.log(EventKind::perfStep, u"Ambient start: forceLegacy bypasses inflight guard"_s, {},
                  {{u"step"_s, u"ambient_start_forceLegacy_bypass_inflight"_s},
                   {u"stage"_s, m_inflightStartStage},
                   {u"inflight_age_ms"_s, msSince(m_inflightStartBeganAt)},
                   {u"cancelled_start_id"_s, m_inflightStartID ? shortStartID(*m_inflightStartID) : u"?"_s}});
        // Every callback of the superseded engine is ignored from here on.
        advanceEngineGeneration();
        if (m_startWatchdogTimer)
            m_clock.cancel(*std::exchange(m_startWatchdogTimer, std::nullopt));
        std::exchange(m_inflightStartTask, nullptr)->cancel();
        m_inflightStartID.reset();
        m_inflightStartBeganAt.reset();
        m_inflightStartStage = u"forceLegacy_bypass"_s;
    }
    rebuildEngineIfInputChangedWhileStopped();

    auto attempt = std::make_shared<StartAttempt>();
    attempt->id = QUuid::createUuid();
    m_inflightStartID = attempt->id;
    m_inflightStartBeganAt = now;
    m_inflightStartStage = u"created"_s;
    // The distant past: the next in-flight refusal logs again.
    m_lastInflightStartNoopLogAt = QDateTime();
    logAmbientStart(u"Ambient listener startup began"_s, EventKind::perfStep, attempt->id, 0, u"created"_s, now);
    m_inflightStartTask = attempt;
    runStartBody(attempt, now, startDelayNanoseconds);
    // The body may have ended at once (a refusal before its first wait): its supervisors then find
    // no attempt of theirs in flight.
    scheduleStartWatchdog(attempt->id, now, 0);
    scheduleHardAbort(attempt->id);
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
    if (m_busSubscription)
        stopViaBus();
    m_ambientStartTransientRetries = 0;
    m_consecutiveHardAbortRecoveries = 0;
    // A retry still waiting would reopen the microphone that was just closed.
    if (m_transientRetryTimer)
        m_clock.cancel(*std::exchange(m_transientRetryTimer, std::nullopt));
    if (m_inflightStartTask) {
        const StartDebugSnapshot snapshot = startDebugSnapshot();
        m_log.log(EventKind::gateDrop, u"Ambient listener stop cancelled in-flight startup"_s, {},
                  {{u"step"_s, u"ambient_start_cancelled_by_stop"_s},
                   {u"start_id"_s, snapshot.startID},
                   {u"stage"_s, snapshot.stage},
                   {u"age_ms"_s, snapshot.ageMs},
                   {u"ambient_state"_s, ambientStateDebugLabel()}});
        std::exchange(m_inflightStartTask, nullptr)->cancel();
    }
    m_inflightStartID.reset();
    if (m_startWatchdogTimer)
        m_clock.cancel(*std::exchange(m_startWatchdogTimer, std::nullopt));
    m_source.stopAwaitingLease();
    m_inflightStartBeganAt.reset();
    m_inflightStartStage = u"stopped"_s;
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
