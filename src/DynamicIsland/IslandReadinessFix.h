// What dictation readiness shows on a resting island, and the fix the island offers for it until
// readiness changes or the session ends.
#pragma once

#include "DynamicIsland/IslandState.h"
#include "Health/DictationReadiness.h"
#include "Health/FixAction.h"

#include <optional>

class IslandReadinessFix final
{
public:
    [[nodiscard]] const std::optional<FixAction> &fix() const { return m_fix; }

    // Unavailable or failed: the state that stands for readiness, its fix taken; none otherwise.
    std::optional<IslandState> hardState(const DictationReadiness &readiness);
    // Warming: its state; degraded or ready: none, with the fix it offers.
    std::optional<IslandState> softState(const DictationReadiness &readiness);
    void forget() { m_fix.reset(); }

    // Unavailable or failed: nothing can be dictated until it changes.
    [[nodiscard]] static bool hardBlocks(const DictationReadiness &readiness);

private:
    std::optional<FixAction> m_fix;
};
