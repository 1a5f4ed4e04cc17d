/*
 * Keeps a local copy of the X server's modifiers and layout group, and answers from it which flags
 * are held and which character a key now gives. Both queries go through follow(), which on its
 * first call installs an event handler and reads the starting state. From then on the handler
 * updates the copy, so answers are as recent as the last event the shared connection delivered.
 */
#include "Platform/Keys/X11KeyboardLevels.h"

#include "Platform/Keys/KeyTable.h"
#include "Platform/X11/X11Connection.h"

#include <xkbcommon/xkbcommon.h>

// X11 headers last: they define macros (Bool, Status, None) that clash with Qt.
#include <X11/XKBlib.h>
#include <X11/keysym.h>
#include <X11/Xlib.h>

X11KeyboardLevels::X11KeyboardLevels(X11Connection &connection)
    : m_connection(connection)
{
}

X11KeyboardLevels::~X11KeyboardLevels()
{
    // The handler captures `this`, so it must not outlive the object.
    if (m_handlerId != 0)
        m_connection.removeHandler(m_handlerId);
}

bool X11KeyboardLevels::follow()
{
    // Setup is tried once. After a failure the event type stays -1, and later calls return false
    // without trying again.
    if (m_followed)
        return m_xkbEventType >= 0;
    m_followed = true;
    if (!m_connection.isOpen())
        return false;
    Display *display = m_connection.display();
    int opcode = 0;
    int eventBase = 0;
    int errorBase = 0;
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    if (XkbQueryExtension(display, &opcode, &eventBase, &errorBase, &major, &minor) == 0)
        return false;
    // XKB events share this single type, assigned by the server at run time; xkb_type tells them
    // apart.
    m_xkbEventType = eventBase;
    m_handlerId = m_connection.addHandler([this](const XEvent &event) {
        if (event.type != m_xkbEventType)
            return;
        const auto *xkb = reinterpret_cast<const XkbEvent *>(&event);
        if (xkb->any.xkb_type != XkbStateNotify)
            return;
        m_mods = xkb->state.mods;
        m_group = xkb->state.group;
    });
    // Selected before the state is read: in the reverse order, a change between the two calls
    // would be lost.
    XkbSelectEventDetails(display, XkbUseCoreKbd, XkbStateNotify, XkbModifierStateMask | XkbGroupStateMask,
                          XkbModifierStateMask | XkbGroupStateMask);
    // Modifiers held before now are in the state read here; later changes arrive as events.
    XkbStateRec state{};
    if (XkbGetState(display, XkbUseCoreKbd, &state) == Success) {
        m_mods = state.mods;
        m_group = state.group;
    }
    return true;
}

quint64 X11KeyboardLevels::heldFlags()
{
    if (!follow())
        return 0;
    quint64 flags = 0;
    // Ctrl is reported as `command` and Mod4 as `control`, so Ctrl+Shift gives command | shift.
    if ((m_mods & ControlMask) != 0)
        flags |= KeyFlag::command;
    if ((m_mods & Mod1Mask) != 0)
        flags |= KeyFlag::option;
    if ((m_mods & ShiftMask) != 0)
        flags |= KeyFlag::shift;
    if ((m_mods & Mod4Mask) != 0)
        flags |= KeyFlag::control;
    if ((m_mods & LockMask) != 0)
        flags |= KeyFlag::capsLock;
    return flags;
}

QString X11KeyboardLevels::levelText(quint32 baseKeysym)
{
    if (!follow())
        return {};
    Display *display = m_connection.display();
    const KeyCode keycode = XKeysymToKeycode(display, KeySym(baseKeysym));
    if (keycode == 0)
        return {};
    // Only Shift and the locks choose the level (Num Lock for the keypad's digits): Alt, and the
    // third level it may select, leave the key's plain character.
    if (m_numLockMask == 0)
        m_numLockMask = XkbKeysymToModifiers(display, XK_Num_Lock);
    KeySym keysym = NoSymbol;
    unsigned int consumed = 0;
    // The group goes into bits 13 and 14 beside the modifiers. With Shift and Alt held in group 1,
    // Alt is masked out and the state is 0x2001.
    const unsigned int state = XkbBuildCoreState(m_mods & (ShiftMask | LockMask | m_numLockMask), m_group);
    if (XkbLookupKeySym(display, keycode, state, &consumed, &keysym) == 0 || keysym == NoSymbol)
        return {};
    // Keys without a character, such as the arrows, give 0 and so an empty text.
    const char32_t character = xkb_keysym_to_utf32(xkb_keysym_t(keysym));
    if (character == 0)
        return {};
    return QString::fromUcs4(&character, 1);
}
