// Processor seconds and memory figures the test sets; an answer set to none reads as unreadable.
// Starts with an idle process on a roomy machine: 100 MB, 8 GB free, no swap, no compressor.
#pragma once

#include "Platform/ProcessMetrics/ProcessMetricsProbe.h"

#include <atomic>

class ScriptedProcessMetricsProbe final : public ProcessMetricsProbe
{
public:
    ScriptedProcessMetricsProbe()
    {
        MemorySnapshot roomy;
        roomy.residentMB = 120;
        roomy.residentPeakMB = 120;
        roomy.physFootprintMB = 100;
        roomy.physFootprintPeakMB = 100;
        roomy.threadCount = 12;
        roomy.systemFiguresRead = true;
        roomy.systemFreeMB = 8192;
        roomy.systemUsedMB = 8192;
        roomy.swapTotalMB = 2048;
        memory = roomy;
    }

    std::optional<double> cpuSeconds = 0.0;
    std::optional<MemorySnapshot> memory;
    std::atomic<int> memoryReads{0};

    [[nodiscard]] std::optional<double> processorSeconds() override { return cpuSeconds; }
    [[nodiscard]] std::optional<MemorySnapshot> memorySnapshot() override
    {
        ++memoryReads;
        return memory;
    }
};
