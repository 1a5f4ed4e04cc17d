#include "Platform/Keys/XTestKeyPoster.h"

#include "Platform/Keys/KeyTable.h"
#include "Platform/Keys/SyntheticKeyConnection.h"
#include "Platform/X11/X11Connection.h"

#include <QList>

// X11 headers last: they define macros (Bool, Status, None) that clash with Qt.
#include <X11/Xlib.h>

XTestKeyPoster::XTestKeyPoster(X11Connection &connection)
    : m_connection(connection)
{
    if (connection.display() != nullptr)
        m_keys = std::make_unique<SyntheticKeyConnection>(DisplayString(connection.display()));
}

XTestKeyPoster::~XTestKeyPoster() = default;

bool XTestKeyPoster::canPost() const
{
    return m_keys && m_keys->isOpen();
}

void XTestKeyPoster::releaseEveryPosterFromSignal()
{
    SyntheticKeyConnection::settleEveryConnection();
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
    if (!canPost() || display == nullptr)
        return false;
    const KeyCode key = XKeysymToKeycode(display, sym);
    if (key == 0)
        return false;
    QList<KeyCode> modifiers;
    for (quint32 modifier : KeyTable::modifierKeysyms(flags)) {
        const KeyCode code = XKeysymToKeycode(display, modifier);
        if (code == 0)
            return false;
        modifiers.append(code);
    }
    // The server lets go of the key after its dwell, then of the modifiers: a key held only as
    // long as this process is left to run would, on a loaded machine, be held past the
    // keyboard's repeat delay and type its shortcut again and again. A chord posted while the
    // server still holds an earlier one goes down once that one is up, and up at once: a burst
    // (the arrows that select a text) then lands as soon as the first key's dwell allows,
    // rather than a dwell per key, long after its caller has gone on to what comes next.
    const quint32 hold = dwellMs > 0 && !m_keys->mayBeHolding() ? quint32(dwellMs) : 0;
    QList<SyntheticKeyConnection::KeyEvent> chord;
    for (KeyCode code : std::as_const(modifiers))
        chord.append({code, true, 0});
    chord.append({key, true, 0});
    chord.append({key, false, hold});
    for (auto it = modifiers.crbegin(); it != modifiers.crend(); ++it)
        chord.append({*it, false, 0});
    return m_keys->send({chord.constData(), size_t(chord.size())});
}
