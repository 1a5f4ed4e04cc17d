#include "Platform/Audio/PulseAudioHardwarePrivate.h"

#include <QDeadlineTimer>

using namespace PulseAudioState;

namespace
{
pa_sample_spec sampleSpec(const CaptureProc &proc)
{
    return {PA_SAMPLE_FLOAT32LE, proc.rate, quint8(proc.channels)};
}

// Fragments of the proc's cycle: the server hands over audio once a cycle's worth is there.
pa_buffer_attr cycleAttributes(const CaptureProc &proc)
{
    const pa_sample_spec spec = sampleSpec(proc);
    pa_buffer_attr attributes{};
    attributes.maxlength = quint32(-1);
    attributes.fragsize = pa_usec_to_bytes(pa_usec_t(proc.cycleMs) * PA_USEC_PER_MSEC, &spec);
    return attributes;
}

void handOver(CaptureProc &proc, const float *samples, quint32 frames)
{
    AudioInputCycle cycle;
    cycle.samples = samples;
    cycle.channels = proc.channels;
    cycle.frames = frames;
    proc.block(cycle);
}

// Some sources hand over less than the fragments asked for (a pipe, a network source, a device
// whose server keeps its own periods). A capture that asked for a cycle longer than the default
// can wait: it gets whole cycles all the same, so the threads downstream wake once a cycle. At the
// default cycle, audio goes on as it comes, a piece gathered before included.
void take(CaptureProc &proc, const float *samples, quint32 frames)
{
    const auto cycleFrames = quint32(qint64(proc.rate) * proc.cycleMs / 1000);
    const bool gathers = proc.cycleMs > defaultCaptureCycleMs;
    if (proc.gathered.empty() && (!gathers || frames >= cycleFrames)) {
        handOver(proc, samples, frames);
        return;
    }
    proc.gathered.insert(proc.gathered.end(), samples, samples + size_t(frames) * proc.channels);
    const auto gatheredFrames = quint32(proc.gathered.size() / proc.channels);
    if (!gathers || gatheredFrames >= cycleFrames) {
        handOver(proc, proc.gathered.data(), gatheredFrames);
        proc.gathered.clear();
    }
}
}

// The capture streams: one recording stream per capture proc, its readiness wait and its reads.
void PulseAudioHardware::Private::onStreamState(pa_stream *, void *userdata)
{
    pa_threaded_mainloop_signal(static_cast<Private *>(userdata)->loop, 0);
}

void PulseAudioHardware::Private::onCaptureReadyDeadline(pa_mainloop_api *, pa_time_event *, const timeval *, void *userdata)
{
    pa_threaded_mainloop_signal(static_cast<Private *>(userdata)->loop, 0);
}

void PulseAudioHardware::Private::onRead(pa_stream *stream, size_t, void *userdata)
{
    auto *proc = static_cast<CaptureProc *>(userdata);
    const void *data = nullptr;
    size_t bytes = 0;
    while (pa_stream_readable_size(stream) > 0) {
        if (pa_stream_peek(stream, &data, &bytes) < 0 || bytes == 0)
            return;
        // A hole (no data for a stretch) is skipped; the next cycle carries on.
        if (data != nullptr && proc->channels > 0)
            take(*proc, static_cast<const float *>(data), quint32(bytes / (sizeof(float) * proc->channels)));
        pa_stream_drop(stream);
    }
}

std::optional<AudioHardware::CaptureProcID> PulseAudioHardware::createCaptureProc(AudioDeviceID device, CaptureBlock block)
{
    auto proc = std::make_unique<CaptureProc>();
    {
        QMutexLocker locker(&d->cacheLock);
        const auto *cached = d->device(device);
        if (cached == nullptr || !cached->isSource || cached->channels == 0)
            return std::nullopt;
        proc->device = device;
        proc->sourceName = cached->name;
        proc->rate = quint32(cached->rate);
        proc->channels = cached->channels;
    }
    proc->block = std::move(block);
    pa_threaded_mainloop_lock(d->loop);
    const CaptureProcID id = d->nextProc++;
    d->procs.emplace(id, std::move(proc));
    pa_threaded_mainloop_unlock(d->loop);
    return id;
}

