// The similarity a heard phrase needs to count as a wake phrase, read from the settings.
#pragma once

#include "Voice/Shared/WakeWordSettings.h"

#include <QtGlobal>

class SettingsStore;

struct WakeWordFuzzyThresholds {
    // Phrases whose normal form has at most this many characters (spaces counted) use the
    // "short" values.
    static constexpr qsizetype shortPhraseLength = 5;

    double jaroWinkler = WakeWordSettings::jaroWinklerThreshold.builtIn;
    double jaroWinklerShort = WakeWordSettings::jaroWinklerThresholdShort.builtIn;
    double trigramJaccard = WakeWordSettings::trigramJaccardThreshold.builtIn;
    double trigramJaccardShort = WakeWordSettings::trigramJaccardThresholdShort.builtIn;

    // A stored value above 0 replaces the built-in one; absent, 0 or negative leaves it.
    [[nodiscard]] static WakeWordFuzzyThresholds read(const SettingsStore &settings);
};
