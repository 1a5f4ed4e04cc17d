// The system-output monitor until speaker verification taps the output: never running, so echo
// cancellation is decided without it.
#pragma once

#include "Voice/SystemAudioOutputMonitorService.h"

class AbsentSystemAudioOutputMonitor final : public SystemAudioOutputMonitorService
{
public:
    [[nodiscard]] bool isRunning() const override { return false; }
    [[nodiscard]] std::vector<float> samples(const QDateTime &, const QDateTime &) const override { return {}; }
};
