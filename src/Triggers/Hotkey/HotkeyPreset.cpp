/*
 * Availability is worked out afresh from the stored code and flags.
 */
#include "Triggers/Hotkey/HotkeyPreset.h"

#include "Platform/Keys/KeyTable.h"

bool HotkeyPreset::isAvailable() const
{
    return KeyTable::canObserve(keyCode, modifiersRaw);
}
