// The settings the launch order reads and migrates once per launch.
#pragma once

#include "Core/OnboardingSettings.h"
#include "Core/Setting.h"

#include <QString>
#include <QVariant>

namespace LaunchSettings
{
// The acoustic wake lane's switch, the build it was quarantined under after a crash, and the
// one-time re-enable of a lane an older version switched off without recording a build.
inline constexpr Setting<bool> acousticLaneEnabled{"nolvar.acousticV2.enabled", true};
inline const Setting<QString> acousticLaneQuarantinedBuild{"nolvar.acousticV2.quarantinedBuild", {}};
inline constexpr Setting<bool> acousticLaneLegacyQuarantineMigrated{"nolvar.acousticV2.legacyQuarantineMigrated", false};
// The owner-voice threshold as an older version may have stored it (any value, checked here).
inline const Setting<QVariant> speakerThreshold{"nolvar.speakerThreshold", {}};
// The hands-free switch of older versions; false meant keyboard only.
inline constexpr Setting<bool> legacyHandsFreeEnabled{"nolvar.handsFreeMasterEnabled", true};
using OnboardingSettings::onboardingCompleted;
inline constexpr Setting<bool> ambientGlowEnabled{"nolvar.ambientGlowEnabled", false};
inline constexpr Setting<bool> geekHUDEnabled{"nolvar.geekHUDEnabled", false};
}
