#include "Voice/Listening/Ambient/OwnEngineStart.h"

#include "Core/EventLog.h"
#include "Core/SettingsStore.h"
#include "Diagnostics/AudioEngineGuard.h"
#include "Platform/Audio/AudioEngine.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"
#include "Voice/Input/SystemAudioOutputMonitorService.h"
#include "Voice/Listening/Ambient/AmbientOwnEngine.h"
#include "Voice/Listening/Ambient/AttemptEngine.h"
#include "Voice/Listening/Ambient/AudioTapGate.h"
#include "Voice/Listening/Ambient/EngineBringUp.h"
#include "Voice/Listening/Ambient/SoundClassifierSupervisor.h"
#include "Voice/Listening/Ambient/StartAttemptDiagnostics.h"
#include "Voice/Shared/VoiceTuningSettings.h"

#include <QPointer>

#include <cmath>

using namespace Qt::StringLiterals;

OwnEngineStart::OwnEngineStart(Host host, Peers peers, QObject *context)
    : m_host(std::move(host))
    , m_peers(std::move(peers))
    , m_context(context)
{
    auto &devices = m_peers.devices;
    m_bringUp = std::make_unique<EngineBringUp>(m_peers.calls, m_peers.clock, m_peers.log, [&devices] {
        return devices.queries().effectiveCurrentRouteUsesBluetooth();
    });
}

OwnEngineStart::~OwnEngineStart() = default;

bool OwnEngineStart::routeUsesBluetooth() const
{
    return m_peers.devices.queries().effectiveCurrentRouteUsesBluetooth();
}

bool OwnEngineStart::isCurrent(const Attempt &attempt, quint64 generation) const
{
    return m_peers.attempts.isCurrent(attempt) && m_peers.engine.isCurrentGeneration(generation);
}

