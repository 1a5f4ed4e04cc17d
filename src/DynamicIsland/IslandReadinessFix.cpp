/*
 * Maps dictation readiness to an island state and remembers the fix that goes with it. softState()
 * covers every kind by passing the hard ones on to hardState().
 */
#include "DynamicIsland/IslandReadinessFix.h"

bool IslandReadinessFix::hardBlocks(const DictationReadiness &readiness)
{
    const auto kind = readiness.kind();
    return kind == DictationReadiness::Kind::Unavailable || kind == DictationReadiness::Kind::Failed;
}

std::optional<IslandState> IslandReadinessFix::hardState(const DictationReadiness &readiness)
{
    switch (readiness.kind()) {
    case DictationReadiness::Kind::Unavailable:
        m_fix = readiness.fix();
        return IslandState::paused(shortLabel(readiness.blockReason()).toUpper());
    case DictationReadiness::Kind::Failed:
        // A service that cannot be restarted clears the fix, so one from an earlier state is not
        // offered for this failure.
        m_fix = readiness.canRestart() ? std::optional<FixAction>(FixAction::restartService(readiness.serviceID()))
                                       : std::nullopt;
        return IslandState::error(readiness.message());
    default:
        // The stored fix is left untouched here; only softState() or forget() drops it when
        // readiness is no longer hard.
        return std::nullopt;
    }
}

std::optional<IslandState> IslandReadinessFix::softState(const DictationReadiness &readiness)
{
    switch (readiness.kind()) {
    case DictationReadiness::Kind::Warming:
        m_fix.reset();
        return IslandState::warming();
    case DictationReadiness::Kind::Degraded:
        m_fix = readiness.fix();
        // Degraded still allows dictation, so no state replaces the island's own; only the fix is
        // kept.
        return std::nullopt;
    case DictationReadiness::Kind::Ready:
        m_fix.reset();
        return std::nullopt;
    default:
        return hardState(readiness);
    }
}
