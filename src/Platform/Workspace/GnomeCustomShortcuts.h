// Reads GNOME's custom keyboard shortcuts (Settings → Keyboard → Custom Shortcuts) through
// GSettings: each one's name and command, in the order the desktop lists them.
#pragma once

#include "Platform/Workspace/DesktopShortcut.h"

#include <QList>

namespace GnomeCustomShortcuts
{
// Empty where the desktop's schemas are not installed; an entry without a name or a command, or
// under a path GSettings would refuse, is left out.
[[nodiscard]] QList<DesktopShortcut> read();
}
