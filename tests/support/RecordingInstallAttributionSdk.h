// An attribution SDK that writes down every call, in order.
#pragma once

#include "Platform/Analytics/InstallAttributionSdk.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

// All calls share one list of strings, so a test can check order across different methods, such as
// the key being set before start.
class RecordingInstallAttributionSdk final : public InstallAttributionSdk
{
public:
    void setDeveloperKey(const QString &key) override { calls.append(u"developerKey "_qs + key); }
    void setAppId(const QString &appId) override { calls.append(u"appId "_qs + appId); }
    void setCustomerUserId(const std::optional<QString> &userId) override
    {
        // An absent id is written as "customerUserId none", which reads the same as an id of
        // "none".
        calls.append(u"customerUserId "_qs + userId.value_or(u"none"_qs));
    }
    void start() override { calls.append(u"start"_qs); }
    // "log <name> <values as compact JSON>"
    void logEvent(const QString &name, const QVariantMap &values) override
    {
        // Keys come out sorted: values b=1 and a=2 for "buy" give log buy {"a":2,"b":1}.
        calls.append(u"log "_qs + name + u' '
                     + QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(values)).toJson(QJsonDocument::Compact)));
    }

    QStringList calls;
};
