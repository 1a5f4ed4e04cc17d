#include "Platform/Keys/XTestKeyPoster.h"

#include "Platform/Keys/KeyTable.h"
#include "Platform/X11/X11Connection.h"

// X11 headers last: they define macros (Bool, Status, None) that clash with Qt.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

XTestKeyPoster::XTestKeyPoster(X11Connection &connection)
    : m_connection(connection)
{
    // The server holds a delayed key, and with it every later request of the connection that
    // sent it, for the whole dwell. On the shared connection any round trip in that time (a
    // window or keyboard query prompted by our own key) would stall this process until the key
    // goes out, and with it our answer to the host asking for the clipboard it is pasting. Only
    // keys travel here, so holding this connection holds up nothing else, and keys stay in order.
    if (connection.display() == nullptr)
        return;
    m_display = XOpenDisplay(DisplayString(connection.display()));
    if (m_display == nullptr)
        return;
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    m_available = XTestQueryExtension(m_display, &eventBase, &errorBase, &major, &minor) != 0;
}

XTestKeyPoster::~XTestKeyPoster()
{
    if (m_display != nullptr)
        XCloseDisplay(m_display);
}

bool XTestKeyPoster::postKeyPair(quint16 virtualKey, quint64 flags, qint64 dwellMs)
{
    const auto sym = KeyTable::keysym(virtualKey);
    return sym && postKeysym(*sym, flags, dwellMs);
}

bool XTestKeyPoster::postSystemKey(SystemKey key)
{
    return postKeysym(KeyTable::systemKeysym(key), 0, 0);
}

bool XTestKeyPoster::postKeysym(quint32 sym, quint64 flags, qint64 dwellMs)
{
    // Key codes come from the shared connection, which follows keyboard mapping changes.
    Display *display = m_connection.display();
    if (!m_available || display == nullptr)
        return false;
    const KeyCode key = XKeysymToKeycode(display, sym);
    if (key == 0)
        return false;
    QList<KeyCode> held;
    for (quint32 modifier : KeyTable::modifierKeysyms(flags)) {
        const KeyCode code = XKeysymToKeycode(display, modifier);
        if (code == 0)
            return false;
        held.append(code);
    }
    // The server sends every client the keyboard's mapping changes; nothing else reads them here.
    while (XPending(m_display) > 0) {
        XEvent ignored;
        XNextEvent(m_display, &ignored);
    }
    for (KeyCode code : held)
        XTestFakeKeyEvent(m_display, code, True, CurrentTime);
    XTestFakeKeyEvent(m_display, key, True, CurrentTime);
    // The server holds the release for the dwell, so the GUI thread never sleeps and our own
    // clipboard can answer the paste request meanwhile.
    XTestFakeKeyEvent(m_display, key, False, static_cast<unsigned long>(qMax<qint64>(dwellMs, 0)));
    for (auto it = held.crbegin(); it != held.crend(); ++it)
        XTestFakeKeyEvent(m_display, *it, False, CurrentTime);
    XFlush(m_display);
    return true;
}
