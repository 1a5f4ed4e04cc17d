/*
 * Reads the place of a window from the X server and turns changes to it into requests for the
 * window manager. The methods that change a window check the display and the window id first,
 * because sendToRoot checks neither. Outer rectangles become client sizes and back through
 * frameExtents, so frame and place have to read its four values in the same order. A true result
 * means that a request went out; the window manager acts on it later and may still refuse.
 */
#include "Platform/Windows/X11WindowControl.h"

#include "Platform/X11/X11Connection.h"

#include <QGuiApplication>
#include <QScreen>

// X11 headers last: they define macros (Bool, Status, None) that clash with Qt.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace
{
// _NET_WM_STATE actions and the source indication of a pager, which window managers honour
// without focus-stealing rules.
constexpr long stateRemove = 0;
constexpr long stateToggle = 2;
constexpr long sourcePager = 2;
}

X11WindowControl::X11WindowControl(X11Connection &connection)
    : m_connection(connection)
{
}

// Searches the list of atoms that the window manager publishes on the root window. Nothing is kept
// here between calls.
bool X11WindowControl::supports(const char *atomName) const
{
    return m_connection.cardinals(m_connection.rootWindow(), m_connection.atom("_NET_SUPPORTED"), XA_ATOM)
        .contains(m_connection.atom(atomName));
}

QList<unsigned long> X11WindowControl::frameExtents(quint64 window) const
{
    // Left, right, top, bottom: what the window manager's decoration adds around the window.
    auto extents = m_connection.cardinals(window, m_connection.atom("_NET_FRAME_EXTENTS"), XA_CARDINAL);
    // A window without the property, or with a malformed one, counts as undecorated. The result
    // has four entries either way, so callers index 0 to 3 without checking.
    if (extents.size() != 4)
        extents = {0, 0, 0, 0};
    return extents;
}

void X11WindowControl::sendToRoot(quint64 window, const char *messageType, const QList<long> &data)
{
    Display *display = m_connection.display();
    // Zeroed first, so that data slots the caller leaves out are sent as 0.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = m_connection.atom(messageType);
    event.xclient.format = 32;
    // A client message of format 32 holds five longs; further values would be dropped.
    for (qsizetype i = 0; i < data.size() && i < 5; ++i)
        event.xclient.data.l[i] = data.at(i);
    // The message goes to the root window but names the target in its window field. These two
    // masks deliver it to the window manager, which selects substructure redirection on the root.
    XSendEvent(display, m_connection.rootWindow(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    // Xlib buffers requests, so without the flush the message could wait for some later call.
    XFlush(display);
}

std::optional<quint64> X11WindowControl::activeWindow()
{
    const auto active = m_connection.cardinals(m_connection.rootWindow(), m_connection.atom("_NET_ACTIVE_WINDOW"), XA_WINDOW);
    // The property can exist and hold 0, which means that no window has the focus.
    if (active.isEmpty() || active.first() == 0)
        return std::nullopt;
    return active.first();
}

std::optional<QRect> X11WindowControl::frame(quint64 window)
{
    Display *display = m_connection.display();
    XWindowAttributes attributes{};
    if (display == nullptr || XGetWindowAttributes(display, window, &attributes) == 0)
        return std::nullopt;
    // The position in the attributes is relative to the parent, often the decoration's own window,
    // so the client's origin is translated to root coordinates instead.
    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    if (XTranslateCoordinates(display, window, m_connection.rootWindow(), 0, 0, &rootX, &rootY, &child) == 0)
        return std::nullopt;
    const auto extents = frameExtents(window);
    // A client of 800x600 at (105, 130) with extents 5, 5, 30, 5 gives the outer rectangle (100,
    // 100) of 810x635.
    return QRect(rootX - int(extents[0]), rootY - int(extents[2]), attributes.width + int(extents[0] + extents[1]),
                 attributes.height + int(extents[2] + extents[3]));
}

QList<ScreenArea> X11WindowControl::screens()
{
    QList<ScreenArea> areas;
    QScreen *primary = QGuiApplication::primaryScreen();
    if (primary != nullptr)
        areas.append({primary->geometry(), primary->availableGeometry()});
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen != primary)
            areas.append({screen->geometry(), screen->availableGeometry()});
    }
    return areas;
}

