// The secondary engine's life: start with its microphone and Bluetooth checks, stop from any
// state, and the self-stops on pin, route and configuration changes.
#include "Voice/Input/Secondary/DualStreamSecondaryEngine.h"

#include "Core/AppIdentity.h"
#include "Core/Clock.h"
#include "Core/EventLog.h"
#include "Diagnostics/AudioEngineGuard.h"
#include "Platform/Audio/AudioEngine.h"
#include "Platform/AudioFiles/WAVStreamWriter.h"
#include "Voice/Input/AudioEngineTeardown.h"
#include "Voice/Input/Devices/AudioInputDeviceService.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
// A rate the way the events and errors print it: "48000.0", "0.0", "44100.5".
QString rateText(double rate)
{
    // Whole numbers below 1e15 fit a qint64, so the cast cannot overflow, and 48000 prints as
    // "48000.0". NaN and infinity fail the first test and go to the general form below.
    if (std::isfinite(rate) && rate == std::floor(rate) && std::abs(rate) < 1e15)
        return QString::number(qint64(rate)) + u".0"_s;
    // Shortest digits that read back as the same double, so 44100.5 stays "44100.5".
    return QString::number(rate, 'g', QLocale::FloatingPointShortest);
}

QVariant uidOrNil(const std::optional<QString> &uid)
{
    return uid ? *uid : u"nil"_s;
}

// The "site" value shared by the two microphone-permission deferrals, in start() and bringUp().
const QString dualStreamSite = u"dual_stream_aec"_s;
}

// An engine exists from construction on, and the methods that drop one put a new one in its place
// at once, so the rest of the class uses m_engine without a null check. It is built from
// m_engines, which must therefore stay declared before it.
DualStreamSecondaryEngine::DualStreamSecondaryEngine(Neighbours neighbours, std::unique_ptr<AudioEngineFactory> engines,
                                                     Clock &clock, EventLog &log, FaultReporter &faults,
                                                     QObject *parent)
    : QObject(parent)
    , m_neighbours(std::move(neighbours))
    , m_engines(std::move(engines))
    , m_clock(clock)
    , m_log(log)
    , m_faults(faults)
    , m_engine(m_engines->createEngine())
    , m_writerQueue(AppIdentity::qualified(u"dualstream.writer"_s))
{
    AudioInputDeviceService &devices = m_neighbours.devices;
    // Handled after the device service has finished publishing, never inside its change.
    connect(&devices, &AudioInputDeviceService::pinChanged, this, [this](const PinChange &change) {
        // Pins of the other modes do not touch this stream; a global pin does.
        if (change.mode != DeviceMode::global && change.mode != DeviceMode::dualStream)
            return;
        // The change is captured by value, since the signal's reference may be gone when the
        // queued call runs.
        QMetaObject::invokeMethod(this, [this, change] { handlePinChange(change); }, Qt::QueuedConnection);
    });
    // The route is looked up when the queued call runs, not taken from the signal, so in a burst
    // of changes the first call that finds Bluetooth stops the stream and the later ones return
    // early.
    connect(&devices, &AudioInputDeviceService::routeChanged, this, [this](const RouteChange &) {
        QMetaObject::invokeMethod(
            this, [this] { stopIfBluetoothRouteAppeared(u"bluetooth_input_route_changed"_s); }, Qt::QueuedConnection);
    });
    connect(&devices, &AudioInputDeviceService::outputRouteChanged, this, [this](const std::optional<QString> &) {
        QMetaObject::invokeMethod(
            this, [this] { stopIfBluetoothRouteAppeared(u"bluetooth_output_route_changed"_s); }, Qt::QueuedConnection);
    });
}

