// The listening mode of one application: always on, wake word, or keyboard only.
#pragma once

#include <QString>

#include <optional>

enum class AlwaysListenMode { AlwaysOn, WakeWord, Keyboard };

// "always_on", "wake_word", "keyboard".
[[nodiscard]] QString rawValue(AlwaysListenMode mode);
// Exact, case-sensitive: only the three raw values give a mode.
[[nodiscard]] std::optional<AlwaysListenMode> alwaysListenModeFromRaw(const QString &raw);
// How every stored mode text is read: the three raw values, and the older "continuous" as always
// on; anything else (the empty text too) gives no mode.
[[nodiscard]] std::optional<AlwaysListenMode> alwaysListenModeFromStored(const QString &stored);
// The mode needs the ambient microphone open (always on and wake word).
[[nodiscard]] constexpr bool requiresAmbientCapture(AlwaysListenMode mode)
{
    return mode != AlwaysListenMode::Keyboard;
}

// The mode's texts in the interface language: "ALWAYS"/"WAKE"/"KEY", its name, and one sentence on
// what it does.
[[nodiscard]] QString shortLabel(AlwaysListenMode mode);
[[nodiscard]] QString displayName(AlwaysListenMode mode);
[[nodiscard]] QString subtitle(AlwaysListenMode mode);
