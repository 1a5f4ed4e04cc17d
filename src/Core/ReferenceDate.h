// Stored dates as seconds from 2001-01-01 00:00:00 UTC, the form the records have always been kept
// in: fractional seconds, read back to the nearest millisecond.
#pragma once

#include <QDateTime>

namespace ReferenceDate
{
[[nodiscard]] double secondsOf(const QDateTime &date);
[[nodiscard]] QDateTime fromSeconds(double seconds);
}
