// Posts synthetic key presses into whatever window has the keyboard focus. Only text delivery's
// guarded calls press keys through it: each of them states into which window its keys may go and
// checks that before every key, so nothing else is given the presses themselves.
#pragma once

#include "Platform/Keys/KeyTable.h"

#include <QtGlobal>

class CommandKeyPresses;
class PasteService;

class KeyPoster
{
public:
    virtual ~KeyPoster() = default;

    // Whether synthetic keys can be posted at all (a display with the test extension).
    [[nodiscard]] virtual bool canPost() const = 0;

protected:
    KeyPoster() = default;
    KeyPoster(const KeyPoster &) = default;
    KeyPoster &operator=(const KeyPoster &) = default;

private:
    friend class CommandKeyPresses;
    friend class PasteService;

    // Presses the modifiers of `flags` and the key, releases the key after `dwellMs`, then the
    // modifiers. False when nothing could be posted (no display, unknown key).
    virtual bool postKeyPair(quint16 virtualKey, quint64 flags, qint64 dwellMs) = 0;
    // Presses and releases a function-row key; false when the keyboard map has no key for it.
    virtual bool postSystemKey(SystemKey key) = 0;
};
