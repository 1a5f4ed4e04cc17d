// Whether the user finished the onboarding: written by the onboarding when it ends, read by the
// companion window, the dictation session and the launch.
#pragma once

#include "Core/Setting.h"

namespace OnboardingSettings
{
inline constexpr Setting<bool> onboardingCompleted{"nolvar.onboardingCompleted", false};
}
