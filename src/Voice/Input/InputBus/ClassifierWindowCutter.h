// Cuts the 16 kHz stream into one-second classifier windows: window k holds stream frames
// [k × 16000, (k + 1) × 16000), whatever the size of the buffers that fill it.
#pragma once

#include "Platform/Audio/AudioPcmBuffer.h"

#include <functional>
#include <optional>

class ClassifierWindowCutter
{
public:
    static constexpr quint32 windowFrames = 16000;

    // Appends `samples` (16 kHz mono float) and hands over each window it completes, in order.
    void feed(const AudioPcmBuffer &samples, const std::function<void(const AudioPcmBuffer &window)> &deliver);
    // Drops the window being filled: the next one starts empty.
    void reset() { m_window.reset(); }
    [[nodiscard]] quint32 pendingFrames() const { return m_window ? m_window->frameLength() : 0; }

private:
    bool ensureWindow();

    std::optional<AudioPcmBuffer> m_window;
};
