// A long-running service as the health registry sees it: identity, published health, restart.
#pragma once

#include "Health/ServiceHealth.h"

#include <QObject>
#include <QCoro/QCoroTask>

class ManagedService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString serviceID READ serviceID CONSTANT)
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
    Q_PROPERTY(QString displayDescription READ displayDescription CONSTANT)
    Q_PROPERTY(ServiceHealth currentHealth READ currentHealth NOTIFY currentHealthChanged)

public:
    using QObject::QObject;

    [[nodiscard]] virtual QString serviceID() const = 0;
    [[nodiscard]] virtual QString displayName() const = 0;
    [[nodiscard]] virtual QString displayDescription() const = 0;
    [[nodiscard]] virtual ServiceHealth currentHealth() const = 0;
    // Cannot fail; the new health arrives through currentHealthChanged.
    virtual QCoro::Task<> restart() = 0;

Q_SIGNALS:
    // The health stream: emitted on every change, from whatever thread the service changes on.
    void currentHealthChanged(const ServiceHealth &health);
};
