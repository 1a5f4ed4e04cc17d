// The screen glow as the test scripts it: up or down, with or without a screen to show it on, and
// how often it was switched.
#pragma once

#include "Companion/Settings/AmbientGlowSwitch.h"

class ScriptedAmbientGlow final : public AmbientGlowSwitch
{
public:
    [[nodiscard]] bool isShowing() const override { return showing; }
    void toggle() override
    {
        ++toggles;
        showing = !showing && screenPresent;
    }

    bool showing = false;
    // Without one, a start leaves the glow down.
    bool screenPresent = true;
    int toggles = 0;
};
