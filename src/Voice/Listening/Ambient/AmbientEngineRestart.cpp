/*
 * Takes the ambient capture down by calling its peers in a set order, then asks for a new start
 * through the stored callback. A route change and a wedged start both end in such a request, while
 * a plain timeout only cleans up. In each path the tap gate closes and the engine generation moves
 * on before the engine is retired, so late work of the old engine can be told apart. The published
 * readings, the gate and the ring's format are then reset, so that nothing of the old stream is
 * taken for the new one.
 */
#include "Voice/Listening/Ambient/AmbientEngineRestart.h"

#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Voice/Listening/Ambient/AmbientBufferIntake.h"
#include "Voice/Listening/Ambient/AmbientMicReport.h"
#include "Voice/Listening/Ambient/AmbientOwnEngine.h"
#include "Voice/Listening/Ambient/AmbientReadings.h"
#include "Voice/Listening/Ambient/AmbientStreamReset.h"
#include "Voice/Listening/Ambient/AmbientUtteranceCapture.h"
#include "Voice/Listening/Ambient/EngineStartAttempts.h"
#include "Voice/Listening/Ambient/RouteChangeHandler.h"
#include "Voice/Listening/Ambient/SpeechGateEvaluator.h"
#include "Voice/Listening/Ambient/SpeechGatePublication.h"
#include "Voice/Listening/Ambient/SpeechGateStateMachine.h"
#include "Voice/Listening/Ambient/TapLivenessWatchdog.h"
#include "Voice/Listening/Ambient/UtteranceCaptureRing.h"
#include "Voice/Shared/SoundClassifier.h"
#include "Voice/Shared/VoiceLogging.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

AmbientEngineRestart::AmbientEngineRestart(Peers peers,
                                           std::function<void(quint64 startDelayNanoseconds, bool forceLegacy)> start)
    : m_peers(std::move(peers))
    , m_start(std::move(start))
{
}

void AmbientEngineRestart::restartOnFreshEngine(const QString &trigger, bool forceRestart, const QVariantMap &formats)
{
    qCInfo(lcVoice).noquote() << u"[Nolvar] "_s + trigger + u" — restarting tap on new input device"_s;
    // Earlier start attempts and pending timers go first, so that none of them acts on the capture
    // while it is being taken apart.
    m_peers.attempts.abandon(u"config_change"_s);
    cancelRouteAndLivenessTimers();
    m_peers.engine.closeTapGate();
    m_peers.engine.advanceGeneration();

    // Only a forced restart gets here during a capture: the recording ends with what it has.
    const bool wasCapturing = m_peers.ring.abandonRecording();
    // The flag is kept for the log payload below, because the ring no longer knows about the
    // recording once it is abandoned.
    if (wasCapturing) {
        qCInfo(lcVoice).noquote() << u"[Nolvar] config-change while capturing utterance — finalizing writer"_s;
        // This restart covers whatever the capture had deferred.
        m_peers.routes.forgetDeferred();
        m_peers.gateStates.resetRuns();
        m_peers.log.log(EventKind::perfStep,
                        u"VAD: .silent forced by handleInputRouteChange (route flipped mid-capture)"_s, {},
                        {{u"step"_s, u"vad_silent_fire_route_change"_s}});
        // With its runs cleared, the gate has no speech left to end, so silence is published here
        // directly for whoever follows the activity.
        m_peers.readings.publishActivity(AmbientReadings::Activity::silent, m_peers.clock.now());
    }

    m_peers.engine.unsubscribeFromConfigChange();
    m_peers.engine.retire();
    m_peers.classifier.stop();
    m_peers.gateEvaluator.resetDiagnostics();
    m_peers.ring.clear();

    m_peers.readings.publishFormatFacts(0, 0);
    // The current level is handed back unchanged and only the second value drops to -70;
    // abandonAfterStartTimeout() sets the level to 0 as well.
    m_peers.readings.publishLevel(m_peers.readings.audioLevel(), -70);
    m_peers.gatePublication.publish(SpeechGateSource::off, 0, std::nullopt);
    m_peers.intake.resetNoiseFloor();
    m_peers.ring.forgetFormat();

    // The caller's map is copied and extended; an entry of the same name in it would be replaced.
    QVariantMap payload = formats;
    payload.insert(u"was_capturing"_s, wasCapturing);
    payload.insert(u"trigger"_s, trigger);
    payload.insert(u"force_restart"_s, forceRestart);
    m_peers.log.log(EventKind::gateDrop,
                    trigger + u" — engine restarted (was capturing: "_s + (wasCapturing ? u"true"_s : u"false"_s)
                        + u")"_s,
                    {}, payload);

    m_peers.readings.publishState(AmbientListenerState::idle());
    m_peers.setAmbientListening(false);
    m_peers.readings.setTapHasDeliveredFrame(false);
    m_peers.readings.setFirstTapWatchdogExhausted(false);
    m_peers.engine.forgetActiveInput();
    m_peers.engine.forgetStoppedInput();
    // The reset further up runs only when a recording was interrupted; this one covers every
    // restart.
    m_peers.gateStates.resetRuns();
    m_start(routeRestartStartDelayNs, false);
}

