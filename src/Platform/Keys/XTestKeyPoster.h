// Synthetic keys through the X test extension, on a display connection of their own; a key held
// for its dwell is let go of on every way out of the process that runs any code of ours.
#pragma once

#include "Platform/Keys/KeyPoster.h"

#include <QList>
#include <QTimer>

struct _XDisplay;
class X11Connection;

class XTestKeyPoster : public KeyPoster
{
public:
    // Opens its own connection to the shared connection's display.
    explicit XTestKeyPoster(X11Connection &connection);
    ~XTestKeyPoster() override;

    XTestKeyPoster(const XTestKeyPoster &) = delete;
    XTestKeyPoster &operator=(const XTestKeyPoster &) = delete;

    [[nodiscard]] bool canPost() const override { return m_available; }

    // Lets go at once of what this poster holds down.
    void releaseHeldKeys();
    // The same for every poster of the process, from a fatal signal's handler: only writes to
    // their sockets, of requests made ready when the keys went down.
    static void releaseEveryPosterFromSignal();

protected:
    // Open to a poster that only watches these keys go out (the paste benchmark's), never to a caller.
    bool postKeyPair(quint16 virtualKey, quint64 flags, qint64 dwellMs) override;
    bool postSystemKey(SystemKey key) override;

private:
    bool postKeysym(quint32 keysym, quint64 flags, qint64 dwellMs);
    // Makes ready the requests that let go of `held`, for the signal handler.
    void prepareSignalRelease(const QList<unsigned char> &held);

    X11Connection &m_connection;
    // Carries the keys only.
    _XDisplay *m_display = nullptr;
    bool m_available = false;
    int m_extensionOpcode = 0;
    // The key, then its modifiers in the order they are let go of.
    QList<unsigned char> m_held;
    QTimer m_releaseTimer;
    int m_signalSlot = -1;
};
