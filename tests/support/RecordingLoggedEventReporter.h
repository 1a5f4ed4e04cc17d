// A crash reporter, as the event log sees it, that keeps every record it is handed.
#pragma once

#include "Diagnostics/LoggedEventReporter.h"

#include <QList>
#include <QMutex>

// Breadcrumbs and failures sit in separate lists, so the order between the two kinds is not kept.
class RecordingLoggedEventReporter final : public LoggedEventReporter
{
public:
    struct Breadcrumb {
        QString kindRaw;
        QString message;
        QString host;
        QVariantMap payload;
    };
    struct Failure {
        QString signature;
        QString message;
        QVariantMap extra;
    };

    void addBreadcrumb(const PendingEventRecord &event) override
    {
        QMutexLocker lock(&mutex);
        breadcrumbs.append({event.kindRaw(), event.message, event.host, event.payload});
    }
    void captureLoggedError(const QString &signature, const PendingEventRecord &event) override
    {
        QMutexLocker lock(&mutex);
        // Only message and payload are taken from the event; its kind and host are left out.
        failures.append({signature, event.message, event.payload});
    }

    // Public like the lists: a test that reads them while another thread may report must lock it
    // itself.
    QMutex mutex;
    QList<Breadcrumb> breadcrumbs;
    QList<Failure> failures;
};
