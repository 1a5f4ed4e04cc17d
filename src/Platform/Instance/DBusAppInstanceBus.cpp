#include "Platform/Instance/DBusAppInstanceBus.h"

#include "Platform/Instance/CopyRequestGate.h"
#include "Platform/Instance/InstanceBusEndpoint.h"
#include "Platform/Instance/InstanceLogging.h"
#include "Platform/Instance/InstanceProof.h"
#include "Platform/Instance/ProcessLocation.h"
#include "Platform/Instance/ProcessStartTime.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QThread>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{
QDBusMessage busDaemonCall(const QString &method)
{
    return QDBusMessage::createMethodCall(u"org.freedesktop.DBus"_s, u"/org/freedesktop/DBus"_s,
                                          u"org.freedesktop.DBus"_s, method);
}
}

DBusAppInstanceBus::DBusAppInstanceBus(QDBusConnection connection, QString serviceName, Locate locate, QObject *parent)
    : AppInstanceBus(parent)
    , m_connection(std::move(connection))
    , m_serviceName(std::move(serviceName))
    , m_locate(locate ? std::move(locate) : Locate(&ProcessLocation::executable))
    , m_gate(new CopyRequestGate(
          m_connection, [this](const CopyRequestGate::Request &request) { serve(request); }, this))
    , m_endpoint(new InstanceBusEndpoint(*this))
    , m_ownLocation(m_locate(QCoreApplication::applicationPid()))
{
    if (!m_connection.isConnected()) {
        qCInfo(lcInstance) << "no session bus: this copy cannot see or reach other copies";
        return;
    }
    m_endpointThread = new QThread;
    m_endpointThread->setObjectName(u"nolvar-instance-bus"_s);
    m_endpoint->moveToThread(m_endpointThread);
    m_endpointThread->start();
    if (!m_connection.registerObject(QString::fromLatin1(objectPath), m_endpoint, QDBusConnection::ExportAllSlots)) {
        qCWarning(lcInstance) << "could not show the instance object:" << m_connection.lastError().message();
        return;
    }
    m_registered = true;
    // Queued behind the owner, never replacing it: which copy stays is decided by the copies, not
    // by the order they reach the bus.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = m_connection.interface()->registerService(
        m_serviceName, QDBusConnectionInterface::QueueService, QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid())
        qCWarning(lcInstance) << "could not queue for" << m_serviceName << reply.error().message();
}

DBusAppInstanceBus::~DBusAppInstanceBus()
{
    if (m_registered) {
        m_connection.unregisterService(m_serviceName);
        m_connection.unregisterObject(QString::fromLatin1(objectPath));
    }
    if (m_endpointThread) {
        m_endpointThread->quit();
        m_endpointThread->wait();
        delete m_endpointThread;
    }
    delete m_endpoint;
}

qint32 DBusAppInstanceBus::ownProcessID() const
{
    return qint32(QCoreApplication::applicationPid());
}

bool DBusAppInstanceBus::ownsName() const
{
    if (!m_registered)
        return false;
    const QDBusReply<QString> owner = m_connection.interface()->serviceOwner(m_serviceName);
    return owner.isValid() && owner.value() == m_connection.baseService();
}

QStringList DBusAppInstanceBus::queuedOwners() const
{
    if (!m_connection.isConnected())
        return {};
    QDBusMessage call = busDaemonCall(u"ListQueuedOwners"_s);
    call << m_serviceName;
    const QDBusMessage reply = m_connection.call(call, QDBus::Block, callTimeoutMs);
    // No owner at all answers with an error: nobody is queued.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().constFirst().toStringList();
}

bool DBusAppInstanceBus::isConnected(const QString &uniqueName) const
{
    if (uniqueName.isEmpty() || !m_connection.isConnected())
        return false;
    QDBusMessage call = busDaemonCall(u"NameHasOwner"_s);
    call << uniqueName;
    const QDBusMessage reply = m_connection.call(call, QDBus::Block, callTimeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
        && reply.arguments().constFirst().toBool();
}

std::optional<DBusAppInstanceBus::Credentials> DBusAppInstanceBus::credentials(const QString &uniqueName) const
{
    if (uniqueName.isEmpty() || !m_connection.isConnected())
        return std::nullopt;
    QDBusMessage call = busDaemonCall(u"GetConnectionCredentials"_s);
    call << uniqueName;
    const QDBusMessage reply = m_connection.call(call, QDBus::Block, callTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
        const QVariantMap values = qdbus_cast<QVariantMap>(reply.arguments().constFirst());
        const QVariant pid = values.value(u"ProcessID"_s);
        const QVariant uid = values.value(u"UnixUserID"_s);
        if (pid.isValid() && uid.isValid())
            return Credentials{qint32(pid.toUInt()), uid.toUInt()};
    }
    // Older bus daemons answer the two single questions only. Asked as plain messages, as above:
    // the object's own thread asks too.
    const auto ask = [&](const QString &method) -> std::optional<uint> {
        QDBusMessage question = busDaemonCall(method);
        question << uniqueName;
        const QDBusMessage answer = m_connection.call(question, QDBus::Block, callTimeoutMs);
        if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty())
            return std::nullopt;
        return answer.arguments().constFirst().toUInt();
    };
    const auto pid = ask(u"GetConnectionUnixProcessID"_s);
    const auto uid = ask(u"GetConnectionUnixUser"_s);
    if (!pid || !uid)
        return std::nullopt;
    return Credentials{qint32(*pid), *uid};
}

