#include "DynamicIsland/Panel/VoiceLevel.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double floorFall = 0.08;
constexpr double floorRise = 0.006;
constexpr double floorCeiling = 0.5;
constexpr double gateMargin = 0.025;
constexpr double gateSpan = 0.18;
constexpr double gateCurve = 0.62;
constexpr double attack = 0.92;
constexpr double release = 0.26;
}

double VoiceLevel::gated(double raw, double floor)
{
    return std::min(1.0, std::pow(std::max(0.0, raw - floor - gateMargin) / gateSpan, gateCurve));
}

int VoiceLevel::advance(double raw, double time, double hz)
{
    // A level that is not a number would stay in the floor and the value for good.
    if (!std::isfinite(raw) || !std::isfinite(time) || !(hz > 0))
        return 0;
    const double step = 1.0 / hz;
    // Times counted from 2001 carry only about 0.1 µs of precision: a step that is due by a hair
    // less than its length after rounding is still due.
    const double slack = step * 1e-3;
    if (m_last < 0)
        m_last = time - step;
    int steps = 0;
    while (time - m_last >= step - slack && steps < maxStepsPerCall) {
        m_last += step;
        m_floor += (raw - m_floor) * (m_floor > raw ? floorFall : floorRise);
        m_floor = std::clamp(m_floor, 0.0, floorCeiling);
        const double g = gated(raw, m_floor);
        m_value += (g - m_value) * (g > m_value ? attack : release);
        ++steps;
    }
    return steps;
}
