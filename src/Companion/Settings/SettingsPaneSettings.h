// The settings the settings screen keeps for itself: the destination it shows, and the joining
// window of utterances, which only the Voice pane offers.
#pragma once

#include "Core/Setting.h"

#include <QString>

namespace SettingsPaneSettings
{
// The raw name of the destination last chosen in the sidebar; whatever an earlier run stored stays
// until the user clicks a row.
inline const Setting<QString> selectedPane{"nolvar.settings.selectedPane", QStringLiteral("activation")};
// Milliseconds within which a new utterance joins the previous one.
inline constexpr BoundedSetting<qint64> stitchingWindowMs{"nolvar.stitchingWindowMs", 600, 100, 3000};
}
