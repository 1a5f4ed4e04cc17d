// What the crash-report client attaches to every report: tags, named contexts and the user.
#pragma once

#include "Platform/CrashReporting/CrashEvent.h"

struct CrashScope {
    QMap<QString, QString> tags;
    QMap<QString, QVariantMap> contexts;
    std::optional<CrashEvent::User> user;

    void setTag(const QString &key, const QString &value) { tags.insert(key, value); }
    void setContext(const QString &name, const QVariantMap &values) { contexts.insert(name, values); }
    void setUser(const std::optional<CrashEvent::User> &value) { user = value; }
};
