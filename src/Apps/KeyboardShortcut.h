// A key press with its modifiers, in the virtual key codes and flags of the key table.
#pragma once

#include "Platform/Keys/KeyTable.h"

#include <QtGlobal>

struct KeyboardShortcut {
    quint16 virtualKey = 0;
    quint64 modifierFlags = 0;

    // Command+K, which the key table presses as Control+K.
    [[nodiscard]] static constexpr KeyboardShortcut cmdK() { return {VirtualKey::k, KeyFlag::command}; }

    friend bool operator==(const KeyboardShortcut &, const KeyboardShortcut &) = default;
};
