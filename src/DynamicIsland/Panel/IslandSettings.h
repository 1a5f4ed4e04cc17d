// Where the user dragged the island, and whether it is shown.
#pragma once

#include "Core/Setting.h"

#include <QVariant>

namespace IslandSettings
{
// Points from the anchor rectangle's centre, positive to the right; a value that is no number
// counts as absent.
inline const Setting<QVariant> xOffsetFromCenter{"nolvar.island.xOffsetFromCenter", {}};
// Points of the pill's bottom line above the anchor rectangle's bottom; never stored negative.
inline const Setting<QVariant> yOffsetFromBottom{"nolvar.island.yOffsetFromBottom", {}};
// Written true while the island is shown; nothing reads it back.
inline constexpr Setting<bool> dynamicIslandEnabled{"nolvar.dynamicIslandEnabled", false};
}