DualStreamSecondaryEngine::~DualStreamSecondaryEngine()
{
    // No tap may call in once the ring and the queue begin to go.
    disconnect(m_configChangeObserver);
    m_engine->inputNode().removeTap(0);
    // Members are destroyed in reverse order of declaration, so without this reset the engine
    // would outlive the ring and the queue that feedFromTap uses.
    m_engine.reset();
    if (auto writer = m_writerSlot.take()) {
        const QString path = writer->path();
        // Nobody is left to finalize the utterance, so its file is closed and deleted. The job
        // holds the writer and path themselves, not this object, and runs behind the appends
        // already queued.
        m_writerQueue.dispatch([writer, path] {
            writer->finalize();
            removeQuietly(path);
        });
    } else if (m_activePath) {
        // Armed but not yet installed: the install job sees the new generation and drops its file.
        m_writerSlot.bumpGeneration();
    }
}

void DualStreamSecondaryEngine::start()
{
    // Counted even when the stream already runs, so that a start() during the pin settle cancels
    // the pending restart.
    ++m_lifecycleGeneration;
    if (m_isRunning)
        return;
    // Must come before bindPinnedInput(), because replacing the engine afterwards would lose the
    // device bound to the old one.
    rebuildEngineIfInputChangedWhileStopped();

    if (!m_neighbours.canStartAudioEngine()) {
        log(EventKind::perfStep, u"dual-stream secondary setup deferred — mic permission not granted yet"_s,
            {{u"step"_s, u"secondary_setup_deferred_no_mic_permission"_s}, {u"site"_s, dualStreamSite}});
        setLastError(u"setup deferred: mic permission not granted"_s);
        // m_isRunning stays false and no retry is scheduled; the caller has to call start() again
        // once permission is there.
        return;
    }
    m_engine->inputNode().removeTap(0);

    const RouteFacts route = bindPinnedInput();
    // Either side alone rules the stream out: a built-in microphone with Bluetooth headphones is
    // skipped too. A failed pin bind also reports a Bluetooth input, and pin_bind_failed tells the
    // two apart in the event.
    const bool outputIsBluetooth = m_neighbours.devices.queries().effectiveCurrentOutputIsBluetooth();
    if (route.inputIsBluetooth || outputIsBluetooth) {
        // Echo cancellation on a headset makes it renegotiate into its low-quality call profile.
        log(EventKind::perfStep,
            u"Dual-stream secondary: VPIO SKIPPED on Bluetooth or unverified route — avoiding HFP profile renegotiation"_s,
            {{u"step"_s, u"secondary_vpio_skipped_bluetooth"_s},
             {u"bluetooth_route"_s, true},
             {u"bluetooth_input"_s, route.inputIsBluetooth},
             {u"bluetooth_output"_s, outputIsBluetooth},
             {u"pin_bind_failed"_s, route.pinBindFailed},
             {u"device_id"_s, route.deviceID ? QVariant(qint64(*route.deviceID)) : QVariant()}});
        return;
    }
    bringUp();
}

// Yields one of three results: no usable pin, judged by the current input with nothing bound; a
// failed bind, reported as Bluetooth so that start() gives up; or a bound device with its ID.
DualStreamSecondaryEngine::RouteFacts DualStreamSecondaryEngine::bindPinnedInput()
{
    const AudioDeviceQueries &queries = m_neighbours.devices.queries();
    const std::optional<QString> pinned = m_neighbours.devices.pinnedUID(DeviceMode::dualStream);
    // A pin whose UID resolves to no device is handled like having no pin.
    const std::optional<AudioDeviceID> device = pinned ? queries.inputDeviceID(*pinned) : std::nullopt;
    if (!device)
        return RouteFacts{queries.effectiveCurrentInputIsBluetooth(), false, std::nullopt};

    // A pin that cannot be bound leaves the route unknown, so it is treated like a headset.
    AudioInputNode &input = m_engine->inputNode();
    if (!input.hasAudioUnit())
        return RouteFacts{true, true, std::nullopt};
    const AudioStatus bound = input.setCurrentDevice(*device);
    if (!bound.ok()) {
        log(EventKind::perfStep, u"DualStream: pin bind failed status=%1"_s.arg(bound.code),
            {{u"step"_s, u"dual_stream_pin_bind_failed"_s}, {u"device_id"_s, qint64(*device)}, {u"status"_s, bound.code}});
        return RouteFacts{true, true, std::nullopt};
    }
    log(EventKind::perfStep, u"Pin bind: mode=dualStream device_id=%1"_s.arg(*device),
        {{u"step"_s, u"pin_bind"_s}, {u"mode"_s, u"dualStream"_s}, {u"device_id"_s, qint64(*device)}});
    // Asks about the bound device itself, as the current input may be a different one.
    return RouteFacts{queries.deviceLooksBluetooth(*device), false, *device};
}

