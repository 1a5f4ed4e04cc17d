// A display's power management as a script: the user's blanking switch, whether the display is
// dark, and every change asked of it.
#pragma once

#include "Platform/Session/DisplayPower.h"

class ScriptedDisplayPower final : public DisplayPower
{
public:
    bool capable = true;
    bool enabled = false;
    bool off = false;
    // What the server answers when asked to turn the display off (while enabled).
    bool forceAccepted = true;
    int enableChanges = 0;

    // A key press or a pointer move: the server lights the display again.
    void wake() { off = false; }

    [[nodiscard]] bool isCapable() const override { return capable; }
    [[nodiscard]] bool isEnabled() const override { return enabled; }
    void setEnabled(bool value) override
    {
        if (value != enabled)
            ++enableChanges;
        enabled = value;
        // As the X server does: switching power management off lights the display.
        if (!value)
            off = false;
    }
    bool forceOff() override
    {
        if (!enabled || !forceAccepted)
            return false;
        off = true;
        return true;
    }
    [[nodiscard]] bool isOff() const override { return off; }
};
