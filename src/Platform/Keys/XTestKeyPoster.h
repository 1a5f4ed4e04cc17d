// Synthetic keys through the X test extension, on a display connection of their own whose server
// lets go of a key after its dwell, whether or not this process runs then.
#pragma once

#include "Platform/Keys/KeyPoster.h"

#include <memory>

class SyntheticKeyConnection;
class X11Connection;

class XTestKeyPoster : public KeyPoster
{
public:
    // Opens its own connection to the shared connection's display.
    explicit XTestKeyPoster(X11Connection &connection);
    // Waits until the server has let go of what it holds for this poster.
    ~XTestKeyPoster() override;

    XTestKeyPoster(const XTestKeyPoster &) = delete;
    XTestKeyPoster &operator=(const XTestKeyPoster &) = delete;

    [[nodiscard]] bool canPost() const override;

    // From a fatal signal's handler, before the process dies: waits until the server has let go
    // of what it holds for every poster of the process, which it would otherwise keep down.
    static void releaseEveryPosterFromSignal();

protected:
    // Open to a poster that only watches these keys go out (the paste benchmark's), never to a caller.
    bool postKeyPair(quint16 virtualKey, quint64 flags, qint64 dwellMs) override;
    bool postSystemKey(SystemKey key) override;

private:
    bool postKeysym(quint32 keysym, quint64 flags, qint64 dwellMs);

    X11Connection &m_connection;
    std::unique_ptr<SyntheticKeyConnection> m_keys;
};
