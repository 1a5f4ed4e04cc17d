/*
 * Asks the sound server once, synchronously, whether there is anything to record from.
 * captureAvailability drives its own PulseAudio loop on the calling thread; the callbacks only
 * write into a Query on its stack, and runUntil turns the loop until the awaited flag is set.
 * First the context must settle, then the source list must end.
 */
#include "Platform/Permissions/LinuxSoundServer.h"

#include <pulse/pulseaudio.h>

#include <chrono>

namespace
{
struct Query {
    bool contextDone = false;
    bool listDone = false;
    int captureSources = 0;
};

void onContextState(pa_context *context, void *userdata)
{
    auto *query = static_cast<Query *>(userdata);
    switch (pa_context_get_state(context)) {
    // Failure and termination end the wait too; otherwise a refused connection would use up the
    // whole timeout.
    case PA_CONTEXT_READY:
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        query->contextDone = true;
        break;
    default:
        break;
    }
}

void onSource(pa_context *, const pa_source_info *info, int eol, void *userdata)
{
    auto *query = static_cast<Query *>(userdata);
    // The closing call carries no source, so info must not be read once eol is nonzero.
    if (eol != 0) {
        query->listDone = true;
        return;
    }
    if (info != nullptr && info->monitor_of_sink == PA_INVALID_INDEX)
        ++query->captureSources;
}

// Runs the loop until `done` or the deadline; false on timeout.
template<typename Done>
bool runUntil(pa_mainloop *loop, std::chrono::steady_clock::time_point deadline, Done done)
{
    // The condition is tested before the clock, so a flag that is already set counts even past the
    // deadline. A loop error also returns false.
    while (!done()) {
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        if (pa_mainloop_prepare(loop, int(left.count())) < 0 || pa_mainloop_poll(loop) < 0 || pa_mainloop_dispatch(loop) < 0)
            return false;
    }
    return true;
}
}

LinuxSoundServer::CaptureAvailability LinuxSoundServer::captureAvailability(int timeoutMs)
{
    // One deadline covers both waits: with 1000 ms, a connection that takes 700 ms leaves 300 ms
    // for the list.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    pa_mainloop *loop = pa_mainloop_new();
    if (loop == nullptr)
        return CaptureAvailability::NoServer;
    pa_context *context = pa_context_new(pa_mainloop_get_api(loop), "Nolvar permission check");
    if (context == nullptr) {
        pa_mainloop_free(loop);
        return CaptureAvailability::NoServer;
    }

    Query query;
    pa_context_set_state_callback(context, onContextState, &query);
    CaptureAvailability result = CaptureAvailability::NoServer;
    // Never start a sound server just to look at it.
    if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0
        && runUntil(loop, deadline, [&] { return query.contextDone; })) {
        if (pa_context_get_state(context) == PA_CONTEXT_READY) {
            pa_operation *operation = pa_context_get_source_info_list(context, onSource, &query);
            if (operation != nullptr) {
                const bool listed = runUntil(loop, deadline, [&] { return query.listDone; });
                if (!listed)
                    pa_operation_cancel(operation);
                pa_operation_unref(operation);
                if (listed)
                    result = query.captureSources > 0 ? CaptureAvailability::Available : CaptureAvailability::NoCaptureSource;
            } else if (pa_context_errno(context) == PA_ERR_ACCESS) {
                result = CaptureAvailability::AccessDenied;
            }
        } else if (pa_context_errno(context) == PA_ERR_ACCESS) {
            result = CaptureAvailability::AccessDenied;
        }
    } else if (pa_context_errno(context) == PA_ERR_ACCESS) {
        result = CaptureAvailability::AccessDenied;
    }

    // The callback is removed first because disconnecting changes the state once more. The context
    // is released before the loop whose API it uses.
    pa_context_set_state_callback(context, nullptr, nullptr);
    pa_context_disconnect(context);
    pa_context_unref(context);
    pa_mainloop_free(loop);
    return result;
}
