// Route, pin, configuration and wake events: whether the running capture is left alone, probed
// for liveness, deferred until the utterance being written ends, delayed against restart storms or
// restarted on a fresh engine; and the coalescing of requests that arrive while one is handled.
#include "Voice/Ambient/LiveAmbientListener.h"
#include "Voice/Ambient/StampAge.h"

#include "Core/EventLog.h"
#include "Diagnostics/AudioEngineGuard.h"
#include "Platform/Audio/AudioEngine.h"
#include "Core/SerialQueue.h"
#include "Voice/Ambient/AudioTapGate.h"
#include "Voice/AudioEngineTeardown.h"
#include "Voice/Devices/AudioInputDeviceService.h"
#include "Voice/SoundClassifier.h"
#include "Voice/VoiceLogging.h"

#include <QPointer>

#include <cmath>

using namespace Qt::StringLiterals;

// Decides what a route, configuration or wake event does to the running capture, and carries out
// the restart when one is needed. Requests pass through scheduleRouteChange, which handles one at
// a time and merges what arrives meanwhile, and reach handleInputRouteChange, which hands them to
// the hardware-layer handler or judges them for the listener's own engine. There an unforced
// request can end in a probe, a deferral or a delayed restart; a restart tears everything down in
// order and leaves the listener idle until the delayed start. Stamps of earlier restarts and the
// two stored requests, one pending and one deferred, carry state between events.
void LiveAmbientListener::requestRouteRefresh(const QString &trigger, bool forceRestart)
{
    scheduleRouteChange(trigger, forceRestart);
}

// Handling is synchronous but publishes state and stops services, which can call back in here.
// Such a nested request is stored, not run inside the half-finished one.
void LiveAmbientListener::scheduleRouteChange(const QString &trigger, bool forceRestart)
{
    if (m_routeChangeInFlight) {
        if (m_pendingRouteChange) {
            m_pendingRouteChange->trigger += u"+"_s + trigger;
            // Forcing is sticky. An unforced \"a\" followed by a forced \"b\" and an unforced
            // \"c\" becomes one forced request with the trigger \"a+b+c\".
            m_pendingRouteChange->forceRestart = m_pendingRouteChange->forceRestart || forceRestart;
        } else {
            m_pendingRouteChange = RouteChangeRequest{trigger, forceRestart};
        }
        m_log.log(EventKind::gateDrop, trigger + u" — coalesced behind in-flight route change"_s, {},
                  {{u"step"_s, u"ambient_route_change_coalesced"_s},
                   {u"trigger"_s, trigger},
                   {u"force_restart"_s, forceRestart}});
        return;
    }
    m_routeChangeInFlight = true;
    handleInputRouteChange(trigger, forceRestart);
    m_routeChangeInFlight = false;
    // Taken out after the flag is cleared and replayed through the event loop, so the current call
    // returns first and a chain of requests does not grow the stack. Qt drops the queued call if
    // the listener is destroyed before it runs.
    if (auto pending = std::exchange(m_pendingRouteChange, std::nullopt)) {
        QMetaObject::invokeMethod(this, [this, request = *pending] {
            scheduleRouteChange(request.trigger, request.forceRestart);
        }, Qt::QueuedConnection);
    }
}

void LiveAmbientListener::flushDeferredRouteChangeAfterCapture(const QString &reason)
{
    // Emptying the slot first means a deferred change is replayed once, even if this is called
    // again before the queued call runs.
    auto deferred = std::exchange(m_deferredRouteChangeAfterCapture, std::nullopt);
    if (!deferred)
        return;
    // Queued so that the end of the capture can finish first. The replay passes all the checks
    // again and is put off once more if a new utterance has begun by then.
    QMetaObject::invokeMethod(this, [this, request = *deferred, reason] {
        scheduleRouteChange(request.trigger + u" after capture ended: "_s + reason, request.forceRestart);
    }, Qt::QueuedConnection);
}

