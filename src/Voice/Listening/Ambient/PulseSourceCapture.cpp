// While a Bluetooth device is the input or the output, ambient capture runs at 16 kHz mono straight
// from a sound-server source on another microphone, normally the built-in one, so that the headset
// keeps its stereo profile. Around the capture: the device choice, the deferral after a headset
// connected, the retries of a failed built-in start, the admission of chunks, the dead-stream watch
// and the stop.
#include "Voice/Listening/Ambient/PulseSourceCapture.h"

#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Health/GlobalListenMode.h"
#include "Platform/Audio/AudioPcmBuffer.h"
#include "Voice/Input/BuiltInMicCaptureService.h"
#include "Voice/Input/Devices/AudioDeviceQueries.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

PulseSourceCapture::PulseSourceCapture(Host host, Peers peers, QObject *context)
    : m_host(std::move(host))
    , m_peers(std::move(peers))
    , m_context(context)
    , m_headsets(m_peers.devices, m_peers.log)
    , m_waits(waitsPeers(), context)
    , m_deadHeadset({[this] { handleDeadStream(); }, [this] { m_host.resetReclaim(u"headset_live_audio"_s); }},
                    m_headsetProbe, m_peers.devices, m_peers.clock, m_peers.log)
    , m_watch(streamWatchHost(), m_peers.capture, m_peers.clock, m_peers.log, context)
    , m_headsetProbe(headsetProbeHost(), m_peers.devices, m_peers.capture, m_peers.makeProbeCapture, m_peers.settings,
                     m_peers.clock, context)
{
}

PulseSourceCapture::~PulseSourceCapture() = default;

SourceStreamWatch::Host PulseSourceCapture::streamWatchHost()
{
    SourceStreamWatch::Host host;
    host.isActive = [this] { return m_active; };
    host.isListening = [this] { return isListening(); };
    host.session = [this] { return m_host.session(); };
    host.isRebinding = [this] { return m_rebindInFlight; };
    host.lastTapFrameAt = [this] { return m_host.lastTapFrameAt(); };
    host.deliveredNothing = [this] {
        m_suppressed = true;
        stop(u"self_verify_no_frames"_s);
        m_host.startListener();
    };
    host.stalled = [this] {
        if (m_peers.devices.queries().deviceLooksBluetooth(m_boundDeviceID))
            handleDeadStream();
        else
            handleRouteChange(u"liveness_stall"_s, false);
    };
    return host;
}

SourceCaptureWaits::Peers PulseSourceCapture::waitsPeers()
{
    return {
        .devices = m_peers.devices,
        .headsets = m_headsets,
        .recoveryLadder = m_peers.recoveryLadder,
        .clock = m_peers.clock,
        .session = [this] { return m_host.session(); },
        .isListening = [this] { return isListening(); },
        .isActive = [this] { return m_active; },
        .wantsAudio = [this] { return wantsAudio(); },
        .resolvedDevice = [this] { return resolvedDeviceID(); },
        .start = [this] { start(); },
        .rebind = [this](AudioDeviceID device, const QString &reason) { rebind(device, reason, false); },
        .suppress = [this] { m_suppressed = true; },
        .startListener = [this] { m_host.startListener(); },
        .scheduleReclaim = [this](const std::optional<QString> &uid) { m_host.scheduleReclaim(uid); },
        .log = [this](EventKind kind, const QString &step, const QString &message,
                      const QVariantMap &payload) { log(kind, step, message, payload); },
    };
}

ScopedHeadsetProbe::Host PulseSourceCapture::headsetProbeHost()
{
    ScopedHeadsetProbe::Host host;
    host.listensThroughHardwareLayer = [this] { return m_active && isListening(); };
    host.isRecordingUtterance = [this] { return m_host.isRecordingUtterance(); };
    host.rebindCapture = [this](AudioDeviceID device, const QString &reason) { rebind(device, reason, true); };
    host.claimHeadset = [this](AudioDeviceID device, const QString &reason) { m_headsets.claim(device, reason); };
    host.releaseHeadset = [this](AudioDeviceID device, const QString &reason) { m_headsets.release(device, reason); };
    host.inConnectQuarantine = [this](AudioDeviceID device) {
        return m_headsets.connectQuarantineRemainingMs(device).has_value();
    };
    host.log = [this](EventKind kind, const QString &step, const QString &message, const QVariantMap &payload) {
        log(kind, step, message, payload);
    };
    return host;
}

