// A long-running service as the health registry sees it: identity, display texts, published
// health and restart. The base keeps the texts and the health so each service only sets them.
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
    [[nodiscard]] virtual QString serviceID() const = 0;
    [[nodiscard]] virtual QString displayName() const { return m_displayName; }
    [[nodiscard]] virtual QString displayDescription() const { return m_displayDescription; }
    [[nodiscard]] virtual ServiceHealth currentHealth() const { return m_currentHealth; }
    // Cannot fail; the new health arrives through currentHealthChanged.
    virtual QCoro::Task<> restart() = 0;

Q_SIGNALS:
    // The health stream: emitted on every change, from whatever thread the service changes on.
    void currentHealthChanged(const ServiceHealth &health);

protected:
    // `displayName` and `displayDescription` are already translated.
    ManagedService(QString displayName, QString displayDescription, QObject *parent = nullptr);
    // For a service that answers the display texts and health itself.
    explicit ManagedService(QObject *parent = nullptr);

    // Keeps `health` and announces it; an unchanged health is not announced again.
    void setCurrentHealth(const ServiceHealth &health);

private:
    QString m_displayName;
    QString m_displayDescription;
    ServiceHealth m_currentHealth;
};
