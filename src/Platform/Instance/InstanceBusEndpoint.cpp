#include "Platform/Instance/InstanceBusEndpoint.h"

#include "Platform/Instance/DBusAppInstanceBus.h"
#include "Platform/Instance/InstanceLogging.h"

#include <QDBusMessage>

#include <unistd.h>

using namespace Qt::StringLiterals;
using Kind = CopyRequestGate::Request::Kind;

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

void InstanceBusEndpoint::pass(CopyRequestGate::Request request, bool answered)
{
    const auto caller = admittedCaller();
    if (!caller)
        return;
    request.callerProcessID = *caller;
    CopyRequestGate &gate = m_bus.requestGate();
    if (answered) {
        setDelayedReply(true);
        request.call = gate.awaitAnswer(message());
    }
    // Refused here (an answered call by awaitAnswer) when the copy serves nothing: its own thread
    // may be busy, or done with its event loop.
    if (CopyRequestGate::refuses(gate.stance()))
        return;
    QMetaObject::invokeMethod(
        &gate, [&gate, request] { gate.take(request); }, Qt::QueuedConnection);
}

void InstanceBusEndpoint::OpenRequest(int targetPid)
{
    pass({Kind::openRequest, 0, qint32(targetPid), {}, {}, 0}, false);
}

void InstanceBusEndpoint::DeliverCallback(const QVariantMap &userInfo)
{
    pass({Kind::callback, 0, 0, {}, userInfo, 0}, false);
}

void InstanceBusEndpoint::OpenLinks(const QStringList &links)
{
    pass({Kind::links, 0, 0, links, {}, 0}, true);
}

void InstanceBusEndpoint::Activate()
{
    pass({Kind::activation, 0, 0, {}, {}, 0}, true);
}

void InstanceBusEndpoint::Quit()
{
    if (admittedCaller())
        QMetaObject::invokeMethod(
            &m_bus, [bus = &m_bus] { bus->takeQuitRequest(); }, Qt::QueuedConnection);
}

QByteArray InstanceBusEndpoint::Prove(const QByteArray &challenge)
{
    if (!admittedCaller())
        return {};
    return m_bus.proofFor(challenge);
}
