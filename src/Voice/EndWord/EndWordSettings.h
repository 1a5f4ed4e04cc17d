// The settings the end-word watcher reads besides the confidence gate (in BusinessConfig) and the
// spoken languages (in the context settings).
#pragma once

#include "Core/Setting.h"

#include <QString>

namespace EndWordSettings
{
// A JSON array of strings: the user's own end words. Unset, empty or unreadable: the built-in words.
inline const Setting<QString> endWords{"nolvar.endWords", {}};
// On: on-device speech recognition must not run at all (the watcher stays idle, quietly).
inline constexpr Setting<bool> forceSuspendCoreSpeech{"nolvar.audio.forceSuspendCoreSpeech", false};
}
