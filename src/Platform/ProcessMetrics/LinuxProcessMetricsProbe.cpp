#include "Platform/ProcessMetrics/LinuxProcessMetricsProbe.h"

#include <QByteArray>
#include <QFile>
#include <QHash>

#include <sys/resource.h>

#include <algorithm>
#include <utility>

namespace
{
constexpr double kilobytesPerMB = 1024.0;

// "Name:   1234 kB" lines as name → number (the unit is dropped: every size here is in kB).
QHash<QByteArray, double> readFields(const QString &path)
{
    QHash<QByteArray, double> fields;
    QFile file(path);
    // /proc files report a size of 0: read until the end instead of by size.
    if (!file.open(QIODevice::ReadOnly))
        return fields;
    const QByteArray text = file.readAll();
    for (const QByteArray &line : text.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray value = line.mid(colon + 1).simplified();
        bool ok = false;
        const double number = value.split(' ').value(0).toDouble(&ok);
        if (ok)
            fields.insert(line.left(colon), number);
    }
    return fields;
}

double seconds(const timeval &value)
{
    return double(value.tv_sec) + double(value.tv_usec) / 1'000'000.0;
}
}

LinuxProcessMetricsProbe::LinuxProcessMetricsProbe(QString statusPath, QString meminfoPath)
    : m_statusPath(std::move(statusPath))
    , m_meminfoPath(std::move(meminfoPath))
{
}

std::optional<double> LinuxProcessMetricsProbe::processorSeconds()
{
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0)
        return std::nullopt;
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

std::optional<MemorySnapshot> LinuxProcessMetricsProbe::memorySnapshot()
{
    const QHash<QByteArray, double> status = readFields(m_statusPath);
    if (!status.contains("VmRSS") || !status.contains("RssAnon"))
        return std::nullopt;
    MemorySnapshot snapshot;
    snapshot.residentMB = status.value("VmRSS") / kilobytesPerMB;
    snapshot.residentPeakMB = status.value("VmHWM", status.value("VmRSS")) / kilobytesPerMB;
    snapshot.physFootprintMB =
        (status.value("RssAnon") + status.value("RssShmem") + status.value("VmSwap")) / kilobytesPerMB;
    double peak = m_footprintPeakMB.load();
    while (peak < snapshot.physFootprintMB && !m_footprintPeakMB.compare_exchange_weak(peak, snapshot.physFootprintMB)) {
    }
    snapshot.physFootprintPeakMB = std::max(peak, snapshot.physFootprintMB);
    snapshot.threadCount = int(status.value("Threads"));

    const QHash<QByteArray, double> meminfo = readFields(m_meminfoPath);
    if (meminfo.contains("MemTotal") && meminfo.contains("MemAvailable")) {
        snapshot.systemFiguresRead = true;
        snapshot.systemFreeMB = meminfo.value("MemAvailable") / kilobytesPerMB;
        snapshot.systemUsedMB = (meminfo.value("MemTotal") - meminfo.value("MemAvailable")) / kilobytesPerMB;
        snapshot.systemWiredMB = meminfo.value("Unevictable") / kilobytesPerMB;
        snapshot.systemCompressorMB = meminfo.value("Zswap") / kilobytesPerMB;
        snapshot.swapTotalMB = meminfo.value("SwapTotal") / kilobytesPerMB;
        snapshot.swapUsedMB = (meminfo.value("SwapTotal") - meminfo.value("SwapFree")) / kilobytesPerMB;
    }
    return snapshot;
}
