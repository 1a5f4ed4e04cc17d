// Settings of the software updater.
#pragma once

#include "Core/Setting.h"

namespace UpdateSettings
{
// A development build checks for updates only when the developer turns this on.
inline constexpr Setting<bool> allowInDevelopmentBuild{"nolvar.updates.allowInDevelopmentBuild", false};
}
