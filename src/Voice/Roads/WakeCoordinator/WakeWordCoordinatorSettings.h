// How long the wake-word recognisers may stay silent in a voiced room before they are re-armed.
#pragma once

#include "Core/Setting.h"

namespace WakeWordCoordinatorSettings
{
inline constexpr BoundedSetting<double> recognizerStallTimeoutSec{"nolvar.voice.recognizerStallTimeoutSec", 12.0, 6.0,
                                                                   30.0};
}
