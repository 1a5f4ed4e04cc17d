// One running copy of the application as another copy sees it on the session bus.
#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

struct RunningCopy
{
    qint32 processID = 0;
    // The copy's executable, absolute with symbolic links resolved; empty when it cannot be read.
    QString location;
    // The copy's unique connection name on the session bus (":1.42"): calls go there, never to
    // every listener.
    QString busName;
    // When the copy was started (clock ticks since boot); none when it cannot be read. Tells which
    // copy came first where process numbers cannot, once they have wrapped.
    std::optional<quint64> startTime = std::nullopt;
    // Whether it queued for the application's bus name before the copy that sees it.
    bool queuedAhead = true;

    friend bool operator==(const RunningCopy &, const RunningCopy &) = default;
};