void PulseSourceCapture::log(EventKind kind, const QString &step, const QString &message, const QVariantMap &payload)
{
    QVariantMap entry = payload;
    entry.insert(u"step"_s, step);
    m_peers.log.log(kind, message, {}, entry);
}

bool PulseSourceCapture::wantsAudio() const
{
    return m_peers.expectsAmbientAudio && m_peers.expectsAmbientAudio();
}

bool PulseSourceCapture::routeWantsSource() const
{
    return m_peers.devices.queries().effectiveCurrentRouteUsesBluetooth();
}

std::optional<AudioDeviceID> PulseSourceCapture::resolvedDeviceID() const
{
    const AudioInputDeviceService &devices = m_peers.devices;
    const AudioDeviceQueries &queries = devices.queries();
    if (queries.effectiveCurrentOutputIsBluetooth()) {
        const auto builtIn = queries.builtInInputDeviceID();
        if (devices.selectedInputIsBuiltIn() && builtIn)
            return builtIn;
        // In wake-word mode the headset's microphone is taken only once the probe found it live.
        if (GlobalListenMode::current(m_peers.settings) == AlwaysListenMode::WakeWord
            && !devices.pinnedUID(DeviceMode::ambient) && !m_headsetProbe.headsetLive() && builtIn)
            return builtIn;
    }
    return devices.resolvedSourceCaptureDeviceID();
}

bool PulseSourceCapture::deliversFrom(AudioDeviceID device) const
{
    return m_active && m_peers.capture && m_peers.capture->boundDeviceID() == device
        && m_peers.capture->framesDeliveredSinceLastBind() > 0;
}

void PulseSourceCapture::start()
{
    if (m_active)
        return;
    if (!m_peers.capture) {
        // No capture of this kind here: the other paths take over.
        m_suppressed = true;
        m_host.startListener();
        return;
    }
    m_waits.stopAwaitingLease();
    const quint64 session = m_host.beginSession();
    const AudioFormat &format = BuiltInMicCaptureService::format16kMono();
    m_host.prepareStream(format);

    const AudioDeviceQueries &queries = m_peers.devices.queries();
    const std::optional<AudioDeviceID> device = resolvedDeviceID();
    if (!device) {
        m_suppressed = true;
        m_host.publishError(QCoreApplication::translate("AmbientListener", "No audio input device"));
        log(EventKind::gateDrop, u"ambient_hal_no_device"_s, u"HAL capture: no input device to bind"_s);
        return;
    }
    if (const auto remaining = m_headsets.connectQuarantineRemainingMs(*device)) {
        log(EventKind::gateDrop, u"ambient_hal_bt_connect_quarantine_start"_s,
            u"HAL capture: Bluetooth device just connected — deferring input claim until its output route settles"_s,
            {{u"remaining_ms"_s, *remaining}, {u"device_id"_s, *device}});
        m_waits.deferStart(*remaining);
        return;
    }
    m_boundDeviceID = *device;
    m_boundDeviceUID = queries.deviceUID(*device);
    m_headsets.claim(*device, u"ambient_follow_device"_s);
    const bool started = m_peers.capture->start(u"ambient_follow_device"_s, *device,
                                                [context = m_context, this, session](const AudioPcmBuffer &chunk) {
                                                    if (context)
                                                        onChunk(chunk, session);
                                                });
    if (!started) {
        if (queries.deviceLooksBluetooth(*device)) {
            m_peers.capture->stop(u"ambient_hal_start_format_not_ready"_s);
            log(EventKind::gateDrop, u"ambient_hal_start_waiting_for_hfp"_s,
                u"HAL capture: Bluetooth input format not ready — waiting for HFP before fallback"_s);
            m_waits.formatBeforeStart(u"ambient_hal_start_format_not_ready"_s);
        } else {
            m_waits.retryBuiltInStart(u"ambient_builtin_mic_start_failed"_s);
        }
        return;
    }
    m_active = true;
    m_waits.startSucceeded();
    m_host.streamStarted(format);
    log(EventKind::perfStep, u"ambient_builtin_mic_started"_s,
        u"Ambient listener started on built-in mic (Bluetooth output kept stereo)"_s);
    m_watch.verifyDelivery(session);
    m_watch.watchLiveness();
}

