/*
 * Sorts copies of the measurements to take a median twice: first of the values, then of their
 * distances from it.
 */
#include "Voice/Listening/Speaker/RobustAggregate.h"

#include <algorithm>
#include <cmath>

double RobustAggregate::upperMedian(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

RobustAggregate RobustAggregate::of(std::vector<double> values, double minWidthFraction, double absMin)
{
    if (values.empty())
        return {0, absMin};
    const double center = upperMedian(values);
    for (double &value : values)
        value = std::abs(value - center);
    // For 10, 12 and 20 the centre is 12; the distances 0, 2 and 8 give 2, so 2.97 before the
    // floors.
    const double deviation = upperMedian(values);
    return {center, std::max({1.4826 * deviation, minWidthFraction * std::abs(center), absMin})};
}
