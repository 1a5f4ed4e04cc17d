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
constexpr quint32 xkSpace = 0x0020;
constexpr quint32 xkF5 = 0xffc2;
constexpr quint32 xkF6 = 0xffc3;
constexpr quint32 xkShiftL = 0xffe1;
constexpr quint32 xkShiftR = 0xffe2;
constexpr quint32 xkControlL = 0xffe3;
constexpr quint32 xkControlR = 0xffe4;
constexpr quint32 xkMetaL = 0xffe7;
constexpr quint32 xkMetaR = 0xffe8;
constexpr quint32 xkAltL = 0xffe9;
constexpr quint32 xkAltR = 0xffea;

constexpr std::array<std::pair<quint16, quint32>, 10> keys{{
    {VirtualKey::c, xkC},
    {VirtualKey::v, xkV},
    {VirtualKey::k, xkK},
    {VirtualKey::returnKey, xkReturn},
    {VirtualKey::tab, xkTab},
    {VirtualKey::leftArrow, xkLeft},
    {VirtualKey::rightArrow, xkRight},
    {VirtualKey::space, xkSpace},
    {VirtualKey::f5, xkF5},
    {VirtualKey::f6, xkF6},
}};

// Command and Control both hold Control: listed once each, de-duplicated below.
constexpr std::array<std::pair<quint64, quint32>, 4> modifiers{{
    {KeyFlag::command, xkControlL},
    {KeyFlag::control, xkControlL},
    {KeyFlag::option, xkAltL},
    {KeyFlag::shift, xkShiftL},
}};

// Every key whose hold gives a flag. Some layouts put Meta on the Alt keys.
constexpr quint64 controlFlags = KeyFlag::command | KeyFlag::control;
constexpr std::array<std::pair<quint32, quint64>, 8> heldModifiers{{
    {xkShiftL, KeyFlag::shift},
    {xkShiftR, KeyFlag::shift},
    {xkControlL, controlFlags},
    {xkControlR, controlFlags},
    {xkAltL, KeyFlag::option},
    {xkAltR, KeyFlag::option},
    {xkMetaL, KeyFlag::option},
    {xkMetaR, KeyFlag::option},
}};
constexpr quint64 observableFlags = KeyFlag::shift | controlFlags | KeyFlag::option;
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

bool KeyTable::isModifierKeysym(quint32 keysym)
{
    for (const auto &[sym, flags] : heldModifiers) {
        if (sym == keysym)
            return true;
    }
    return false;
}

quint64 KeyTable::heldFlags(const QSet<quint32> &heldKeysyms)
{
    quint64 held = 0;
    for (const auto &[sym, flags] : heldModifiers) {
        if (heldKeysyms.contains(sym))
            held |= flags;
    }
    return held;
}

bool KeyTable::canObserve(quint32 virtualKey, quint64 flags)
{
    const quint64 wanted = flags & KeyFlag::deviceIndependent;
    if ((wanted & ~observableFlags) != 0)
        return false;
    if (virtualKey == 0 && wanted != 0)
        return true;
    return virtualKey <= 0xFFFF && keysym(quint16(virtualKey)).has_value();
}
