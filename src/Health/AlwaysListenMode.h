// The listening mode of one application: always on, wake word, or keyboard only.
#pragma once

#include <QString>

#include <optional>

enum class AlwaysListenMode { AlwaysOn, WakeWord, Keyboard };

// "always_on", "wake_word", "keyboard".
[[nodiscard]] QString rawValue(AlwaysListenMode mode);
[[nodiscard]] std::optional<AlwaysListenMode> alwaysListenModeFromRaw(const QString &raw);
