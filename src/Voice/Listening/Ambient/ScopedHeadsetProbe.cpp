// The headset microphone during an utterance in wake-word mode: while the listener keeps capturing
// the built-in microphone, a second short-lived capture claims the headset's microphone; three
// live chunks in a row promote the listener's capture to it, 2 s of digital silence demote it, and
// the end of the utterance hands the headset back to stereo. A probe that stays silent for 8 s is
// dropped.
#include "Voice/Listening/Ambient/ScopedHeadsetProbe.h"

#include "Core/SettingsStore.h"
#include "Health/GlobalListenMode.h"
#include "Voice/Input/BuiltInMicCaptureService.h"
#include "Voice/Input/Devices/AudioDeviceQueries.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Platform/Audio/AudioPcmBuffer.h"

#include <cmath>

using namespace Qt::StringLiterals;

// Runs the trial of a headset microphone beside the listener's own capture and moves that capture
// over and back through the host. startIfApplicable opens the probe, whose chunks reach onChunk
// and from there promote; noteSilentFrame leads to demote, and releaseAfterCapture closes the
// utterance. A generation number, raised at every start and stop, tells chunks and timeouts of an
// earlier probe from those of the current one. The live flag stands for a listener capture that
// was promoted, and the probe itself is gone once promotion is done.
ScopedHeadsetProbe::ScopedHeadsetProbe(Host host, AudioInputDeviceService &devices, BuiltInMicCaptureService *capture,
                                       std::function<std::unique_ptr<BuiltInMicCaptureService>()> makeProbe,
                                       SettingsStore &settings, Clock &clock, QObject *context)
    : m_host(std::move(host))
    , m_devices(devices)
    , m_capture(capture)
    , m_makeProbe(std::move(makeProbe))
    , m_settings(settings)
    , m_clock(clock)
    , m_context(context)
{
}

ScopedHeadsetProbe::~ScopedHeadsetProbe() = default;

void ScopedHeadsetProbe::log(EventKind kind, const QString &step, const QString &message, const QVariantMap &payload)
{
    m_host.log(kind, step, message, payload);
}

// All three must hold: wake-word mode, no microphone pinned for ambient listening, and Bluetooth
// as the current output. releaseAfterCapture asks again, since any of them can change during an
// utterance.
bool ScopedHeadsetProbe::policyActive() const
{
    return GlobalListenMode::current(m_settings) == AlwaysListenMode::WakeWord
        && !m_devices.pinnedUID(DeviceMode::ambient) && m_devices.queries().effectiveCurrentOutputIsBluetooth();
}

float ScopedHeadsetProbe::bufferPeak(const AudioPcmBuffer &buffer)
{
    // An empty buffer or one in another sample format yields 0 without its samples being read.
    if (buffer.frameLength() == 0 || buffer.format().sampleType() != AudioFormat::SampleType::float32)
        return 0;
    float peak = 0;
    // Only the first channel is measured, by magnitude, so samples of 0.1 and -0.4 give a peak of
    // 0.4.
    for (quint32 frame = 0; frame < buffer.frameLength(); ++frame)
        peak = std::max(peak, std::abs(buffer.sampleAt(frame, 0)));
    return peak;
}

