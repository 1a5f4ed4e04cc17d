// The one table of key codes: the virtual key codes and modifier flags the delivery code speaks,
// and the X keysyms they stand for (Command is Control here, Option is Alt).
#pragma once

#include <QList>
#include <QtGlobal>

#include <optional>

namespace VirtualKey
{
inline constexpr quint16 c = 8;
inline constexpr quint16 v = 9;
inline constexpr quint16 returnKey = 36;
inline constexpr quint16 k = 40;
inline constexpr quint16 tab = 48;
inline constexpr quint16 leftArrow = 123;
inline constexpr quint16 rightArrow = 124;
}

namespace KeyFlag
{
inline constexpr quint64 shift = 0x20000;
inline constexpr quint64 control = 0x40000;
inline constexpr quint64 option = 0x80000;
inline constexpr quint64 command = 0x100000;
}

namespace KeyTable
{
// The X keysym of a virtual key; none for a key the table does not know.
[[nodiscard]] std::optional<quint32> keysym(quint16 virtualKey);
// The modifier keysyms to hold for `flags`, in press order, without repeats.
[[nodiscard]] QList<quint32> modifierKeysyms(quint64 flags);
}
