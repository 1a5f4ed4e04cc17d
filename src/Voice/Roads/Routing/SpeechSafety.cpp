#include "Voice/Roads/Routing/SpeechSafety.h"

#include "Core/SettingsStore.h"
#include "Voice/Input/Devices/AudioDeviceQueries.h"
#include "Voice/Shared/AudioSafetySettings.h"
#include "Voice/Roads/Routing/RoutingSettings.h"

bool SpeechSafety::shouldSuspendCoreSpeech(const SettingsStore &settings)
{
    return settings.get(AudioSafetySettings::forceSuspendCoreSpeech);
}

bool SpeechSafety::shouldSuspendBackgroundAmbientCapture(const SettingsStore &settings,
                                                         const AudioDeviceQueries &queries)
{
    // The device read is the costly half: only asked when the switch is on.
    return settings.get(AudioSafetySettings::forceSuspendBackgroundAmbientOnBluetooth)
        && queries.effectiveCurrentInputIsBluetooth();
}
