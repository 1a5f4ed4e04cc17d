// The screen glow as the settings panes switch it. The application shell supplies it over the
// glow's own controller, so the panes reach the one glow on screen without owning any overlay.
#pragma once

class AmbientGlowSwitch
{
public:
    virtual ~AmbientGlowSwitch() = default;

    // The glow is up, whatever the stored switch says (it may have failed to show at launch).
    [[nodiscard]] virtual bool isShowing() const = 0;
    // Hides it when up, else tries to show it; the attempt may leave it down (no screen).
    virtual void toggle() = 0;

protected:
    AmbientGlowSwitch() = default;
    AmbientGlowSwitch(const AmbientGlowSwitch &) = default;
    AmbientGlowSwitch &operator=(const AmbientGlowSwitch &) = default;
};
