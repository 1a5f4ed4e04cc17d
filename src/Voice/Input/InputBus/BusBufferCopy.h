// Copies and signal tests of bus buffers; safe on any thread, the engine's tap thread included.
#pragma once

#include "Platform/Audio/AudioPcmBuffer.h"

#include <optional>

namespace BusBufferCopy
{
// A fresh buffer of the source's format holding exactly its frames; none when it cannot be made.
[[nodiscard]] std::optional<AudioPcmBuffer> makeRetainableCopy(const AudioPcmBuffer &buffer);
// Copies `from`'s frames into `to` (same format, enough capacity) and sets its frame length.
bool copySamples(const AudioPcmBuffer &from, AudioPcmBuffer &to);
// Copies `from`'s frames after those `to` holds (same format, room for them) and lengthens it.
bool appendSamples(const AudioPcmBuffer &from, AudioPcmBuffer &to);
// Some sample of some channel carries signal: above 1e-5 in magnitude for float data, non-zero
// for integer data.
[[nodiscard]] bool bufferHasSignal(const AudioPcmBuffer &buffer);
// The largest magnitude of channel 0; none for integer data.
[[nodiscard]] std::optional<float> channel0Peak(const AudioPcmBuffer &buffer);
}