void ScopedHeadsetProbe::startIfApplicable()
{
    if (!policyActive() || !m_host.listensThroughHardwareLayer())
        return;
    // A headset already promoted or a probe already running makes a repeated call do nothing.
    if (m_headsetLive || m_probe || !m_makeProbe || !m_capture)
        return;
    const AudioDeviceQueries &queries = m_devices.queries();
    const auto device = m_devices.resolvedSourceCaptureDeviceID();
    // When the listener already captures the headset there is nothing to try out.
    if (!device || !queries.deviceLooksBluetooth(*device) || m_capture->boundDeviceID() == *device)
        return;
    // This check and the next come before the claim, so a refused headset is never asked to change
    // profile for the probe.
    if (m_host.inConnectQuarantine(*device)) {
        log(EventKind::gateDrop, u"scoped_hfp_probe_skipped_quarantine"_s,
            u"Scoped HFP: headset just connected — utterance stays on built-in (no probe inside connect quarantine)"_s);
        return;
    }
    if (queries.defaultBluetoothOutputIsWedged()) {
        log(EventKind::gateDrop, u"scoped_hfp_probe_skipped_wedged"_s,
            u"Scoped HFP: headset output wedged — utterance stays on built-in (no probe on a wedged link)"_s);
        return;
    }
    // The number is captured by the chunk callback and the timeout below, which compare it later
    // to learn whether their probe is still the current one.
    const quint64 generation = ++m_generation;
    m_liveStreak = 0;
    std::unique_ptr<BuiltInMicCaptureService> probe = m_makeProbe();
    // The claim precedes the start because it is what drives the headset into its hands-free
    // profile. A start that fails must give it back, as stop knows only of a probe stored in the
    // field.
    m_host.claimHeadset(*device, u"scoped_hfp_probe"_s);
    const bool started = probe->start(
        u"scoped_hfp_probe"_s, *device,
        [context = m_context, this, generation, target = *device](const AudioPcmBuffer &chunk) {
            if (context)
                onChunk(chunk, generation, target);
        });
    if (!started) {
        m_host.releaseHeadset(*device, u"scoped_hfp_probe_start_failed"_s);
        log(EventKind::gateDrop, u"scoped_hfp_probe_start_failed"_s,
            u"Scoped HFP: probe claim could not start — utterance stays on built-in"_s, {{u"device_id"_s, *device}});
        return;
    }
    m_probe = std::move(probe);
    m_probeDevice = *device;
    log(EventKind::gateDrop, u"scoped_hfp_probe_started"_s,
        u"Scoped HFP: probing headset mic (claim drives HFP) while capture continues on built-in"_s,
        {{u"device_id"_s, *device}, {u"timeout_sec"_s, double(timeoutMs) / 1000.0}});
    if (m_timeoutTimer)
        m_clock.cancel(*std::exchange(m_timeoutTimer, std::nullopt));
    m_timeoutTimer = m_clock.schedule(timeoutMs, m_context, [this, generation] {
        m_timeoutTimer.reset();
        // A timeout that outlives its probe must not stop the one that followed.
        if (m_generation != generation || !m_probe)
            return;
        log(EventKind::gateDrop, u"scoped_hfp_probe_timeout"_s,
            u"Scoped HFP: headset mic never went live — utterance stays on built-in"_s);
        stop(u"probe_timeout"_s);
    });
}

void ScopedHeadsetProbe::onChunk(const AudioPcmBuffer &buffer, quint64 generation, AudioDeviceID device)
{
    if (generation != m_generation)
        return;
    // The chunks must be live in a row: live, live, silent, live leaves the streak at 1, not 3.
    if (bufferPeak(buffer) <= livePeak) {
        m_liveStreak = 0;
        return;
    }
    if (++m_liveStreak >= promoteStreak)
        promote(device, generation);
}

void ScopedHeadsetProbe::promote(AudioDeviceID target, quint64 generation)
{
    // The utterance can end, or the listener leave the hardware layer, while the streak builds up.
    // The probe is then stopped, which also returns the headset.
    if (generation != m_generation || m_headsetLive || !m_host.isRecordingUtterance()
        || !m_host.listensThroughHardwareLayer()) {
        stop(u"promote_context_gone"_s);
        return;
    }
    m_headsetLive = true;
    log(EventKind::gateDrop, u"scoped_hfp_promoted"_s,
        u"Scoped HFP: headset mic live — promoting capture mid-utterance"_s,
        {{u"device_id"_s, target}, {u"live_streak"_s, m_liveStreak}});
    // The rebind has to come before the stop. stop releases the headset unless the listener's
    // capture is bound to it, so stopping first would send it back to stereo just as it is needed.
    m_host.rebindCapture(target, u"scoped_hfp_headset_live"_s);
    stop(u"promoted"_s);
    m_silenceRunStartedAt.reset();
    // The rebind reports no result here, so the bound device tells whether it landed.
    if (m_capture->boundDeviceID() == target)
        return;
    // Clearing the flag keeps demote and releaseAfterCapture from undoing a move that never took
    // place.
    m_headsetLive = false;
    log(EventKind::gateDrop, u"scoped_hfp_promote_rebind_failed"_s,
        u"Scoped HFP: promote rebind did not land — capture stays on built-in for this utterance"_s,
        {{u"device_id"_s, target}});
}

