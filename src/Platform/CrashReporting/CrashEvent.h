// One report as the crash-report client builds it and its before-send hook sees it.
#pragma once

#include "Platform/CrashReporting/CrashBreadcrumb.h"
#include "Platform/CrashReporting/CrashLevel.h"

#include <QList>
#include <QMap>
#include <QStringList>
#include <QVariantMap>

#include <optional>

struct CrashEvent {
    struct User {
        QString id;
        QString email;
        QString username;
        QString name;
        QString ipAddress;
        QVariantMap data;
    };
    struct Message {
        // The text before values were filled in, when the reporter had one.
        QString templateText;
        QString formatted;
    };
    struct Exception {
        QString type;
        QString value;
    };

    QString eventId;
    QDateTime timestamp;
    CrashLevel level = CrashLevel::Error;
    std::optional<Message> message;
    std::optional<User> user;
    QString serverName;
    QString release;
    QString environment;
    QVariantMap extra;
    QMap<QString, QVariantMap> contexts;
    QMap<QString, QString> tags;
    QStringList fingerprint;
    QList<Exception> exceptions;
    QList<CrashBreadcrumb> breadcrumbs;
};
