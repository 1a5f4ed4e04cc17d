// The always-on road's own settings: how long utterances wait for each other before they go out.
#pragma once

#include "Core/Setting.h"

namespace ContinuousSettings
{
// Milliseconds within which a new utterance joins the previous one.
inline constexpr BoundedSetting<qint64> stitchingWindowMs{"nolvar.stitchingWindowMs", 600, 100, 3000};
}
