// Which copy of the application serves the user, decided once before services are built: this
// launch either gives way to a running copy (brings it forward, relays what it was opened with,
// then exits) or stays and asks every other copy to quit. Also the relay's choice of target copy.
#pragma once

#include "App/Instance/InstancePreference.h"
#include "Platform/Instance/RunningCopy.h"

#include <QObject>
#include <QSet>

#include <functional>
#include <optional>

class AppInstanceBus;
class Clock;

class SingleInstanceRule final : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 idleExitMs = 30'000;
    static constexpr qint64 hardExitMs = 90'000;
    // How long a launch waits for a copy that is quitting to be gone before it takes over anyway:
    // the quit itself may wait that long for a dictation to land.
    static constexpr int quittingCopyWaitMs = 15'000;

    struct Options {
        // This launch's executable; empty when it cannot be read.
        QString ownLocation;
        // When this launch was started (clock ticks since boot); none when it cannot be read.
        std::optional<quint64> ownStartTime;
        // One "[Nolvar] …" line for the console.
        std::function<void(const QString &line)> console;
    };

    SingleInstanceRule(AppInstanceBus &bus, Clock &clock, Options options, QObject *parent = nullptr);

    // The decision. True: this launch gives way (the kept copy came forward for it). False: this
    // launch stays; the copies queued after it give way to it by themselves. A copy that gives way
    // itself or is quitting is passed over: it would serve nothing.
    bool currentLaunchShouldExitForExistingInstance();
    // Runs the decision once and, when this launch gives way, remembers the kept copy and arms
    // the exit watchdog. Answers whether this launch gives way.
    bool decideAtLaunch(std::function<bool()> hasRelayWork);

    // The copy this launch would give way to, without asking anything of it.
    [[nodiscard]] std::optional<RunningCopy> existingInstance() const;
    // The copy a sign-in callback should be relayed to: the hand-off's owner when it runs (none
    // when that is this process), the kept copy, the copy this launch would give way to, else the
    // oldest other copy.
    [[nodiscard]] std::optional<RunningCopy> callbackRelayTarget(std::optional<qint32> preferredPID) const;

    [[nodiscard]] bool isTerminatingDuplicateLaunch() const { return m_isTerminatingDuplicateLaunch; }
    // A program that is no copy of ours holding the application's name when this launch decided to
    // stay: it is handed nothing, and the user is told (the two texts below).
    [[nodiscard]] const std::optional<RunningCopy> &foreignNameOwner() const { return m_foreignNameOwner; }
    [[nodiscard]] static QString foreignOwnerNoticeTitle();
    [[nodiscard]] static QString foreignOwnerNoticeMessage(const RunningCopy &owner);
    [[nodiscard]] std::optional<qint32> duplicateLaunchTargetPID() const { return m_targetPID; }
    [[nodiscard]] std::optional<QString> duplicateLaunchTargetLocation() const { return m_targetLocation; }
    // The copies this launch found quitting or gone without an answer: such a copy may still be
    // closing what it had open (the local store) while this launch takes over.
    [[nodiscard]] const QSet<qint32> &departingCopies() const { return m_departingPIDs; }

    // Another launch asked the copy named `targetProcessID` to come forward.
    void handleOpenRequest(qint32 targetProcessID);

Q_SIGNALS:
    // This copy should show its companion window (another launch gave way to it).
    void companionOpenRequested();
    // A launch that gives way has waited long enough: quit through the normal order.
    void exitRequested();

private:
    [[nodiscard]] QList<InstancePreference::CopyDescription> candidates(QList<RunningCopy> *copies,
                                                                        const QSet<qint32> &passedOver = {}) const;
    [[nodiscard]] InstancePreference::CopyDescription current() const;
    // Asks `copy` to come forward and to serve this launch; whether it will not (it gives way or
    // quits itself, or left), after waiting for a quitting copy to be gone.
    [[nodiscard]] bool refusesToServe(const RunningCopy &copy);
    void scheduleExitWatchdog(std::function<bool()> hasRelayWork);
    void console(const QString &line) const;

    AppInstanceBus &m_bus;
    Clock &m_clock;
    Options m_options;
    bool m_isTerminatingDuplicateLaunch = false;
    // The copy this launch gave way to, as the decision found it.
    std::optional<RunningCopy> m_kept;
    std::optional<qint32> m_targetPID;
    std::optional<QString> m_targetLocation;
    std::optional<RunningCopy> m_foreignNameOwner;
    QSet<qint32> m_departingPIDs;
};