void DualStreamSecondaryEngine::bringUp()
{
    AudioInputNode &input = m_engine->inputNode();
    // Comes before the format read, so that the tap, the ring and the utterance file all follow
    // the format the node reports with voice processing on.
    const AudioStatus processing = input.setVoiceProcessingEnabled(true);
    if (!processing.ok()) {
        // False because voice processing never came on; the later failures in this method pass
        // true.
        retireEngine(false);
        // The engine now in place is new, so the next start() has no reason to compare inputs and
        // replace it again.
        m_stoppedInputUID.reset();
        setLastError(u"VPIO enable: "_s + processing.text);
        log(EventKind::gateDrop, u"Dual-stream secondary: VPIO enable FAILED — "_s + processing.text,
            {{u"step"_s, u"secondary_vpio_enable"_s}, {u"error"_s, processing.text}});
        return;
    }
    // Other audio keeps its volume: the desktop's sound server does not duck for a capture.

    const auto read = AudioEngineGuard::safeOutputFormat(
        &m_log, [&input] { return input.outputFormat(0); },
        [this](const EngineFault &fault) {
            log(EventKind::error,
                u"Dual-stream secondary: input format read raised %1 — treating as invalid format"_s.arg(fault.name),
                {{u"step"_s, u"secondary_format_read_exception"_s}, {u"exception"_s, fault.name}, {u"reason"_s, fault.reason}});
        });
    // A read that raised leaves a default AudioFormat, which goes through the same check as a real
    // one.
    const AudioFormat format = read.value_or(AudioFormat());
    const double rate = format.sampleRate();
    // The ring is sized from this rate and armCapture computes its pre-roll length from it, so a
    // zero, negative or non-finite value must not get past here.
    if (!std::isfinite(rate) || rate <= 0 || format.channelCount() == 0) {
        setLastError(u"invalid input format: %1Hz / %2ch"_s.arg(rateText(rate)).arg(format.channelCount()));
        retireEngine(true);
        m_stoppedInputUID.reset();
        log(EventKind::gateDrop, u"Dual-stream secondary: invalid input format — not installing tap"_s,
            {{u"step"_s, u"secondary_invalid_format"_s}, {u"sample_rate"_s, rate}, {u"channels"_s, format.channelCount()}});
        return;
    }

    m_capturedInputFormat = format;
    // Done before the tap goes in, because buffers can arrive from then on. At 48000 Hz the 1.5 s
    // ring spans 72000 samples and armCapture asks for 57600 (1.2 s), so a full pre-roll fits with
    // room to spare.
    m_preRollRing.reset(rate, preRollRingSeconds);
    m_samplesSinceStart = 0;
    input.removeTap(0);
    const auto tapError = AudioEngineGuard::safeInstallTap(&m_log, [this, &input, &format] {
        // The callback only mixes to mono and queues the result, which keeps file writes off the
        // tap's thread. 8192 frames are about 171 ms at 48000 Hz.
        input.installTap(0, tapBufferFrames, format,
                         [this](const AudioPcmBuffer &buffer, qint64) { feedFromTap(buffer); });
    });

    // Neither early return below retires the engine, but the echo canceller made for it must not
    // stay in the user's sound server while nothing captures: the next start asks again.
    if (!m_neighbours.canStartAudioEngine()) {
        // The answer can have changed since start() asked. This test also comes before the tap's
        // result, so when both fail the permission is what gets reported.
        log(EventKind::perfStep, u"engine.start deferred — mic permission not granted yet"_s,
            {{u"step"_s, u"engine_start_deferred_no_mic_permission"_s}, {u"site"_s, dualStreamSite}});
        input.removeTap(0);
        (void)input.setVoiceProcessingEnabled(false);
        setLastError(u"engine start deferred: mic permission not granted"_s);
        return;
    }
    if (tapError) {
        (void)input.setVoiceProcessingEnabled(false);
        setLastError(u"secondary tap install failed: "_s + tapError->description);
        return;
    }

    AudioEngine &engine = *m_engine;
    (void)AudioEngineGuard::safePrepare(nullptr, [&engine] { engine.prepare(); });
    // A failed status and a raised fault both end up in startError, so one cleanup below serves
    // the two.
    const auto startError = AudioEngineGuard::safeStart(
        &m_log,
        [&engine]() -> std::optional<AudioEngineError> {
            const AudioStatus status = engine.start();
            if (status.ok())
                return std::nullopt;
            return AudioEngineError{QString(), status.code, status.text};
        },
        [this](const EngineFault &fault) {
            log(EventKind::error,
                u"Dual-stream secondary: engine.start raised %1 — converting to start error"_s.arg(fault.name),
                {{u"step"_s, u"secondary_engine_start_exception"_s}, {u"exception"_s, fault.name}, {u"reason"_s, fault.reason}});
        });
    if (startError) {
        input.removeTap(0);
        // From here on `input` and `engine` refer to the retired engine, which now belongs to the
        // teardown; neither may be used after this line.
        retireEngine(true);
        m_stoppedInputUID.reset();
        // With the format gone, a later stop() can again see this state as idle.
        m_capturedInputFormat.reset();
        m_preRollRing.clear();
        setLastError(u"engine start: "_s + startError->description);
        log(EventKind::gateDrop, u"Dual-stream secondary: engine start FAILED — "_s + startError->description,
            {{u"step"_s, u"secondary_engine_start"_s}, {u"error"_s, startError->description}});
        return;
    }
    didStart();
}

