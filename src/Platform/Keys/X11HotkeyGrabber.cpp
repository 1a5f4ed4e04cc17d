#include "Platform/Keys/X11HotkeyGrabber.h"

#include "Platform/Keys/KeyTable.h"
#include "Platform/X11/X11Connection.h"

// X11 headers last: they define macros (Bool, Status, None) that clash with Qt.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <array>

namespace
{
// A grab matches the modifier state exactly, so each combination is grabbed once per lock state.
constexpr std::array<unsigned int, 4> lockVariants{0, LockMask, Mod2Mask, LockMask | Mod2Mask};

unsigned int modifierMask(quint64 flags)
{
    unsigned int mask = 0;
    if ((flags & (KeyFlag::command | KeyFlag::control)) != 0)
        mask |= ControlMask;
    if ((flags & KeyFlag::option) != 0)
        mask |= Mod1Mask;
    if ((flags & KeyFlag::shift) != 0)
        mask |= ShiftMask;
    return mask;
}

// The held modifiers as flags; the Super key reports as Control, which no shortcut here uses.
quint64 flagsOf(unsigned int state)
{
    quint64 flags = 0;
    if ((state & ControlMask) != 0)
        flags |= KeyFlag::command;
    if ((state & Mod1Mask) != 0)
        flags |= KeyFlag::option;
    if ((state & ShiftMask) != 0)
        flags |= KeyFlag::shift;
    if ((state & Mod4Mask) != 0)
        flags |= KeyFlag::control;
    return flags;
}
}

X11HotkeyGrabber::X11HotkeyGrabber(X11Connection &connection)
    : m_connection(connection)
{
    if (!m_connection.isOpen())
        return;
    // One press and one release per hold instead of a release/press pair for every repeat.
    XkbSetDetectableAutoRepeat(m_connection.display(), True, nullptr);
    m_handlerId = m_connection.addHandler([this](const XEvent &event) {
        const auto keycode = event.xkey.keycode;
        // With detectable auto-repeat a held key sends presses without releases: only the first
        // press after a release counts.
        if (event.type == KeyRelease) {
            m_held.remove(keycode);
            return;
        }
        if (event.type != KeyPress || !m_handler || m_held.contains(keycode))
            return;
        const unsigned int held = event.xkey.state & ~(LockMask | Mod2Mask);
        for (const Grab &grab : m_grabs) {
            if (grab.keycode == keycode && grab.modifiers == held) {
                m_held.insert(keycode);
                m_handler(grab.virtualKey, flagsOf(event.xkey.state));
                return;
            }
        }
    });
}

X11HotkeyGrabber::~X11HotkeyGrabber()
{
    releaseAll();
    if (m_handlerId != 0)
        m_connection.removeHandler(m_handlerId);
}

bool X11HotkeyGrabber::grab(quint16 virtualKey, quint64 flags)
{
    const auto keysym = KeyTable::keysym(virtualKey);
    if (!m_connection.isOpen() || !keysym)
        return false;
    Display *display = m_connection.display();
    const KeyCode keycode = XKeysymToKeycode(display, *keysym);
    if (keycode == 0)
        return false;
    const unsigned int modifiers = modifierMask(flags);
    for (const unsigned int variant : lockVariants)
        XGrabKey(display, keycode, modifiers | variant, m_connection.rootWindow(), False, GrabModeAsync, GrabModeAsync);
    m_grabs.append({virtualKey, keycode, modifiers});
    m_connection.sync();
    return true;
}

void X11HotkeyGrabber::releaseAll()
{
    if (!m_connection.isOpen() || m_grabs.isEmpty())
        return;
    for (const Grab &grab : std::as_const(m_grabs)) {
        for (const unsigned int variant : lockVariants)
            XUngrabKey(m_connection.display(), int(grab.keycode), grab.modifiers | variant, m_connection.rootWindow());
    }
    m_grabs.clear();
    m_held.clear();
    m_connection.sync();
}
