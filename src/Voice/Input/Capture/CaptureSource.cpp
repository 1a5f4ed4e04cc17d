/*
 * Converts capture sources to and from their text through one table, which both directions scan
 * from the top, so a pair added there serves both.
 */
#include "Voice/Input/Capture/CaptureSource.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace
{
const std::array<std::pair<CaptureSource, QLatin1StringView>, 4> rawValues{{
    {CaptureSource::ambientHot, "ambient_hot"_L1},
    {CaptureSource::ambientColdStarted, "ambient_cold_started"_L1},
    {CaptureSource::fastHotkeyRecorder, "fast_hotkey_recorder"_L1},
    {CaptureSource::fallbackRecorder, "fallback_recorder"_L1},
}};
}

QString rawValue(CaptureSource source)
{
    for (const auto &[value, raw] : rawValues) {
        if (value == source)
            return raw;
    }
    // Reached by a value that the table does not list; the result is then an empty string.
    return {};
}

std::optional<CaptureSource> captureSourceFromRawValue(const QString &raw)
{
    for (const auto &[value, text] : rawValues) {
        if (text == raw)
            return value;
    }
    return std::nullopt;
}
