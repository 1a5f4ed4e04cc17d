// The settings the launch order reads and migrates once per launch.
#pragma once

#include "Core/OnboardingSettings.h"
#include "Core/Setting.h"
#include "Dictation/Overlays/OverlaySettings.h"
#include "Voice/Shared/WakeWordSettings.h"

#include <QString>
#include <QVariant>

namespace LaunchSettings
{
using WakeWordSettings::acousticLaneEnabled;
using WakeWordSettings::acousticLaneLegacyQuarantineMigrated;
using WakeWordSettings::acousticLaneQuarantinedBuild;
// The owner-voice threshold as an older version may have stored it (any value, checked here).
inline const Setting<QVariant> speakerThreshold{"nolvar.speakerThreshold", {}};
// The hands-free switch of older versions; false meant keyboard only.
inline constexpr Setting<bool> legacyHandsFreeEnabled{"nolvar.handsFreeMasterEnabled", true};
using OnboardingSettings::onboardingCompleted;
using OverlaySettings::ambientGlowEnabled;
using OverlaySettings::geekHUDEnabled;
}
