// The desktop keyboard's modifier state as it stands now, and the text a key types at its Shift
// and Lock level: what a key observed at its base level means as typed text.
#pragma once

#include <QString>
#include <QtGlobal>

class KeyboardLevels
{
public:
    virtual ~KeyboardLevels() = default;

    // KeyFlag bits of the modifiers held now (Control as command, Super as control).
    [[nodiscard]] virtual quint64 heldFlags() = 0;
    // The text of the key whose base-level keysym is `baseKeysym`, at the level Shift and Caps
    // Lock give it now; "" for a key that types nothing.
    [[nodiscard]] virtual QString levelText(quint32 baseKeysym) = 0;

protected:
    KeyboardLevels() = default;
    KeyboardLevels(const KeyboardLevels &) = default;
    KeyboardLevels &operator=(const KeyboardLevels &) = default;
};
