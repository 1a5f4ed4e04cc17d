// The user-wide polish style settings, written by the settings panes.
#pragma once

#include "Core/Setting.h"

#include <QString>

namespace PolishSettings
{
// A PolishStyleSource raw value: the style for applications that set none.
inline const Setting<QString> globalStyleSource{"nolvar.global.polishStyleSource", QString()};
// The prompt for applications whose own prompt is blank.
inline const Setting<QString> globalCustomPrompt{"nolvar.global.customPolishPrompt", QString()};
}
