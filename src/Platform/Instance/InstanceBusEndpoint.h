// The object every copy shows on the session bus: the calls another copy may make to it, each
// checked against the caller's user before it reaches the application, and the answer to the
// challenge by which a copy shows that it is one. It lives on a thread of its own, so a copy
// answers the challenge, and refuses what it no longer serves, whatever its main thread is doing.
#pragma once

#include "Platform/Instance/CopyRequestGate.h"

#include <QDBusContext>
#include <QObject>
#include <QVariantMap>

#include <optional>

class DBusAppInstanceBus;

class InstanceBusEndpoint final : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "app.nolvar.Nolvar.Instance")

public:
    explicit InstanceBusEndpoint(DBusAppInstanceBus &bus);

public Q_SLOTS:
    Q_NOREPLY void OpenRequest(int targetPid);
    Q_NOREPLY void DeliverCallback(const QVariantMap &userInfo);
    // Answered once the links are taken: the caller waits, so it is still there to be checked.
    void OpenLinks(const QStringList &links);
    // Answered once this copy has come forward; refused by one that gives way or quits.
    void Activate();
    Q_NOREPLY void Quit();
    // The proof of this connection for `challenge` (empty for a caller of another user).
    QByteArray Prove(const QByteArray &challenge);

private:
    // The caller's process when it runs as our user; none (and the call dropped) otherwise.
    [[nodiscard]] std::optional<qint32> admittedCaller() const;
    // Hands `request` to the copy's thread, or refuses it here when the copy serves nothing.
    void pass(CopyRequestGate::Request request, bool answered);

    DBusAppInstanceBus &m_bus;
};
