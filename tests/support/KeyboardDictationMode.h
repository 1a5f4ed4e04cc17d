// A listening mode fixed at keyboard, never paused: for services that only read the mode.
#pragma once

#include "Voice/Shared/DictationModeController.h"

// Holds no state: the queries return constants and the commands do nothing, so the answers stay
// the same whatever was called before and in whatever order.
class KeyboardDictationMode final : public DictationModeController
{
public:
    [[nodiscard]] AlwaysListenMode effectiveMode() const override { return AlwaysListenMode::Keyboard; }
    [[nodiscard]] bool isPaused() const override { return false; }
    [[nodiscard]] AlwaysListenMode permissionMode() const override { return AlwaysListenMode::Keyboard; }
    [[nodiscard]] bool isBackgroundAmbientSafetySuspended() const override { return false; }
    [[nodiscard]] bool handsFreeIsOn() const override { return false; }

    void startAtLaunch() override { }
    void reevaluate(const QString &) override { }
    ModeSwitchOutcome switchMode(AlwaysListenMode target) override
    {
        // Asking for the mode already in force counts as a successful switch; another target is
        // refused with a reason, and effectiveMode() stays as it was.
        return target == AlwaysListenMode::Keyboard ? ModeSwitchOutcome::switched()
                                                    : ModeSwitchOutcome::refused(QStringLiteral("Keyboard only"));
    }
    void toggleHandsFree(bool) override { }
    void shutdownForAppTermination() override { }
};
