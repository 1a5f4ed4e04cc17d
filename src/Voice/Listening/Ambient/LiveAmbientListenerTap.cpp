// The own engine's bring-up to a running engine with an inert tap, the tap block itself, and the
// sound the system plays, which the bring-up reports.
#include "Voice/Listening/Ambient/LiveAmbientListener.h"

#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Diagnostics/AudioEngineGuard.h"
#include "Platform/Audio/AudioEngine.h"
#include "Voice/Listening/Ambient/AttemptEngine.h"
#include "Voice/Listening/Ambient/AudioTapGate.h"
#include "Voice/Listening/Ambient/EngineBringUp.h"
#include "Voice/Listening/Ambient/StartAttemptDiagnostics.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Shared/SoundClassifier.h"
#include "Voice/Shared/VoiceTuningSettings.h"

#include <QPointer>

#include <cmath>

#include "Voice/Input/SystemAudioOutputMonitorService.h"

using namespace Qt::StringLiterals;

QCoro::Task<std::optional<AmbientError>>
LiveAmbientListener::installTap(std::shared_ptr<AttemptEngine> engine, QUuid startID, int attempt,
                                quint64 engineGeneration, std::shared_ptr<AudioTapGate> tapGate,
                                StartAttemptDiagnostics diagnostics)
{
    QPointer<LiveAmbientListener> self(this);
    const QDateTime beganAt = diagnostics.beganAt;
    const double limit = EngineBringUp::callTimeoutSeconds;
    m_attempts.setStage(u"install_tap_begin"_s);
    m_attempts.log(u"Ambient listener tap installation began"_s, EventKind::perfStep, startID, attempt,
                   u"install_tap_begin"_s, beganAt);

    const std::optional<AudioDeviceID> device = m_peers.devices.resolvedBackgroundDeviceID(DeviceMode::ambient, true);
    auto resolved = co_await m_bringUp->resolveInputBringUpWithTimeout(engine, device, limit);
    if (!self)
        co_return std::nullopt;
    if (!resolved)
        co_return resolved.error();
    const InputBringUpResult bringUp = resolved.value();
    if (bringUp.pinAttempted) {
        m_attempts.setStage(u"device_override"_s);
        if (bringUp.pinStatus != 0) {
            m_log.log(EventKind::gateDrop,
                      u"Audio input device override failed (status %1) — using system default"_s.arg(bringUp.pinStatus));
        } else if (bringUp.pinnedDeviceID) {
            const auto id = qint64(*bringUp.pinnedDeviceID);
            m_attempts.log(u"Ambient listener input device override applied"_s, EventKind::perfStep, startID, attempt,
                           u"device_override"_s, beganAt, {{u"device_id"_s, id}});
            m_log.log(EventKind::perfStep, u"Pin bind: mode=ambient device_id=%1"_s.arg(id), {},
                      {{u"step"_s, u"pin_bind"_s}, {u"mode"_s, u"ambient"_s}, {u"device_id"_s, id}});
        }
    }

    // Echo cancellation would turn the passive microphone into a call: never on this engine.
    m_activeEngineHadVoiceProcessing = false;
    const bool monitorRunning = m_peers.outputMonitor && m_peers.outputMonitor->isRunning();
    const bool audible = hasAudibleSystemOutput(m_peers.outputMonitor, 1.0, m_clock.now());
    if (m_settings.get(VoiceTuningSettings::dualStreamRawAudio)) {
        m_log.log(EventKind::perfStep,
                  u"AEC: SKIPPED (dual-stream raw mode) — verifier sees clean harmonics; Whisper gets offline VPIO copy"_s,
                  {}, {{u"step"_s, u"voice_processing"_s}, {u"enabled"_s, false}, {u"mode"_s, u"dual_stream_raw"_s}});
    } else {
        m_log.log(EventKind::perfStep,
                  u"AEC: SKIPPED (passive ambient raw mode) — avoiding VoiceProcessingIO PlayAndRecord graph"_s, {},
                  {{u"step"_s, u"voice_processing"_s},
                   {u"enabled"_s, false},
                   {u"mode"_s, u"ambient_raw_no_vpio"_s},
                   {u"system_output_monitor_running"_s, monitorRunning},
                   {u"has_audible_system_output"_s, audible},
                   {u"bluetooth_route"_s, routeUsesBluetooth()}});
    }

    auto firstRead = co_await m_bringUp->readInputFormatWithTimeout(engine, limit, u"format_read"_s);
    if (!self)
        co_return std::nullopt;
    if (!firstRead)
        co_return firstRead.error();
    const AudioFormat format = firstRead.value();
    if (auto refused = m_bringUp->validateTapFormat(format, u"ambient primary tap"_s))
        co_return refused;

    m_attempts.setStage(u"format_ready"_s);
    m_attempts.log(u"Ambient listener input format ready"_s, EventKind::perfStep, startID, attempt, u"format_ready"_s,
                   beganAt,
                   {{u"sample_rate"_s, format.sampleRate()},
                    {u"channels"_s, int(format.channelCount())},
                    {u"voice_processing_enabled"_s, false},
                    {u"system_output_monitor_running"_s, monitorRunning},
                    {u"has_audible_system_output"_s, audible}});
    publishStreamFormat(format);
    m_lastMicDiagnosticsSnapshot = currentMicDiagnosticsSnapshot(true, m_clock.now());

    auto secondRead = co_await m_bringUp->readInputFormatWithTimeout(engine, limit, u"tap_install_format_recheck"_s);
    if (!self)
        co_return std::nullopt;
    if (!secondRead)
        co_return secondRead.error();
    const AudioFormat recheck = secondRead.value();
    // NaN rates never compare equal, so they count as skewed.
    if (!(format.sampleRate() == recheck.sampleRate()) || format.channelCount() != recheck.channelCount()) {
        m_log.log(EventKind::gateDrop, u"Ambient input format skewed between read and tap install — silent retry"_s, {},
                  {{u"step"_s, u"ambient_tap_format_skew"_s},
                   {u"read_sample_rate"_s, format.sampleRate()},
                   {u"read_channels"_s, int(format.channelCount())},
                   {u"install_sample_rate"_s, recheck.sampleRate()},
                   {u"install_channels"_s, int(recheck.channelCount())}});
        co_return AmbientError::inputDeviceChangedDuringStartup();
    }

    m_attempts.setStage(u"tap_install"_s);
    AudioInputNode &input = engine->engine->inputNode();
    input.removeTap(0);
    m_peers.classifier.stop();
    resetStreamGateState();
    publishLevel(0, -70);
    const AudioEngine *tapped = engine->engine.get();
    AudioInputNode::TapBlock block = [this, tapGate, tapped](const AudioPcmBuffer &buffer, qint64) {
        onTapBuffer(buffer, tapGate, tapped);
    };
    // No format given: the tap takes the bus's own.
    if (const auto raised = AudioEngineGuard::safeInstallTap(
            &m_log, [&input, &block] { input.installTap(0, tapBufferFrames, AudioFormat(), block); }))
        co_return AmbientError::platform(raised->description);
    m_attempts.setStage(u"tap_installed"_s);
    m_attempts.log(u"Ambient listener input tap installed"_s, EventKind::perfStep, startID, attempt, u"tap_installed"_s,
                   beganAt);

    m_attempts.setStage(u"engine_start"_s);
    m_attempts.log(u"Ambient listener engine start began"_s, EventKind::perfStep, startID, attempt, u"engine_start"_s,
                   beganAt, {{u"timeout_seconds"_s, limit}});
    if (!m_peers.canStartAudioEngine()) {
        m_log.log(EventKind::perfStep, u"engine.start deferred — mic permission not granted yet"_s, {},
                  {{u"step"_s, u"engine_start_deferred_no_mic_permission"_s}, {u"site"_s, u"ambient_async"_s}});
        m_activeEngineHadVoiceProcessing = false;
        co_return AmbientError::engineStartFailed(AmbientError::permissionDenied().description());
    }
    auto started = co_await m_bringUp->prepareAndStartEngineWithTimeout(engine, limit, false);
    if (!self)
        co_return std::nullopt;
    if (!started) {
        m_activeEngineHadVoiceProcessing = false;
        if (started.error().kind() == AmbientError::Kind::engineStartTimedOut)
            co_return started.error();
        co_return AmbientError::engineStartFailed(started.error().description());
    }
    m_attempts.setStage(u"engine_started"_s);
    m_attempts.log(u"Ambient listener engine start returned"_s, EventKind::perfStep, startID, attempt,
                   u"engine_started"_s, beganAt, {{u"engine_start_ms"_s, qint64(started.value() * 1000)}});
    m_classifierSupervisor.scheduleStart(format, u"ambient_primary_started"_s, engineGeneration);
    co_return std::nullopt;
}

