// The settings the companion window reads.
#pragma once

#include "Core/Setting.h"

namespace CompanionSettings
{
// Set by the onboarding when the user finishes it.
inline constexpr Setting<bool> onboardingCompleted{"nolvar.onboardingCompleted", false};
// The particle field behind the window, switched in the interface settings.
inline constexpr Setting<bool> ambientBackdropEnabled{"nolvar.ambientBackdropEnabled", false};
}