bool X11WindowControl::place(quint64 window, const QRect &outer)
{
    Display *display = m_connection.display();
    if (display == nullptr || window == 0)
        return false;
    // A maximised or full-screen window ignores moves until it leaves that state.
    sendToRoot(window, "_NET_WM_STATE",
               {stateRemove, long(m_connection.atom("_NET_WM_STATE_MAXIMIZED_VERT")),
                long(m_connection.atom("_NET_WM_STATE_MAXIMIZED_HORZ")), sourcePager});
    // Sent separately, because one state message names at most two properties and the first has
    // used both.
    sendToRoot(window, "_NET_WM_STATE",
               {stateRemove, long(m_connection.atom("_NET_WM_STATE_FULLSCREEN")), 0, sourcePager});
    const auto extents = frameExtents(window);
    // X rejects a size of 0, and a negative one would turn huge in the unsigned cast below, hence
    // at least 1.
    const int width = qMax(1, outer.width() - int(extents[0] + extents[1]));
    const int height = qMax(1, outer.height() - int(extents[2] + extents[3]));
    if (supports("_NET_MOVERESIZE_WINDOW")) {
        // North-west gravity: the position is the frame's top-left corner; x, y, width and height
        // given; a pager's request.
        constexpr long flags = NorthWestGravity | (0xF << 8) | (sourcePager << 12);
        // The flags come to 0x2F01: gravity 1, 0xF00 for the four values present, 0x2000 for the
        // pager.
        sendToRoot(window, "_NET_MOVERESIZE_WINDOW", {flags, outer.x(), outer.y(), width, height});
        return true;
    }
    XMoveResizeWindow(display, window, outer.x() + int(extents[0]), outer.y() + int(extents[2]), unsigned(width),
                      unsigned(height));
    XFlush(display);
    return true;
}

bool X11WindowControl::minimize(quint64 window)
{
    Display *display = m_connection.display();
    if (display == nullptr || window == 0)
        return false;
    const bool sent = XIconifyWindow(display, window, DefaultScreen(display)) != 0;
    XFlush(display);
    return sent;
}

bool X11WindowControl::close(quint64 window)
{
    if (m_connection.display() == nullptr || window == 0 || !supports("_NET_CLOSE_WINDOW"))
        return false;
    sendToRoot(window, "_NET_CLOSE_WINDOW", {CurrentTime, sourcePager});
    return true;
}

bool X11WindowControl::toggleFullScreen(quint64 window)
{
    if (m_connection.display() == nullptr || window == 0)
        return false;
    // The window manager does the toggling from the state it knows, so the current state is not
    // read first.
    sendToRoot(window, "_NET_WM_STATE", {stateToggle, long(m_connection.atom("_NET_WM_STATE_FULLSCREEN")), 0, sourcePager});
    return true;
}

bool X11WindowControl::hideApplication(quint64 window)
{
    Display *display = m_connection.display();
    if (display == nullptr || window == 0)
        return false;
    const Atom pidAtom = m_connection.atom("_NET_WM_PID");
    const auto pids = m_connection.cardinals(window, pidAtom, XA_CARDINAL);
    // Without a process id the application is known by its one window.
    QList<unsigned long> windows{window};
    if (!pids.isEmpty()) {
        for (unsigned long client :
             m_connection.cardinals(m_connection.rootWindow(), m_connection.atom("_NET_CLIENT_LIST"), XA_WINDOW)) {
            // Windows with the same process id belong together. The given window is already in the
            // list and is skipped, so it is not minimised twice.
            if (client != window && m_connection.cardinals(client, pidAtom, XA_CARDINAL) == pids)
                windows.append(client);
        }
    }
    for (unsigned long member : windows)
        XIconifyWindow(display, member, DefaultScreen(display));
    XFlush(display);
    return true;
}
