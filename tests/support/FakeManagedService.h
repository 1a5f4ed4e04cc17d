// A managed service whose health a test sets, counting restarts.
#pragma once

#include "Health/ManagedService.h"

class FakeManagedService final : public ManagedService
{
    Q_OBJECT

public:
    explicit FakeManagedService(QString serviceID, ServiceHealth health = ServiceHealth::running(), QString name = {})
        : ManagedService(name.isEmpty() ? serviceID : name, QStringLiteral("test service"))
        , m_serviceID(std::move(serviceID))
    {
        setCurrentHealth(health);
    }

    QString serviceID() const override { return m_serviceID; }
    QCoro::Task<> restart() override
    {
        ++restarts;
        co_return;
    }

    // Emits even when unchanged, as a stream that repeats itself would.
    void setHealth(const ServiceHealth &health)
    {
        if (currentHealth() == health)
            Q_EMIT currentHealthChanged(health);
        else
            setCurrentHealth(health);
    }

    int restarts = 0;

private:
    QString m_serviceID;
};
