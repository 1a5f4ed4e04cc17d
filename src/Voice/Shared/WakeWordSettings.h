// The wake-phrase settings: how close a heard word must come to a phrase to count as it, the
// opt-in extra forms of the name, and the keys of an older release that the migration retires.
#pragma once

#include "Core/Setting.h"

#include <QString>

#include <limits>

namespace WakeWordSettings
{
// Jaro-Winkler similarity a heard phrase needs; the "short" values apply to phrases of at most
// `WakeWordFuzzyThresholds::shortPhraseLength` characters, where one wrong letter weighs more.
// A stored value above 0 replaces the built-in one as it is: the voice lab tunes these freely.
inline constexpr Setting<double> jaroWinklerThreshold{"nolvar.wakeWord.jaroWinklerThreshold", 0.86};
inline constexpr Setting<double> jaroWinklerThresholdShort{"nolvar.wakeWord.jaroWinklerThresholdShort", 0.75};
// Jaccard overlap of character trigrams a heard phrase needs.
inline constexpr Setting<double> trigramJaccardThreshold{"nolvar.wakeWord.trigramJaccardThreshold", 0.55};
inline constexpr Setting<double> trigramJaccardThresholdShort{"nolvar.wakeWord.trigramJaccardThresholdShort", 0.30};

// Text holding a JSON array of extra forms of the name the user opted into.
inline const Setting<QString> extendedBrandWakeWords{"nolvar.extendedBrandWakeWords", {}};
// The second language whose wake phrases a second speech lane listens for; absent, empty or "off"
// (in any case) leaves that lane off.
inline const Setting<QString> secondaryLanguage{"nolvar.wakeWordSecondaryLanguage", {}};
// An older release's phrase list (text holding a JSON array) and its custom phrases (any type).
inline const Setting<QString> legacyWakeWords{"nolvar.wakeWords", {}};
inline const Setting<QString> legacyCustomWakeWords{"nolvar.customWakeWords", {}};
inline constexpr Setting<bool> wakeWordsMigrationV2Done{"nolvar.wakeWordsMigrationV2Done", false};

// The acoustic wake lane's switch, the build it was quarantined under after a crash, and the
// one-time re-enable of a lane an older version switched off without recording a build.
inline constexpr Setting<bool> acousticLaneEnabled{"nolvar.acousticV2.enabled", true};
inline const Setting<QString> acousticLaneQuarantinedBuild{"nolvar.acousticV2.quarantinedBuild", {}};
inline constexpr Setting<bool> acousticLaneLegacyQuarantineMigrated{"nolvar.acousticV2.legacyQuarantineMigrated", false};
// The acoustic lane's score that reports a match; read at every use, with no upper bound: a
// value no score reaches silences the lane without switching it off.
inline constexpr BoundedSetting<double> acousticWakeThreshold{"nolvar.acousticV2.threshold", 0.2, 0.0,
                                                              std::numeric_limits<double>::infinity()};
}
