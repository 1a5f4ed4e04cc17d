// The key presses of a voice command: they go into whatever window is in front when the command
// runs, since the user names no other. The one way to keys besides the paste service's.
#pragma once

#include "Platform/Keys/KeyTable.h"

#include <functional>

class KeyPoster;

class CommandKeyPresses
{
public:
    // `accessibilityGranted` is asked afresh before every key.
    CommandKeyPresses(KeyPoster &keys, std::function<bool()> accessibilityGranted);

    // Down and up at once, the flags held for the key alone. False when nothing could be posted.
    bool press(quint16 virtualKey, quint64 flags);
    // A function-row key; false when nothing could be posted.
    bool pressSystemKey(SystemKey key);

private:
    [[nodiscard]] bool mayPress() const;

    KeyPoster &m_keys;
    std::function<bool()> m_accessibilityGranted;
};
