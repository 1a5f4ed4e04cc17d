// The settings of the dictionary suggestions and the default dictionary entries.
#pragma once

#include "Core/Setting.h"

#include <QDateTime>

namespace SuggestionsSettings
{
// When the history was last scanned for corrections.
inline const Setting<QDateTime> lastScan{"nolvar.dictionarySuggestionService.lastScan", QDateTime()};
// Whether the default entries were added (the current and the earlier seeding).
inline constexpr Setting<bool> defaultSeeds{"nolvar.dictionary.defaultSeeds.v2", false};
inline constexpr Setting<bool> previousDefaultSeeds{"nolvar.dictionary.defaultSeeds.v1", false};
}
