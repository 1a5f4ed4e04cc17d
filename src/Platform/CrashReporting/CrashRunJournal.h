// Keeps this run's breadcrumbs, scope, release and session beside its crash record, so a crash
// can be reported at the next start with what this run knew.
#pragma once

#include "Platform/CrashReporting/CrashBreadcrumb.h"
#include "Platform/CrashReporting/CrashScope.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMutex>

#include <memory>

class QFile;

class CrashRunJournal
{
public:
    struct Snapshot {
        QList<CrashBreadcrumb> breadcrumbs;
        CrashScope scope;
        QString release;
        QString environment;
        QDateTime sessionStarted;
    };

    // `stem` names the run's files (see CrashHandler); `maxBreadcrumbs` of them are kept.
    CrashRunJournal(const QString &stem, int maxBreadcrumbs);
    ~CrashRunJournal();

    // Any thread. Each breadcrumb is appended as it comes; the file is compacted now and then.
    void appendBreadcrumb(const CrashBreadcrumb &breadcrumb);
    // Any thread. Replaces the stored scope, release and session as a whole.
    void writeScope(const Snapshot &snapshot);

    // What the run `stem` had stored; its newest `maxBreadcrumbs` breadcrumbs.
    [[nodiscard]] static Snapshot read(const QString &stem, int maxBreadcrumbs);

    [[nodiscard]] static QJsonObject breadcrumbToJson(const CrashBreadcrumb &breadcrumb);
    [[nodiscard]] static CrashBreadcrumb breadcrumbFromJson(const QJsonObject &json);

private:
    QString m_stem;
    int m_maxBreadcrumbs;
    QMutex m_mutex;
    std::unique_ptr<QFile> m_breadcrumbs;
    QList<QByteArray> m_recentLines;
    int m_linesInFile = 0;
};
