// The developer switch that lets capability commands ask the device's own language model.
#pragma once

#include "Core/Setting.h"

namespace FoundationModelsSafety
{
// Off unless a developer turns it on: the model's answers steer keystrokes into other applications.
inline const Setting<bool> isEnabled{"nolvar.dev.enableFoundationModels", false};
}
