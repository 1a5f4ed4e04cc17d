/*
 * Captures one input device through a hardware procedure and delivers its audio as 16 kHz mono
 * buffers. The procedure runs on the audio server's thread, converts each cycle with the capture's
 * chunker and pushes the chunks into m_fifo; a repeating timer calls drain(), which wraps them in
 * buffers for the callback. start() sets up both halves, rebind() replaces only the hardware half,
 * and stop() takes down both. m_onChunk marks a started session: it stays set when a rebind loses
 * the device, so a later rebind can resume.
 */
#include "Voice/Input/BuiltInMicCaptureService.h"

#include "Core/Clock.h"
#include "Platform/Audio/AudioFormat.h"
#include "Voice/Input/Devices/AudioDeviceQueries.h"
#include "Voice/Input/CaptureChunker.h"
#include "Voice/Input/ChunkFIFO.h"
#include "Voice/Shared/VoiceLogging.h"

#include <QSemaphore>
#include <QThreadPool>

using namespace Qt::StringLiterals;

const AudioFormat &BuiltInMicCaptureService::format16kMono()
{
    // Built once, on first use; without this format no chunk could be delivered, so a failure ends
    // the process.
    static const AudioFormat format = [] {
        const auto made = AudioFormat::float32(CaptureChunker::targetRate, 1, false);
        if (!made)
            qFatal("BuiltInMicCaptureService: failed to build 16k mono format");
        return *made;
    }();
    return format;
}

// What the capture procedure touches on the server's thread; never the service itself.
struct BuiltInMicCaptureService::Capture {
    explicit Capture(double sourceRate)
        : chunker(sourceRate)
    {
    }

    // Set and cleared by the service, read by the procedure; once it is false, cycles that still
    // arrive are ignored.
    std::atomic<bool> running{false};
    CaptureChunker chunker;
};

BuiltInMicCaptureService::BuiltInMicCaptureService(AudioDeviceQueries &queries, Clock &clock, EventLog &log,
                                                   QObject *parent)
    : QObject(parent)
    , m_queries(queries)
    , m_clock(clock)
    , m_log(log)
    , m_rawCallbacks(std::make_shared<std::atomic<qint64>>(0))
    , m_fifo(std::make_shared<ChunkFIFO>())
{
}

BuiltInMicCaptureService::~BuiltInMicCaptureService()
{
    teardown();
    stopConsumer();
}

qint64 BuiltInMicCaptureService::framesDeliveredSinceLastBind() const
{
    // If 40 chunks were delivered before a rebind and 43 by now, this gives 3. The clamp covers
    // the moment in start() when the count is already zero but an older baseline still stands.
    return qMax<qint64>(0, framesDelivered() - m_deliveredAtLastBind);
}

bool BuiltInMicCaptureService::start(const QString &reason, std::optional<AudioDeviceID> device, ChunkCallback onChunk)
{
    // Tests the capture's flag, not m_onChunk, so a session whose rebind lost the device can be
    // started again with a new callback.
    if (m_capture && m_capture->running)
        return true;
    if (!device)
        device = m_queries.systemDefaultInputDeviceID();
    if (!device)
        device = m_queries.builtInInputDeviceID();
    if (!device || *device == 0) {
        fail(u"BuiltInMicCapture: no resolvable input device"_s, u"hal_input_capture_no_device"_s, {});
        return false;
    }
    m_onChunk = std::move(onChunk);
    // Read before anything is installed, because the chunker needs the source rate to convert
    // from.
    const auto format = readUsableFormat(*device);
    if (!format) {
        m_onChunk = nullptr;
        fail(u"BuiltInMicCapture: failed to read input stream format"_s, u"built_in_mic_capture_no_format"_s, {});
        return false;
    }
    // Must come before install(), which takes the current count as the baseline for
    // framesDeliveredSinceLastBind().
    m_delivered = 0;
    m_fifo->clear();
    if (!install(*device, format->sampleRate)) {
        m_onChunk = nullptr;
        m_fifo->clear();
        return false;
    }
    startConsumer();
    setRunning(true);
    setLastError(std::nullopt);
    log(u"built_in_mic_capture_started"_s, u"Built-in mic capture started"_s, EventKind::perfStep,
        {{u"reason"_s, reason},
         {u"device_id"_s, *device},
         {u"source_sample_rate"_s, format->sampleRate},
         {u"source_channels"_s, format->channelsPerFrame},
         {u"target_sample_rate"_s, CaptureChunker::targetRate},
         {u"chunk_frames"_s, CaptureChunker::chunkFrames}});
    return true;
}