void PulseSourceCapture::onChunk(const AudioPcmBuffer &buffer, quint64 session)
{
    using Fate = SourceStreamWatch::ChunkFate;
    if (!m_active || !isListening()) {
        m_watch.noteChunk(Fate::droppedNotListening);
        return;
    }
    if (session != m_host.session()) {
        m_watch.noteChunk(Fate::droppedOldSession);
        return;
    }
    if (m_peers.clock.now() < m_rebindAudioQuarantineUntil) {
        m_watch.noteChunk(Fate::droppedQuarantine);
        return;
    }
    m_watch.noteChunk(Fate::processed);
    m_host.deliver(buffer);
}

void PulseSourceCapture::stop(const QString &reason)
{
    m_watch.stop();
    cancelTimer(m_deferredRebindTimer);
    cancelTimer(m_routeChangeDebounceTimer);
    cancelFormatWait();
    m_host.beginSession();
    const AudioDeviceID bound = m_boundDeviceID;
    if (m_peers.capture)
        m_peers.capture->stop(reason);
    m_headsets.release(bound, reason);
    m_active = false;
    m_boundDeviceID = 0;
    m_boundDeviceUID.reset();
    m_lastRebindAt.reset();
    m_rebindSelfIgnoreUntil = QDateTime();
    m_rebindInFlight = false;
    m_deadHeadset.forgetSilence();
    m_deadHeadset.forget();
    m_host.sourceStopped();
    m_headsetProbe.reset(u"hal_source_stopped"_s);
    m_host.streamStopped();
    log(EventKind::perfStep, u"ambient_builtin_mic_stopped"_s, u"Ambient listener stopped HAL capture source"_s,
        {{u"reason"_s, reason}});
}

void PulseSourceCapture::releaseCapture(const QString &reason)
{
    if (m_active && m_peers.capture)
        m_peers.capture->stop(reason);
}

void PulseSourceCapture::handleDeadStream()
{
    const AudioDeviceQueries &queries = m_peers.devices.queries();
    if (!m_active || !isListening() || !queries.deviceLooksBluetooth(m_boundDeviceID))
        return;
    const auto builtIn = queries.builtInInputDeviceID();
    if (!builtIn || *builtIn == m_boundDeviceID)
        return;
    m_deadHeadset.markDead(m_boundDeviceUID);
    const bool outputIsBluetooth = queries.effectiveCurrentOutputIsBluetooth();
    log(EventKind::gateDrop, u"ambient_hal_dead_stream_fallback"_s,
        outputIsBluetooth
            ? u"Bluetooth HAL stream is digital-silence (HFP never negotiated) — falling back to built-in"_s
            : u"Bluetooth headset handed off (output left Mac) — releasing mic claim so the handoff completes, switching to built-in"_s,
        {{u"dead_headset_uid"_s, m_boundDeviceUID.value_or(QString())},
         {u"is_handoff"_s, !outputIsBluetooth},
         {u"output_is_bluetooth"_s, outputIsBluetooth}});
    const std::optional<QString> deadUID = m_boundDeviceUID;
    rebind(*builtIn, u"dead_a2dp_stream_fallback"_s, true);
    if (outputIsBluetooth)
        m_host.scheduleReclaim(deadUID);
}

void PulseSourceCapture::checkLevel(float db)
{
    const bool applies = m_active && !m_rebindInFlight && m_peers.clock.now() >= m_rebindAudioQuarantineUntil
        && m_peers.devices.queries().inputDeviceIDIsBluetooth(m_boundDeviceID);
    m_deadHeadset.checkLevel(db, applies, m_boundDeviceUID);
}
