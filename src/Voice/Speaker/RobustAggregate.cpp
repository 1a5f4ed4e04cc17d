/*
 * Summarises values by their median and a width that a few outliers barely move.
 */
#include "Voice/Speaker/RobustAggregate.h"

#include <algorithm>
#include <cmath>

namespace
{
// Needs at least one value; an even count averages the middle two.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}
}

RobustAggregate RobustAggregate::of(std::vector<double> values, double minWidthFraction, double absMin)
{
    if (values.empty())
        return {0, absMin};
    const double center = median(values);
    for (double &value : values)
        value = std::abs(value - center);
    const double deviation = median(values);
    // For 1, 2, 3, 4, 100 the centre is 3 and the median deviation 1, so the width is 1.4826
    // unless a floor is larger. That factor makes the deviation comparable to a standard deviation
    // for normally distributed data.
    return {center, std::max({1.4826 * deviation, minWidthFraction * std::abs(center), absMin})};
}
