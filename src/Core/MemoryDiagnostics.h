// Named counters of the operations that allocate large buffers (microphone buffers, upload audio,
// speaker-model inference): how often and how many bytes, with the growth since the last read,
// so that a memory spike can be read next to the activity that ran when it grew.
#pragma once

#include <QHash>
#include <QMutex>
#include <QString>

class MemoryDiagnostics
{
public:
    using Totals = QHash<QString, quint64>;

    struct Counter {
        quint64 count = 0;
        quint64 bytes = 0;
        friend bool operator==(const Counter &, const Counter &) = default;
    };

    // One read: the totals, and per tag what grew since the previous read (tags that did not grow,
    // a wrapped-around counter included, have no delta entry).
    struct Snapshot {
        Totals totalCounts;
        Totals totalBytes;
        Totals deltaCounts;
        Totals deltaBytes;
    };

    // Any thread; one lock, no logging. One more occurrence of `tag`; a tag has a byte total only
    // once a non-zero byte count was added. Totals wrap around at 2^64.
    void bump(const QString &tag, quint64 bytes);
    // Any thread. The totals now become the base of the next snapshot's deltas.
    [[nodiscard]] Snapshot snapshot();
    // One tag's totals, without moving the snapshot base.
    [[nodiscard]] Counter counter(const QString &tag) const;

private:
    mutable QMutex m_lock;
    Totals m_counts;
    Totals m_bytes;
    Totals m_lastSnapshotCounts;
    Totals m_lastSnapshotBytes;
};
