// The voice tuning switches that capture paths consult.
#pragma once

#include "Core/Setting.h"

namespace VoiceTuningSettings
{
// A second raw stream is captured beside the processed one, so the input must stay unprocessed.
inline constexpr Setting<bool> dualStreamRawAudio{"nolvar.tuning.dualStreamRawAudio", false};
}
