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
};
