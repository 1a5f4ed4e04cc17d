/*
 * Settles at launch whether this process stays or gives way, and keeps what later steps need from
 * that answer. decideAtLaunch drives a loop that lists the other copies from the bus, lets
 * InstancePreference choose one, asks that copy over the bus, and goes round again when it
 * refuses. Giving way stores the kept copy's pid and path, changes the bus stance and arms a
 * two-stage exit timer. callbackRelayTarget uses that stored pid and path later, but checks them
 * against a fresh list of copies.
 */
#include "App/Instance/SingleInstanceRule.h"

#include "Core/Clock.h"
#include "Platform/Instance/AppInstanceBus.h"

#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;
using InstancePreference::CopyDescription;

SingleInstanceRule::SingleInstanceRule(AppInstanceBus &bus, Clock &clock, Options options, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
    , m_clock(clock)
    , m_options(std::move(options))
{
    // Connected from construction on, so open requests are handled even before decideAtLaunch has
    // run.
    connect(&m_bus, &AppInstanceBus::openRequestReceived, this, &SingleInstanceRule::handleOpenRequest);
}

void SingleInstanceRule::console(const QString &line) const
{
    // The callback is optional; calling an empty std::function would throw.
    if (m_options.console)
        m_options.console(line);
}

CopyDescription SingleInstanceRule::current() const
{
    return InstancePreference::describe(m_bus.ownProcessID(), m_options.ownLocation, m_options.ownStartTime);
}

// Fills two lists in step: entry i of `copies` and entry i of the result describe the same
// process. Callers choose among the descriptions and use the index to get back to the RunningCopy,
// so filtering or sorting only one list would return the wrong copy.
QList<CopyDescription> SingleInstanceRule::candidates(QList<RunningCopy> *copies, const QSet<qint32> &passedOver) const
{
    *copies = m_bus.otherCopies();
    copies->removeIf([&passedOver](const RunningCopy &copy) { return passedOver.contains(copy.processID); });
    QList<CopyDescription> described;
    described.reserve(copies->size());
    for (const RunningCopy &copy : std::as_const(*copies)) {
        CopyDescription description = InstancePreference::describe(copy.processID, copy.location, copy.startTime);
        description.queuedAhead = copy.queuedAhead;
        described.append(description);
    }
    return described;
}

std::optional<RunningCopy> SingleInstanceRule::existingInstance() const
{
    QList<RunningCopy> copies;
    const QList<CopyDescription> described = candidates(&copies);
    const auto chosen = InstancePreference::preferredExistingInstance(described, current());
    if (!chosen)
        return std::nullopt;
    // Finds the chosen description by equality and takes the copy at that index. This relies on
    // the choice being one of the descriptions handed in: otherwise indexOf gives -1, which is out
    // of range for at().
    return copies.at(described.indexOf(*chosen));
}

bool SingleInstanceRule::currentLaunchShouldExitForExistingInstance()
{
    // Grows by one pid per refusal. With copies 100 and 200, if 100 is chosen and answers that it
    // is quitting, the next round describes only 200; if 200 serves, it becomes the kept copy. The
    // bus is read again each round, so copies that came or went meanwhile are taken into account.
    QSet<qint32> passedOver;
    // Each round passes one more copy over, so the rounds end.
    for (;;) {
        QList<RunningCopy> copies;
        const QList<CopyDescription> described = candidates(&copies, passedOver);
        if (copies.isEmpty())
            return false;
        const CopyDescription self = current();
        const auto chosen = InstancePreference::preferredExistingInstance(described, self);
        // The copies left queued after this launch: each gives way to it by the same rule, so none
        // is asked to quit (one told so while it still decides would act on it after taking over).
        if (!chosen)
            return false;
        const RunningCopy &kept = copies.at(described.indexOf(*chosen));
        if (refusesToServe(kept)) {
            passedOver.insert(kept.processID);
            continue;
        }
        // Copied by value, because `copies` lasts only for this round.
        m_kept = kept;
        const QString pid = QString::number(chosen->processID);
        console(chosen->location == self.location
                    ? u"duplicate launch from same build path; keeping pid "_s + pid
                    : u"duplicate launch from another program file; keeping pid "_s + pid);
        return true;
    }
}

// Has side effects: it posts a request, asks for an answer and may wait, so existingInstance,
// which only looks, does not use it. The open request goes out before the answer is known, so a
// copy that then refuses has been sent it too.
bool SingleInstanceRule::refusesToServe(const RunningCopy &copy)
{
    const QString pid = QString::number(copy.processID);
    console(u"asking pid "_s + pid + u" to come forward"_s);
    m_bus.postOpenRequest(copy.processID);
    switch (m_bus.askToServe(copy)) {
    // Pending counts as served: this launch gives way on either answer.
    case AppInstanceBus::HandOver::served:
    case AppInstanceBus::HandOver::pending:
        return false;
    case AppInstanceBus::HandOver::givingWay:
        console(u"pid "_s + pid + u" gives way itself; passing it over"_s);
        return true;
    case AppInstanceBus::HandOver::quitting:
        // Taking over beside it would have two copies at the microphone and the keys until it is
        // gone, which its quit may take a few seconds to be.
        console(u"pid "_s + pid + u" is quitting; waiting for it to end"_s);
        // Recorded before the wait, so the pid stays among the departing copies even if the
        // process ends in time. The wait's result changes only the console line; the copy is
        // passed over either way.
        m_departingPIDs.insert(copy.processID);
        if (!m_bus.awaitDeparture(copy, quittingCopyWaitMs))
            console(u"pid "_s + pid + u" is still quitting; taking over beside it"_s);
        return true;
    case AppInstanceBus::HandOver::gone:
        console(u"pid "_s + pid + u" left without an answer; passing it over"_s);
        m_departingPIDs.insert(copy.processID);
        return true;
    }
    // Reached only by a value outside the cases above. It counts as a refusal, so this launch does
    // not exit in favour of a copy that promised nothing.
    return true;
}

bool SingleInstanceRule::decideAtLaunch(std::function<bool()> hasRelayWork)
{
    // Set before the watchdog is armed, since both of its timers do nothing unless this flag is
    // true.
    m_isTerminatingDuplicateLaunch = currentLaunchShouldExitForExistingInstance();
    if (!m_isTerminatingDuplicateLaunch) {
        // Only copies of ours were asked anything; a stranger in our place is said out loud, or
        // every later launch of a build that sees no copy of ours would go on without a word.
        m_foreignNameOwner = m_bus.foreignNameOwner();
        if (m_foreignNameOwner) {
            const QString program = m_foreignNameOwner->location.isEmpty() ? u"an unknown program"_s
                                                                           : m_foreignNameOwner->location;
            console(u"the session bus name of Nolvar is held by pid %1 (%2), which is no copy of Nolvar: nothing "
                    u"is handed to it, and this copy runs on its own"_s.arg(m_foreignNameOwner->processID)
                        .arg(program));
        }
        return false;
    }
    // Whatever another launch asks of this one now, the kept copy is the one to ask.
    m_bus.setStance(AppInstanceBus::Stance::givingWay);
    if (m_kept) {
        m_targetPID = m_kept->processID;
        // An unreadable path leaves the target location unset, and callbackRelayTarget then
        // matches on the pid alone. With a path, a process that has the same pid but another path
        // is not accepted.
        if (!m_kept->location.isEmpty())
            m_targetLocation = m_kept->location;
    }
    scheduleExitWatchdog(std::move(hasRelayWork));
    return true;
}

// Runs in two stages. After 30 s the launch exits unless relay work is reported; if there is some,
// a second timer of 90,000 - 30,000 = 60,000 ms ends it 90 s after the start, without asking about
// the work again.
void SingleInstanceRule::scheduleExitWatchdog(std::function<bool()> hasRelayWork)
{
    // The callbacks hold a guarded pointer, so a timer that fires after this object is destroyed
    // finds null and returns.
    QPointer<SingleInstanceRule> self(this);
    m_clock.schedule(idleExitMs, this, [self, hasRelayWork] {
        if (!self || !self->m_isTerminatingDuplicateLaunch)
            return;
        // An empty callback means no relay work; testing it first avoids the exception that
        // calling it would throw.
        if (!hasRelayWork || !hasRelayWork()) {
            self->console(u"duplicate-launch watchdog: no callback work after 30s, exiting"_s);
            Q_EMIT self->exitRequested();
            return;
        }
        self->m_clock.schedule(hardExitMs - idleExitMs, self, [self] {
            if (!self || !self->m_isTerminatingDuplicateLaunch)
                return;
            self->console(u"duplicate-launch watchdog: still resident after 90s, exiting unconditionally"_s);
            Q_EMIT self->exitRequested();
        });
    });
}

// Tries the targets from most to least specific, and a pid that is no longer listed falls through
// to the next choice. Copies passed over during the decision are not filtered out here.
std::optional<RunningCopy> SingleInstanceRule::callbackRelayTarget(std::optional<qint32> preferredPID) const
{
    const qint32 own = m_bus.ownProcessID();
    QList<RunningCopy> copies;
    const QList<CopyDescription> described = candidates(&copies);
    const auto running = [&copies](qint32 pid, const std::optional<QString> &location) -> std::optional<RunningCopy> {
        for (const RunningCopy &copy : std::as_const(copies)) {
            if (copy.processID == pid && (!location || copy.location == *location))
                return copy;
        }
        return std::nullopt;
    };
    if (preferredPID) {
        // The hand-off is this process's own: there is nobody to relay to.
        if (*preferredPID == own)
            return std::nullopt;
        if (const auto owner = running(*preferredPID, std::nullopt))
            return owner;
    }
    if (m_targetPID && *m_targetPID != own) {
        if (const auto kept = running(*m_targetPID, m_targetLocation))
            return kept;
    }
    // Lists the copies from the bus a second time, so it may see a change that the snapshot above
    // does not have.
    if (const auto existing = existingInstance())
        return existing;
    // Matters when the preference rule picks nobody, as when this launch would stay. The
    // iterator's offset is the index into `copies`: offset 1 means copies.at(1). With no other
    // copy, min_element returns the end.
    const auto oldest = std::min_element(described.cbegin(), described.cend(), &InstancePreference::startedBefore);
    if (oldest == described.cend())
        return std::nullopt;
    return copies.at(oldest - described.cbegin());
}

void SingleInstanceRule::handleOpenRequest(qint32 targetProcessID)
{
    // A request that names another process is ignored: with own pid 100, a request for 200 emits
    // nothing.
    if (targetProcessID == m_bus.ownProcessID())
        Q_EMIT companionOpenRequested();
}

QString SingleInstanceRule::foreignOwnerNoticeTitle()
{
    return tr("Another program took Nolvar’s place");
}

QString SingleInstanceRule::foreignOwnerNoticeMessage(const RunningCopy &owner)
{
    const QString program = owner.location.isEmpty() ? tr("an unknown program") : owner.location;
    // The program path is put in last, so a percent sequence inside it cannot be taken for a
    // placeholder.
    return tr("%1 (process %2) holds the name Nolvar uses on the session bus, but it is not Nolvar. Nolvar hands "
              "it nothing and runs on its own; quit that program before you start Nolvar again.")
        .arg(program)
        .arg(owner.processID);
}
