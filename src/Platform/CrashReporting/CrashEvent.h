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
    // One frame of a crashed thread's stack; `function` is empty where no symbol is known.
    struct StackFrame {
        quint64 instructionAddress = 0;
        QString function;
        QString module;
        quint64 moduleOffset = 0;
    };
    // How a crash was caught: "signalhandler", "terminate" or "qt_fatal", with its details.
    struct Mechanism {
        QString type;
        QVariantMap meta;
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
    // The crashed thread's frames, innermost first; sent with the first exception.
    QList<StackFrame> stacktrace;
    std::optional<Mechanism> mechanism;
};
