// The glow's controller as the settings panes switch it.
#pragma once

#include "Companion/Settings/AmbientGlowSwitch.h"
#include "Dictation/Overlays/AmbientGlowController.h"

// Lets code that knows only AmbientGlowSwitch read and flip the glow. It holds a reference and no
// state of its own, so the controller must outlive it.
class AmbientGlowControllerSwitch final : public AmbientGlowSwitch
{
public:
    explicit AmbientGlowControllerSwitch(AmbientGlowController &controller)
        : m_controller(controller)
    {
    }

    [[nodiscard]] bool isShowing() const override { return m_controller.isShowing(); }
    void toggle() override { m_controller.toggle(); }

private:
    AmbientGlowController &m_controller;
};
