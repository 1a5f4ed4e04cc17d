#include "Companion/Settings/HotkeyCaveat.h"

#include "Platform/Keys/KeyTable.h"
#include "Triggers/Hotkey/HotkeyPreset.h"

#include <QCoreApplication>

namespace HotkeyCaveat
{
QString of(const HotkeyPreset &preset)
{
    if (!preset.isAvailable())
        return QCoreApplication::translate("HotkeyCaveat", "Not available on this desktop: the X server does not report this key.");
    // The open window menu takes every key that follows, the paste of the dictation included.
    if (preset.keyCode == VirtualKey::space && preset.modifiersRaw == KeyFlag::option)
        return QCoreApplication::translate("HotkeyCaveat",
                                           "Opens the window menu on GNOME, Xfce and Openbox, which then takes every key.");
    return {};
}
}
