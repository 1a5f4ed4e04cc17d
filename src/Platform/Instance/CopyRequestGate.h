// What other copies ask of this one, and when it is served: held while this copy starts, served
// once it has, refused once it gives way or quits. A copy that waits for an answer hears that it
// was served only after this copy has served it and handled whatever else reached it meanwhile
// (a signal to quit, above all), so a launch never gives way to a copy that is going; and every
// call still waiting for its answer when this copy stops serving is refused at once, wherever it
// is on its way, since a quitting copy's event loop may not turn again.
#pragma once

#include "Platform/Instance/AppInstanceBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <atomic>
#include <functional>
#include <mutex>

class CopyRequestGate final : public QObject
{
    Q_OBJECT

public:
    using Stance = AppInstanceBus::Stance;

    // The error names an answered request is refused with, for the copy that waits to tell why.
    static constexpr char givingWayError[] = "app.nolvar.Nolvar.Instance.Error.GivingWay";
    static constexpr char quittingError[] = "app.nolvar.Nolvar.Instance.Error.Quitting";

    struct Request {
        enum class Kind { openRequest, activation, links, callback };
        Kind kind = Kind::openRequest;
        // The calling copy's process, as the bus reports it.
        qint32 callerProcessID = 0;
        qint32 targetProcessID = 0;
        QStringList links;
        QVariantMap userInfo;
        // The call that waits for an answer, from awaitAnswer(); 0 for a one-way request.
        quint64 call = 0;
    };

    // `serve` hands one request to the application.
    CopyRequestGate(QDBusConnection connection, std::function<void(const Request &)> serve, QObject *parent = nullptr);

    // Read from any thread: the bus's own thread refuses at once what this copy no longer serves.
    [[nodiscard]] Stance stance() const { return m_stance.load(); }
    [[nodiscard]] static bool refuses(Stance stance)
    {
        return stance == Stance::givingWay || stance == Stance::quitting;
    }
    // From any thread, as a call arrives: the call is answered (or refused) once, through this id.
    [[nodiscard]] quint64 awaitAnswer(const QDBusMessage &call);

    // From here on on this copy's thread only.
    void setStance(Stance stance);
    void take(Request request);

private:
    void serve(const Request &request);
    void refuse(const Request &request);
    // Sent after two turns of the event loop: one lets what arrived while the request was served
    // be handled (a termination signal's notifier is ready by then), the second answers.
    void answerAfterTurns(quint64 call);
    // Nothing when the call was answered already.
    void answer(quint64 call);
    void refuseAnswer(quint64 call);
    void refuseEveryAnswer();
    [[nodiscard]] QDBusMessage takeCall(quint64 call);

    QDBusConnection m_connection;
    std::function<void(const Request &)> m_serve;
    std::atomic<Stance> m_stance{Stance::starting};
    QList<Request> m_held;
    // Calls not answered yet, wherever they are: on their way to this thread, held or served.
    std::mutex m_callsMutex;
    QHash<quint64, QDBusMessage> m_unanswered;
    quint64 m_lastCall = 0;
};
