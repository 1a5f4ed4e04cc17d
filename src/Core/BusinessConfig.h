// The tuning values the user can change in settings, each clamped to its range where read.
#pragma once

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
inline constexpr char key[] = "nolvar.voice.sileroSilenceThresholdPct";
inline constexpr int defaultPercent = 50;
inline constexpr int minimumPercent = 20;
inline constexpr int maximumPercent = 80;
[[nodiscard]] float current(const SettingsStore &defaults);
[[nodiscard]] QList<int> presets();
}

namespace EndWordConfidenceSettings
{
inline constexpr char key[] = "nolvar.voice.endWordConfidencePct";
inline constexpr int defaultPercent = 45;
inline constexpr int minimumPercent = 35;
inline constexpr int maximumPercent = 75;
// The gate as a fraction (0.45 by default).
[[nodiscard]] float currentGate(const SettingsStore &defaults);
[[nodiscard]] QList<int> presets();
}

namespace RmsRejectFloorSettings
{
inline constexpr char key[] = "nolvar.voice.rmsRejectFloorDb";
inline constexpr int minimumDb = -65;
inline constexpr int maximumDb = -35;
// No value when unset (or 0): the caller applies its own default.
[[nodiscard]] std::optional<double> current(const SettingsStore &defaults);
}
}
