// The focused window as the window manager lets others handle it: where it is, which screens it
// can be on, and moving, minimising, closing and full screen.
#pragma once

#include <QList>
#include <QRect>

#include <optional>

// One screen: its whole rectangle and the part windows may use (without panels and docks), both
// in the desktop's coordinates (origin top left, y downwards).
struct ScreenArea {
    QRect frame;
    QRect available;
};

class WindowControl
{
public:
    virtual ~WindowControl() = default;

    // The window that has the focus now; none when no window has.
    [[nodiscard]] virtual std::optional<quint64> activeWindow() = 0;
    // The window's outer rectangle, decorations included; none when it cannot be read.
    [[nodiscard]] virtual std::optional<QRect> frame(quint64 window) = 0;
    // The screens, the primary one first.
    [[nodiscard]] virtual QList<ScreenArea> screens() = 0;

    // Each returns false when the request could not be made.
    // Gives the window this outer rectangle (leaving a maximised or full-screen state first).
    virtual bool place(quint64 window, const QRect &frame) = 0;
    virtual bool minimize(quint64 window) = 0;
    // Asks the window to close as its own close button would; false when the window manager
    // offers no such request.
    virtual bool close(quint64 window) = 0;
    virtual bool toggleFullScreen(quint64 window) = 0;
    // Minimises every window of the application the window belongs to.
    virtual bool hideApplication(quint64 window) = 0;

protected:
    WindowControl() = default;
    WindowControl(const WindowControl &) = default;
    WindowControl &operator=(const WindowControl &) = default;
};
