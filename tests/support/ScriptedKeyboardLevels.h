// Keyboard levels the test sets: the modifiers held and Shift applied the way a US layout does.
#pragma once

#include "Platform/Keys/KeyTable.h"
#include "Platform/Keys/KeyboardLevels.h"

class ScriptedKeyboardLevels final : public KeyboardLevels
{
public:
    quint64 held = 0;

    [[nodiscard]] quint64 heldFlags() override { return held; }
    [[nodiscard]] QString levelText(quint32 baseKeysym) override
    {
        // Latin-1 keysyms are their characters; function keys (0xff..) type nothing.
        if (baseKeysym < 0x20 || baseKeysym > 0xff)
            return {};
        const QString text{QChar(char16_t(baseKeysym))};
        return (held & KeyFlag::shift) != 0 ? text.toUpper() : text;
    }
};
