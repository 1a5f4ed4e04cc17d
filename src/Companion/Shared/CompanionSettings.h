// The settings the companion window reads.
#pragma once

#include "Core/OnboardingSettings.h"
#include "Core/Setting.h"

#include <QRect>

namespace CompanionSettings
{
// Set by the onboarding when the user finishes it.
using OnboardingSettings::onboardingCompleted;
// A developer's onboarding walk-through; the onboarding's exit clears it and nothing turns it on.
inline constexpr Setting<bool> onboardingPreview{"nolvar.dev.onboardingPreview", false};
// The particle field behind the window, switched in the interface settings.
inline constexpr Setting<bool> ambientBackdropEnabled{"nolvar.ambientBackdropEnabled", false};
// The window's size and place (without the window manager's frame) when it last closed.
inline const Setting<QRect> windowGeometry{"nolvar.companion.windowGeometry", {}};
}
