// Always-on dictation as the island reads it, played by the test: warming and capturing, each
// announced when it changes.
#pragma once

#include "DynamicIsland/IslandContinuousCapture.h"

class ScriptedIslandContinuousCapture final : public IslandContinuousCapture
{
    Q_OBJECT

public:
    [[nodiscard]] bool isWarming() const override { return m_warming; }
    [[nodiscard]] bool isCapturing() const override { return m_capturing; }

    void setWarming(bool warming)
    {
        if (m_warming == warming)
            return;
        m_warming = warming;
        Q_EMIT isWarmingChanged();
    }
    void setCapturing(bool capturing)
    {
        if (m_capturing == capturing)
            return;
        m_capturing = capturing;
        Q_EMIT isCapturingChanged();
    }

private:
    bool m_warming = false;
    bool m_capturing = false;
};
