#include "Platform/Keys/KeyTable.h"

#include <array>
#include <utility>

namespace
{
// keysymdef.h values, spelled out so this table needs no X11 header.
constexpr quint32 xkC = 0x0063;
constexpr quint32 xkV = 0x0076;
constexpr quint32 xkK = 0x006b;
constexpr quint32 xkReturn = 0xff0d;
constexpr quint32 xkTab = 0xff09;
constexpr quint32 xkLeft = 0xff51;
constexpr quint32 xkRight = 0xff53;
constexpr quint32 xkShiftL = 0xffe1;
constexpr quint32 xkControlL = 0xffe3;
constexpr quint32 xkAltL = 0xffe9;

constexpr std::array<std::pair<quint16, quint32>, 7> keys{{
    {VirtualKey::c, xkC},
    {VirtualKey::v, xkV},
    {VirtualKey::k, xkK},
    {VirtualKey::returnKey, xkReturn},
    {VirtualKey::tab, xkTab},
    {VirtualKey::leftArrow, xkLeft},
    {VirtualKey::rightArrow, xkRight},
}};

// Command and Control both hold Control: listed once each, de-duplicated below.
constexpr std::array<std::pair<quint64, quint32>, 4> modifiers{{
    {KeyFlag::command, xkControlL},
    {KeyFlag::control, xkControlL},
    {KeyFlag::option, xkAltL},
    {KeyFlag::shift, xkShiftL},
}};
}

std::optional<quint32> KeyTable::keysym(quint16 virtualKey)
{
    for (const auto &[code, sym] : keys) {
        if (code == virtualKey)
            return sym;
    }
    return std::nullopt;
}

QList<quint32> KeyTable::modifierKeysyms(quint64 flags)
{
    QList<quint32> held;
    for (const auto &[flag, sym] : modifiers) {
        if ((flags & flag) != 0 && !held.contains(sym))
            held.append(sym);
    }
    return held;
}
