// Whether the user dictates at home or away; away lets the recorder follow the last calibration of
// the surroundings. Stored as its raw value; lasts until the next launch resets it to home.
#pragma once

#include <QList>
#include <QString>

class SettingsStore;

enum class EnvironmentMode { home, away };

namespace EnvironmentModes
{
// Every mode, in order.
[[nodiscard]] QList<EnvironmentMode> all();
// "home", "away".
[[nodiscard]] QString rawValue(EnvironmentMode mode);
// Only "away" exactly is away.
[[nodiscard]] EnvironmentMode fromRaw(const QString &raw);

[[nodiscard]] EnvironmentMode current(const SettingsStore &settings);
void setCurrent(SettingsStore &settings, EnvironmentMode mode);
// What each launch ends with: an away setting never outlives the run it was chosen in.
void resetForLaunch(SettingsStore &settings);
}
