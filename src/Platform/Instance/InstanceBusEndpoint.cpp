#include "Platform/Instance/InstanceBusEndpoint.h"

#include "Platform/Instance/DBusAppInstanceBus.h"
#include "Platform/Instance/InstanceLogging.h"

#include <QDBusMessage>

#include <unistd.h>

InstanceBusEndpoint::InstanceBusEndpoint(DBusAppInstanceBus &bus)
    : m_bus(bus)
{
}

std::optional<qint32> InstanceBusEndpoint::admittedCaller() const
{
    if (!calledFromDBus())
        return std::nullopt;
    const auto who = m_bus.credentials(message().service());
    if (!who || who->userID != ::getuid()) {
        qCWarning(lcInstance) << "refused a call from another user's connection" << message().service();
        return std::nullopt;
    }
    return who->processID;
}

void InstanceBusEndpoint::OpenRequest(int targetPid)
{
    if (admittedCaller())
        Q_EMIT m_bus.openRequestReceived(qint32(targetPid));
}

void InstanceBusEndpoint::DeliverCallback(const QVariantMap &userInfo)
{
    if (const auto caller = admittedCaller())
        Q_EMIT m_bus.callbackReceived(userInfo, *caller);
}

void InstanceBusEndpoint::OpenLinks(const QStringList &links)
{
    if (admittedCaller())
        Q_EMIT m_bus.linksReceived(links);
}

void InstanceBusEndpoint::Activate()
{
    if (admittedCaller())
        Q_EMIT m_bus.activationRequested();
}

void InstanceBusEndpoint::Quit()
{
    if (admittedCaller())
        Q_EMIT m_bus.quitRequested();
}
