/*
 * Decides by the current stance whether a request from another copy is held, served or refused,
 * and sends the delayed D-Bus reply. A call that wants an answer is listed by awaitAnswer(), and
 * its id travels in the request given to take(). Reply and refusal both remove the call from that
 * list first, so it is answered at most once, whichever comes first.
 */
#include "Platform/Instance/CopyRequestGate.h"

#include "Platform/Instance/InstanceLogging.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace
{
QString refusalError(AppInstanceBus::Stance stance)
{
    return QString::fromLatin1(stance == AppInstanceBus::Stance::quitting ? CopyRequestGate::quittingError
                                                                          : CopyRequestGate::givingWayError);
}
}

CopyRequestGate::CopyRequestGate(QDBusConnection connection, std::function<void(const Request &)> serve,
                                 QObject *parent)
    : QObject(parent)
    , m_connection(std::move(connection))
    , m_serve(std::move(serve))
{
}

quint64 CopyRequestGate::awaitAnswer(const QDBusMessage &call)
{
    quint64 id = 0;
    {
        const std::lock_guard lock(m_callsMutex);
        // Incremented before use, so the first id is 1 and 0 stays free to mean a request without
        // a waiting call.
        id = ++m_lastCall;
        m_unanswered.insert(id, call);
    }
    // Looked at once the call is listed: a copy that stopped serving before refused every listed
    // call, and this one is refused here.
    if (refuses(m_stance.load()))
        refuseAnswer(id);
    return id;
}

void CopyRequestGate::setStance(Stance stance)
{
    // A copy that gives way or quits does not serve again; one that gave way may still quit.
    const Stance current = m_stance.load();
    // Once at givingWay, a change to serving is ignored while one to quitting goes through; after
    // quitting nothing else does.
    if (current == stance || (refuses(current) && stance != Stance::quitting))
        return;
    // Stored before the listed calls are refused: a call listed too late for that sweep then sees
    // the new stance in awaitAnswer() and is refused there.
    m_stance.store(stance);
    if (stance == Stance::starting)
        return;
    // Emptied before the loop, so a handler that comes back into this object does not find the
    // same requests still held.
    const QList<Request> held = std::exchange(m_held, {});
    for (const Request &request : held) {
        if (stance == Stance::serving)
            serve(request);
        else
            refuse(request);
    }
    if (refuses(stance))
        refuseEveryAnswer();
}

void CopyRequestGate::take(Request request)
{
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
    if (request.call)
        answerAfterTurns(request.call);
}

void CopyRequestGate::refuse(const Request &request)
{
    qCInfo(lcInstance) << "refused a request of pid" << request.callerProcessID
                       << (m_stance.load() == Stance::quitting ? "while quitting" : "while giving way");
    if (request.call)
        refuseAnswer(request.call);
}

// Replies two event-loop turns after serving, so work the handler has queued, such as a quit, can
// run first and turn the reply into a refusal.
void CopyRequestGate::answerAfterTurns(quint64 call)
{
    QPointer<CopyRequestGate> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, call] {
            if (self)
                QMetaObject::invokeMethod(
                    self.data(), [self, call] { self->answer(call); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

// Gives an invalid message when the id is no longer listed; the callers' type check then makes a
// second answer do nothing.
QDBusMessage CopyRequestGate::takeCall(quint64 call)
{
    const std::lock_guard lock(m_callsMutex);
    return m_unanswered.take(call);
}

void CopyRequestGate::answer(quint64 call)
{
    // Told to quit while it served: the launch that waits was refused then, and takes over.
    if (const QDBusMessage message = takeCall(call); message.type() == QDBusMessage::MethodCallMessage)
        m_connection.send(message.createReply());
}

void CopyRequestGate::refuseAnswer(quint64 call)
{
    if (const QDBusMessage message = takeCall(call); message.type() == QDBusMessage::MethodCallMessage)
        m_connection.send(message.createErrorReply(refusalError(m_stance.load()), u"this copy serves nothing"_s));
}

void CopyRequestGate::refuseEveryAnswer()
{
    QHash<quint64, QDBusMessage> unanswered;
    {
        const std::lock_guard lock(m_callsMutex);
        // Taken out in one step under the lock and sent after it is released, so awaitAnswer() is
        // not held up by the sending.
        unanswered = std::exchange(m_unanswered, {});
    }
    for (const QDBusMessage &message : std::as_const(unanswered))
        m_connection.send(message.createErrorReply(refusalError(m_stance.load()), u"this copy serves nothing"_s));
}
