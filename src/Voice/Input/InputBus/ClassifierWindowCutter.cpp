/*
 * Gathers samples in one preallocated window and hands it over when it is full, carrying the
 * remainder into the next.
 */
#include "Voice/Input/InputBus/ClassifierWindowCutter.h"

#include "Voice/Input/InputBus/Ambient16kConverter.h"
#include "Voice/Input/InputBus/InputBusLogging.h"

#include <algorithm>

bool ClassifierWindowCutter::ensureWindow()
{
    if (m_window)
        return true;
    m_window = AudioPcmBuffer::make(Ambient16kConverter::format16kMono(), windowFrames);
    if (!m_window) {
        qCCritical(lcInputBus) << "Failed to allocate classifier accumulator buffer — classifier lane will not "
                                  "deliver until next tap callback";
        return false;
    }
    m_window->setFrameLength(0);
    return true;
}

// With 12000 frames pending, a feed of 10000 takes 4000, delivers a window, and leaves 6000
// pending. Input without float data is ignored, and if no window can be allocated the rest of the
// input is dropped.
void ClassifierWindowCutter::feed(const AudioPcmBuffer &samples,
                                  const std::function<void(const AudioPcmBuffer &window)> &deliver)
{
    const float *source = samples.floatChannelData(0);
    if (!source)
        return;
    quint32 used = 0;
    while (used < samples.frameLength() && ensureWindow()) {
        const quint32 length = m_window->frameLength();
        const quint32 taken = std::min(samples.frameLength() - used, windowFrames - length);
        std::copy_n(source + used, taken, m_window->floatChannelData(0) + length);
        m_window->setFrameLength(length + taken);
        used += taken;
        if (m_window->frameLength() == windowFrames) {
            // The full window leaves the member before delivery, so a callback that calls reset
            // does not touch it. It is destroyed after the callback returns, so a receiver must
            // not keep the reference.
            const AudioPcmBuffer full = std::move(*m_window);
            m_window.reset();
            ensureWindow();
            deliver(full);
        }
    }
}