void BuiltInMicCaptureService::stop(const QString &reason)
{
    const bool flagSet = m_capture && m_capture->running;
    // After a failed rebind the flag and the procedure are gone while the timer and the callback
    // remain, so all four are checked before deciding that there is nothing to stop.
    if (!flagSet && !m_procID && !m_consumerTimer && !m_onChunk)
        return;
    // The producer ends before the FIFO is cleared, so that old chunks do not stay behind for the
    // next start.
    teardown();
    stopConsumer();
    m_fifo->clear();
    m_onChunk = nullptr;
    m_deliveredAtLastBind = 0;
    setRunning(false);
    log(u"built_in_mic_capture_stopped"_s, u"Built-in mic capture stopped"_s, EventKind::perfStep,
        {{u"reason"_s, reason}});
}

BuiltInMicCaptureService::RebindResult BuiltInMicCaptureService::rebind(AudioDeviceID device, const QString &reason,
                                                                        bool force)
{
    if (!m_onChunk)
        return RebindResult::failed;
    // teardown() sets m_deviceID to 0, so a device that was let go can be bound again without
    // force.
    if (device == m_deviceID && !force)
        return RebindResult::unchanged;
    const auto format = readUsableFormat(device);
    if (!format) {
        // A Bluetooth device whose format went away is usually changing profile: let go of it so the
        // headset is not held, and keep the consumer for a later rebind.
        if (m_deviceID != 0 && m_queries.inputDeviceIDIsBluetooth(m_deviceID)) {
            teardown();
            m_fifo->clear();
            setRunning(false);
        }
        // In the other cases the old capture keeps running, since nothing has been torn down yet.
        return RebindResult::formatNotReady;
    }
    // The old capture goes first, and with it the chunks not yet drained, so the consumer gets no
    // audio from the old device after the switch. The timer is left running.
    teardown();
    m_fifo->clear();
    if (!install(device, format->sampleRate)) {
        // Nothing captures any more: say so, rather than report a capture that is gone.
        setRunning(false);
        return RebindResult::failed;
    }
    setRunning(true);
    setLastError(std::nullopt);
    log(u"hal_input_capture_rebound"_s, u"Built-in mic capture re-bound"_s, EventKind::perfStep,
        {{u"reason"_s, reason},
         {u"device_id"_s, device},
         {u"source_sample_rate"_s, format->sampleRate},
         {u"source_channels"_s, format->channelsPerFrame}});
    return RebindResult::rebound;
}

std::optional<AudioStreamFormat> BuiltInMicCaptureService::readUsableFormat(AudioDeviceID device) const
{
    // The read runs on a worker and the caller waits for it, in wall time, at most the bound: a
    // device that hangs while it reconfigures keeps that worker, never the GUI thread. A late
    // answer lands in a box nobody reads any more.
    struct Answer {
        QSemaphore ready;
        std::optional<AudioStreamFormat> format;
    };
    // Shared with the worker, so the box outlives this call when the wait times out.
    auto answer = std::make_shared<Answer>();
    AudioHardware *hardware = &m_queries.hardware();
    QThreadPool::globalInstance()->start([answer, hardware, device] {
        answer->format = hardware->readStreamFormat(device, AudioScope::input, formatReadTimeoutMs);
        answer->ready.release();
    });
    // The semaphore also orders the threads: format is read only after the worker has written it
    // and released. A timeout gives the same empty result as an unusable format.
    if (!answer->ready.tryAcquire(1, formatReadTimeoutMs))
        return std::nullopt;
    const auto format = answer->format;
    // Written as a negated comparison so that a NaN rate is refused along with zero and negative
    // ones.
    if (!format || !(format->sampleRate > 0) || format->channelsPerFrame == 0)
        return std::nullopt;
    return format;
}

