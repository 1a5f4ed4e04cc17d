// Wake-word listening until its coordinator exists: no detector can listen, so it never engages
// and always reports that it needs repair.
#pragma once

#include "Voice/Routing/WakeWordCoordinator.h"

class AbsentWakeWordCoordinator final : public WakeWordCoordinator
{
public:
    using WakeWordCoordinator::WakeWordCoordinator;

    [[nodiscard]] bool isEngaged() const override { return false; }
    [[nodiscard]] WakeWordRuntimeStatus runtimeStatusForCurrentRoute() const override
    {
        return WakeWordRuntimeStatus::needsRepair;
    }
    void enable() override { }
    void disable() override { }
    void ensureListeningForCurrentRoute(const QString &) override { }
};