// A delayed restart or liveness check left pending would otherwise fire against the engine that
// replaces this one.
void AmbientEngineRestart::cancelRouteAndLivenessTimers()
{
    m_peers.liveness.cancel();
    m_peers.routes.cancelDelayedRestart();
}

// Makes no start request itself, so the caller decides what follows. It leaves the published state
// and the app-wide listening flag to the caller too.
void AmbientEngineRestart::abandonAfterStartTimeout()
{
    m_peers.engine.closeTapGate();
    // Here a running recording is ended through the utterance capture, not abandoned in the ring
    // as in restartOnFreshEngine().
    if (m_peers.ring.isRecording())
        m_peers.utterance.end();
    m_peers.engine.advanceGeneration();
    m_peers.engine.forgetActiveInput();
    m_peers.classifier.stop();
    m_peers.engine.unsubscribeFromConfigChange();
    m_peers.engine.retire();
    // Advanced a second time, so that a generation number picked up during the teardown is out of
    // date as well.
    m_peers.engine.advanceGeneration();
    // restartOnFreshEngine() leaves this subscription off when it calls the start; here no start
    // follows within the method, so it is put back on the way out.
    m_peers.engine.subscribeToConfigChange();
    m_peers.engine.forgetStoppedInput();
    m_peers.readings.publishLevel(0, -70);
    m_peers.gatePublication.publish(SpeechGateSource::off, 0, std::nullopt);
    m_peers.readings.publishFormatFacts(0, 0);
    m_peers.ring.forgetFormat();
    m_peers.streamReset.clearGateBookkeeping();
    m_peers.micReport.store(false, m_peers.clock.now());
}

void AmbientEngineRestart::recoverFromWedgedStart(const QUuid &startID)
{
    const int recovery = m_peers.attempts.recoverFromWedged(startID);
    m_peers.setAmbientListening(false);
    abandonAfterStartTimeout();
    // A count of 1 or 2 starts again at once, with no delay. A count of 3 falls through to the
    // error state and makes no start request, which ends the automatic recovery; the teardown has
    // run in either case.
    if (recovery <= 2) {
        m_start(0, false);
        return;
    }
    m_peers.readings.publishState(AmbientListenerState::error(
        QCoreApplication::translate("AmbientListener",
                                    "Ambient listener could not start after %1 hard-abort recoveries.")
            .arg(3)));
    m_peers.log.log(
        EventKind::error,
        u"Ambient listener hard-abort recovery budget exhausted — staying in .error, no further auto-restart"_s, {},
        {{u"step"_s, u"ambient_start_hard_abort_exhausted"_s}, {u"attempts"_s, recovery}});
}
