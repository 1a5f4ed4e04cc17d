// How every service writes to the structured event log; the log cleans what it is given.
#pragma once

#include "Core/EventKind.h"

#include <QString>
#include <QVariantMap>

class EventLog
{
public:
    virtual ~EventLog() = default;

    // Any thread. `message` and `payload` may hold dictated text or secrets: the log cleans them
    // once, before any outlet sees them. `host` is the application id the event concerns, if any;
    // `payload` keys are snake_case and usually include "step".
    virtual void log(EventKind kind, const QString &message, const QString &host = {},
                     const QVariantMap &payload = {}) = 0;

protected:
    EventLog() = default;
    EventLog(const EventLog &) = default;
    EventLog &operator=(const EventLog &) = default;
};
