// A robust centre and spread of a few measurements: the median, and a width that never falls
// below a share of it or an absolute minimum, so one or two recordings still give a sane band.
#pragma once

#include <vector>

struct RobustAggregate {
    double center = 0;
    double width = 0;

    // width = max(1.4826 × median absolute deviation, minWidthFraction × |median|, absMin); an
    // empty list gives centre 0 and width absMin.
    [[nodiscard]] static RobustAggregate of(std::vector<double> values, double minWidthFraction, double absMin);

    // The middle of the sorted values; of an even count the upper of the two middle ones, so the
    // answer is always a value that was measured. 0 for no values.
    [[nodiscard]] static double upperMedian(std::vector<double> values);
};
