// The live wave's memory of the voice: a fixed-step smoother that follows the level quickly up and
// slowly down, above a noise floor that sinks fast and creeps up slowly, so a steady hum fades out
// of the wave while speech stands out of it.
#pragma once

class VoiceLevel
{
public:
    static constexpr int maxStepsPerCall = 6;

    // Runs the steps due up to `time` (seconds), at most `maxStepsPerCall` of them: after a stall
    // the rest stay due and later calls catch up. The first call runs exactly one step. Returns
    // the number of steps run.
    int advance(double raw, double time, double hz);

    // Smoothed, shaped level, 0..1.
    [[nodiscard]] double value() const { return m_value; }
    // Adaptive noise floor, 0..0.5.
    [[nodiscard]] double floor() const { return m_floor; }
    // Time of the last step; negative before the first.
    [[nodiscard]] double last() const { return m_last; }

    // The level above the floor, shaped so quiet speech already shows: 0..1.
    [[nodiscard]] static double gated(double raw, double floor);

private:
    double m_value = 0;
    double m_floor = 0.12;
    double m_last = -1;
};
