#include "Voice/Routing/SpeechSafety.h"

#include "Core/SettingsStore.h"
#include "Voice/AudioDeviceQueries.h"
#include "Voice/Routing/RoutingSettings.h"

bool SpeechSafety::shouldSuspendCoreSpeech(const SettingsStore &settings)
{
    return settings.get(RoutingSettings::forceSuspendCoreSpeech);
}

bool SpeechSafety::shouldSuspendBackgroundAmbientCapture(const SettingsStore &settings,
                                                         const AudioDeviceQueries &queries)
{
    // The device read is the costly half: only asked when the switch is on.
    return settings.get(RoutingSettings::forceSuspendBackgroundAmbientOnBluetooth)
        && queries.effectiveCurrentInputIsBluetooth();
}
