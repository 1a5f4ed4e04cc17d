// The listening-mode controller played by the test: flags it sets (announced on request) and the
// operations it records.
#pragma once

#include "Voice/DictationModeController.h"

#include <QStringList>

class ScriptedListeningModes final : public DictationModeController
{
    Q_OBJECT

public:
    [[nodiscard]] AlwaysListenMode effectiveMode() const override { return mode; }
    [[nodiscard]] bool isPaused() const override { return paused; }
    [[nodiscard]] AlwaysListenMode permissionMode() const override { return paused ? AlwaysListenMode::Keyboard : mode; }
    [[nodiscard]] bool isBackgroundAmbientSafetySuspended() const override { return suspended; }
    [[nodiscard]] bool handsFreeIsOn() const override { return !paused && mode != AlwaysListenMode::Keyboard; }

    void startAtLaunch() override { calls.append(QStringLiteral("startAtLaunch")); }
    void reevaluate(const QString &reason) override { calls.append(QStringLiteral("reevaluate:") + reason); }
    ModeSwitchOutcome switchMode(AlwaysListenMode target) override
    {
        switchRequests.append(target);
        if (!refusal.isEmpty())
            return ModeSwitchOutcome::refused(refusal);
        mode = target;
        Q_EMIT effectiveModeChanged();
        return ModeSwitchOutcome::switched();
    }
    // Flips the pause the way the real controller does, announcing it.
    void toggleHandsFree(bool activateDefaultIfKeyboard) override
    {
        calls.append(QStringLiteral("toggleHandsFree:") + (activateDefaultIfKeyboard ? QStringLiteral("true") : QStringLiteral("false")));
        paused = handsFreeIsOn();
        Q_EMIT pausedChanged();
    }
    void shutdownForAppTermination() override { calls.append(QStringLiteral("shutdown")); }

    void setSuspended(bool value)
    {
        suspended = value;
        Q_EMIT backgroundAmbientSafetySuspendedChanged();
    }

    AlwaysListenMode mode = AlwaysListenMode::Keyboard;
    bool paused = false;
    bool suspended = false;
    // When set, every switch is refused with it and nothing changes.
    QString refusal;
    QList<AlwaysListenMode> switchRequests;
    QStringList calls;
};
