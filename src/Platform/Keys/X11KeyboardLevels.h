// The keyboard state of the X server through XKB, followed event by event on the shared pump, so
// a key read from the same pump sees the modifiers exactly as the server had them for that key.
#pragma once

#include "Platform/Keys/KeyboardLevels.h"

class X11Connection;

class X11KeyboardLevels final : public KeyboardLevels
{
public:
    // `connection` must outlive this; everything runs on its (the GUI) thread.
    explicit X11KeyboardLevels(X11Connection &connection);
    ~X11KeyboardLevels() override;

    X11KeyboardLevels(const X11KeyboardLevels &) = delete;
    X11KeyboardLevels &operator=(const X11KeyboardLevels &) = delete;

    [[nodiscard]] quint64 heldFlags() override;
    [[nodiscard]] QString levelText(quint32 baseKeysym) override;

private:
    // Reads the state once and asks the server for its changes from then on.
    [[nodiscard]] bool follow();

    X11Connection &m_connection;
    int m_handlerId = 0;
    int m_xkbEventType = -1;
    bool m_followed = false;
    unsigned int m_mods = 0;
    unsigned int m_numLockMask = 0;
    int m_group = 0;
};
