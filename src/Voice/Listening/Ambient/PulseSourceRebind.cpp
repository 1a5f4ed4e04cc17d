// Moving the source capture to another device in place: the route handling that picks the device,
// the rebind with its outcomes, the deferred retries, and what every move of the source resets and
// announces to the consumers of the stream.
#include "Voice/Listening/Ambient/PulseSourceCapture.h"

#include "Core/EventLog.h"
#include "Voice/Input/BuiltInMicCaptureService.h"
#include "Voice/Input/Devices/AudioDeviceQueries.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"

using namespace Qt::StringLiterals;

namespace
{
// Causes that rebind even to the device already bound.
bool reasonForcesRebind(const QString &reason)
{
    static const QStringList forcing{u"manual_restart"_s, u"audio_liveness"_s, u"display_wake"_s,    u"system_wake"_s,
                                     u"hfp_ready"_s,      u"liveness_stall"_s, u"fallback_release"_s};
    return std::any_of(forcing.cbegin(), forcing.cend(), [&](const QString &cause) { return reason.contains(cause); });
}
}

void PulseSourceCapture::handleRouteChange(const QString &reason, bool force)
{
    if (!m_active || !m_peers.capture)
        return;
    const AudioDeviceQueries &queries = m_peers.devices.queries();
    const bool disappeared = reason.contains(u"device_disappeared"_s);
    if (disappeared)
        m_headsetProbe.stop(u"device_disappeared"_s);
    if (!routeWantsSource()) {
        // Only a device that went takes the capture down here. Any other change leaves it running:
        // the lease controller's reconcile of that same change moves the listener to the capture
        // the route now calls for, and stopping here as well would restart it twice.
        if (disappeared) {
            log(EventKind::perfStep, u"ambient_hal_route_left_bluetooth"_s,
                u"HAL capture: Bluetooth device went and the route is no longer Bluetooth"_s, {{u"reason"_s, reason}});
            stop(u"bt device disappeared ("_s + reason + u")"_s);
            if (m_peers.reconcileLeases)
                m_peers.reconcileLeases(u"hal_device_disappeared"_s);
            m_host.verifyFallback(u"device_disappeared"_s);
        }
        return;
    }
    std::optional<AudioDeviceID> target = resolvedDeviceID();
    if (!target) {
        if (disappeared)
            restartOnRemainingDefault(reason);
        return;
    }
    const QDateTime now = m_peers.clock.now();
    const std::optional<QString> deadUID = m_deadHeadset.recentlyDeadUID();
    if (m_deadHeadset.avoids(queries.deviceUID(*target), now)) {
        // The headset found dead moments ago would only go silent again: the built-in microphone
        // takes its place, whichever device the capture is on now.
        if (const auto builtIn = queries.builtInInputDeviceID()) {
            log(EventKind::gateDrop, u"ambient_hal_dead_headset_skip"_s,
                u"Skipping rebind to recently-dead headset — staying on built-in (anti-oscillation)"_s,
                {{u"dead_headset_uid"_s, deadUID.value_or(QString())}, {u"reason"_s, reason}});
            target = builtIn;
        }
    }
    const bool sameDevice = *target == m_peers.capture->boundDeviceID();
    const bool forced = force || reasonForcesRebind(reason);
    if (!forced && !disappeared && now < m_rebindSelfIgnoreUntil)
        return;
    if (sameDevice && !forced)
        return;
    // The spacing guards against a storm of moves nobody asked for; a device that went, or a cause
    // that forces the move (a restart, a wake, a stall), is not kept waiting on it.
    if (!disappeared && !forced && m_lastRebindAt && m_lastRebindAt->msecsTo(now) < rebindSpacingMs) {
        scheduleDeferredRebind(reason, rebindSpacingMs);
        return;
    }
    rebind(*target, reason, sameDevice);
}

// The device went and there is none to move to: waiting for the stall watchdog would leave the
// listener deaf for its whole window, so capture starts again at once on whatever input the sound
// server now makes the default, through the listener's own engine.
void PulseSourceCapture::restartOnRemainingDefault(const QString &reason)
{
    const QString cause = u"device_disappeared_no_fallback"_s;
    log(EventKind::gateDrop, u"ambient_hal_device_gone_no_target"_s,
        u"HAL capture: its device went and no other can be bound — restarting on the default input"_s,
        {{u"reason"_s, reason}});
    m_suppressed = true;
    stop(cause + u" ("_s + reason + u")"_s);
    m_host.startListener();
    if (m_peers.reconcileLeases)
        m_peers.reconcileLeases(cause);
    m_host.verifyFallback(cause);
}