QCoro::Task<> OwnEngineStart::run(std::shared_ptr<Attempt> attempt, QDateTime beganAt, quint64 delayNanoseconds)
{
    QPointer<QObject> self(m_context);
    EngineStartAttempts &attempts = m_peers.attempts;
    Clock &clock = m_peers.clock;
    const QUuid startID = attempt->id;
    const quint64 generation = m_peers.engine.advanceGeneration();
    auto engine = std::make_shared<AttemptEngine>(m_peers.engine.createEngine());
    auto gate = std::make_shared<AudioTapGate>();

    attempts.setStage(u"input_uid_initial"_s);
    attempts.log(u"Ambient listener input UID resolution began"_s, EventKind::perfStep, startID, 0,
                 u"input_uid_initial"_s, beganAt);
    const qint64 resolveBegan = clock.monotonicMs();
    const QString startInputUID = m_peers.devices.resolvedAmbientInputUID();
    const bool startedOnBluetooth = routeUsesBluetooth();
    attempts.log(
        u"Ambient listener input UID resolution completed"_s, EventKind::perfStep, startID, 0,
        u"input_uid_initial_done"_s, beganAt,
        {{u"input_uid_resolution_ms"_s, clock.monotonicMs() - resolveBegan}, {u"start_input_uid"_s, startInputUID}});

    if (delayNanoseconds > 0) {
        attempts.setStage(u"startup_delay"_s);
        attempts.log(u"Ambient listener startup delay began"_s, EventKind::perfStep, startID, 0, u"startup_delay"_s,
                     beganAt, {{u"delay_ms"_s, qint64(delayNanoseconds / 1000000)}});
        const bool slept = co_await EngineStartAttempts::Sleep(clock, qint64(delayNanoseconds / 1000000), *m_context,
                                                               *attempt);
        if (!self)
            co_return;
        if (!slept || !isCurrent(*attempt, generation)) {
            attempts.finish(startID);
            co_return;
        }
    }

    attempts.setStage(u"permission"_s);
    attempts.log(u"Ambient listener permission check began"_s, EventKind::perfStep, startID, 0, u"permission"_s,
                 beganAt);
    if (!m_peers.canStartAudioEngine()) {
        fail(*attempt, generation, AmbientError::permissionDenied(), beganAt);
        co_return;
    }
    attempts.log(u"Ambient listener permission check passed"_s, EventKind::perfStep, startID, 0, u"permission_ok"_s,
                 beganAt);
    if (!isCurrent(*attempt, generation)) {
        attempts.log(u"Ambient listener startup cancelled after permission"_s, EventKind::gateDrop, startID, 0,
                     u"cancelled"_s, beganAt);
        attempts.finish(startID);
        co_return;
    }

    StartAttemptDiagnostics diagnostics{EngineStartAttempts::shortID(startID), 0, beganAt};
    const std::optional<AmbientError> failed = co_await installTap(engine, startID, 0, generation, gate, diagnostics);
    if (!self)
        co_return;
    if (failed) {
        fail(*attempt, generation, *failed, beganAt);
        co_return;
    }
    if (!isCurrent(*attempt, generation)) {
        m_peers.engine.discardStarted(*engine);
        attempts.log(u"Ambient listener startup cancelled after engine start"_s, EventKind::gateDrop, startID, 0,
                     u"cancelled"_s, beganAt);
        attempts.finish(startID);
        co_return;
    }

    attempts.setStage(u"post_engine_validation"_s);
    attempts.log(u"Ambient listener post-engine validation began"_s, EventKind::perfStep, startID, 0,
                 u"post_engine_validation"_s, beganAt, {{u"start_input_uid"_s, startInputUID}});
    const qint64 validationBegan = clock.monotonicMs();
    const QString currentInputUID = m_peers.devices.resolvedAmbientInputUID();
    attempts.log(u"Ambient listener post-engine validation completed"_s, EventKind::perfStep, startID, 0,
                 u"post_engine_validation_done"_s, beganAt,
                 {{u"validation_ms"_s, clock.monotonicMs() - validationBegan},
                  {u"start_input_uid"_s, startInputUID},
                  {u"current_input_uid"_s, currentInputUID}});
    // The route moved while the engine came up: this engine may be on the wrong device.
    if (currentInputUID != startInputUID || routeUsesBluetooth() != startedOnBluetooth) {
        m_peers.engine.discardStarted(*engine);
        fail(*attempt, generation, AmbientError::inputDeviceChangedDuringStartup(), beganAt);
        co_return;
    }
    commit(*attempt, engine, gate, currentInputUID, beganAt);
}

