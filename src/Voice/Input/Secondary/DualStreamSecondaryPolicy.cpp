/*
 * Answers yes only while the dual-stream setting is on and neither side of the current route is
 * Bluetooth; the engine's start() checks the route again.
 */
#include "Voice/Input/Secondary/DualStreamSecondaryPolicy.h"

#include "Core/SettingsStore.h"
#include "Voice/Input/Devices/AudioDeviceQueries.h"
#include "Voice/Shared/VoiceTuningSettings.h"

bool DualStreamSecondaryPolicy::mayStart(const SettingsStore &settings, const AudioDeviceQueries &queries)
{
    return settings.get(VoiceTuningSettings::dualStreamRawAudio) && !queries.effectiveCurrentInputIsBluetooth()
        && !queries.effectiveCurrentOutputIsBluetooth();
}
