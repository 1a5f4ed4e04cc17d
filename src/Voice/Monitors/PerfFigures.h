// How the resource monitors write their figures: one decimal, halves away from zero, and the
// shortest decimal text that always shows a fraction ("87.3", "120.0").
#pragma once

#include <QString>

namespace PerfFigures
{
[[nodiscard]] double roundedToTenth(double value);
[[nodiscard]] QString decimalText(double value);
// Whole milliseconds of a timer period in seconds, held to what a timer can take (1 ms at least).
[[nodiscard]] qint64 timerPeriodMs(double seconds);
// The whole part of a finite value that fits; 0 for anything else, so a message never shows garbage.
[[nodiscard]] qint64 wholePart(double value);
}