QCoro::Task<std::optional<AmbientError>> OwnEngineStart::installTap(std::shared_ptr<AttemptEngine> engine,
                                                                    QUuid startID, int attempt,
                                                                    quint64 engineGeneration,
                                                                    std::shared_ptr<AudioTapGate> tapGate,
                                                                    StartAttemptDiagnostics diagnostics)
{
    QPointer<QObject> self(m_context);
    EngineStartAttempts &attempts = m_peers.attempts;
    EventLog &log = m_peers.log;
    const QDateTime beganAt = diagnostics.beganAt;
    const double limit = EngineBringUp::callTimeoutSeconds;
    attempts.setStage(u"install_tap_begin"_s);
    attempts.log(u"Ambient listener tap installation began"_s, EventKind::perfStep, startID, attempt,
                 u"install_tap_begin"_s, beganAt);

    const std::optional<AudioDeviceID> device = m_peers.devices.resolvedBackgroundDeviceID(DeviceMode::ambient, true);
    auto resolved = co_await m_bringUp->resolveInputBringUpWithTimeout(engine, device, limit);
    if (!self)
        co_return std::nullopt;
    if (!resolved)
        co_return resolved.error();
    const InputBringUpResult bringUp = resolved.value();
    if (bringUp.pinAttempted) {
        attempts.setStage(u"device_override"_s);
        if (bringUp.pinStatus != 0) {
            log.log(EventKind::gateDrop,
                    u"Audio input device override failed (status %1) — using system default"_s.arg(bringUp.pinStatus));
        } else if (bringUp.pinnedDeviceID) {
            const auto id = qint64(*bringUp.pinnedDeviceID);
            attempts.log(u"Ambient listener input device override applied"_s, EventKind::perfStep, startID, attempt,
                         u"device_override"_s, beganAt, {{u"device_id"_s, id}});
            log.log(EventKind::perfStep, u"Pin bind: mode=ambient device_id=%1"_s.arg(id), {},
                    {{u"step"_s, u"pin_bind"_s}, {u"mode"_s, u"ambient"_s}, {u"device_id"_s, id}});
        }
    }

    m_peers.engine.noteNoVoiceProcessing();
    const bool monitorRunning = m_peers.outputMonitor && m_peers.outputMonitor->isRunning();
    const bool audible = hasAudibleSystemOutput(m_peers.outputMonitor, 1.0, m_peers.clock.now());
    if (m_peers.settings.get(VoiceTuningSettings::dualStreamRawAudio)) {
        log.log(
            EventKind::perfStep,
            u"AEC: SKIPPED (dual-stream raw mode) — verifier sees clean harmonics; Whisper gets offline VPIO copy"_s,
            {}, {{u"step"_s, u"voice_processing"_s}, {u"enabled"_s, false}, {u"mode"_s, u"dual_stream_raw"_s}});
    } else {
        log.log(EventKind::perfStep,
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

    attempts.setStage(u"format_ready"_s);
    attempts.log(u"Ambient listener input format ready"_s, EventKind::perfStep, startID, attempt, u"format_ready"_s,
                 beganAt,
                 {{u"sample_rate"_s, format.sampleRate()},
                  {u"channels"_s, int(format.channelCount())},
                  {u"voice_processing_enabled"_s, false},
                  {u"system_output_monitor_running"_s, monitorRunning},
                  {u"has_audible_system_output"_s, audible}});
    m_host.formatReady(format);

    auto secondRead = co_await m_bringUp->readInputFormatWithTimeout(engine, limit, u"tap_install_format_recheck"_s);
    if (!self)
        co_return std::nullopt;
    if (!secondRead)
        co_return secondRead.error();
    const AudioFormat recheck = secondRead.value();
    // NaN rates never compare equal, so they count as skewed.
    if (!(format.sampleRate() == recheck.sampleRate()) || format.channelCount() != recheck.channelCount()) {
        log.log(EventKind::gateDrop, u"Ambient input format skewed between read and tap install — silent retry"_s, {},
                {{u"step"_s, u"ambient_tap_format_skew"_s},
                 {u"read_sample_rate"_s, format.sampleRate()},
                 {u"read_channels"_s, int(format.channelCount())},
                 {u"install_sample_rate"_s, recheck.sampleRate()},
                 {u"install_channels"_s, int(recheck.channelCount())}});
        co_return AmbientError::inputDeviceChangedDuringStartup();
    }

    attempts.setStage(u"tap_install"_s);
    AudioInputNode &input = engine->engine->inputNode();
    input.removeTap(0);
    m_host.prepareTap();
    const AudioEngine *tapped = engine->engine.get();
    const auto deliver = m_host.tapBuffer;
    AudioInputNode::TapBlock block = [deliver, tapGate, tapped](const AudioPcmBuffer &buffer, qint64) {
        deliver(buffer, tapGate, tapped);
    };
    // No format given: the tap takes the bus's own.
    if (const auto raised = AudioEngineGuard::safeInstallTap(
            &log, [&input, &block] { input.installTap(0, tapBufferFrames, AudioFormat(), block); }))
        co_return AmbientError::platform(raised->description);
    attempts.setStage(u"tap_installed"_s);
    attempts.log(u"Ambient listener input tap installed"_s, EventKind::perfStep, startID, attempt, u"tap_installed"_s,
                 beganAt);

    attempts.setStage(u"engine_start"_s);
    attempts.log(u"Ambient listener engine start began"_s, EventKind::perfStep, startID, attempt, u"engine_start"_s,
                 beganAt, {{u"timeout_seconds"_s, limit}});
    if (!m_peers.canStartAudioEngine()) {
        log.log(EventKind::perfStep, u"engine.start deferred — mic permission not granted yet"_s, {},
                {{u"step"_s, u"engine_start_deferred_no_mic_permission"_s}, {u"site"_s, u"ambient_async"_s}});
        m_peers.engine.noteNoVoiceProcessing();
        co_return AmbientError::engineStartFailed(AmbientError::permissionDenied().description());
    }
    auto started = co_await m_bringUp->prepareAndStartEngineWithTimeout(engine, limit, false);
    if (!self)
        co_return std::nullopt;
    if (!started) {
        m_peers.engine.noteNoVoiceProcessing();
        if (started.error().kind() == AmbientError::Kind::engineStartTimedOut)
            co_return started.error();
        co_return AmbientError::engineStartFailed(started.error().description());
    }
    attempts.setStage(u"engine_started"_s);
    attempts.log(u"Ambient listener engine start returned"_s, EventKind::perfStep, startID, attempt,
                 u"engine_started"_s, beganAt, {{u"engine_start_ms"_s, qint64(started.value() * 1000)}});
    m_peers.classifierSupervisor.scheduleStart(format, u"ambient_primary_started"_s, engineGeneration);
    co_return std::nullopt;
}

void OwnEngineStart::commit(const Attempt &attempt, std::shared_ptr<AttemptEngine> engine,
                            std::shared_ptr<AudioTapGate> gate, const QString &inputUID, const QDateTime &beganAt)
{
    m_peers.engine.adopt(*engine, std::move(gate));
    m_peers.attempts.committed();
    m_peers.engine.subscribeToConfigChange();
    m_peers.engine.startedOn(inputUID);
    m_host.listeningBegan();
    m_peers.attempts.log(u"Ambient listener startup completed"_s, EventKind::perfStep, attempt.id, 0, u"listening"_s,
                         beganAt, {{u"sample_rate"_s, m_host.sampleRate()}, {u"channels"_s, m_host.channelCount()}});
    m_peers.attempts.finish(attempt.id);
}

void OwnEngineStart::fail(const Attempt &attempt, quint64 generation, const AmbientError &error,
                          const QDateTime &beganAt)
{
    EngineStartAttempts &attempts = m_peers.attempts;
    // A stopped or superseded attempt leaves the state to whoever took over.
    if (!isCurrent(attempt, generation)) {
        attempts.finish(attempt.id);
        return;
    }
    const QString description = error.description();
    if (error.kind() == AmbientError::Kind::engineStartTimedOut) {
        attempts.log(u"Ambient listener startup timed out after %1s — quarantined stale audio graph"_s.arg(
                         qint64(std::trunc(error.seconds()))),
                     EventKind::error, attempt.id, 0, u"timeout_failed"_s, beganAt);
        m_host.abandonAudioGraph();
        m_host.publishError(description);
        attempts.finish(attempt.id);
        return;
    }
    m_host.abandonAudioGraph();
    if (error.kind() == AmbientError::Kind::inputDeviceChangedDuringStartup && attempts.takeTransientRetry()) {
        attempts.log(u"Ambient listener startup transient-retrying after UID flap"_s, EventKind::perfStep, attempt.id,
                     0, u"transient_retry"_s, beganAt,
                     {{u"error"_s, description}, {u"transient_retry_count"_s, attempts.transientRetries()}});
        m_peers.setAmbientListening(false);
        attempts.scheduleTransientRetry();
        attempts.finish(attempt.id);
        return;
    }
    attempts.resetTransientRetries();
    m_host.publishError(description);
    attempts.log(u"Ambient listener startup failed: "_s + description, EventKind::error, attempt.id, 0, u"failed"_s,
                 beganAt, {{u"error"_s, description}});
    attempts.finish(attempt.id);
}

bool OwnEngineStart::hasAudibleSystemOutput(const SystemAudioOutputMonitorService *monitor, double lookbackSeconds,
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
