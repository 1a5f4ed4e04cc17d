// The always-on road until its coordinator exists: the master switch is kept, but always-on never
// engages (no voiceprint can be enrolled yet) and nothing is ever being handed off.
#pragma once

#include "Voice/Routing/ContinuousDictationCoordinator.h"

class AbsentContinuousDictationCoordinator final : public ContinuousDictationCoordinator
{
public:
    using ContinuousDictationCoordinator::ContinuousDictationCoordinator;

    [[nodiscard]] bool masterEnabled() const override { return m_masterEnabled; }
    [[nodiscard]] bool isEngaged() const override { return false; }
    [[nodiscard]] bool isCaptureHandoffBusy() const override { return false; }

    void reevaluateMode() override { setMasterEnabled(true); }
    void applyForCurrentFrontmost() override { }
    void masterDisable() override { setMasterEnabled(false); }
    void hardDisableForCurrentRoute(const QString &) override { }
    void cancelCurrentCapture() override { }
    void clearPendingFlushOnSignOut() override { }
    void disable() override { }

private:
    void setMasterEnabled(bool enabled)
    {
        if (m_masterEnabled == enabled)
            return;
        m_masterEnabled = enabled;
        Q_EMIT masterEnabledChanged();
    }

    bool m_masterEnabled = false;
};
