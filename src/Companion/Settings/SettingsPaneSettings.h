// The settings the settings screen keeps for itself: the destination it shows.
#pragma once

#include "Core/Setting.h"

#include <QString>

namespace SettingsPaneSettings
{
// The raw name of the destination last chosen in the sidebar; whatever an earlier run stored stays
// until the user clicks a row.
inline const Setting<QString> selectedPane{"nolvar.settings.selectedPane", QStringLiteral("activation")};
}
