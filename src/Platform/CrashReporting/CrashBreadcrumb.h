// One breadcrumb: a small record of what happened before a report, sent along with it.
#pragma once

#include "Platform/CrashReporting/CrashLevel.h"

#include <QDateTime>
#include <QString>
#include <QVariantMap>

struct CrashBreadcrumb {
    CrashLevel level = CrashLevel::Info;
    QString category;
    QString message;
    QVariantMap data;
    QDateTime timestamp;
};