// The tests run from the cheapest answer to the costliest: not listening, another source, just
// started, same live route, utterance under way, restarted too recently. What passes them all is
// restarted.
void LiveAmbientListener::handleInputRouteChange(const QString &trigger, bool forceRestart)
{
    if (m_state.kind() != AmbientListenerState::Kind::listening) {
        // Only a forced request restarts a listener stuck in error, and only while a lease wants it.
        if (forceRestart && m_state.kind() == AmbientListenerState::Kind::error && m_peers.expectsAmbientAudio
            && m_peers.expectsAmbientAudio()) {
            m_log.log(EventKind::perfStep,
                      trigger + u": ambient engine wedged in error — bootstrapping start() instead of a route refresh"_s,
                      {}, {{u"step"_s, u"ambient_force_restart_from_error"_s}, {u"trigger"_s, trigger}});
            // The error is cleared first, so start() is entered from idle.
            publishState(AmbientListenerState::idle());
            start(0, true);
        }
        return;
    }
    if (m_usingHALCaptureSource) {
        handleHALRouteChange(trigger, forceRestart);
        return;
    }
    const QDateTime now = m_clock.now();
    // Starting the engine can itself raise configuration events, and answering those would restart
    // it over and over. A request inside the window is dropped, not kept for later; a forced one
    // passes.
    if (!forceRestart && m_listeningStartedAt && m_listeningStartedAt->msecsTo(now) < routeSettleWindowMs) {
        m_log.log(EventKind::gateDrop, trigger + u" — dropped inside settle window after listening start"_s, {},
                  {{u"step"_s, u"ambient_route_change_settle_drop"_s},
                   {u"trigger"_s, trigger},
                   {u"ms_since_listening"_s, m_listeningStartedAt->msecsTo(now)}});
        return;
    }

    const QString currentUID = m_peers.devices.resolvedAmbientInputUID();
    // The previous values are recorded now because the restart wipes them. The current rate and
    // channel count stay 0 in the log when the format is not read, as with a forced request or a
    // different input.
    QVariantMap formats{
        {u"previous_input_uid"_s, m_activeInputUID.value_or(QString())},
        {u"current_input_uid"_s, currentUID},
        {u"previous_sample_rate"_s, m_sampleRate},
        {u"current_sample_rate"_s, 0.0},
        {u"previous_channels"_s, m_inputChannelCount},
        {u"current_channels"_s, 0},
    };
    bool sameRoute = false;
    // A forced request skips the probe, the deferral and the same-route interval. Of the limits
    // below, only the merging of closely spaced restarts applies to it.
    if (!forceRestart) {
        if (m_activeInputUID && *m_activeInputUID == currentUID) {
            AudioFormat format;
            // The read is guarded because the engine can raise while its device is changing. The
            // rate then stays 0, the comparison below fails, and the route is treated as changed.
            const auto fault = AudioEngineGuard::runCatching([&] { format = m_engine->inputNode().outputFormat(0); });
            double rate = 0;
            int channels = 0;
            if (fault) {
                m_log.log(EventKind::gateDrop,
                          trigger + u" — inputNode format read raised "_s + fault->name + u"; treating route as changed"_s,
                          {},
                          {{u"step"_s, u"ambient_route_change_format_read_exception"_s},
                           {u"trigger"_s, trigger},
                           {u"exception"_s, fault->name},
                           {u"reason"_s, fault->reason}});
            } else {
                rate = format.sampleRate();
                channels = int(format.channelCount());
            }
            formats.insert(u"current_sample_rate"_s, rate);
            formats.insert(u"current_channels"_s, channels);
            // Rates less than 1 Hz apart count as equal, so 48000 and 47999.6 match while 44100
            // and 48000 do not. Both must be above 0, which keeps an unread format from matching
            // an unset one.
            if (m_sampleRate > 0 && rate > 0 && std::abs(m_sampleRate - rate) < 1.0 && channels == m_inputChannelCount) {
                const qint64 tapAge = msSinceStamp(m_lastTapFrameProcessedAt, now);
                const QVariantMap facts{{u"trigger"_s, trigger},
                                        {u"input_uid"_s, currentUID},
                                        {u"sample_rate"_s, rate},
                                        {u"channels"_s, channels},
                                        {u"last_tap_frame_age_ms"_s, tapAge}};
                // A recent frame shows the tap still runs, so the engine is left alone and the
                // watchdog is asked to confirm it.
                if (tapAge <= liveTapAgeMs) {
                    m_livenessWatchdog.scheduleSameRouteProbe(trigger, currentUID, rate, channels,
                                                              m_lastTapFrameProcessedAt);
                    // Only the log entry is spaced out; the probe is scheduled on each such event.
                    if (msSinceStamp(m_lastSameRouteConfigChangeLogAt, now) >= sameRouteProbeLogSpacingMs) {
                        m_lastSameRouteConfigChangeLogAt = now;
                        QVariantMap payload = facts;
                        payload.insert(u"step"_s, u"ambient_config_change_same_route_liveness_probe"_s);
                        m_log.log(EventKind::perfStep,
                                  trigger + u" deferred — input route unchanged; verifying tap liveness"_s, {}, payload);
                    }
                    // Done on each path that keeps the present engine after a change, here and
                    // below, so the speech gate does not carry its old Bluetooth state across the
                    // event.
                    resetLocalBluetoothSpeechGateForRouteChange(trigger);
                    return;
                }
                QVariantMap payload = facts;
                payload.insert(u"step"_s, u"ambient_config_change_same_route_stale_tap"_s);
                m_log.log(EventKind::gateDrop, trigger + u" — restarting same-route engine because tap is stale"_s, {},
                          payload);
                // Set for one case: same input, same format, but no recent frame. It makes the
                // restart subject to the minimum interval below.
                sameRoute = true;
            }
        }

        // A change never cuts the utterance being written: its end replays it.
        if (hasActiveUtteranceCapture()) {
            // Further changes during the same utterance add their trigger to the one stored
            // request. It stays unforced, because forced requests do not reach this block. A stale
            // tap is deferred here as well.
            if (m_deferredRouteChangeAfterCapture)
                m_deferredRouteChangeAfterCapture->trigger += u"+"_s + trigger;
            else
                m_deferredRouteChangeAfterCapture = RouteChangeRequest{trigger, false};
            QVariantMap payload = formats;
            payload.insert(u"step"_s, u"ambient_route_change_deferred_during_capture"_s);
            payload.insert(u"trigger"_s, trigger);
            payload.insert(u"force_restart"_s, false);
            payload.insert(u"last_tap_frame_age_ms"_s, msSinceStamp(m_lastTapFrameProcessedAt, now));
            m_log.log(EventKind::perfStep, trigger + u" deferred until active dictation capture ends"_s, {}, payload);
            resetLocalBluetoothSpeechGateForRouteChange(trigger);
            return;
        }

        const qint64 sinceSameRouteRestart = msSinceStamp(m_lastSameRouteForcedRestartAt, now);
        if (sameRoute && sinceSameRouteRestart < sameRouteRestartIntervalMs) {
            // Waits out the rest of the interval, but no less than the minimum. If the interval
            // were 5000 ms and the last such restart 1800 ms ago, the rest would be 3200 ms.
            const qint64 delayMs = std::max(sameRouteRestartIntervalMs - sinceSameRouteRestart, minimumDelayedRestartMs);
            if (m_sameRouteSuppressedRestartTimer)
                m_clock.cancel(*m_sameRouteSuppressedRestartTimer);
            m_sameRouteSuppressedRestartTimer = m_clock.schedule(delayMs, this, [this, trigger] {
                // The state is tested again because the listener may have stopped during the wait.
                // The call is forced, so the stale route is not measured against the interval a
                // second time.
                m_sameRouteSuppressedRestartTimer.reset();
                if (m_state.kind() == AmbientListenerState::Kind::listening)
                    handleInputRouteChange(trigger + u" delayed same-route stale restart"_s, true);
            });
            m_log.log(EventKind::gateDrop, trigger + u" — same-route restart delayed to avoid CoreAudio restart storm"_s,
                      {},
                      {{u"step"_s, u"ambient_config_change_same_route_restart_suppressed"_s},
                       {u"trigger"_s, trigger},
                       {u"input_uid"_s, currentUID},
                       {u"minimum_interval_ms"_s, sameRouteRestartIntervalMs},
                       {u"last_restart_age_ms"_s, sinceSameRouteRestart},
                       {u"delayed_restart_after_ms"_s, delayMs}});
            resetLocalBluetoothSpeechGateForRouteChange(trigger);
            return;
        }
    }

    // The start that the previous restart scheduled covers this one.
    if (msSinceStamp(m_lastConfigChangeRestart, now) < restartCoalescingMs) {
        // Holds for forced requests too. Two requests in quick succession give one restart, and
        // only the speech gate is reset for the second.
        resetLocalBluetoothSpeechGateForRouteChange(trigger);
        return;
    }
    m_lastConfigChangeRestart = now;
    // A restart for a real change of input leaves this stamp alone, so it does not hold back a
    // later restart of a stale tap.
    if (sameRoute)
        m_lastSameRouteForcedRestartAt = now;
    restartOnFreshEngine(trigger, forceRestart, formats);
}

