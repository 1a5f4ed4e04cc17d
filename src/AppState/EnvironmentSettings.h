// The settings of the environment mode: whether the user dictates at home or away.
#pragma once

#include "Core/Setting.h"

#include <QString>

namespace EnvironmentSettings
{
// "home" or "away"; anything else reads as home.
inline const Setting<QString> environmentMode{"nolvar.environmentMode", QStringLiteral("home")};
}