void PulseSourceCapture::debounceRouteChange()
{
    cancelTimer(m_routeChangeDebounceTimer);
    m_routeChangeDebounceTimer = m_peers.clock.schedule(routeChangeDebounceMs, m_context, [this] {
        m_routeChangeDebounceTimer.reset();
        if (isListening())
            handleRouteChange(u"route_changed"_s, false);
    });
}

void PulseSourceCapture::headsetInputStreamReady(const QString &uid)
{
    if (!m_active || !isListening() || m_deadHeadset.recentlyDeadUID() != uid)
        return;
    m_deadHeadset.forget();
    log(EventKind::gateDrop, u"ambient_hal_dead_headset_retry"_s,
        u"Headset input stream ready (hands-free up) — retrying headset mic after dead-stream fallback"_s,
        {{u"headset_uid"_s, uid}});
    handleRouteChange(u"input_stream_ready_retry"_s, false);
}

void PulseSourceCapture::rebind(AudioDeviceID target, const QString &reason, bool force)
{
    if (!m_peers.capture)
        return;
    BuiltInMicCaptureService &capture = *m_peers.capture;
    const AudioDeviceQueries &queries = m_peers.devices.queries();
    if (target != capture.boundDeviceID()) {
        if (const auto remaining = m_headsets.connectQuarantineRemainingMs(target)) {
            log(EventKind::gateDrop, u"ambient_hal_bt_connect_quarantine_rebind"_s,
                u"Ambient HAL rebind deferred — Bluetooth device just connected, letting its output route settle"_s,
                {{u"reason"_s, reason}, {u"remaining_ms"_s, *remaining}, {u"device_id"_s, target}});
            scheduleDeferredRebind(reason + u"_bt_connect_quarantine"_s, *remaining);
            return;
        }
    }
    m_waits.abandonFormatWait();
    m_rebindInFlight = true;
    const AudioDeviceID previousID = m_boundDeviceID;
    const std::optional<QString> previousUID = m_boundDeviceUID;
    m_headsets.claim(target, reason);
    switch (capture.rebind(target, reason, force)) {
    case BuiltInMicCaptureService::RebindResult::unchanged:
        break;
    case BuiltInMicCaptureService::RebindResult::rebound: {
        const auto nextUID = queries.inputDeviceUID(target);
        const bool changed = target != previousID || nextUID != previousUID;
        commitRebind(target, reason, changed || force, force, true, previousID, previousUID);
        log(EventKind::gateDrop, u"ambient_hal_rebound"_s, u"Ambient HAL source re-bound to current device"_s,
            {{u"reason"_s, reason}, {u"device_id"_s, target}, {u"force"_s, force}});
        break;
    }
    case BuiltInMicCaptureService::RebindResult::formatNotReady:
        m_waits.formatBeforeRebind(reason);
        break;
    case BuiltInMicCaptureService::RebindResult::failed: {
        if (queries.deviceLooksBluetooth(target)) {
            // A headset often fails while it changes profile: try it again rather than pin the built-in one.
            log(EventKind::gateDrop, u"ambient_hal_bt_rebind_failed_retry"_s,
                u"Ambient HAL source Bluetooth rebind failed transiently — retrying instead of pinning built-in"_s,
                {{u"reason"_s, reason}});
            scheduleDeferredRebind(reason + u"_failed_retry"_s, rebindSpacingMs);
            break;
        }
        const QString fallbackReason = reason + u"_fallback_builtin"_s;
        const auto builtIn = queries.builtInInputDeviceID();
        if (builtIn && *builtIn != target
            && capture.rebind(*builtIn, fallbackReason, false) == BuiltInMicCaptureService::RebindResult::rebound) {
            commitRebind(*builtIn, fallbackReason, true, true, false, previousID, previousUID);
            break;
        }
        m_suppressed = true;
        stop(reason + u"_rebind_failed"_s);
        m_peers.clock.schedule(0, m_context, [this] { m_host.startListener(); });
        m_host.verifyFallback(reason + u"_rebind_failed"_s);
        break;
    }
    }
    m_rebindInFlight = false;
}

