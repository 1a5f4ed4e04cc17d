// A managed service whose health a test sets, counting restarts.
#pragma once

#include "Health/ManagedService.h"

class FakeManagedService final : public ManagedService
{
    Q_OBJECT

public:
    explicit FakeManagedService(QString serviceID, ServiceHealth health = ServiceHealth::running(), QString name = {})
        : m_serviceID(std::move(serviceID))
        , m_name(name.isEmpty() ? m_serviceID : std::move(name))
        , m_health(std::move(health))
    {
    }

    QString serviceID() const override { return m_serviceID; }
    QString displayName() const override { return m_name; }
    QString displayDescription() const override { return QStringLiteral("test service"); }
    ServiceHealth currentHealth() const override { return m_health; }
    QCoro::Task<> restart() override
    {
        ++restarts;
        co_return;
    }

    // Emits even when unchanged, as a stream that repeats itself would.
    void setHealth(const ServiceHealth &health)
    {
        m_health = health;
        Q_EMIT currentHealthChanged(health);
    }

    int restarts = 0;

private:
    QString m_serviceID;
    QString m_name;
    ServiceHealth m_health;
};