std::optional<RunningCopy> DBusAppInstanceBus::describe(const QString &uniqueName) const
{
    const auto who = credentials(uniqueName);
    // Another user's process is never one of our copies, whatever name it queued for.
    if (!who || who->userID != ::getuid() || who->processID <= 0)
        return std::nullopt;
    return RunningCopy{who->processID, m_locate(who->processID), uniqueName,
                       ProcessStartTime::ofProcess(who->processID)};
}

QByteArray DBusAppInstanceBus::proofFor(const QByteArray &challenge) const
{
    return InstanceProof::answer(InstanceProof::sharedKey(), challenge, m_connection.baseService());
}

bool DBusAppInstanceBus::isCopyOfOurs(const RunningCopy &copy) const
{
    if (!m_ownLocation.isEmpty() && copy.location == m_ownLocation)
        return true;
    if (const auto known = m_verdicts.constFind(copy.busName);
        known != m_verdicts.cend() && !known->askAgain.hasExpired())
        return known->proven;
    // Another program file: a build in another tree, an installed copy, or any program at all.
    const QByteArray key = InstanceProof::sharedKey();
    if (key.isEmpty())
        return false;
    const QByteArray challenge = InstanceProof::makeChallenge();
    QDBusMessage call = QDBusMessage::createMethodCall(copy.busName, QString::fromLatin1(objectPath),
                                                       QString::fromLatin1(interfaceName), u"Prove"_s);
    call << challenge;
    call.setAutoStartService(false);
    // Blocking this thread only: a copy of another program file that starts at the same moment
    // asks this one the same question, and this copy's object answers it on its own thread.
    const QDBusMessage reply = m_connection.call(call, QDBus::Block, proofTimeoutMs);
    if (reply.type() == QDBusMessage::ErrorMessage && reply.errorName() == "org.freedesktop.DBus.Error.NoReply"_L1) {
        qCInfo(lcInstance) << "no answer in time from" << copy.busName << "pid" << copy.processID;
        m_verdicts.insert(copy.busName, Verdict{false, QDeadlineTimer(askAgainAfterSilenceMs)});
        return false;
    }
    const bool proven = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
        && InstanceProof::isAnswer(reply.arguments().constFirst().toByteArray(), key, challenge, copy.busName);
    if (!proven)
        qCWarning(lcInstance) << "pid" << copy.processID << "(" << copy.location << ") queued for" << m_serviceName
                              << "but is no copy of Nolvar";
    m_verdicts.insert(copy.busName, Verdict{proven});
    return proven;
}

QList<RunningCopy> DBusAppInstanceBus::otherCopies() const
{
    QList<RunningCopy> copies;
    const QString own = m_connection.baseService();
    const qint32 ownPid = ownProcessID();
    // Until this copy's own place in the queue, every copy queued before it.
    bool ahead = true;
    for (const QString &name : queuedOwners()) {
        if (name == own) {
            ahead = false;
            continue;
        }
        auto copy = describe(name);
        if (!copy || copy->processID == ownPid || !isCopyOfOurs(*copy))
            continue;
        copy->queuedAhead = ahead;
        copies.append(*copy);
    }
    return copies;
}

std::optional<RunningCopy> DBusAppInstanceBus::foreignNameOwner() const
{
    const QStringList queued = queuedOwners();
    if (queued.isEmpty() || queued.constFirst() == m_connection.baseService())
        return std::nullopt;
    const QString owner = queued.constFirst();
    if (const auto copy = describe(owner)) {
        if (copy->processID == ownProcessID() || isCopyOfOurs(*copy))
            return std::nullopt;
        return copy;
    }
    // A connection of another user, or one the bus cannot name: no copy of ours either way.
    const auto who = credentials(owner);
    return RunningCopy{who ? who->processID : 0, {}, owner, std::nullopt};
}

bool DBusAppInstanceBus::isLiveCopy(std::optional<qint32> processID, const std::optional<QString> &expectedLocation) const
{
    if (!processID)
        return false;
    const auto matches = [&](const QString &location) { return !expectedLocation || location == *expectedLocation; };
    if (*processID == ownProcessID())
        return m_registered && matches(m_ownLocation);
    for (const RunningCopy &copy : otherCopies()) {
        if (copy.processID == *processID)
            return matches(copy.location);
    }
    return false;
}

