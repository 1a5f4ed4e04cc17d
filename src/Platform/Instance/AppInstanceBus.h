// The copies of this application that run for this user and the private line between them. Every
// copy queues for the application's well-known bus name; its owner is the copy that serves the user.
// Any program can queue for that name too: only one that proves to be a copy of ours counts as one.
// Calls go to one copy's own connection, never to every listener, because a relayed sign-in callback
// carries a one-time code.
#pragma once

#include "Platform/Instance/RunningCopy.h"

#include <QList>
#include <QStringList>
#include <QObject>
#include <QVariantMap>

#include <optional>

class AppInstanceBus : public QObject
{
    Q_OBJECT

public:
    // What this copy does with the requests other copies make of it (to come forward, to open
    // links, to take a relayed callback). A request to quit is never held.
    enum class Stance {
        // Not started yet: requests wait until it has, and are served then.
        starting,
        serving,
        // It gives way to another copy itself, or it is quitting: it serves nothing, and says so
        // to a copy that waits for an answer.
        givingWay,
        quitting,
    };

    // What became of asking a copy to serve this launch.
    enum class HandOver {
        // It has served the request.
        served,
        // It has not answered in time but still runs: the request waits there.
        pending,
        // It gives way to another copy itself.
        givingWay,
        // It is quitting: it will serve nothing.
        quitting,
        // It left without an answer.
        gone,
    };

    using QObject::QObject;

    [[nodiscard]] virtual qint32 ownProcessID() const = 0;
    // Whether this copy holds the well-known name (false while it only waits in the queue, or when
    // there is no session bus at all).
    [[nodiscard]] virtual bool ownsName() const = 0;
    // The other copies queued for the name under this user, in queue order (the owner first); never
    // this process, nor a program that is no copy of ours.
    [[nodiscard]] virtual QList<RunningCopy> otherCopies() const = 0;
    // The owner of the name when it is a program that is no copy of ours; none otherwise.
    [[nodiscard]] virtual std::optional<RunningCopy> foreignNameOwner() const = 0;
    // True when the process is a running copy (queued for the name under this user) and, when a
    // location is expected, runs from that location. False for an absent process.
    [[nodiscard]] virtual bool isLiveCopy(std::optional<qint32> processID,
                                          const std::optional<QString> &expectedLocation) const = 0;

    // One-way calls to one copy; a copy that is gone or does not answer is silently missed.
    // "targetPID" travels along so the receiver can refuse what was not meant for it.
    virtual void postOpenRequest(qint32 targetProcessID) = 0;
    virtual void postCallback(qint32 targetProcessID, const QVariantMap &userInfo) = 0;
    // Links a launch that gives way was opened with, for that copy to open instead.
    virtual void postLinks(qint32 targetProcessID, const QStringList &links) = 0;
    // Brings that copy's windows forward, waiting a moment for it to take the request.
    virtual void activate(qint32 processID) = 0;
    // Asks that copy to come forward for this launch, which is about to give way to it, and waits
    // until it has served the request or said that it will not.
    [[nodiscard]] virtual HandOver askToServe(const RunningCopy &copy) = 0;
    // Waits until that copy has left the bus, at most `timeoutMs`; whether it left.
    virtual bool awaitDeparture(const RunningCopy &copy, int timeoutMs) = 0;
    virtual void setStance(Stance stance) = 0;
    // Asks that copy to quit through its normal termination order.
    virtual void requestQuit(qint32 processID) = 0;

Q_SIGNALS:
    // The requests of other copies, as this copy serves them.
    void openRequestReceived(qint32 targetProcessID);
    // senderProcessID is what the bus reports of the calling connection, never what the caller
    // wrote; calls from another user never arrive here.
    void callbackReceived(const QVariantMap &userInfo, qint32 senderProcessID);
    void linksReceived(const QStringList &links);
    void activationRequested();
    void quitRequested();
};
