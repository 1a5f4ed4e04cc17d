#include "Platform/Instance/CopyRequestGate.h"

#include "Platform/Instance/InstanceLogging.h"

#include <QPointer>

using namespace Qt::StringLiterals;

CopyRequestGate::CopyRequestGate(QDBusConnection connection, std::function<void(const Request &)> serve,
                                 QObject *parent)
    : QObject(parent)
    , m_connection(std::move(connection))
    , m_serve(std::move(serve))
{
}

QString CopyRequestGate::refusalError(Stance stance)
{
    return QString::fromLatin1(stance == Stance::quitting ? quittingError : givingWayError);
}

void CopyRequestGate::setStance(Stance stance)
{
    // A copy that gives way or quits does not serve again; one that gave way may still quit.
    const Stance current = m_stance.load();
    if (current == stance || (refuses(current) && stance != Stance::quitting))
        return;
    m_stance.store(stance);
    if (stance == Stance::starting)
        return;
    const QList<Request> held = std::exchange(m_held, {});
    for (const Request &request : held) {
        if (stance == Stance::serving)
            serve(request);
        else
            refuse(request);
    }
    if (!refuses(stance))
        return;
    for (const QDBusMessage &call : std::exchange(m_answering, {}))
        m_connection.send(call.createErrorReply(refusalError(stance), u"this copy is going"_s));
}

void CopyRequestGate::take(Request request)
{
    if (request.kind == Request::Kind::openRequest || request.kind == Request::Kind::activation)
        m_askedToBeServed.insert(request.callerProcessID);
    switch (m_stance.load()) {
    case Stance::starting:
        qCDebug(lcInstance) << "holding a request of pid" << request.callerProcessID << "until this copy has started";
        m_held.append(std::move(request));
        return;
    case Stance::serving:
        serve(request);
        return;
    case Stance::givingWay:
    case Stance::quitting:
        refuse(request);
        return;
    }
}

void CopyRequestGate::serve(const Request &request)
{
    m_serve(request);
    if (request.call.type() == QDBusMessage::MethodCallMessage)
        answerAfterTurns(request.call);
}

void CopyRequestGate::refuse(const Request &request)
{
    qCInfo(lcInstance) << "refused a request of pid" << request.callerProcessID
                       << (m_stance.load() == Stance::quitting ? "while quitting" : "while giving way");
    if (request.call.type() == QDBusMessage::MethodCallMessage)
        m_connection.send(request.call.createErrorReply(refusalError(m_stance.load()), u"this copy serves nothing"_s));
}

void CopyRequestGate::answerAfterTurns(const QDBusMessage &call)
{
    const quint64 id = ++m_lastAnswering;
    m_answering.insert(id, call);
    QPointer<CopyRequestGate> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, id] {
            if (self)
                QMetaObject::invokeMethod(
                    self.data(), [self, id] { self->answer(id); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void CopyRequestGate::answer(quint64 id)
{
    // Gone when this copy stopped serving meanwhile: it was refused then.
    const QDBusMessage call = m_answering.take(id);
    if (call.type() == QDBusMessage::MethodCallMessage)
        m_connection.send(call.createReply());
}
