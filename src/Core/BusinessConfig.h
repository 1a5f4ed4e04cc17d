// The tuning values the user can change in settings, each clamped to its range where read.
#pragma once

#include "Core/Setting.h"

#include <QList>

#include <optional>

class SettingsStore;

namespace BusinessConfig
{
namespace MaxDictationSettings
{
inline constexpr int minimumSeconds = 60;
inline constexpr int maximumSeconds = 600;
// 60, 120, 300, 600 seconds.
[[nodiscard]] QList<int> presets();
}

namespace SileroThresholdSettings
{
inline constexpr int defaultPercent = 50;
inline constexpr int minimumPercent = 20;
inline constexpr int maximumPercent = 80;
inline constexpr BoundedSetting<qint64> setting{"nolvar.voice.sileroSilenceThresholdPct", defaultPercent, minimumPercent,
                                                maximumPercent};
[[nodiscard]] float current(const SettingsStore &defaults);
[[nodiscard]] QList<int> presets();
}

namespace EndWordConfidenceSettings
{
inline constexpr int defaultPercent = 45;
inline constexpr int minimumPercent = 35;
inline constexpr int maximumPercent = 75;
inline constexpr BoundedSetting<qint64> setting{"nolvar.voice.endWordConfidencePct", defaultPercent, minimumPercent,
                                                maximumPercent};
// The gate as a fraction (0.45 by default).
[[nodiscard]] float currentGate(const SettingsStore &defaults);
[[nodiscard]] QList<int> presets();
}

namespace RmsRejectFloorSettings
{
inline constexpr int minimumDb = -65;
inline constexpr int maximumDb = -35;
// Decibels are negative, so this one is not a bounded setting: 0 (or unset) means none.
inline constexpr Setting<qint64> setting{"nolvar.voice.rmsRejectFloorDb", 0};
// No value when unset (or 0): the caller applies its own default.
[[nodiscard]] std::optional<double> current(const SettingsStore &defaults);
}
}
