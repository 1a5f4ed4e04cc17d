#include "Voice/Monitors/PerfFigures.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

double PerfFigures::roundedToTenth(double value)
{
    return std::round(value * 10.0) / 10.0;
}

QString PerfFigures::decimalText(double value)
{
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    if (std::isfinite(value) && !text.contains(u'.'))
        text += QStringLiteral(".0");
    return text;
}

qint64 PerfFigures::wholePart(double value)
{
    constexpr double limit = 9.0e18;
    if (!std::isfinite(value) || std::abs(value) >= limit)
        return 0;
    return qint64(std::trunc(value));
}

qint64 PerfFigures::timerPeriodMs(double seconds)
{
    return qint64(std::clamp(seconds * 1000.0, 1.0, 2147483647.0));
}
