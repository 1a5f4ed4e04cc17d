// Posts synthetic key presses into whatever window has the keyboard focus.
#pragma once

#include "Platform/Keys/KeyTable.h"

#include <QtGlobal>

class KeyPoster
{
public:
    virtual ~KeyPoster() = default;

    // Whether synthetic keys can be posted at all (a display with the test extension).
    [[nodiscard]] virtual bool canPost() const = 0;
    // Presses the modifiers of `flags` and the key, releases the key after `dwellMs`, then the
    // modifiers. False when nothing could be posted (no display, unknown key).
    virtual bool postKeyPair(quint16 virtualKey, quint64 flags, qint64 dwellMs) = 0;
    // Presses and releases a function-row key; false when the keyboard map has no key for it.
    virtual bool postSystemKey(SystemKey key) = 0;

protected:
    KeyPoster() = default;
    KeyPoster(const KeyPoster &) = default;
    KeyPoster &operator=(const KeyPoster &) = default;
};
