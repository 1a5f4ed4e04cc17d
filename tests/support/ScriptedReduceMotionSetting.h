// The desktop's reduce-motion switch, flipped by the test.
#pragma once

#include "Platform/Desktop/ReduceMotionSetting.h"

class ScriptedReduceMotionSetting final : public ReduceMotionSetting
{
    Q_OBJECT

public:
    using ReduceMotionSetting::ReduceMotionSetting;

    [[nodiscard]] bool reduceMotion() const override { return m_reduceMotion; }
    void set(bool reduceMotion)
    {
        // Repeating the current value is silent: from the initial false, set(false) emits nothing
        // and set(true) emits once.
        if (reduceMotion == m_reduceMotion)
            return;
        // Stored before the signal, so a slot calling reduceMotion() sees the new value.
        m_reduceMotion = reduceMotion;
        Q_EMIT reduceMotionChanged(reduceMotion);
    }

private:
    bool m_reduceMotion = false;
};