bool BuiltInMicCaptureService::install(AudioDeviceID device, double sourceRate)
{
    auto capture = std::make_shared<Capture>(sourceRate);
    AudioHardware &hardware = m_queries.hardware();
    // The procedure holds shared pointers and not `this`, so its data stays valid for as long as
    // the procedure exists.
    const auto procID = hardware.createCaptureProc(
        device, [capture, fifo = m_fifo, raw = m_rawCallbacks](const AudioInputCycle &cycle) {
            // Counted before the flag is tested, which makes the counter show that the device is
            // calling even when no chunk comes out.
            raw->fetch_add(1, std::memory_order_relaxed);
            if (!capture->running.load(std::memory_order_relaxed))
                return;
            capture->chunker.feed(cycle, [&](std::vector<float> &&chunk) {
                // Tested again for each chunk, because the service may clear the flag while feed()
                // is at work.
                if (capture->running.load(std::memory_order_relaxed))
                    fifo->push(std::move(chunk));
            });
        });
    if (!procID || !capture->chunker.isValid()) {
        if (procID)
            hardware.destroyCaptureProc(*procID);
        // os_status tells the two causes apart: -1 when no procedure was created, 0 when one was
        // but the chunker cannot convert from this rate.
        fail(u"BuiltInMicCapture: capture stream not created"_s, u"hal_input_capture_ioproc_create_failed"_s,
             {{u"os_status"_s, procID ? 0 : -1}, {u"device_id"_s, device}});
        return false;
    }
    m_capture = capture;
    m_deviceID = device;
    m_procID = procID;
    // Set before the device starts, or the first cycles would be dropped.
    capture->running = true;
    const AudioStatus status = hardware.startCapture(*procID);
    if (status.ok()) {
        m_deliveredAtLastBind = framesDelivered();
        return true;
    }
    capture->running = false;
    hardware.destroyCaptureProc(*procID);
    m_procID.reset();
    m_deviceID = 0;
    fail(u"BuiltInMicCapture: capture stream did not start"_s, u"hal_input_capture_device_start_failed"_s,
         {{u"os_status"_s, status.code}, {u"device_id"_s, device}});
    return false;
}

void BuiltInMicCaptureService::teardown()
{
    // Cleared before the device is stopped, so that a cycle still in progress pushes nothing more.
    // m_capture itself is kept; drain() sees its flag and does nothing.
    if (m_capture)
        m_capture->running = false;
    if (m_procID && m_deviceID != 0) {
        AudioHardware &hardware = m_queries.hardware();
        hardware.stopCapture(*m_procID);
        hardware.destroyCaptureProc(*m_procID);
    }
    m_procID.reset();
    m_deviceID = 0;
}

void BuiltInMicCaptureService::startConsumer()
{
    // Cancels a timer left over from a session that lost its device, so that two never drain the
    // same FIFO.
    stopConsumer();
    m_consumerTimer = m_clock.scheduleRepeating(consumerIntervalMs, this, [this] { drain(); });
}

void BuiltInMicCaptureService::stopConsumer()
{
    if (m_consumerTimer)
        m_clock.cancel(*m_consumerTimer);
    m_consumerTimer.reset();
}

void BuiltInMicCaptureService::drain()
{
    if (!m_capture || !m_capture->running || !m_onChunk)
        return;
    // The callback may stop or rebind the capture: deliver with a copy of it.
    const ChunkCallback onChunk = m_onChunk;
    // A chunk is 1600 frames at 16 kHz, or 100 ms, and the timer ticks every 25 ms, so about one
    // tick in four finds a chunk.
    for (const auto &chunk : m_fifo->drainAll()) {
        if (chunk.empty())
            continue;
        auto buffer = AudioPcmBuffer::make(format16kMono(), quint32(chunk.size()));
        if (!buffer)
            continue;
        buffer->setFrameLength(quint32(chunk.size()));
        std::copy(chunk.begin(), chunk.end(), buffer->floatChannelData(0));
        // Counts buffers, not audio frames, and is raised before the callback so that the callback
        // sees itself included.
        ++m_delivered;
        onChunk(*buffer);
    }
}

void BuiltInMicCaptureService::setRunning(bool running)
{
    if (m_isRunning == running)
        return;
    m_isRunning = running;
    Q_EMIT isRunningChanged(running);
}

void BuiltInMicCaptureService::setLastError(const std::optional<QString> &error)
{
    if (m_lastError == error)
        return;
    m_lastError = error;
    Q_EMIT lastErrorChanged();
}

void BuiltInMicCaptureService::fail(const QString &message, const QString &step, const QVariantMap &payload)
{
    // Set before logging, because log() copies the last error into the entry.
    setLastError(message);
    qCWarning(lcVoice).noquote() << u"[Nolvar] "_s + message;
    log(step, message, EventKind::error, payload);
}

void BuiltInMicCaptureService::log(const QString &step, const QString &message, EventKind kind,
                                   const QVariantMap &payload)
{
    QVariantMap full{{u"step"_s, step},
                     {u"running"_s, m_isRunning},
                     {u"last_error"_s, lastErrorText()},
                     {u"frames_delivered"_s, framesDelivered()},
                     {u"device_id"_s, m_deviceID},
                     {u"ioproc_installed"_s, m_procID.has_value()}};
    // Inserted last so that the caller's values win: after a failed start m_deviceID is 0, but the
    // entry shows the device that was tried.
    full.insert(payload);
    m_log.log(kind, message, QString(), full);
}
