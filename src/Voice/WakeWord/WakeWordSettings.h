// The wake-phrase settings: how close a heard word must come to a phrase to count as it.
#pragma once

#include "Core/Setting.h"

namespace WakeWordSettings
{
// Jaro-Winkler similarity a heard phrase needs; the "short" values apply to phrases of at most
// `WakeWordFuzzyThresholds::shortPhraseLength` letters, where one wrong letter weighs more.
inline constexpr BoundedSetting<double> jaroWinklerThreshold{"nolvar.wakeWord.jaroWinklerThreshold", 0.88, 0.5, 1.0};
inline constexpr BoundedSetting<double> jaroWinklerThresholdShort{"nolvar.wakeWord.jaroWinklerThresholdShort", 0.92,
                                                                  0.5, 1.0};
// Jaccard overlap of letter trigrams a heard phrase needs.
inline constexpr BoundedSetting<double> trigramJaccardThreshold{"nolvar.wakeWord.trigramJaccardThreshold", 0.25, 0.05,
                                                                1.0};
inline constexpr BoundedSetting<double> trigramJaccardThresholdShort{"nolvar.wakeWord.trigramJaccardThresholdShort",
                                                                     0.20, 0.05, 1.0};
}
