/*
 * Builds a volume and sends volume or mute changes without waiting for the server. No callback is
 * passed, so the returned operation is all the caller has to follow a write, and it is the
 * caller's to unref.
 */
#include "Platform/Audio/PulseVolumeWrites.h"

#include <pulse/introspect.h>

#include <algorithm>
#include <cmath>

pa_cvolume PulseVolumeWrites::uniform(quint8 channels, float scalar)
{
    pa_cvolume volume{};
    const float clamped = std::clamp(scalar, 0.0f, 1.0f);
    // Half volume, 0.5, becomes 32768, as PA_VOLUME_NORM is 65536.
    const auto value = pa_volume_t(std::lround(double(clamped) * double(PA_VOLUME_NORM)));
    // At least one channel, because a pa_cvolume with none is invalid.
    pa_cvolume_set(&volume, std::max<unsigned>(channels, 1), value);
    return volume;
}

pa_operation *PulseVolumeWrites::setVolume(pa_context *context, const Target &target)
{
    // Sinks and sources are numbered separately, so the index means nothing without isSource.
    if (target.isSource)
        return pa_context_set_source_volume_by_index(context, target.index, &target.volume, nullptr, nullptr);
    return pa_context_set_sink_volume_by_index(context, target.index, &target.volume, nullptr, nullptr);
}

pa_operation *PulseVolumeWrites::setMute(pa_context *context, const Target &target, bool muted)
{
    if (target.isSource)
        return pa_context_set_source_mute_by_index(context, target.index, muted ? 1 : 0, nullptr, nullptr);
    return pa_context_set_sink_mute_by_index(context, target.index, muted ? 1 : 0, nullptr, nullptr);
}
