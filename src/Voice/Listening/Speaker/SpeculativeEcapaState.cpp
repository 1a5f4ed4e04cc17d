/*
 * Holds at most one speculative embedding, for the utterance armed last. arm() opens the slot,
 * store() or storeFor() fills it, and consume() or reset() closes it again. Storing does not
 * disarm, so a later result replaces an earlier one.
 */
#include "Voice/Listening/Speaker/SpeculativeEcapaState.h"

#include "Core/Clock.h"

SpeculativeEcapaState::SpeculativeEcapaState(Clock &clock)
    : m_clock(clock)
{
}

void SpeculativeEcapaState::arm(const QDateTime &armedAt)
{
    std::lock_guard locker(m_lock);
    m_armed = true;
    m_armedAt = armedAt;
    m_result.reset();
}

std::optional<SpeculativeEcapaState::Result> SpeculativeEcapaState::consume()
{
    std::lock_guard locker(m_lock);
    std::optional<Result> taken = std::move(m_result);
    m_armed = false;
    m_armedAt.reset();
    // A moved-from optional still holds a value, so it has to be cleared explicitly.
    m_result.reset();
    // A result exactly 620000 ms old is still returned.
    if (taken && taken->completedAt.msecsTo(m_clock.now()) > maximumAgeMs)
        return std::nullopt;
    return taken;
}

void SpeculativeEcapaState::reset()
{
    std::lock_guard locker(m_lock);
    m_armed = false;
    m_armedAt.reset();
    m_result.reset();
}

bool SpeculativeEcapaState::store(Result result)
{
    std::lock_guard locker(m_lock);
    if (!m_armed || !m_armedAt)
        return false;
    result.armedAt = *m_armedAt;
    m_result = std::move(result);
    return true;
}

bool SpeculativeEcapaState::storeFor(const QDateTime &armedAt, Result result)
{
    std::lock_guard locker(m_lock);
    // Arming again changes the time, so work begun for the previous utterance is refused here.
    if (!m_armed || !m_armedAt || *m_armedAt != armedAt)
        return false;
    result.armedAt = armedAt;
    m_result = std::move(result);
    return true;
}

bool SpeculativeEcapaState::isArmed() const
{
    std::lock_guard locker(m_lock);
    return m_armed;
}
