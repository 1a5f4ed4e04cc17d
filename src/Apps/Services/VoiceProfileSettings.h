// The settings of the user's voice profile as polish requests carry it.
#pragma once

#include "Core/Setting.h"

namespace VoiceProfileSettings
{
// Seconds the encoded profile is reused: absent, zero, negative or not a number means 5; at most 60.
inline constexpr BoundedSetting<double> cacheTtl{"nolvar.profile.cacheTtl", 5.0, 0.0, 60.0};
}
