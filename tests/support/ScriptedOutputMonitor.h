// A system-output monitor whose running state and tapped output the test sets: each played stretch
// is a time with its samples.
#pragma once

#include "Voice/Input/SystemAudioOutputMonitorService.h"

#include <QList>

class ScriptedOutputMonitor final : public SystemAudioOutputMonitorService
{
public:
    struct Played {
        QDateTime at;
        std::vector<float> samples;
    };

    bool running = false;
    QList<Played> played;
    std::optional<QString> error;
    bool activityTracking = false;
    SystemOutputActivity activity = SystemOutputActivity::unavailable;
    // Whether the speakers played at some time of a window asked about; none when untracked.
    std::optional<bool> activeInHistory;

    // What a replay measurement answers; none: nothing could be measured.
    std::optional<double> correlation;

    [[nodiscard]] std::optional<double> measuredCorrelationWith(const std::vector<float> &, const QDateTime &,
                                                                const QDateTime &) const override
    {
        return correlation;
    }
    [[nodiscard]] bool isRunning() const override { return running; }
    [[nodiscard]] std::optional<QString> lastError() const override { return error; }
    [[nodiscard]] bool isOutputActivityTracking() const override { return activityTracking; }
    [[nodiscard]] SystemOutputActivity systemOutputActivity() const override { return activity; }
    [[nodiscard]] std::optional<bool> systemOutputWasActive(const QDateTime &, const QDateTime &) const override
    {
        return activeInHistory;
    }
    [[nodiscard]] std::vector<float> samples(const QDateTime &from, const QDateTime &to) const override
    {
        std::vector<float> found;
        if (!running)
            return found;
        for (const Played &stretch : played) {
            if (stretch.at >= from && stretch.at <= to)
                found.insert(found.end(), stretch.samples.begin(), stretch.samples.end());
        }
        return found;
    }
};
