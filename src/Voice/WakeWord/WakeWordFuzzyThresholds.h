// The similarity a heard phrase needs to count as a wake phrase, read once from the settings.
#pragma once

#include "Voice/WakeWord/WakeWordSettings.h"

#include <QtGlobal>

class SettingsStore;

struct WakeWordFuzzyThresholds {
    // Phrases with at most this many letters (separators not counted) use the "short" values.
    static constexpr qsizetype shortPhraseLength = 5;

    double jaroWinkler = WakeWordSettings::jaroWinklerThreshold.builtIn;
    double jaroWinklerShort = WakeWordSettings::jaroWinklerThresholdShort.builtIn;
    double trigramJaccard = WakeWordSettings::trigramJaccardThreshold.builtIn;
    double trigramJaccardShort = WakeWordSettings::trigramJaccardThresholdShort.builtIn;

    [[nodiscard]] static WakeWordFuzzyThresholds read(const SettingsStore &settings);
};
