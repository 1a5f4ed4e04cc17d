// The in-process SDK of the install-attribution service: what the attribution wrapper asks of
// it, always from the main thread.
#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

class InstallAttributionSdk
{
public:
    virtual ~InstallAttributionSdk() = default;

    // Both must be set before start().
    virtual void setDeveloperKey(const QString &key) = 0;
    virtual void setAppId(const QString &appId) = 0;
    // Later events are tied to this id; none clears it. Allowed before and after start().
    virtual void setCustomerUserId(const std::optional<QString> &userId) = 0;
    // Begins the SDK's own install and session reporting; called once per process.
    virtual void start() = 0;
    // One event; its delivery is not observed.
    virtual void logEvent(const QString &name, const QVariantMap &values) = 0;

protected:
    InstallAttributionSdk() = default;
    InstallAttributionSdk(const InstallAttributionSdk &) = default;
    InstallAttributionSdk &operator=(const InstallAttributionSdk &) = default;
};
