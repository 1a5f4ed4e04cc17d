// What wake-phrase stripping reads besides the transcript: the detector's own current phrases and
// the thresholds of approximate matching.
#pragma once

#include "Voice/Listening/WakeWord/WakeWordFuzzyThresholds.h"

#include <QStringList>

class SettingsStore;
class WakeWordDetectorService;

struct WakeWordStripContext {
    QStringList currentWakeWords;
    WakeWordFuzzyThresholds thresholds;

    [[nodiscard]] static WakeWordStripContext read(const WakeWordDetectorService &detector,
                                                   const SettingsStore &settings);
};
