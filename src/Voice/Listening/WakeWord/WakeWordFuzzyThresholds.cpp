/*
 * Reads the four similarity bars from the settings, each independently, so one stored value can
 * replace its built-in while the other three stay.
 */
#include "Voice/Listening/WakeWord/WakeWordFuzzyThresholds.h"

#include "Core/SettingsStore.h"

namespace
{
double positiveOrBuiltIn(const SettingsStore &settings, const Setting<double> &setting)
{
    const double stored = settings.get(setting);
    // Written as a test for above zero, so a NaN also falls back to the built-in bar.
    return stored > 0.0 ? stored : setting.builtIn;
}
}

WakeWordFuzzyThresholds WakeWordFuzzyThresholds::read(const SettingsStore &settings)
{
    WakeWordFuzzyThresholds thresholds;
    thresholds.jaroWinkler = positiveOrBuiltIn(settings, WakeWordSettings::jaroWinklerThreshold);
    thresholds.jaroWinklerShort = positiveOrBuiltIn(settings, WakeWordSettings::jaroWinklerThresholdShort);
    thresholds.trigramJaccard = positiveOrBuiltIn(settings, WakeWordSettings::trigramJaccardThreshold);
    thresholds.trigramJaccardShort = positiveOrBuiltIn(settings, WakeWordSettings::trigramJaccardThresholdShort);
    return thresholds;
}
