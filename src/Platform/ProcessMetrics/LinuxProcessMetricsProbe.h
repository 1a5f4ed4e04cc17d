// The resource figures from getrusage(2), /proc/self/status and /proc/meminfo.
#pragma once

#include "Platform/ProcessMetrics/ProcessMetricsProbe.h"

#include <QString>

#include <atomic>

class LinuxProcessMetricsProbe final : public ProcessMetricsProbe
{
public:
    // The two files are this process's and this machine's unless told otherwise.
    explicit LinuxProcessMetricsProbe(QString statusPath = QStringLiteral("/proc/self/status"),
                                      QString meminfoPath = QStringLiteral("/proc/meminfo"));

    [[nodiscard]] std::optional<double> processorSeconds() override;
    // The footprint is RssAnon + RssShmem + VmSwap; the machine's free memory is MemAvailable
    // (what can be had without swapping, not the idle MemFree), used is MemTotal minus it, wired
    // is Unevictable and the compressor is Zswap (0 without it).
    [[nodiscard]] std::optional<MemorySnapshot> memorySnapshot() override;

private:
    QString m_statusPath;
    QString m_meminfoPath;
    std::atomic<double> m_footprintPeakMB{0};
};