AudioStatus PulseAudioHardware::startCapture(CaptureProcID id)
{
    pa_threaded_mainloop_lock(d->loop);
    int error = 0;
    const auto found = d->procs.find(id);
    if (found == d->procs.end()) {
        error = PA_ERR_NOENTITY;
    } else if (found->second->stream == nullptr) {
        CaptureProc &proc = *found->second;
        const pa_sample_spec spec = sampleSpec(proc);
        pa_stream *stream = d->context ? pa_stream_new(d->context, "Nolvar capture", &spec, nullptr) : nullptr;
        if (stream == nullptr) {
            error = d->context ? pa_context_errno(d->context) : int(PA_ERR_CONNECTIONREFUSED);
        } else {
            pa_stream_set_read_callback(stream, &Private::onRead, &proc);
            const pa_buffer_attr attributes = cycleAttributes(proc);
            const auto flags = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_MOVE);
            if (pa_stream_connect_record(stream, proc.sourceName.toUtf8().constData(), &attributes, flags) < 0)
                error = pa_context_errno(d->context);
            else
                error = d->waitUntilRecording(stream);
            if (error != 0) {
                pa_stream_set_read_callback(stream, nullptr, nullptr);
                if (pa_stream_get_state(stream) == PA_STREAM_CREATING || pa_stream_get_state(stream) == PA_STREAM_READY)
                    pa_stream_disconnect(stream);
                pa_stream_unref(stream);
            } else {
                proc.stream = stream;
            }
        }
    }
    pa_threaded_mainloop_unlock(d->loop);
    return statusOf(error);
}

void PulseAudioHardware::setCaptureCycle(CaptureProcID id, int milliseconds)
{
    pa_threaded_mainloop_lock(d->loop);
    const auto found = d->procs.find(id);
    if (found != d->procs.end() && found->second->cycleMs != milliseconds) {
        CaptureProc &proc = *found->second;
        proc.cycleMs = milliseconds;
        // A running stream is asked to change its fragments; the server answers in its own time.
        if (proc.stream != nullptr && pa_stream_get_state(proc.stream) == PA_STREAM_READY) {
            const pa_buffer_attr attributes = cycleAttributes(proc);
            if (pa_operation *operation = pa_stream_set_buffer_attr(proc.stream, &attributes, nullptr, nullptr))
                pa_operation_unref(operation);
        }
    }
    pa_threaded_mainloop_unlock(d->loop);
}

int PulseAudioHardware::Private::waitUntilRecording(pa_stream *stream)
{
    // A capture counts as started only once the server records: a source that is gone or refuses
    // the stream fails it here, instead of leaving a listener that never hears anything.
    pa_stream_set_state_callback(stream, &Private::onStreamState, this);
    QDeadlineTimer deadline(captureReadyTimeoutMs);
    // A server that never answers changes no state: this event wakes the wait at the deadline.
    pa_mainloop_api *api = pa_threaded_mainloop_get_api(loop);
    timeval due{};
    pa_timeval_add(pa_gettimeofday(&due), pa_usec_t(captureReadyTimeoutMs) * PA_USEC_PER_MSEC);
    pa_time_event *wake = api->time_new(api, &due, &Private::onCaptureReadyDeadline, this);
    int error = 0;
    while (true) {
        const pa_stream_state_t state = pa_stream_get_state(stream);
        if (state == PA_STREAM_READY)
            break;
        if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED) {
            error = context ? pa_context_errno(context) : int(PA_ERR_CONNECTIONREFUSED);
            if (error == 0)
                error = PA_ERR_CONNECTIONREFUSED;
            break;
        }
        if (deadline.hasExpired()) {
            error = PA_ERR_TIMEOUT;
            break;
        }
        // Woken by the stream's state change, or by the deadline: the wait never outlasts it.
        pa_threaded_mainloop_wait(loop);
    }
    api->time_free(wake);
    pa_stream_set_state_callback(stream, nullptr, nullptr);
    return error;
}

AudioStatus PulseAudioHardware::stopCapture(CaptureProcID id)
{
    pa_threaded_mainloop_lock(d->loop);
    int error = 0;
    const auto found = d->procs.find(id);
    if (found == d->procs.end()) {
        error = PA_ERR_NOENTITY;
    } else if (pa_stream *stream = found->second->stream) {
        pa_stream_set_read_callback(stream, nullptr, nullptr);
        if (pa_stream_get_state(stream) == PA_STREAM_READY || pa_stream_get_state(stream) == PA_STREAM_CREATING)
            pa_stream_disconnect(stream);
        pa_stream_unref(stream);
        found->second->stream = nullptr;
        found->second->gathered.clear();
    }
    pa_threaded_mainloop_unlock(d->loop);
    return statusOf(error);
}

void PulseAudioHardware::destroyCaptureProc(CaptureProcID id)
{
    stopCapture(id);
    pa_threaded_mainloop_lock(d->loop);
    d->procs.erase(id);
    pa_threaded_mainloop_unlock(d->loop);
}