void DualStreamSecondaryEngine::didStart()
{
    AudioEngine *engine = m_engine.get();
    // Emitted on the engine's thread; only the engine in use counts.
    m_configChangeObserver = connect(
        engine, &AudioEngine::configurationChanged, this,
        [this, engine] {
            // A notice already queued when stop() disconnects can still be delivered. By then
            // m_engine is another object, and the notice is dropped.
            if (m_engine.get() == engine)
                handleConfigurationChange();
        },
        Qt::QueuedConnection);
    m_startedAt = m_clock.now();
    // The error is cleared and the start time set before runningChanged goes out, so its listeners
    // find both up to date.
    setLastError(std::nullopt);
    setRunning(true);
    const AudioFormat &format = *m_capturedInputFormat;
    // The message drops a fraction of a hertz, 44100.5 reading as 44100; the payload keeps the
    // exact rate.
    log(EventKind::perfStep,
        u"Dual-stream secondary engine started · format %1Hz / %2ch (VPIO on)"_s.arg(qint64(format.sampleRate()))
            .arg(format.channelCount()),
        {{u"step"_s, u"secondary_engine_started"_s},
         {u"sample_rate"_s, format.sampleRate()},
         {u"channels"_s, format.channelCount()},
         {u"preroll_capacity_samples"_s, qint64(m_preRollRing.capacitySamples())}});
}

