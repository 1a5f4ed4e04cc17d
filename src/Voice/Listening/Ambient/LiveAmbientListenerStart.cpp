// The start request and the full stop.
#include "Voice/Listening/Ambient/LiveAmbientListener.h"

#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Voice/Input/InputBus/AudioInputBusService.h"
#include "Voice/Shared/InputBusSettings.h"
#include "Voice/Shared/SoundClassifier.h"

using namespace Qt::StringLiterals;

void LiveAmbientListener::start(quint64 startDelayNanoseconds, bool forceLegacy)
{
    const QDateTime now = m_clock.now();
    PulseSourceCapture &source = m_parts.source();
    EngineStartAttempts &attempts = m_parts.attempts();
    if (m_parts.recoveryLadder().refusesStartAt(now))
        return;
    if (!m_peers.isAuthorized()) {
        m_log.log(EventKind::gateDrop, u"Ambient listener start blocked — no signed-in user"_s);
        return;
    }
    if (m_parts.readings().state().kind() == AmbientListenerState::Kind::listening)
        return;
    m_parts.readings().setTapHasDeliveredFrame(false);
    m_parts.readings().setFirstTapWatchdogExhausted(false);
    if (!m_peers.canStartAudioEngine()) {
        m_log.log(EventKind::perfStep, u"Ambient listener start deferred — mic permission not granted"_s, {},
                  {{u"step"_s, u"ambient_start_deferred_no_mic_permission"_s}});
        return;
    }
    if (!source.isSuppressed() && source.routeWantsSource()) {
        source.start();
        return;
    }
    // The setting first: the bus is not brought up just to learn that it is off.
    if (!forceLegacy && m_settings.get(InputBusSettings::singleBus) && m_peers.bus().isEnabled()) {
        m_parts.bus().attach();
        return;
    }
    if (attempts.inFlight()) {
        if (!forceLegacy) {
            attempts.noteSkipped(now);
            return;
        }
        // Every callback of the superseded engine is ignored from here on.
        attempts.supersede();
        m_parts.ownEngine().advanceGeneration();
    }
    m_parts.ownEngine().rebuildIfInputChangedWhileStopped();

    std::shared_ptr<StartAttempt> attempt = attempts.begin(now);
    m_parts.ownEngineStart().run(attempt, now, startDelayNanoseconds);
    // The body may have ended at once (a refusal before its first wait): its supervisors then find
    // no attempt of theirs in flight.
    attempts.supervise(attempt->id, now);
}

void LiveAmbientListener::stop()
{
    PulseSourceCapture &source = m_parts.source();
    AmbientOwnEngine &engine = m_parts.ownEngine();
    m_parts.recoveryLadder().end();
    m_parts.livenessWatchdog().cancel();
    m_parts.routes().cancelDelayedRestart();
    if (source.isActive())
        source.stop(u"ambient_stop"_s);
    // What the source capture left waiting would reopen or judge a closed microphone.
    source.cancelPending();
    m_parts.reclaim().stop();
    source.headsetProbe().stop(u"ambient_stop"_s);
    source.allow();
    if (m_parts.bus().isAttached())
        m_parts.bus().detach();
    m_parts.attempts().stop();
    source.stopAwaitingLease();
    m_parts.livenessWatchdog().resetNoFirstTapRestarts();
    engine.closeTapGate();
    engine.advanceGeneration();
    engine.forgetActiveInput();
    if (m_parts.captureRing().isRecording())
        m_parts.utterance().end();
    m_peers.classifier.stop();
    engine.unsubscribeFromConfigChange();
    engine.retire();
    engine.noteStoppedInput();
    m_parts.readings().publishState(AmbientListenerState::idle());
    m_peers.setAmbientListening(false);
    m_parts.forgetListeningStart();
    m_parts.streamReset().publishRestingReadings();
    m_parts.streamReset().clearGateBookkeeping();
}
