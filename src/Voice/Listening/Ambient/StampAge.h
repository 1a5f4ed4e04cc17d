// How long ago a stamp of the listener's bookkeeping was taken, in seconds or milliseconds. An
// unset stamp stands for the distant past: any time long enough ago. And such an age in whole
// milliseconds, as the diagnostics report it.
#pragma once

#include <QDateTime>

#include <cmath>
#include <limits>

[[nodiscard]] inline double secondsSinceStamp(const QDateTime &from, const QDateTime &to)
{
    if (!from.isValid())
        return std::numeric_limits<double>::infinity();
    return double(from.msecsTo(to)) / 1000.0;
}

[[nodiscard]] inline qint64 msSinceStamp(const QDateTime &from, const QDateTime &to)
{
    if (!from.isValid())
        return std::numeric_limits<qint64>::max();
    return from.msecsTo(to);
}

// The whole milliseconds of `seconds`; the distant past as the largest count.
[[nodiscard]] inline qint64 truncatedMs(double seconds)
{
    return std::isfinite(seconds) ? qint64(std::trunc(seconds * 1000.0)) : std::numeric_limits<qint64>::max();
}
