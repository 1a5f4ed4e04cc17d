// The X server's display power management (DPMS) on the process's display connection.
#pragma once

#include "Platform/Session/DisplayPower.h"

class X11Connection;

class X11DisplayPower final : public DisplayPower
{
public:
    explicit X11DisplayPower(X11Connection &x11);

    [[nodiscard]] bool isCapable() const override;
    [[nodiscard]] bool isEnabled() const override;
    void setEnabled(bool enabled) override;
    bool forceOff() override;
    [[nodiscard]] bool isOff() const override;

private:
    X11Connection &m_x11;
};
