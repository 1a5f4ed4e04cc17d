/*
 * Holds a service's display texts and its last published health.
 */
#include "Health/ManagedService.h"

ManagedService::ManagedService(QString displayName, QString displayDescription, QObject *parent)
    : QObject(parent)
    , m_displayName(std::move(displayName))
    , m_displayDescription(std::move(displayDescription))
{
}

ManagedService::ManagedService(QObject *parent)
    : QObject(parent)
{
}

void ManagedService::setCurrentHealth(const ServiceHealth &health)
{
    if (m_currentHealth == health)
        return;
    // Stored before the signal, so a directly connected slot that calls the base currentHealth()
    // reads the new value.
    m_currentHealth = health;
    Q_EMIT currentHealthChanged(health);
}
