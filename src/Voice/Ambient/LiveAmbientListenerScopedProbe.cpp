// The headset microphone during an utterance in wake-word mode: while the listener keeps capturing
// the built-in microphone, a second short-lived capture claims the headset's microphone; three
// live chunks in a row promote the listener's capture to it, 2 s of digital silence demote it, and
// the end of the utterance hands the headset back to stereo. A probe that stays silent for 8 s is
// dropped.
#include "Voice/Ambient/LiveAmbientListener.h"

#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Health/GlobalListenMode.h"
#include "Voice/BuiltInMicCaptureService.h"
#include "Voice/Devices/AudioDeviceQueries.h"
#include "Voice/Devices/AudioInputDeviceService.h"

#include <QPointer>

#include <cmath>

using namespace Qt::StringLiterals;

// Moves the capture to the headset and back within one utterance. A probe claims the headset's
// microphone, its chunks are counted, and enough live ones in a row make promoteScopedHFPHeadset
// rebind the main capture; demotion or the end of the capture binds it to the built-in microphone
// again. The generation number ties chunks and the timeout to the probe they came from, and
// m_scopedHFPHeadsetLive records that the main capture was promoted. Each claim made for a probe
// is released again unless the main capture has taken over that device.
bool LiveAmbientListener::scopedHFPPolicyActive() const
{
    return GlobalListenMode::current(m_settings) == AlwaysListenMode::WakeWord
        && !m_peers.devices.pinnedUID(DeviceMode::ambient)
        && m_peers.devices.queries().effectiveCurrentOutputIsBluetooth();
}

float LiveAmbientListener::bufferPeak(const AudioPcmBuffer &buffer)
{
    // Only the first channel is read. An empty buffer or one that is not float32 gives 0, which
    // the probe counts as silence.
    if (buffer.frameLength() == 0 || buffer.format().sampleType() != AudioFormat::SampleType::float32)
        return 0;
    float peak = 0;
    for (quint32 frame = 0; frame < buffer.frameLength(); ++frame)
        peak = std::max(peak, std::abs(buffer.sampleAt(frame, 0)));
    return peak;
}

