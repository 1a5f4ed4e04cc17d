/*
 * Copies the four similarity bars out of the settings into a plain value, so a caller sees a later
 * settings change only after calling read again.
 */
#include "Voice/WakeWord/WakeWordFuzzyThresholds.h"

#include "Core/SettingsStore.h"

WakeWordFuzzyThresholds WakeWordFuzzyThresholds::read(const SettingsStore &settings)
{
    WakeWordFuzzyThresholds thresholds;
    thresholds.jaroWinkler = settings.get(WakeWordSettings::jaroWinklerThreshold);
    thresholds.jaroWinklerShort = settings.get(WakeWordSettings::jaroWinklerThresholdShort);
    thresholds.trigramJaccard = settings.get(WakeWordSettings::trigramJaccardThreshold);
    thresholds.trigramJaccardShort = settings.get(WakeWordSettings::trigramJaccardThresholdShort);
    return thresholds;
}
