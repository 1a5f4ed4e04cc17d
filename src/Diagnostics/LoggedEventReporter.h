// The crash reporter as the event log sees it: one breadcrumb per logged event, one report per
// logged error.
#pragma once

#include "Diagnostics/PendingEventRecord.h"

#include <QString>

// The event log hands every record here on the thread that logged it (any thread), so an
// implementation guards its own state. Records were cleaned at the log's door: an implementation
// passes their message and payload on as they are. One that has not been started ignores them.
class LoggedEventReporter
{
public:
    virtual ~LoggedEventReporter() = default;

    virtual void addBreadcrumb(const PendingEventRecord &event) = 0;
    // For every event of kind "error", under signature "debuglog.error|step:<step>" (or
    // "debuglog.error|<message without digits, 80 characters>"); the reporter applies its budget.
    virtual void captureLoggedError(const QString &signature, const PendingEventRecord &event) = 0;

protected:
    LoggedEventReporter() = default;
    LoggedEventReporter(const LoggedEventReporter &) = default;
    LoggedEventReporter &operator=(const LoggedEventReporter &) = default;
};