void LiveAmbientListener::startScopedHFPProbeIfApplicable()
{
    if (!scopedHFPPolicyActive() || !m_usingHALCaptureSource || m_state.kind() != AmbientListenerState::Kind::listening)
        return;
    // One probe at a time, and none once the headset has been promoted.
    if (m_scopedHFPHeadsetLive || m_scopedHFPProbe || !m_peers.makeProbeCapture || !m_peers.halCapture)
        return;
    const AudioDeviceQueries &queries = m_peers.devices.queries();
    const auto device = m_peers.devices.resolvedHALCaptureDeviceID();
    // A probe makes sense only for a Bluetooth microphone that the main capture is not already
    // bound to.
    if (!device || !queries.deviceLooksBluetooth(*device) || m_peers.halCapture->boundDeviceID() == *device)
        return;
    if (bluetoothConnectQuarantineRemainingMs(*device)) {
        logHAL(EventKind::gateDrop, u"scoped_hfp_probe_skipped_quarantine"_s,
               u"Scoped HFP: headset just connected — utterance stays on built-in (no probe inside connect quarantine)"_s);
        return;
    }
    if (queries.defaultBluetoothOutputIsWedged()) {
        logHAL(EventKind::gateDrop, u"scoped_hfp_probe_skipped_wedged"_s,
               u"Scoped HFP: headset output wedged — utterance stays on built-in (no probe on a wedged link)"_s);
        return;
    }
    // Raised before the probe starts, so its first chunk already carries the current number and
    // anything from an earlier probe no longer matches.
    const quint64 generation = ++m_scopedHFPProbeGeneration;
    m_scopedHFPProbeLiveStreak = 0;
    std::unique_ptr<BuiltInMicCaptureService> probe = m_peers.makeProbeCapture();
    // Claimed before the start, so the failure branch below has to release it; stopScopedHFPProbe
    // does nothing for a probe that was never stored.
    claimHeadsetMicrophone(*device, u"scoped_hfp_probe"_s);
    // The callback holds a guarded pointer, so a chunk that arrives after the listener is
    // destroyed is ignored.
    const bool started = probe->start(u"scoped_hfp_probe"_s, *device,
                                      [self = QPointer(this), generation, target = *device](const AudioPcmBuffer &chunk) {
                                          if (self)
                                              self->onScopedProbeChunk(chunk, generation, target);
                                      });
    if (!started) {
        releaseHeadsetMicrophone(*device, u"scoped_hfp_probe_start_failed"_s);
        logHAL(EventKind::gateDrop, u"scoped_hfp_probe_start_failed"_s,
               u"Scoped HFP: probe claim could not start — utterance stays on built-in"_s, {{u"device_id"_s, *device}});
        return;
    }
    m_scopedHFPProbe = std::move(probe);
    m_scopedHFPProbeDevice = *device;
    logHAL(EventKind::gateDrop, u"scoped_hfp_probe_started"_s,
           u"Scoped HFP: probing headset mic (claim drives HFP) while capture continues on built-in"_s,
           {{u"device_id"_s, *device}, {u"timeout_sec"_s, double(scopedProbeTimeoutMs) / 1000.0}});
    cancelTimer(m_scopedHFPProbeTimeoutTimer);
    m_scopedHFPProbeTimeoutTimer = m_clock.schedule(scopedProbeTimeoutMs, this, [this, generation] {
        m_scopedHFPProbeTimeoutTimer.reset();
        // The timer may outlive its probe; the number shows whether the one it was armed for is
        // still running.
        if (m_scopedHFPProbeGeneration != generation || !m_scopedHFPProbe)
            return;
        logHAL(EventKind::gateDrop, u"scoped_hfp_probe_timeout"_s,
               u"Scoped HFP: headset mic never went live — utterance stays on built-in"_s);
        stopScopedHFPProbe(u"probe_timeout"_s);
    });
}

void LiveAmbientListener::onScopedProbeChunk(const AudioPcmBuffer &buffer, quint64 generation, AudioDeviceID device)
{
    if (generation != m_scopedHFPProbeGeneration)
        return;
    // The live chunks must be consecutive. With a streak of three, live, live, silent, live, live,
    // live promotes on the sixth chunk, not the fourth.
    if (bufferPeak(buffer) <= scopedProbeLivePeak) {
        m_scopedHFPProbeLiveStreak = 0;
        return;
    }
    if (++m_scopedHFPProbeLiveStreak >= scopedProbePromoteStreak)
        promoteScopedHFPHeadset(device, generation);
}

void LiveAmbientListener::promoteScopedHFPHeadset(AudioDeviceID target, quint64 generation)
{
    // The utterance may have ended or the source changed while the probe ran. Moving the capture
    // then would hold the headset for nothing, so the probe is stopped and its claim released.
    if (generation != m_scopedHFPProbeGeneration || m_scopedHFPHeadsetLive || !hasActiveUtteranceCapture()
        || !m_usingHALCaptureSource || m_state.kind() != AmbientListenerState::Kind::listening) {
        stopScopedHFPProbe(u"promote_context_gone"_s);
        return;
    }
    m_scopedHFPHeadsetLive = true;
    logHAL(EventKind::gateDrop, u"scoped_hfp_promoted"_s, u"Scoped HFP: headset mic live — promoting capture mid-utterance"_s,
           {{u"device_id"_s, target}, {u"live_streak"_s, m_scopedHFPProbeLiveStreak}});
    performHALRebind(target, u"scoped_hfp_headset_live"_s, true);
    // Stopped after the rebind on purpose. stopScopedHFPProbe compares the bound device: if the
    // capture has landed on the headset the claim is kept, and if not it is released.
    stopScopedHFPProbe(u"promoted"_s);
    m_scopedHFPSilenceRunStartedAt.reset();
    // Success is read from the device that is really bound. Otherwise the flag is taken back, so
    // no later step acts on a promotion that did not happen.
    if (m_peers.halCapture->boundDeviceID() == target)
        return;
    m_scopedHFPHeadsetLive = false;
    logHAL(EventKind::gateDrop, u"scoped_hfp_promote_rebind_failed"_s,
           u"Scoped HFP: promote rebind did not land — capture stays on built-in for this utterance"_s,
           {{u"device_id"_s, target}});
}

