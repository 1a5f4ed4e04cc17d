/*
 * Decides whether the microphone looks dead from the watchdog and two flags of its own. update()
 * has to be called when its inputs change; it arms a timer whose expiry raises both flags. They
 * fall differently: update() lowers only the confirmed one, while the wait for a recapture lasts
 * until recaptured(), signedOut() or setAwaitingRecapture(false).
 */
#include "DynamicIsland/IslandMicWatch.h"

#include "DynamicIsland/IslandText.h"

IslandMicWatch::IslandMicWatch(Clock &clock, Peers peers, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_peers(std::move(peers))
{
}

void IslandMicWatch::setFlag(bool &flag, bool value)
{
    if (flag == value)
        return;
    // Stored before the notice, so a listener reading the flags sees the new value.
    flag = value;
    m_peers.flagChanged();
}

void IslandMicWatch::setAwaitingRecapture(bool awaiting)
{
    setFlag(m_awaitingRecapture, awaiting);
}

void IslandMicWatch::update()
{
    if (m_peers.expectsLiveGate() && !m_peers.ambientListening() && m_peers.mayBlameMic()) {
        // A pending timer is left running: restarting it on each update, say every 3 s, would keep
        // the 4 s from ever passing.
        if (m_ambientOffConfirmed || m_armTimer.pending())
            return;
        m_armTimer.start(ambientOffArmMs, [this] {
            // Read again, since they may have changed without an update().
            if (!m_peers.expectsLiveGate() || m_peers.ambientListening())
                return;
            setFlag(m_ambientOffConfirmed, true);
            setFlag(m_awaitingRecapture, true);
            m_peers.changed();
        });
        return;
    }
    m_armTimer.cancel();
    if (m_ambientOffConfirmed) {
        setFlag(m_ambientOffConfirmed, false);
        m_peers.changed();
    }
}

void IslandMicWatch::signedOut()
{
    m_armTimer.cancel();
    setFlag(m_awaitingRecapture, false);
    setFlag(m_ambientOffConfirmed, false);
}

void IslandMicWatch::recaptured()
{
    setFlag(m_awaitingRecapture, false);
    setFlag(m_ambientOffConfirmed, false);
    m_armTimer.cancel();
    // Sent even when both flags were already down.
    m_peers.changed();
}

bool IslandMicWatch::looksDead() const
{
    return (m_peers.isStuck && m_peers.isStuck()) || m_ambientOffConfirmed || m_awaitingRecapture;
}

QString IslandMicWatch::stuckMessage()
{
    return islandText(QT_TRANSLATE_NOOP("IslandStore", "Mic stopped — tap to restart"));
}

bool IslandMicWatch::survivesStuck(const IslandState &state)
{
    switch (state.kind()) {
    case IslandState::Kind::listening:
    case IslandState::Kind::thinking:
    case IslandState::Kind::answer:
    case IslandState::Kind::pasteFailed:
    case IslandState::Kind::editingPolish:
    case IslandState::Kind::error:
    case IslandState::Kind::notRecognized:
        return true;
    // Any other state gives way to the stuck microphone's error.
    default:
        return false;
    }
}
