// The primary tap's reusable copies: a few preallocated buffers handed out in turn. A buffer goes
// back into the rotation only once no reader holds it any more, so no subscriber ever sees its
// samples change; while every buffer is held the tap makes a fresh copy instead.
#pragma once

#include "Platform/Audio/AudioPcmBuffer.h"

#include <memory>
#include <vector>

class PrimaryTapBufferPool
{
public:
    static constexpr quint32 frameCapacity = 8192;
    static constexpr int slotCount = 4;

    // None when a buffer cannot be allocated.
    [[nodiscard]] static std::unique_ptr<PrimaryTapBufferPool> make(const AudioFormat &format,
                                                                    quint32 capacity = frameCapacity,
                                                                    int count = slotCount);

    // Tap thread only. The next free buffer after the last one handed out, holding `buffer`'s
    // samples; null when the buffer does not fit (longer, another format) or every buffer is held.
    [[nodiscard]] std::shared_ptr<const AudioPcmBuffer> write(const AudioPcmBuffer &buffer);

private:
    explicit PrimaryTapBufferPool(std::vector<std::shared_ptr<AudioPcmBuffer>> buffers);

    std::vector<std::shared_ptr<AudioPcmBuffer>> m_slots;
    quint64 m_writeIndex = 0;
};
