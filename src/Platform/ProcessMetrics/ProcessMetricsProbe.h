// The kernel's figures of this process and of the machine, as the resource monitors sample them.
#pragma once

#include "Platform/ProcessMetrics/MemorySnapshot.h"

#include <optional>

class ProcessMetricsProbe
{
public:
    virtual ~ProcessMetricsProbe() = default;

    // Any thread. Processor seconds (user and system) used so far by every thread of this process;
    // none when the kernel does not answer.
    [[nodiscard]] virtual std::optional<double> processorSeconds() = 0;
    // Any thread. None when the process's own figures cannot be read; the machine's may still be
    // missing from a reading that exists.
    [[nodiscard]] virtual std::optional<MemorySnapshot> memorySnapshot() = 0;

protected:
    ProcessMetricsProbe() = default;
    ProcessMetricsProbe(const ProcessMetricsProbe &) = default;
    ProcessMetricsProbe &operator=(const ProcessMetricsProbe &) = default;
};
