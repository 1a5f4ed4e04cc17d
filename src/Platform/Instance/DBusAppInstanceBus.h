// The copies of the application on the D-Bus session bus: each queues for the well-known name
// and shows one object; copies are found through the name's queue under this user only, each one
// either running this very program file or answering the challenge of the key our private
// runtime folder holds, and every call goes to one copy's unique connection name. The object
// answers on a thread of its own: a copy busy on its main thread, or waiting there for another
// copy, still proves itself and still refuses what it no longer serves.
#pragma once

#include "Platform/Instance/AppInstanceBus.h"
#include "Platform/Instance/CopyRequestGate.h"

#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QHash>

#include <functional>

class InstanceBusEndpoint;
class QThread;

class DBusAppInstanceBus final : public AppInstanceBus
{
    Q_OBJECT

public:
    static constexpr char defaultServiceName[] = "app.nolvar.Nolvar";
    static constexpr char objectPath[] = "/app/nolvar/Nolvar";
    static constexpr char interfaceName[] = "app.nolvar.Nolvar.Instance";
    // Bus round trips made while deciding; a bus that takes longer counts as not answering.
    static constexpr int callTimeoutMs = 2000;
    // How long a launch about to give way waits for the running copy to serve it: that copy holds
    // the request until it has started, which a loaded machine can take this long to do.
    static constexpr int serveTimeoutMs = 30000;
    // How often a launch looks whether a copy that is quitting has gone.
    static constexpr int departurePollMs = 50;
    // How long a hand-over of links waits for the running copy to have taken them. That copy
    // asks the bus who called before it takes anything, which it can only while the caller is
    // still connected: a giving-way copy that stopped waiting and ended would have its links
    // dropped.
    static constexpr int handOverTimeoutMs = 15000;
    // How long a copy of another program file may take to answer the challenge. One that does not
    // answer in time is no copy until it is asked again, a while later: a copy of ours may only
    // have been busy, and a program that never answers must not hold up every look at the queue.
    static constexpr int proofTimeoutMs = 5000;
    static constexpr int askAgainAfterSilenceMs = 30000;

    // Where a process was started from; empty when that cannot be read.
    using Locate = std::function<QString(qint64 processID)>;

    // Shows the object and queues for `serviceName` (never taking it from its owner). Without a
    // connected bus this copy sees no other copy and owns nothing. `locate` reads where a process
    // (this one too) was started from.
    explicit DBusAppInstanceBus(QDBusConnection connection,
                                QString serviceName = QString::fromLatin1(defaultServiceName), Locate locate = {},
                                QObject *parent = nullptr);
    ~DBusAppInstanceBus() override;

    [[nodiscard]] bool isConnected() const { return m_connection.isConnected(); }

    [[nodiscard]] qint32 ownProcessID() const override;
    [[nodiscard]] bool ownsName() const override;
    [[nodiscard]] QList<RunningCopy> otherCopies() const override;
    [[nodiscard]] std::optional<RunningCopy> foreignNameOwner() const override;
    [[nodiscard]] bool isLiveCopy(std::optional<qint32> processID,
                                  const std::optional<QString> &expectedLocation) const override;

    void postOpenRequest(qint32 targetProcessID) override;
    void postCallback(qint32 targetProcessID, const QVariantMap &userInfo) override;
    void postLinks(qint32 targetProcessID, const QStringList &links) override;
    void activate(qint32 processID) override;
    [[nodiscard]] HandOver askToServe(const RunningCopy &copy) override;
    bool awaitDeparture(const RunningCopy &copy, int timeoutMs) override;
    void setStance(Stance stance) override;
    void requestQuit(qint32 processID) override;

private:
    friend class InstanceBusEndpoint;

    // Another copy asked this one to quit: heard unless this copy is leaving anyway.
    void takeQuitRequest();
    // Hands one request of another copy to the application.
    void serve(const CopyRequestGate::Request &request);
    [[nodiscard]] CopyRequestGate &requestGate() const { return *m_gate; }

    struct Credentials {
        qint32 processID = 0;
        quint32 userID = 0;
    };
    // What the bus daemon itself knows of a connection; the caller has no say in it.
    [[nodiscard]] std::optional<Credentials> credentials(const QString &uniqueName) const;
    // Whether a connection of that unique name is still on the bus.
    [[nodiscard]] bool isConnected(const QString &uniqueName) const;
    [[nodiscard]] QStringList queuedOwners() const;
    // The program behind a connection of this user, read from its process; none for a connection
    // of another user or one the bus cannot name.
    [[nodiscard]] std::optional<RunningCopy> describe(const QString &uniqueName) const;
    // Whether that connection is a copy of ours: the same program file, or the right answer to a
    // fresh challenge. Settled answers are kept per connection (a unique name is never reused).
    [[nodiscard]] bool isCopyOfOurs(const RunningCopy &copy) const;
    // The answer a copy gives to a challenge sent to it: the proof for this connection's name.
    [[nodiscard]] QByteArray proofFor(const QByteArray &challenge) const;
    // The other copy's connection by its process; empty when it is not queued under this user.
    [[nodiscard]] QString busNameOf(qint32 processID) const;
    // `answerTimeoutMs` above 0: the call waits that long until that copy has taken it, for a
    // caller about to exit: a copy checks who calls it, and a caller that is gone cannot be
    // checked. Otherwise the call is one-way.
    void callCopy(qint32 processID, const QString &method, const QVariantList &arguments, int answerTimeoutMs = 0);

    QDBusConnection m_connection;
    QString m_serviceName;
    Locate m_locate;
    CopyRequestGate *m_gate = nullptr;
    InstanceBusEndpoint *m_endpoint = nullptr;
    QThread *m_endpointThread = nullptr;
    bool m_registered = false;
    QString m_ownLocation;
    struct Verdict {
        bool proven = false;
        // When an unanswered challenge may be sent again; never for an answer given.
        QDeadlineTimer askAgain = QDeadlineTimer::Forever;
    };
    mutable QHash<QString, Verdict> m_verdicts;
};