void PulseSourceCapture::commitRebind(AudioDeviceID device, const QString &reason, bool resetContinuity, bool force,
                                      bool selfIgnore, AudioDeviceID previousID,
                                      const std::optional<QString> &previousUID)
{
    const QDateTime now = m_peers.clock.now();
    m_boundDeviceID = device;
    m_boundDeviceUID = m_peers.devices.queries().inputDeviceUID(device);
    m_lastRebindAt = now;
    if (selfIgnore)
        m_rebindSelfIgnoreUntil = now.addMSecs(rebindSelfIgnoreMs);
    // The headset left behind goes back to stereo.
    if (previousID != device)
        m_headsets.release(previousID, reason);
    if (resetContinuity)
        resetContinuityAfterRebind(reason, previousID, previousUID, device, m_boundDeviceUID, force);
    m_host.publishDiscontinuity(reason);
    m_host.noteTapFrame(now);
    m_watch.verifyDelivery(m_host.session());
}

void PulseSourceCapture::resetContinuityAfterRebind(const QString &reason, AudioDeviceID previousDeviceID,
                                                    const std::optional<QString> &previousUID,
                                                    AudioDeviceID nextDeviceID, const std::optional<QString> &nextUID,
                                                    bool force)
{
    if (m_host.isRecordingUtterance()) {
        // The utterance being written keeps its audio and its gate state.
        log(EventKind::perfStep, u"ambient_hal_rebind_capture_preserved"_s,
            u"HAL rebind during active utterance — preserving capture (continuity reset skipped)"_s,
            {{u"reason"_s, reason},
             {u"force"_s, force},
             {u"previous_device_id"_s, previousDeviceID},
             {u"next_device_id"_s, nextDeviceID}});
        return;
    }
    m_rebindAudioQuarantineUntil = m_peers.clock.now().addMSecs(rebindAudioQuarantineMs);
    m_host.resetStreamAfterRebind(reason);
    log(EventKind::gateDrop, u"ambient_hal_rebind_continuity_reset"_s,
        u"HAL rebind reset ambient verifier continuity"_s,
        {{u"reason"_s, reason},
         {u"force"_s, force},
         {u"was_capturing"_s, false},
         {u"previous_device_id"_s, previousDeviceID},
         {u"next_device_id"_s, nextDeviceID},
         {u"previous_uid"_s, previousUID.value_or(QString())},
         {u"next_uid"_s, nextUID.value_or(QString())},
         {u"quarantine_ms"_s, rebindAudioQuarantineMs}});
}

void PulseSourceCapture::scheduleDeferredRebind(const QString &reason, qint64 delayMs)
{
    cancelTimer(m_deferredRebindTimer);
    m_deferredRebindTimer = m_peers.clock.schedule(std::max<qint64>(delayMs, 0), m_context, [this, reason] {
        m_deferredRebindTimer.reset();
        handleRouteChange(reason + u"_deferred"_s, false);
    });
}

bool PulseSourceCapture::rebindToReturnedOutput(AudioDeviceID device, const QString &reason)
{
    cancelFormatWait();
    m_suppressed = false;
    const AudioDeviceID previousID = m_boundDeviceID;
    const std::optional<QString> previousUID = m_boundDeviceUID;
    m_rebindInFlight = true;
    m_headsets.claim(device, reason);
    const auto result = m_peers.capture ? m_peers.capture->rebind(device, reason, true)
                                        : BuiltInMicCaptureService::RebindResult::failed;
    m_rebindInFlight = false;
    switch (result) {
    case BuiltInMicCaptureService::RebindResult::rebound:
        commitRebind(device, reason, true, true, true, previousID, previousUID);
        log(EventKind::gateDrop, u"ambient_hal_rebound_output_return_attempt"_s,
            u"Ambient HAL source restored to returned Bluetooth output"_s,
            {{u"reason"_s, reason}, {u"device_id"_s, device}});
        return true;
    case BuiltInMicCaptureService::RebindResult::formatNotReady:
        log(EventKind::perfStep, u"ambient_hal_output_return_format_not_ready"_s,
            u"Returned Bluetooth output mic format is not ready"_s, {{u"reason"_s, reason}, {u"device_id"_s, device}});
        break;
    case BuiltInMicCaptureService::RebindResult::unchanged:
    case BuiltInMicCaptureService::RebindResult::failed:
        break;
    }
    if (result != BuiltInMicCaptureService::RebindResult::formatNotReady)
        log(EventKind::gateDrop, u"ambient_hal_output_return_rebind_failed"_s,
            u"Returned Bluetooth output mic rebind failed"_s, {{u"reason"_s, reason}, {u"device_id"_s, device}});
    // The claim that did not land is let go: the headset returns to stereo.
    if (!m_peers.capture || m_peers.capture->boundDeviceID() != device)
        m_headsets.release(device, reason);
    return false;
}
