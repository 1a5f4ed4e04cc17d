// An event log that keeps every event as given, for tests to inspect.
#pragma once

#include "Core/EventLog.h"

#include <QList>
#include <QMutex>

class RecordingEventLog final : public EventLog
{
public:
    struct Entry {
        EventKind kind;
        QString message;
        QString host;
        QVariantMap payload;
    };

    void log(EventKind kind, const QString &message, const QString &host = {},
             const QVariantMap &payload = {}) override;

    [[nodiscard]] QList<Entry> entries() const;
    [[nodiscard]] QList<Entry> entries(EventKind kind) const;
    // The "step" payload values in logging order.
    [[nodiscard]] QStringList steps() const;
    void clear();

private:
    mutable QMutex m_lock;
    QList<Entry> m_entries;
};
