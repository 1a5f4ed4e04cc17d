#include "Voice/Input/InputBus/PrimaryTapBufferPool.h"

#include "Voice/Input/InputBus/BusBufferCopy.h"

#include <atomic>

std::unique_ptr<PrimaryTapBufferPool> PrimaryTapBufferPool::make(const AudioFormat &format, quint32 capacity, int count)
{
    std::vector<std::shared_ptr<AudioPcmBuffer>> buffers;
    for (int i = 0; i < count; ++i) {
        auto buffer = AudioPcmBuffer::make(format, capacity);
        if (!buffer)
            return nullptr;
        buffers.push_back(std::make_shared<AudioPcmBuffer>(std::move(*buffer)));
    }
    return std::unique_ptr<PrimaryTapBufferPool>(new PrimaryTapBufferPool(std::move(buffers)));
}

PrimaryTapBufferPool::PrimaryTapBufferPool(std::vector<std::shared_ptr<AudioPcmBuffer>> buffers)
    : m_slots(std::move(buffers))
{
}

std::shared_ptr<const AudioPcmBuffer> PrimaryTapBufferPool::write(const AudioPcmBuffer &buffer)
{
    if (m_slots.empty())
        return nullptr;
    const AudioPcmBuffer &first = *m_slots.front();
    if (buffer.frameLength() > first.frameCapacity() || !(buffer.format() == first.format()))
        return nullptr;
    // The pool only ever writes on the tap thread and readers only let go, so a count of one
    // means nobody can be reading that buffer now or later.
    for (size_t step = 1; step <= m_slots.size(); ++step) {
        const quint64 index = (m_writeIndex + step) % m_slots.size();
        std::shared_ptr<AudioPcmBuffer> &slot = m_slots[index];
        if (slot.use_count() != 1)
            continue;
        // Pairs with the release of the last reader's reference: its reads are done before we write.
        std::atomic_thread_fence(std::memory_order_acquire);
        if (!BusBufferCopy::copySamples(buffer, *slot))
            return nullptr;
        m_writeIndex += step;
        return slot;
    }
    return nullptr;
}
