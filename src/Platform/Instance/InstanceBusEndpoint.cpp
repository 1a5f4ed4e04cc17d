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
    const QString caller = message().service();
    const auto who = m_bus.credentials(caller);
    if (!who) {
        // A copy of ours that called one-way and ended at once looks like this too: it is no
        // stranger, but nothing can be checked about it, so its call is not acted on.
        if (!m_bus.isConnected(caller))
            qCInfo(lcInstance) << "caller gone before its call could be checked" << caller;
        else
            qCWarning(lcInstance) << "refused a call whose caller the bus cannot name" << caller;
        return std::nullopt;
    }
    if (who->userID != ::getuid()) {
        qCWarning(lcInstance) << "refused a call from another user's connection" << caller;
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

QByteArray InstanceBusEndpoint::Prove(const QByteArray &challenge)
{
    if (!admittedCaller())
        return {};
    return m_bus.proofFor(challenge);
}
