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
    // Brings that copy's windows forward.
    virtual void activate(qint32 processID) = 0;
    // Asks that copy to quit through its normal termination order.
    virtual void requestQuit(qint32 processID) = 0;

Q_SIGNALS:
    void openRequestReceived(qint32 targetProcessID);
    // senderProcessID is what the bus reports of the calling connection, never what the caller
    // wrote; calls from another user never arrive here.
    void callbackReceived(const QVariantMap &userInfo, qint32 senderProcessID);
    void linksReceived(const QStringList &links);
    void activationRequested();
    void quitRequested();
};
