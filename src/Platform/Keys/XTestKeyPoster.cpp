#include "Platform/Keys/XTestKeyPoster.h"

#include "Platform/Keys/KeyTable.h"
#include "Platform/X11/X11Connection.h"

// X11 headers last: they define macros (Bool, Status, None) that clash with Qt.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

XTestKeyPoster::XTestKeyPoster(X11Connection &connection)
    : m_connection(connection)
{
    if (Display *display = m_connection.display()) {
        int eventBase = 0, errorBase = 0, major = 0, minor = 0;
        m_available = XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor) != 0;
    }
}

bool XTestKeyPoster::postKeyPair(quint16 virtualKey, quint64 flags, qint64 dwellMs)
{
    Display *display = m_connection.display();
    const auto sym = KeyTable::keysym(virtualKey);
    if (!m_available || display == nullptr || !sym)
        return false;
    const KeyCode key = XKeysymToKeycode(display, *sym);
    if (key == 0)
        return false;
    QList<KeyCode> held;
    for (quint32 modifier : KeyTable::modifierKeysyms(flags)) {
        const KeyCode code = XKeysymToKeycode(display, modifier);
        if (code == 0)
            return false;
        held.append(code);
    }
    for (KeyCode code : held)
        XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    // The server holds the release for the dwell, so the GUI thread never sleeps and our own
    // clipboard can answer the paste request meanwhile.
    XTestFakeKeyEvent(display, key, False, static_cast<unsigned long>(qMax<qint64>(dwellMs, 0)));
    for (auto it = held.crbegin(); it != held.crend(); ++it)
        XTestFakeKeyEvent(display, *it, False, CurrentTime);
    XFlush(display);
    return true;
}