QString DBusAppInstanceBus::busNameOf(qint32 processID) const
{
    for (const RunningCopy &copy : otherCopies()) {
        if (copy.processID == processID)
            return copy.busName;
    }
    return {};
}

void DBusAppInstanceBus::callCopy(qint32 processID, const QString &method, const QVariantList &arguments,
                                  int answerTimeoutMs)
{
    const QString target = busNameOf(processID);
    if (target.isEmpty())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(target, QString::fromLatin1(objectPath),
                                                       QString::fromLatin1(interfaceName), method);
    call.setArguments(arguments);
    call.setAutoStartService(false);
    if (answerTimeoutMs > 0) {
        (void)m_connection.call(call, QDBus::Block, answerTimeoutMs);
        return;
    }
    // One-way: a copy that is gone or stuck must never hold this one up. The bus daemon's answer
    // to a question asked right after proves the call left this process, so a copy that exits
    // next (one that gave way) does not take it along unsent.
    m_connection.send(call);
    (void)m_connection.call(busDaemonCall(u"GetId"_s), QDBus::Block, callTimeoutMs);
}

void DBusAppInstanceBus::postOpenRequest(qint32 targetProcessID)
{
    callCopy(targetProcessID, u"OpenRequest"_s, {QVariant::fromValue(int(targetProcessID))});
}

void DBusAppInstanceBus::postCallback(qint32 targetProcessID, const QVariantMap &userInfo)
{
    callCopy(targetProcessID, u"DeliverCallback"_s, {QVariant::fromValue(userInfo)});
}

void DBusAppInstanceBus::postLinks(qint32 targetProcessID, const QStringList &links)
{
    callCopy(targetProcessID, u"OpenLinks"_s, {QVariant::fromValue(links)}, handOverTimeoutMs);
}

void DBusAppInstanceBus::activate(qint32 processID)
{
    // Answered, as the links are: a launch that gives way ends right after, and the copy it
    // activates can only check who called while the caller is still connected. Not waited for
    // as long: a window that does not come forward is not worth holding the relay up.
    callCopy(processID, u"Activate"_s, {}, callTimeoutMs);
}

DBusAppInstanceBus::HandOver DBusAppInstanceBus::askToServe(const RunningCopy &copy)
{
    if (copy.busName.isEmpty() || !m_connection.isConnected())
        return HandOver::gone;
    QDBusMessage call = QDBusMessage::createMethodCall(copy.busName, QString::fromLatin1(objectPath),
                                                       QString::fromLatin1(interfaceName), u"Activate"_s);
    call.setAutoStartService(false);
    const QDBusMessage reply = m_connection.call(call, QDBus::Block, serveTimeoutMs);
    // An older build answers at once, without holding the request: it has taken it all the same.
    if (reply.type() == QDBusMessage::ReplyMessage)
        return HandOver::served;
    if (reply.errorName() == QLatin1StringView(CopyRequestGate::givingWayError))
        return HandOver::givingWay;
    if (reply.errorName() == QLatin1StringView(CopyRequestGate::quittingError))
        return HandOver::quitting;
    qCInfo(lcInstance) << "pid" << copy.processID << "did not answer the hand-over:" << reply.errorName();
    return isConnected(copy.busName) ? HandOver::pending : HandOver::gone;
}

bool DBusAppInstanceBus::awaitDeparture(const RunningCopy &copy, int timeoutMs)
{
    // Nothing else is due while a launch waits to learn whether it stays: no event loop runs.
    const QDeadlineTimer deadline(timeoutMs);
    while (isConnected(copy.busName)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(departurePollMs);
    }
    return true;
}

void DBusAppInstanceBus::setStance(Stance stance)
{
    m_gate->setStance(stance);
}

void DBusAppInstanceBus::serve(const CopyRequestGate::Request &request)
{
    using Kind = CopyRequestGate::Request::Kind;
    switch (request.kind) {
    case Kind::openRequest:
        Q_EMIT openRequestReceived(request.targetProcessID);
        break;
    case Kind::activation:
        Q_EMIT activationRequested();
        break;
    case Kind::links:
        Q_EMIT linksReceived(request.links);
        break;
    case Kind::callback:
        Q_EMIT callbackReceived(request.userInfo, request.callerProcessID);
        break;
    }
}

void DBusAppInstanceBus::takeQuitRequest()
{
    // A copy that gives way ends once its relay work is done; one that quits is on its way.
    if (CopyRequestGate::refuses(m_gate->stance())) {
        qCInfo(lcInstance) << "asked to quit while leaving anyway";
        return;
    }
    Q_EMIT quitRequested();
}

void DBusAppInstanceBus::requestQuit(qint32 processID)
{
    callCopy(processID, u"Quit"_s, {});
}
