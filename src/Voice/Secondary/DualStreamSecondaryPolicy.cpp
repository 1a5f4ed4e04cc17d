/*
 * Allows the secondary stream only with its setting on and no Bluetooth input or output; devices
 * are queried only when it is on.
 */
#include "Voice/Secondary/DualStreamSecondaryPolicy.h"

#include "Core/SettingsStore.h"
#include "Voice/Devices/AudioDeviceQueries.h"
#include "Voice/VoiceTuningSettings.h"

bool DualStreamSecondaryPolicy::mayStart(const SettingsStore &settings, const AudioDeviceQueries &queries)
{
    return settings.get(VoiceTuningSettings::dualStreamRawAudio) && !queries.effectiveCurrentInputIsBluetooth()
        && !queries.effectiveCurrentOutputIsBluetooth();
}
