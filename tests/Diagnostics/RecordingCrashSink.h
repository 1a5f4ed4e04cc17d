// A crash sink that keeps what the event log hands it.
#pragma once

#include "Diagnostics/CrashReportSink.h"

#include <QList>
#include <QMutex>

// Both overrides append under one mutex, so reports may come from several threads. The lists are
// public and unguarded for readers: a test that looks while reports can still arrive must lock the
// mutex itself.
class RecordingCrashSink final : public CrashReportSink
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
        Severity level;
        QVariantMap extra;
    };

    void addBreadcrumb(const QString &kindRaw, const QString &message, const QString &host,
                       const QVariantMap &payload) override
    {
        QMutexLocker lock(&mutex);
        breadcrumbs.append({kindRaw, message, host, payload});
    }
    void captureFailure(const QString &signature, const QString &message, Severity level,
                        const QVariantMap &extra) override
    {
        QMutexLocker lock(&mutex);
        failures.append({signature, message, level, extra});
    }

    QMutex mutex;
    // Kept in order of arrival, with repeats, so a test can check sequence and count.
    QList<Breadcrumb> breadcrumbs;
    QList<Failure> failures;
};