// Tears everything down whatever the state, so it may be called repeatedly or before any start.
void DualStreamSecondaryEngine::stop(const QString &reason)
{
    ++m_lifecycleGeneration;
    // An install job still queued by armCapture now finds a different generation and deletes its
    // own file. This has to happen before discardArmedCapture() queues its job behind it.
    m_writerSlot.bumpGeneration();
    disconnect(m_configChangeObserver);
    m_configChangeObserver = {};

    // Read before the teardown clears these fields. It affects only the logging; the teardown goes
    // ahead either way.
    const bool lookedIdle = !m_isRunning && !m_isCapturing && !m_capturedInputFormat && !m_writerSlot.snapshot();
    const qint64 now = m_clock.monotonicMs();
    // The first idle stop is logged, then one only after more than 3000 ms: logged at 0, silent at
    // 1000 and 3000, logged at 3001. Silent ones do not move the mark.
    if (lookedIdle && (!m_lastIdleStopLogAtMs || now - *m_lastIdleStopLogAtMs > idleStopLogSpacingMs)) {
        m_lastIdleStopLogAtMs = now;
        log(EventKind::perfStep, u"Dual-stream secondary stop requested while state looked idle — forcing teardown"_s,
            {{u"step"_s, u"secondary_stop_idle_forced"_s}, {u"reason"_s, reason}});
    }
    // The unfinished utterance is deleted, not delivered. A finalizeCapture() already under way
    // has cleared m_isCapturing, so its file is left to its own queued job.
    if (m_isCapturing)
        discardArmedCapture();
    retireEngine(true);
    // Remembered so that the next start() can tell whether the input changed in between and this
    // engine needs replacing.
    m_stoppedInputUID = m_neighbours.devices.currentEffectiveInputUIDFromSnapshot();
    m_capturedInputFormat.reset();
    m_preRollRing.clear();
    m_startedAt.reset();
    // Comes after the other fields are cleared, so listeners to runningChanged see the finished
    // stop.
    setRunning(false);
    log(EventKind::perfStep, u"Dual-stream secondary engine stopped"_s,
        {{u"step"_s, u"secondary_engine_stopped"_s}, {u"reason"_s, reason}, {u"looked_idle_before_stop"_s, lookedIdle}});
}

void DualStreamSecondaryEngine::stopIfBluetoothRouteAppeared(const QString &reason)
{
    if (!m_isRunning)
        return;
    const AudioDeviceQueries &queries = m_neighbours.devices.queries();
    const bool input = queries.effectiveCurrentInputIsBluetooth();
    const bool output = queries.effectiveCurrentOutputIsBluetooth();
    if (!input && !output)
        return;
    log(EventKind::perfStep, u"DualStream: Bluetooth route appeared while running — stopping secondary VPIO engine"_s,
        {{u"step"_s, u"dual_stream_stop_on_bluetooth_route"_s},
         {u"bluetooth_input"_s, input},
         {u"bluetooth_output"_s, output},
         {u"reason"_s, reason}});
    // No restart is scheduled when the Bluetooth route goes away; that takes another start().
    stop(reason);
}

void DualStreamSecondaryEngine::handlePinChange(const PinChange &change)
{
    // Must be read before stop(), which clears it.
    const bool wasRunning = m_isRunning;
    log(EventKind::perfStep, u"DualStream: pin change → stop"_s + (wasRunning ? u" + auto-restart"_s : QString()),
        {{u"step"_s, u"dual_stream_pin_stop_triggered"_s},
         {u"mode"_s, DeviceModes::rawValue(change.mode)},
         {u"previous_uid"_s, uidOrNil(change.previousUID)},
         {u"current_uid"_s, uidOrNil(change.currentUID)},
         {u"was_running"_s, wasRunning}});
    stop(u"pin_changed"_s);
    if (!wasRunning)
        return;
    // Any start or stop while the new pin settles wins over this restart.
    const quint64 expected = m_lifecycleGeneration;
    // The expected count is taken after stop() has raised it, so only later calls can change it.
    // If it is 7 here, a start() within the 200 ms makes it 8 and the callback gives up.
    m_clock.schedule(pinRestartSettleMs, this, [this, expected] {
        if (m_lifecycleGeneration != expected) {
            log(EventKind::perfStep, u"DualStream: pin restart aborted — lifecycle bumped during settle"_s,
                {{u"step"_s, u"dual_stream_pin_restart_aborted"_s},
                 {u"expected_generation"_s, expected},
                 {u"actual_generation"_s, m_lifecycleGeneration}});
            return;
        }
        // start() returns nothing and may defer, skip or fail, so the event below carries the
        // running state and last error as the real outcome.
        start();
        log(EventKind::perfStep, u"DualStream: auto-restart after pin change complete"_s,
            {{u"step"_s, u"dual_stream_pin_restart_complete"_s},
             {u"running"_s, m_isRunning},
             {u"last_error"_s, m_lastError.value_or(QString())}});
    });
}

