// The input side of an audio engine: the device it records from, its output format and one tap.
#pragma once

#include "Platform/Audio/AudioFormat.h"
#include "Platform/Audio/AudioPcmBuffer.h"
#include "Platform/Audio/AudioTypes.h"

#include <functional>

class AudioInputNode
{
public:
    // Called on the engine's own thread once per delivered buffer, with the buffer and its time
    // (the engine's monotonic sample time in frames).
    using TapBlock = std::function<void(const AudioPcmBuffer &buffer, qint64 sampleTime)>;

    virtual ~AudioInputNode() = default;

    // Whether the node has a device binding at all (the audio unit of the original design).
    [[nodiscard]] virtual bool hasAudioUnit() const = 0;
    // Binds the node to one device; 0 means the system default input.
    virtual AudioStatus setCurrentDevice(AudioDeviceID device) = 0;
    [[nodiscard]] virtual AudioDeviceID currentDevice() const = 0;
    // The format of bus 0; rate 0 and no channels before the device is known. May throw.
    [[nodiscard]] virtual AudioFormat outputFormat(int bus) const = 0;
    // One tap on bus 0; `bufferFrames` is a wish, any frame count may arrive. May throw.
    virtual void installTap(int bus, quint32 bufferFrames, const AudioFormat &format, TapBlock block) = 0;
    virtual void removeTap(int bus) = 0;
    virtual AudioStatus setVoiceProcessingEnabled(bool enabled) = 0;
    [[nodiscard]] virtual bool isVoiceProcessingEnabled() const = 0;

protected:
    AudioInputNode() = default;
};
