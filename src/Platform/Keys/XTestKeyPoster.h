// Synthetic keys through the X test extension on the shared display connection.
#pragma once

#include "Platform/Keys/KeyPoster.h"

class X11Connection;

class XTestKeyPoster final : public KeyPoster
{
public:
    explicit XTestKeyPoster(X11Connection &connection);

    [[nodiscard]] bool canPost() const override { return m_available; }
    bool postKeyPair(quint16 virtualKey, quint64 flags, qint64 dwellMs) override;

private:
    X11Connection &m_connection;
    bool m_available = false;
};