// The order is part of the contract: pending starts and timers first, then the tap, the recording,
// the engine, the published facts, and the new start last. The caller has already saved the old
// format in the map, since this method resets it.
void LiveAmbientListener::restartOnFreshEngine(const QString &trigger, bool forceRestart, const QVariantMap &formats)
{
    qCInfo(lcVoice).noquote() << u"[Nolvar] "_s + trigger + u" — restarting tap on new input device"_s;
    // The member is emptied before the cancel, so code that runs because of the cancel finds no
    // start in flight.
    if (m_inflightStartTask)
        std::exchange(m_inflightStartTask, nullptr)->cancel();
    if (m_startWatchdogTimer)
        m_clock.cancel(*std::exchange(m_startWatchdogTimer, std::nullopt));
    cancelRouteAndLivenessTimers();
    m_inflightStartBeganAt.reset();
    m_inflightStartStage = u"config_change"_s;
    // The old tap is shut out and the generation moved on before the ring and the format are
    // cleared below; otherwise late audio from the old engine could mix with the new state.
    if (m_activeTapGate)
        std::exchange(m_activeTapGate, nullptr)->close();
    advanceEngineGeneration();

    // Only a forced restart gets here during a capture: the recording ends with what it has.
    const bool wasCapturing = m_captureRing.abandonRecording();
    if (wasCapturing) {
        qCInfo(lcVoice).noquote() << u"[Nolvar] config-change while capturing utterance — finalizing writer"_s;
        // This restart covers whatever the capture had deferred.
        m_deferredRouteChangeAfterCapture.reset();
        m_gateStates.resetRuns();
        m_log.log(EventKind::perfStep, u"VAD: .silent forced by handleInputRouteChange (route flipped mid-capture)"_s,
                  {}, {{u"step"_s, u"vad_silent_fire_route_change"_s}});
        // With the tap gone no later frame can report the end of speech, so silence is published
        // here for those who saw the utterance begin.
        publishActivity(Activity::silent, m_clock.now());
    }

    // Unsubscribed before the engine is retired, so that its shutdown cannot come back as another
    // route change.
    unsubscribeFromConfigChange();
    retireEngine();
    m_peers.classifier.stop();
    m_gateEvaluator.resetDiagnostics();
    m_captureRing.clear();

    publishFormatFacts(0, 0);
    publishLevel(m_audioLevel, -70);
    publishSpeechGate(SpeechGateSource::off, 0, std::nullopt);
    // The noise floor learned on the old microphone says nothing about the next one, so learning
    // starts again from -70 dB with no samples.
    m_adaptiveNoiseFloorDb = -70;
    m_adaptiveNoiseSampleCount = 0;
    m_captureRing.forgetFormat();

    QVariantMap payload = formats;
    payload.insert(u"was_capturing"_s, wasCapturing);
    payload.insert(u"trigger"_s, trigger);
    payload.insert(u"force_restart"_s, forceRestart);
    m_log.log(EventKind::gateDrop,
              trigger + u" — engine restarted (was capturing: "_s + (wasCapturing ? u"true"_s : u"false"_s) + u")"_s, {},
              payload);

    publishState(AmbientListenerState::idle());
    m_peers.setAmbientListening(false);
    setTapHasDeliveredFrame(false);
    setFirstTapWatchdogExhausted(false);
    // Without an active UID the next unforced event cannot pass for the same route until a start
    // has recorded one.
    m_activeInputUID.reset();
    m_stoppedInputUID.reset();
    m_gateStates.resetRuns();
    // The start is delayed and the state is idle until then. Requests that reach
    // handleInputRouteChange meanwhile return early, as they need a listening state or, when
    // forced, an error.
    start(routeRestartStartDelayNs, false);
}

