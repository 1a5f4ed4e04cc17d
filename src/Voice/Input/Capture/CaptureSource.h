// Where a keyboard-mode recording comes from: the shared microphone (already listening, or started
// for it) or the push-to-talk recorder (fast or echo-cancelling form).
#pragma once

#include <QString>

#include <optional>

enum class CaptureSource { ambientHot, ambientColdStarted, fastHotkeyRecorder, fallbackRecorder };

// "ambient_hot", "ambient_cold_started", "fast_hotkey_recorder", "fallback_recorder".
[[nodiscard]] QString rawValue(CaptureSource source);
// None for an unknown text.
[[nodiscard]] std::optional<CaptureSource> captureSourceFromRawValue(const QString &raw);
[[nodiscard]] inline bool isSharedMicrophone(CaptureSource source)
{
    return source == CaptureSource::ambientHot || source == CaptureSource::ambientColdStarted;
}