void LiveAmbientListener::stopScopedHFPProbe(const QString &reason)
{
    cancelTimer(m_scopedHFPProbeTimeoutTimer);
    // Raised even when no probe is running, so chunks and timeouts already under way are ignored.
    ++m_scopedHFPProbeGeneration;
    // Moved out of the member before the stop, so a nested call finds no probe and cannot stop it
    // twice.
    std::unique_ptr<BuiltInMicCaptureService> probe = std::move(m_scopedHFPProbe);
    const AudioDeviceID device = std::exchange(m_scopedHFPProbeDevice, 0);
    if (!probe)
        return;
    probe->stop(u"scoped_hfp_probe_"_s + reason);
    // The probe's own chunk delivery may be what stops it: it goes once that has returned.
    probe.release()->deleteLater();
    // A headset the listener does not capture goes back to stereo.
    if (device != 0 && (!m_peers.halCapture || m_peers.halCapture->boundDeviceID() != device))
        releaseHeadsetMicrophone(device, u"scoped_hfp_probe_"_s + reason);
}

void LiveAmbientListener::demoteScopedHFPHeadset(const QString &reason)
{
    if (!m_scopedHFPHeadsetLive)
        return;
    // Cleared whether or not the rebind below can run. The rebind needs a listening hardware-layer
    // capture and a built-in microphone it is not already bound to.
    m_scopedHFPHeadsetLive = false;
    m_scopedHFPSilenceRunStartedAt.reset();
    logHAL(EventKind::gateDrop, u"scoped_hfp_demoted"_s,
           u"Scoped HFP: promoted headset went silent — demoting capture back to built-in mid-utterance"_s,
           {{u"reason"_s, reason}});
    const auto builtIn = m_peers.devices.queries().builtInInputDeviceID();
    if (m_usingHALCaptureSource && m_state.kind() == AmbientListenerState::Kind::listening && builtIn
        && m_peers.halCapture->boundDeviceID() != *builtIn)
        performHALRebind(*builtIn, u"scoped_hfp_demote_"_s + reason, true);
}

// Ends the probe in any case, but moves the capture only if it had been promoted. If the policy no
// longer holds, for example because the output is no longer Bluetooth, the flag is cleared and the
// binding is left as it is.
void LiveAmbientListener::releaseScopedHFPHeadsetAfterCapture()
{
    stopScopedHFPProbe(u"capture_ended"_s);
    m_scopedHFPSilenceRunStartedAt.reset();
    if (!m_scopedHFPHeadsetLive)
        return;
    m_scopedHFPHeadsetLive = false;
    const auto builtIn = m_peers.devices.queries().builtInInputDeviceID();
    if (!m_usingHALCaptureSource || m_state.kind() != AmbientListenerState::Kind::listening || !scopedHFPPolicyActive()
        || !builtIn || m_peers.halCapture->boundDeviceID() == *builtIn)
        return;
    logHAL(EventKind::gateDrop, u"scoped_hfp_released"_s, u"Scoped HFP: capture ended — releasing headset mic back to A2DP"_s,
           {{u"device_id"_s, m_peers.halCapture->boundDeviceID()}, {u"rebind_target_device_id"_s, *builtIn}});
    performHALRebind(*builtIn, u"scoped_hfp_capture_ended"_s, true);
}
