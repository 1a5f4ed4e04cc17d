// Volume and mute writes to one sink or source of the sound server.
#pragma once

#include <QtGlobal>

#include <pulse/context.h>
#include <pulse/operation.h>
#include <pulse/volume.h>

namespace PulseVolumeWrites
{
struct Target {
    bool isSource = false;
    quint32 index = 0;
    pa_cvolume volume{};
};

// `channels` channels, each at `scalar` of full volume (clamped to 0...1, never above full).
[[nodiscard]] pa_cvolume uniform(quint8 channels, float scalar);
// Under the loop lock. The operation sent, or null when it could not be.
[[nodiscard]] pa_operation *setVolume(pa_context *context, const Target &target);
[[nodiscard]] pa_operation *setMute(pa_context *context, const Target &target, bool muted);
}