void ScopedHeadsetProbe::stop(const QString &reason)
{
    if (m_timeoutTimer)
        m_clock.cancel(*std::exchange(m_timeoutTimer, std::nullopt));
    // Raised even when no probe is running, so a chunk already on its way is ignored by onChunk.
    ++m_generation;
    // Both fields are emptied before the probe is stopped, so a nested call finds no probe and
    // returns early.
    std::unique_ptr<BuiltInMicCaptureService> probe = std::move(m_probe);
    const AudioDeviceID device = std::exchange(m_probeDevice, 0);
    if (!probe)
        return;
    probe->stop(u"scoped_hfp_probe_"_s + reason);
    // The probe's own chunk delivery may be what stops it: it goes once that has returned.
    probe.release()->deleteLater();
    // A headset the listener does not capture goes back to stereo.
    if (device != 0 && (!m_capture || m_capture->boundDeviceID() != device))
        m_host.releaseHeadset(device, u"scoped_hfp_probe_"_s + reason);
}

void ScopedHeadsetProbe::demote(const QString &reason)
{
    if (!m_headsetLive)
        return;
    // The flag falls even if no built-in microphone exists; the capture then stays on the headset.
    m_headsetLive = false;
    m_silenceRunStartedAt.reset();
    log(EventKind::gateDrop, u"scoped_hfp_demoted"_s,
        u"Scoped HFP: promoted headset went silent — demoting capture back to built-in mid-utterance"_s,
        {{u"reason"_s, reason}});
    const auto builtIn = m_devices.queries().builtInInputDeviceID();
    if (m_host.listensThroughHardwareLayer() && builtIn && m_capture->boundDeviceID() != *builtIn)
        m_host.rebindCapture(*builtIn, u"scoped_hfp_demote_"_s + reason);
}

void ScopedHeadsetProbe::releaseAfterCapture()
{
    // Drops a probe that was still waiting for live audio; the rest of the method deals with a
    // headset that was promoted.
    stop(u"capture_ended"_s);
    m_silenceRunStartedAt.reset();
    if (!m_headsetLive)
        return;
    m_headsetLive = false;
    const auto builtIn = m_devices.queries().builtInInputDeviceID();
    // If the mode, the pin or the output changed meanwhile, the capture is left where it is and
    // not moved to the built-in microphone.
    if (!m_host.listensThroughHardwareLayer() || !policyActive() || !builtIn || m_capture->boundDeviceID() == *builtIn)
        return;
    log(EventKind::gateDrop, u"scoped_hfp_released"_s,
        u"Scoped HFP: capture ended — releasing headset mic back to A2DP"_s,
        {{u"device_id"_s, m_capture->boundDeviceID()}, {u"rebind_target_device_id"_s, *builtIn}});
    m_host.rebindCapture(*builtIn, u"scoped_hfp_capture_ended"_s);
}

// Forgets the promotion without rebinding, unlike releaseAfterCapture: the listener's capture
// stays on its present device.
void ScopedHeadsetProbe::reset(const QString &reason)
{
    stop(reason);
    m_silenceRunStartedAt.reset();
    m_headsetLive = false;
}

void ScopedHeadsetProbe::noteSilentFrame(const QDateTime &now)
{
    if (!m_headsetLive || !m_host.isRecordingUtterance())
        return;
    // The first silent frame only starts the run. With that frame at 0 ms, one at 1990 ms changes
    // nothing and the first at 2000 ms or later demotes. The time is checked only when a silent
    // frame arrives, as no timer is involved.
    if (!m_silenceRunStartedAt) {
        m_silenceRunStartedAt = now;
    } else if (m_silenceRunStartedAt->msecsTo(now) >= demoteSilenceMs) {
        m_silenceRunStartedAt.reset();
        demote(u"per_frame_silence"_s);
    }
}
