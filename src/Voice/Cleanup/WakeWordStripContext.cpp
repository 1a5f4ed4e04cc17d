/*
 * Builds one strip context per call from the detector's current wake words and the fuzzy
 * thresholds read from the settings.
 */
#include "Voice/Cleanup/WakeWordStripContext.h"

#include "Voice/WakeWord/WakeWordDetectorService.h"

WakeWordStripContext WakeWordStripContext::read(const WakeWordDetectorService &detector, const SettingsStore &settings)
{
    return {detector.currentWakeWords(), WakeWordFuzzyThresholds::read(settings)};
}