void LiveAmbientListener::onTapBuffer(const AudioPcmBuffer &buffer, const std::shared_ptr<AudioTapGate> &gate,
                                      const AudioEngine *engine)
{
    // Nothing of an uncommitted or retired attempt's buffers is counted or published.
    if (!gate->isActive())
        return;
    auto mono = intake(buffer);
    if (!mono)
        return;
    // The gate runs on this object's thread; the listening and engine checks are made there.
    QMetaObject::invokeMethod(this, [this, engine, samples = std::move(*mono)] {
        if (m_state.kind() != AmbientListenerState::Kind::listening || m_engine.get() != engine)
            return;
        process(samples);
    }, Qt::QueuedConnection);
}

bool LiveAmbientListener::hasAudibleSystemOutput(const SystemAudioOutputMonitorService *monitor, double lookbackSeconds,
                                                 const QDateTime &now)
{
    if (!monitor || !monitor->isRunning())
        return false;
    const std::vector<float> samples = monitor->samples(now.addMSecs(-qint64(lookbackSeconds * 1000.0)), now);
    if (samples.empty())
        return false;
    double sumSquares = 0;
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
        sumSquares += double(sample) * double(sample);
    }
    if (peak > 0.002f)
        return true;
    return std::sqrt(sumSquares / double(samples.size())) > 0.0008;
}
