// A wake-word coordinator whose engagement and runtime status the test sets, recording every call
// ("enable", "disable", "ensure:<reason>"). Engaging holds the wake-word lease on the given lease
// controller, as the real coordinator does; disabling gives it back.
#pragma once

#include "Voice/Shared/AmbientMicLeaseController.h"
#include "Voice/Roads/Routing/WakeWordCoordinator.h"

#include <QStringList>

class ScriptedWakeWordCoordinator final : public WakeWordCoordinator
{
    Q_OBJECT

public:
    explicit ScriptedWakeWordCoordinator(AmbientMicLeaseController *leases = nullptr)
        : m_leases(leases)
    {
    }

    bool engaged = false;
    // Answered while engaged; a coordinator that is not engaged always needs repair.
    WakeWordRuntimeStatus status = WakeWordRuntimeStatus::healthy;
    // Whether enable() engages (its own checks pass).
    bool enableEngages = true;
    QStringList calls;

    [[nodiscard]] bool isEngaged() const override { return engaged; }
    [[nodiscard]] WakeWordRuntimeStatus runtimeStatusForCurrentRoute() const override
    {
        return engaged ? status : WakeWordRuntimeStatus::needsRepair;
    }
    void enable() override
    {
        calls.append(QStringLiteral("enable"));
        if (engaged || !enableEngages)
            return;
        if (m_leases)
            m_leases->acquire(AmbientLease::backgroundWakeWord, QStringLiteral("wake-word engaged"), QString());
        setEngaged(true);
    }
    void disable() override
    {
        calls.append(QStringLiteral("disable"));
        if (!engaged)
            return;
        if (m_leases)
            m_leases->release(AmbientLease::backgroundWakeWord, QStringLiteral("wake-word disengaged"), QString());
        setEngaged(false);
    }
    void ensureListeningForCurrentRoute(const QString &reason) override
    {
        calls.append(QStringLiteral("ensure:") + reason);
    }

    void setEngaged(bool value)
    {
        if (engaged == value)
            return;
        engaged = value;
        Q_EMIT engagedChanged();
    }

private:
    AmbientMicLeaseController *m_leases;
};
