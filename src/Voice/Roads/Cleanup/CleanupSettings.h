// The settings of transcript clean-up.
#pragma once

#include "Core/Setting.h"

#include <QVariant>

namespace CleanupSettings
{
// The user's own phrases that transcription invents on silence, added to the built-in ones: an
// array of strings, ignored as a whole when any element is not a string. Read, never written, and
// read raw (not through get()): the types of its elements matter.
inline const Setting<QVariant> whisperHallucinationExtraPatterns{"nolvar.voice.whisperHallucinationExtraPatterns", {}};
}
