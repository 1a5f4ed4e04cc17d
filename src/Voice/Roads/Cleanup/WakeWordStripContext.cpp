#include "Voice/Roads/Cleanup/WakeWordStripContext.h"

#include "Voice/Listening/WakeWord/WakeWordDetectorService.h"

WakeWordStripContext WakeWordStripContext::read(const WakeWordDetectorService &detector, const SettingsStore &settings)
{
    return {detector.currentWakeWords(), WakeWordFuzzyThresholds::read(settings)};
}
