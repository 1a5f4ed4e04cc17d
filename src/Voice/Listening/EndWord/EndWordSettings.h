// The settings the end-word watcher reads besides the confidence gate (in BusinessConfig) and the
// spoken languages (in the context settings).
#pragma once

#include "Core/Setting.h"

#include <QString>

namespace EndWordSettings
{
// A JSON array of strings: the user's own end words. Unset, empty or unreadable: the built-in words.
inline const Setting<QString> endWords{"nolvar.endWords", {}};
}
