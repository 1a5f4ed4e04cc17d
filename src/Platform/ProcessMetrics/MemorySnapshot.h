// One reading of the memory of this process and of the machine, in MB of 1,048,576 bytes.
#pragma once

struct MemorySnapshot {
    // The process: resident size (VmRSS) and its peak (VmHWM), and the footprint (the anonymous
    // and shared pages it holds plus what of it was swapped out) with the highest footprint the
    // probe has seen.
    double residentMB = 0;
    double residentPeakMB = 0;
    double physFootprintMB = 0;
    double physFootprintPeakMB = 0;
    int threadCount = 0;

    // The machine. Without a readable reading they stay 0 and `systemFiguresRead` is false: a 0
    // then means "unknown", not "none left".
    bool systemFiguresRead = false;
    double systemFreeMB = 0;
    double systemUsedMB = 0;
    double systemWiredMB = 0;
    double systemCompressorMB = 0;
    double swapUsedMB = 0;
    double swapTotalMB = 0;
};
