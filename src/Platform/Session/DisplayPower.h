// The display's power management as the display server offers it: the user's blanking switch and
// turning the display off now.
#pragma once

class DisplayPower
{
public:
    virtual ~DisplayPower() = default;

    // Whether the display can be turned off at all.
    [[nodiscard]] virtual bool isCapable() const = 0;
    // The user's setting: whether the server blanks the display after its timeouts.
    [[nodiscard]] virtual bool isEnabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    // Turns the display off now (only while enabled); whether the server took the request.
    virtual bool forceOff() = 0;
    // Whether the display is still off: the next key press or pointer move turns it back on.
    [[nodiscard]] virtual bool isOff() const = 0;

protected:
    DisplayPower() = default;
    DisplayPower(const DisplayPower &) = default;
    DisplayPower &operator=(const DisplayPower &) = default;
};
