/*
 * Lists the choices offered for the tuning settings and converts their stored whole numbers into
 * the units callers use.
 */
#include "Core/BusinessConfig.h"

#include "Core/SettingsStore.h"

using namespace Qt::StringLiterals;

QList<int> BusinessConfig::MaxDictationSettings::presets()
{
    QList<int> result;
    for (const int seconds : {60, 120, 300, 600}) {
        if (seconds >= minimumSeconds && seconds <= maximumSeconds && !result.contains(seconds))
            result.append(seconds);
    }
    return result;
}

float BusinessConfig::SileroThresholdSettings::current(const SettingsStore &defaults)
{
    return float(defaults.get(setting));
}

QList<int> BusinessConfig::SileroThresholdSettings::presets()
{
    return {30, 40, 50, 60, 70};
}

float BusinessConfig::EndWordConfidenceSettings::currentGate(const SettingsStore &defaults)
{
    // The store holds a percentage: 45 becomes 0.45.
    return float(defaults.get(setting)) / 100.0f;
}

QList<int> BusinessConfig::EndWordConfidenceSettings::presets()
{
    return {35, 45, 55, 65, 75};
}

std::optional<double> BusinessConfig::RmsRejectFloorSettings::current(const SettingsStore &defaults)
{
    const qint64 stored = defaults.get(setting);
    // Tested before the clamp, which would otherwise turn "none" into a floor of -35. A stored -80
    // becomes -65.
    if (stored == 0)
        return std::nullopt;
    return double(std::clamp<qint64>(stored, minimumDb, maximumDb));
}
