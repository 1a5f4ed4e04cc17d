// Synthetic keys through the X test extension, on a display connection of their own.
#pragma once

#include "Platform/Keys/KeyPoster.h"

struct _XDisplay;
class X11Connection;

class XTestKeyPoster final : public KeyPoster
{
public:
    // Opens its own connection to the shared connection's display.
    explicit XTestKeyPoster(X11Connection &connection);
    ~XTestKeyPoster() override;

    XTestKeyPoster(const XTestKeyPoster &) = delete;
    XTestKeyPoster &operator=(const XTestKeyPoster &) = delete;

    [[nodiscard]] bool canPost() const override { return m_available; }
    bool postKeyPair(quint16 virtualKey, quint64 flags, qint64 dwellMs) override;
    bool postSystemKey(SystemKey key) override;

private:
    bool postKeysym(quint32 keysym, quint64 flags, qint64 dwellMs);

    X11Connection &m_connection;
    // Carries the keys only.
    _XDisplay *m_display = nullptr;
    bool m_available = false;
};