// Stops the stream and leaves a fresh engine behind; nothing here calls start(), so running again
// is up to the caller.
void DualStreamSecondaryEngine::handleConfigurationChange()
{
    const qint64 now = m_clock.monotonicMs();
    // Only handled changes move the mark: after one at 1000 ms, another at 1150 is ignored and one
    // at 1200 is handled.
    if (m_lastConfigRestartAtMs && now - *m_lastConfigRestartAtMs < configChangeSpacingMs)
        return;
    m_lastConfigRestartAtMs = now;
    log(EventKind::perfStep, u"Dual-stream secondary: config change → restart"_s,
        {{u"step"_s, u"secondary_config_change"_s}, {u"was_capturing"_s, m_isCapturing}});
    stop(u"secondary config change"_s);
    // The hardware under the old graph changed: the next start builds on a fresh engine.
    replaceEngineUnused();
    // Clears what stop() just recorded, since the engine in place is new and needs no input
    // comparison.
    m_stoppedInputUID.reset();
}

void DualStreamSecondaryEngine::rebuildEngineIfInputChangedWhileStopped()
{
    // Empty before the first stop, and after a failure or configuration change that already left a
    // new engine.
    if (!m_stoppedInputUID)
        return;
    const QString current = m_neighbours.devices.currentEffectiveInputUIDFromSnapshot();
    // The remembered UID is kept here, so a later start() compares again if this one does not get
    // through.
    if (*m_stoppedInputUID == current)
        return;
    const QString previous = *std::exchange(m_stoppedInputUID, std::nullopt);
    replaceEngineUnused();
    log(EventKind::perfStep, u"Dual-stream secondary rebuilt engine after cold input-device change"_s,
        {{u"step"_s, u"secondary_cold_device_rebuild"_s},
         {u"previous_input_uid"_s, previous},
         {u"current_input_uid"_s, current}});
}

void DualStreamSecondaryEngine::retireEngine(bool hadVPIO)
{
    m_engine->inputNode().removeTap(0);
    // The new engine is created before the old one leaves m_engine, so the two exist side by side
    // until the teardown is done with the old.
    std::unique_ptr<AudioEngine> retired = std::exchange(m_engine, m_engines->createEngine());
    m_neighbours.teardown.deferred(std::move(retired), hadVPIO);
}

// For an engine that has not been started: the assignment destroys the old one on the spot,
// without the teardown that retireEngine() uses. Both callers come here with the stream stopped.
void DualStreamSecondaryEngine::replaceEngineUnused()
{
    m_engine->inputNode().removeTap(0);
    m_engine = m_engines->createEngine();
}

void DualStreamSecondaryEngine::setRunning(bool running)
{
    // The new value is stored before the signal, so a listener that reads isRunning() gets it, and
    // setting the same value again emits nothing.
    if (std::exchange(m_isRunning, running) != running)
        Q_EMIT runningChanged(running);
}

void DualStreamSecondaryEngine::setCapturing(bool capturing)
{
    if (std::exchange(m_isCapturing, capturing) != capturing)
        Q_EMIT capturingChanged(capturing);
}

void DualStreamSecondaryEngine::setLastError(std::optional<QString> error)
{
    // Repeated attempts that fail with the same text notify once.
    if (m_lastError == error)
        return;
    m_lastError = std::move(error);
    Q_EMIT lastErrorChanged();
}

void DualStreamSecondaryEngine::log(EventKind kind, const QString &message, const QVariantMap &payload)
{
    m_log.log(kind, message, QString(), payload);
}
