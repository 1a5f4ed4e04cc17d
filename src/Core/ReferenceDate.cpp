#include "Core/ReferenceDate.h"

#include <cmath>

namespace
{
const QDateTime &start()
{
    static const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    return reference;
}
}

double ReferenceDate::secondsOf(const QDateTime &date)
{
    return double(start().msecsTo(date)) / 1000.0;
}

QDateTime ReferenceDate::fromSeconds(double seconds)
{
    // Rounded, not truncated: 1.234 s is 1233.9999… ms as a double.
    return start().addMSecs(qint64(std::llround(seconds * 1000.0)));
}
