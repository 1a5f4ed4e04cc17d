#include "DynamicIsland/IslandLevelStore.h"

#include <cmath>

namespace
{
// 0.51f - 0.5f falls a hair short of 0.01f; a step of a hundredth must still count.
constexpr double levelDeadBand = 0.01 - 1e-6;

bool movedEnough(float from, float to)
{
    return std::abs(double(from) - double(to)) >= levelDeadBand;
}

float clamped(float level)
{
    if (std::isnan(level) || level < 0)
        return 0;
    return level > 1 ? 1 : level;
}
}

void IslandLevelStore::updateListening(double elapsed, float level)
{
    const float next = clamped(level);
    // A non-finite time would never compare as a new second; it is left out.
    if (std::isfinite(elapsed) && std::trunc(elapsed) != std::trunc(m_listeningElapsed)) {
        m_listeningElapsed = elapsed;
        Q_EMIT listeningElapsedChanged();
    }
    if (movedEnough(m_listeningLevel, next)) {
        m_listeningLevel = next;
        Q_EMIT listeningLevelChanged();
    }
}

void IslandLevelStore::updateArmed(float level)
{
    const float next = clamped(level);
    if (movedEnough(m_armedLevel, next)) {
        m_armedLevel = next;
        Q_EMIT armedLevelChanged();
    }
}

void IslandLevelStore::reset()
{
    m_listeningElapsed = 0;
    m_listeningLevel = 0;
    m_armedLevel = 0;
    Q_EMIT listeningElapsedChanged();
    Q_EMIT listeningLevelChanged();
    Q_EMIT armedLevelChanged();
}
