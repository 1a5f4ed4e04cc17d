// Window handling through the EWMH requests of the window manager on the shared X11 connection;
// screens from Qt (whose available areas follow the window manager's work area).
#pragma once

#include "Platform/Windows/WindowControl.h"

class X11Connection;

class X11WindowControl final : public WindowControl
{
public:
    explicit X11WindowControl(X11Connection &connection);

    [[nodiscard]] std::optional<quint64> activeWindow() override;
    [[nodiscard]] std::optional<QRect> frame(quint64 window) override;
    [[nodiscard]] QList<ScreenArea> screens() override;
    bool place(quint64 window, const QRect &frame) override;
    bool minimize(quint64 window) override;
    bool close(quint64 window) override;
    bool toggleFullScreen(quint64 window) override;
    bool hideApplication(quint64 window) override;

private:
    [[nodiscard]] bool supports(const char *atomName) const;
    [[nodiscard]] QList<unsigned long> frameExtents(quint64 window) const;
    void sendToRoot(quint64 window, const char *messageType, const QList<long> &data);

    X11Connection &m_connection;
};
