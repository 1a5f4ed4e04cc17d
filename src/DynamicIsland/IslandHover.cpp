/*
 * Turns pointer entries and exits into one hover intent through two timers that cancel each other,
 * so a pointer crossing the island in 60 ms never sets it.
 */
#include "DynamicIsland/IslandHover.h"

IslandHover::IslandHover(Clock &clock, std::function<void()> changed, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_changed(std::move(changed))
{
}

void IslandHover::enter()
{
    m_exitTimer.cancel();
    m_enterTimer.start(enterMs, [this] { setIntent(true); });
}

void IslandHover::exit()
{
    m_enterTimer.cancel();
    m_exitTimer.start(exitMs, [this] {
        if (m_intent)
            setIntent(false);
    });
}

void IslandHover::reset()
{
    m_enterTimer.cancel();
    m_exitTimer.cancel();
    setIntent(false);
}

void IslandHover::setIntent(bool intent)
{
    // Resetting a hover without intent thus calls nothing.
    if (m_intent == intent)
        return;
    m_intent = intent;
    m_changed();
}
