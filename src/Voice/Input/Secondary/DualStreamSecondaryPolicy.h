// When the continuous road may bring the secondary stream up: the user asked for it and no side
// of the route is Bluetooth.
#pragma once

class AudioDeviceQueries;
class SettingsStore;

namespace DualStreamSecondaryPolicy
{
// Read at each speech onset, so a headset that connected since the last one keeps it down.
[[nodiscard]] bool mayStart(const SettingsStore &settings, const AudioDeviceQueries &queries);
}
