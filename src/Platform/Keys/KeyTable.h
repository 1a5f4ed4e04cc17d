// The one table of key codes: the virtual key codes and modifier flags the delivery and command code speak,
// and the X keysyms they stand for (Command is Control here, Option is Alt).
#pragma once

#include <QList>
#include <QSet>
#include <QtGlobal>

#include <optional>

namespace VirtualKey
{
inline constexpr quint16 c = 8;
inline constexpr quint16 v = 9;
inline constexpr quint16 z = 6;
inline constexpr quint16 returnKey = 36;
inline constexpr quint16 k = 40;
inline constexpr quint16 tab = 48;
inline constexpr quint16 leftArrow = 123;
inline constexpr quint16 rightArrow = 124;
inline constexpr quint16 space = 49;
inline constexpr quint16 f5 = 96;
inline constexpr quint16 f6 = 97;
inline constexpr quint16 pageUp = 116;
inline constexpr quint16 pageDown = 121;
// F13's code, which a PC keyboard's Print Screen key sends on the other desktop.
inline constexpr quint16 printScreen = 105;
}

namespace KeyFlag
{
inline constexpr quint64 shift = 0x20000;
inline constexpr quint64 control = 0x40000;
inline constexpr quint64 option = 0x80000;
inline constexpr quint64 command = 0x100000;
// The Super (logo) key, which the other desktop has no flag for: only a voice command's key steps
// press it; a hotkey neither asks for it nor sees it.
inline constexpr quint64 super = 0x1000000;
// Lock state and the Globe/Fn key: stored in hotkey choices, but no X keysym stands for holding
// them (the Fn key rarely reaches the display at all).
inline constexpr quint64 capsLock = 0x10000;
inline constexpr quint64 function = 0x800000;
// The bits a key event's modifier flags can carry; others are ignored.
inline constexpr quint64 deviceIndependent = capsLock | shift | control | option | command | function;
}

// Keys of the keyboard's function row that no virtual key code stands for.
enum class SystemKey { brightnessUp, brightnessDown };

namespace KeyTable
{
// The X keysym of a virtual key; none for a key the table does not know.
[[nodiscard]] std::optional<quint32> keysym(quint16 virtualKey);
[[nodiscard]] quint32 systemKeysym(SystemKey key);
// The modifier keysyms to hold for `flags`, in press order, without repeats.
[[nodiscard]] QList<quint32> modifierKeysyms(quint64 flags);

// Watching keys instead of posting them: a flag counts as held while any key that produces it is
// down (left or right Shift, Control, Alt), so Command and Control are both held by Control.
[[nodiscard]] bool isModifierKeysym(quint32 keysym);
[[nodiscard]] quint64 heldFlags(const QSet<quint32> &heldKeysyms);
// Whether a hotkey of `virtualKey` with `flags` can be watched on this desktop: every modifier must
// be one a key can hold, and the key must be in the table (0 with modifiers is modifiers alone).
[[nodiscard]] bool canObserve(quint32 virtualKey, quint64 flags);
}
