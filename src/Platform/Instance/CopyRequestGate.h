// What other copies ask of this one, and when it is served: held while this copy starts, served
// once it has, refused once it gives way or quits. A copy that waits for an answer hears that it
// was served only after this copy has served it and handled whatever else reached it meanwhile
// (a signal to quit, above all), so a launch never gives way to a copy that is going.
#pragma once

#include "Platform/Instance/AppInstanceBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QVariantMap>

#include <atomic>
#include <functional>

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
        // The call to answer once served; none for a one-way request.
        QDBusMessage call;
    };

    // `serve` hands one request to the application.
    CopyRequestGate(QDBusConnection connection, std::function<void(const Request &)> serve, QObject *parent = nullptr);

    // Read from any thread: the bus's own thread refuses at once what this copy no longer serves.
    [[nodiscard]] Stance stance() const { return m_stance.load(); }
    [[nodiscard]] static bool refuses(Stance stance)
    {
        return stance == Stance::givingWay || stance == Stance::quitting;
    }
    [[nodiscard]] static QString refusalError(Stance stance);

    // From here on on this copy's thread only.
    void setStance(Stance stance);
    void take(Request request);
    [[nodiscard]] bool hasAskedToBeServed(qint32 processID) const { return m_askedToBeServed.contains(processID); }

private:
    void serve(const Request &request);
    void refuse(const Request &request);
    // Sent after two turns of the event loop: one lets what arrived while the request was served
    // be handled (a termination signal's notifier is ready by then), the second answers. A copy
    // that stops serving meanwhile refuses at once instead: its loop may not turn again.
    void answerAfterTurns(const QDBusMessage &call);
    void answer(quint64 id);

    QDBusConnection m_connection;
    std::function<void(const Request &)> m_serve;
    std::atomic<Stance> m_stance{Stance::starting};
    QList<Request> m_held;
    // Served requests whose caller waits for the answer, by the order they were served in.
    QHash<quint64, QDBusMessage> m_answering;
    quint64 m_lastAnswering = 0;
    QSet<qint32> m_askedToBeServed;
};
