// Other copies of the application played by the test: it lists which copies run and from where,
// records every call this copy makes to them, and delivers what they "send" through the signals.
#pragma once

#include "Platform/Instance/AppInstanceBus.h"

#include <QHash>
#include <QSet>

#include <algorithm>

// otherCopies(), isLiveCopy() and awaitDeparture() share the one list `copies`, so a copy that
// departs is gone from the other two answers as well. The post and request methods only record.
class ScriptedAppInstanceBus final : public AppInstanceBus
{
    Q_OBJECT

public:
    struct PostedCallback
    {
        qint32 targetProcessID = 0;
        QVariantMap userInfo;
    };

    explicit ScriptedAppInstanceBus(qint32 ownProcessID = 1000, QObject *parent = nullptr)
        : AppInstanceBus(parent), m_ownProcessID(ownProcessID)
    {
    }

    qint32 ownProcessID() const override { return m_ownProcessID; }
    bool ownsName() const override { return m_ownsName; }
    QList<RunningCopy> otherCopies() const override { return copies; }
    std::optional<RunningCopy> foreignNameOwner() const override { return foreignOwner; }
    bool isLiveCopy(std::optional<qint32> processID, const std::optional<QString> &expectedLocation) const override
    {
        // Without a process id nothing matches, even when the location would.
        if (!processID)
            return false;
        return std::any_of(copies.cbegin(), copies.cend(), [&](const RunningCopy &copy) {
            // The location counts only when one is given. With copy 7 at /a, asking for 7 alone or
            // for 7 at /a is true, for 7 at /b false.
            return copy.processID == *processID && (!expectedLocation || copy.location == *expectedLocation);
        });
    }

    void postOpenRequest(qint32 targetProcessID) override { openRequests.append(targetProcessID); }
    void postCallback(qint32 targetProcessID, const QVariantMap &userInfo) override
    {
        // The target is not looked up in `copies`, so a callback to a copy that is not running is
        // recorded just the same.
        postedCallbacks.append({targetProcessID, userInfo});
    }
    void postLinks(qint32 targetProcessID, const QStringList &links) override
    {
        postedLinks.append({targetProcessID, links});
    }
    void activate(qint32 processID) override { activations.append(processID); }
    // Served unless `handOvers` says otherwise for that copy.
    HandOver askToServe(const RunningCopy &copy) override
    {
        askedToServe.append(copy.processID);
        return handOvers.value(copy.processID, HandOver::served);
    }
    // The copy leaves at once, unless it is one that `stuckQuitting` names.
    bool awaitDeparture(const RunningCopy &copy, int) override
    {
        // Recorded first, so a wait that fails shows up too.
        awaitedDepartures.append(copy.processID);
        if (stuckQuitting.contains(copy.processID))
            return false;
        // Removal is by process id alone. An id that is not listed removes nothing and still
        // counts as departed.
        copies.removeIf([&copy](const RunningCopy &running) { return running.processID == copy.processID; });
        return true;
    }
    void setStance(Stance to) override { stance = to; }
    // The copy stays in `copies` after this; only awaitDeparture() takes it out.
    void requestQuit(qint32 processID) override { quitRequests.append(processID); }

    // Changes the answer of ownsName() without emitting anything.
    void setOwnsName(bool owns) { m_ownsName = owns; }
    // Another copy calling this one.
    void receiveCallback(const QVariantMap &userInfo, qint32 senderProcessID)
    {
        // The sender need not be in `copies`, so a test can also play a caller this copy does not
        // know.
        Q_EMIT callbackReceived(userInfo, senderProcessID);
    }

    QList<RunningCopy> copies;
    std::optional<RunningCopy> foreignOwner;
    QList<qint32> openRequests;
    QList<PostedCallback> postedCallbacks;
    QList<std::pair<qint32, QStringList>> postedLinks;
    QList<qint32> activations;
    QList<qint32> askedToServe;
    QHash<qint32, HandOver> handOvers;
    QList<qint32> awaitedDepartures;
    QSet<qint32> stuckQuitting;
    Stance stance = Stance::starting;
    QList<qint32> quitRequests;

private:
    qint32 m_ownProcessID;
    bool m_ownsName = true;
};
