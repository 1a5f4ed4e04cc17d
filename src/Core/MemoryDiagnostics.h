// Per-tag memory counters (how many times, how many bytes) that the run-time diagnostics report.
#pragma once

#include <QHash>
#include <QMutex>
#include <QString>

class MemoryDiagnostics
{
public:
    struct Counter {
        quint64 count = 0;
        quint64 bytes = 0;
        friend bool operator==(const Counter &, const Counter &) = default;
    };

    // Any thread. One more use of `tag`; `bytes` is added when positive.
    void bump(const QString &tag, qint64 bytes);
    [[nodiscard]] Counter counter(const QString &tag) const;
    [[nodiscard]] QHash<QString, Counter> snapshot() const;

private:
    mutable QMutex m_lock;
    QHash<QString, Counter> m_counters;
};
