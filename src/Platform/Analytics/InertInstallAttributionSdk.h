// The attribution SDK of this desktop: the attribution service ships no SDK for Linux, so the
// calls reach nothing. The wrapper's once-per-install ledger still works on top of it.
#pragma once

#include "Platform/Analytics/InstallAttributionSdk.h"

class InertInstallAttributionSdk final : public InstallAttributionSdk
{
public:
    void setDeveloperKey(const QString &) override { }
    void setAppId(const QString &) override { }
    void setCustomerUserId(const std::optional<QString> &) override { }
    void start() override { }
    void logEvent(const QString &, const QVariantMap &) override { }
};
