/*
 * Translates virtual key codes and modifier flags into X keysyms for pressing keys, and sets of
 * held keysyms back into flags for watching them. Both directions scan constant tables, so no call
 * changes state or depends on an earlier one. Pressing picks one left-hand key per modifier, while
 * watching accepts either side. The two modifier tables differ on purpose: Super can be pressed
 * but yields no flag when held.
 */
#include "Platform/Keys/KeyTable.h"

#include <array>
#include <utility>

namespace
{
// keysymdef.h values, spelled out so this table needs no X11 header.
constexpr quint32 xkReturn = 0xff0d;
constexpr quint32 xkTab = 0xff09;
constexpr quint32 xkLeft = 0xff51;
constexpr quint32 xkUp = 0xff52;
constexpr quint32 xkRight = 0xff53;
constexpr quint32 xkDown = 0xff54;
constexpr quint32 xkSpace = 0x0020;
constexpr quint32 xkBackSpace = 0xff08;
constexpr quint32 xkEscape = 0xff1b;
constexpr quint32 xkBracketLeft = 0x005b;
constexpr quint32 xkBracketRight = 0x005d;
constexpr quint32 xkPrior = 0xff55;
constexpr quint32 xkNext = 0xff56;
constexpr quint32 xkPrint = 0xff61;
constexpr quint32 xkShiftL = 0xffe1;
constexpr quint32 xkShiftR = 0xffe2;
constexpr quint32 xkControlL = 0xffe3;
constexpr quint32 xkControlR = 0xffe4;
constexpr quint32 xkMetaL = 0xffe7;
constexpr quint32 xkMetaR = 0xffe8;
constexpr quint32 xkAltL = 0xffe9;
constexpr quint32 xkAltR = 0xffea;
constexpr quint32 xkSuperL = 0xffeb;
// XF86keysym.h: the display brightness keys of laptop keyboards.
constexpr quint32 xf86MonBrightnessUp = 0x1008ff02;
constexpr quint32 xf86MonBrightnessDown = 0x1008ff03;

// The ANSI layout's virtual key codes: letters and digits map to their lower-case keysyms.
constexpr std::array<std::pair<quint16, quint32>, 62> keys{{
    {0, 'a'}, {11, 'b'}, {8, 'c'}, {2, 'd'}, {14, 'e'}, {3, 'f'}, {5, 'g'}, {4, 'h'}, {34, 'i'},
    {38, 'j'}, {40, 'k'}, {37, 'l'}, {46, 'm'}, {45, 'n'}, {31, 'o'}, {35, 'p'}, {12, 'q'}, {15, 'r'},
    {1, 's'}, {17, 't'}, {32, 'u'}, {9, 'v'}, {13, 'w'}, {7, 'x'}, {16, 'y'}, {6, 'z'},
    {29, '0'}, {18, '1'}, {19, '2'}, {20, '3'}, {21, '4'}, {23, '5'}, {22, '6'}, {26, '7'}, {28, '8'}, {25, '9'},
    {33, xkBracketLeft}, {30, xkBracketRight},
    {122, 0xffbe}, {120, 0xffbf}, {99, 0xffc0}, {118, 0xffc1}, {96, 0xffc2}, {97, 0xffc3},
    {98, 0xffc4}, {100, 0xffc5}, {101, 0xffc6}, {109, 0xffc7}, {103, 0xffc8}, {111, 0xffc9},
    {VirtualKey::returnKey, xkReturn},
    {VirtualKey::tab, xkTab},
    {VirtualKey::space, xkSpace},
    {51, xkBackSpace},
    {53, xkEscape},
    {VirtualKey::leftArrow, xkLeft},
    {VirtualKey::rightArrow, xkRight},
    {125, xkDown},
    {126, xkUp},
    {VirtualKey::pageUp, xkPrior},
    {VirtualKey::pageDown, xkNext},
    {VirtualKey::printScreen, xkPrint},
}};

// Command and Control both hold Control: listed once each, de-duplicated below.
constexpr std::array<std::pair<quint64, quint32>, 5> modifiers{{
    {KeyFlag::super, xkSuperL},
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
// Must stay the union of the flags in heldModifiers: a bit added only here would pass canObserve,
// yet heldFlags could never report it.
constexpr quint64 observableFlags = KeyFlag::shift | controlFlags | KeyFlag::option;
}

// Code 0 is a real entry here and gives 'a', so callers that use 0 for "no key" must test for it
// first, as canObserve does.
std::optional<quint32> KeyTable::keysym(quint16 virtualKey)
{
    for (const auto &[code, sym] : keys) {
        if (code == virtualKey)
            return sym;
    }
    return std::nullopt;
}

quint32 KeyTable::systemKeysym(SystemKey key)
{
    // Any value other than brightnessUp falls through to brightness down, so a new SystemKey needs
    // its own case here.
    return key == SystemKey::brightnessUp ? xf86MonBrightnessUp : xf86MonBrightnessDown;
}

QList<quint32> KeyTable::modifierKeysyms(quint64 flags)
{
    QList<quint32> held;
    // The table's order, not the bit order, sets the press order. Command, Control and Shift
    // together (0x160000) give Control once, then Shift: 0xffe3, 0xffe1.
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
        // One key can add several flags: a held right Control alone gives 0x140000, Command and
        // Control both.
        if (heldKeysyms.contains(sym))
            held |= flags;
    }
    return held;
}

bool KeyTable::canObserve(quint32 virtualKey, quint64 flags)
{
    // Super lies outside this mask, so it is dropped rather than refused; Caps Lock and Fn stay in
    // and fail the next test.
    const quint64 wanted = flags & KeyFlag::deviceIndependent;
    if ((wanted & ~observableFlags) != 0)
        return false;
    // A hotkey stores key 0 for "modifiers alone", so it never stands for the A key here.
    if (virtualKey == 0)
        return wanted != 0;
    // The range check must come before the cast, or 0x10008 would be cut to 8 and pass as the C
    // key.
    return virtualKey <= 0xFFFF && keysym(quint16(virtualKey)).has_value();
}
