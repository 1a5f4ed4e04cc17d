// The settings the dictionary and snippets pages keep between launches.
#pragma once

#include "Core/Setting.h"

#include <QString>

namespace LibrarySettings
{
// The folder of the last file imported or exported, where the next file dialog opens.
inline const Setting<QString> lastFileFolder{"nolvar.library.lastFileFolder", {}};
}