void LiveAmbientListener::cancelRouteAndLivenessTimers()
{
    m_livenessWatchdog.cancel();
    // A delayed same-route restart left armed would fire on the new engine and tear it down again.
    cancelTimer(m_sameRouteSuppressedRestartTimer);
}

// One wake can arrive as several events. Dropped ones do not move the stamp, so with a window of 5
// s events at 0, 3 and 6 s lead to restarts at 0 and 6.
void LiveAmbientListener::handleWake(const QString &trigger)
{
    const QDateTime now = m_clock.now();
    if (m_lastSystemWakeAt && m_lastSystemWakeAt->msecsTo(now) < wakeDebounceMs) {
        m_log.log(EventKind::perfStep, u"Wake event debounced (%1, within 5s of prior wake)"_s.arg(trigger), {},
                  {{u"step"_s, u"ambient_system_wake_debounced"_s},
                   {u"trigger"_s, trigger},
                   {u"since_last_wake_ms"_s, m_lastSystemWakeAt->msecsTo(now)}});
        return;
    }
    m_lastSystemWakeAt = now;
    m_log.log(EventKind::perfStep, u"Woke from sleep (%1) — force-restarting ambient engine"_s.arg(trigger), {},
              {{u"step"_s, u"ambient_system_wake_force_restart"_s},
               {u"trigger"_s, trigger},
               {u"ambient_state"_s, ambientStateDebugLabel()}});
    if (m_peers.noteManualRestart)
        m_peers.noteManualRestart();
    // The device list is refreshed before the rebuild, since devices may have come or gone during
    // sleep.
    m_peers.devices.refresh();
    // The watchdog's count and its exhausted flag belong to the time before sleep; kept, they
    // could use up the new engine's chances before it has delivered a frame.
    m_livenessWatchdog.resetNoFirstTapRestarts();
    setFirstTapWatchdogExhausted(false);
    setTapHasDeliveredFrame(false);
    // When ambient audio is wanted, the rebuild that can fall back to another source is used.
    // Otherwise the forced route change restarts a listening capture and does nothing in idle or
    // error.
    if (m_peers.expectsAmbientAudio && m_peers.expectsAmbientAudio())
        performMicRebuildWithFallback(trigger, MicRebuildFallbackMode::manualRestart);
    else
        scheduleRouteChange(trigger, true);
}

// Goes straight to the hardware-layer handler, unforced and without the merging that
// scheduleRouteChange does.
void LiveAmbientListener::requestHALRouteRebind(const QString &reason)
{
    handleHALRouteChange(reason, false);
}

bool LiveAmbientListener::activeCaptureSourceMatchesPolicy() const
{
    // With nothing being captured there is no source that could disagree with the policy, so the
    // answer is true.
    if (m_state.kind() != AmbientListenerState::Kind::listening)
        return true;
    // A barred hardware layer leaves the own engine as the source the route allows.
    return m_usingHALCaptureSource == (shouldUseHALCaptureSource() && !m_halCaptureSourceSuppressed);
}
