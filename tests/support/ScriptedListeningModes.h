// The listening-mode controller played by the test: flags it sets (announced on request) and the
// operations it records.
#pragma once

#include "Voice/Shared/DictationModeController.h"

#include <QStringList>

#include <optional>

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
    // The onboarding's application context, kept per owner as the real controller keeps it.
    void setOnboardingAppMode(const QUuid &owner, AlwaysListenMode appMode, bool usesGlobalMode) override
    {
        onboardingContext = OnboardingContext{owner, appMode, usesGlobalMode};
        calls.append(QStringLiteral("onboardingAppMode:") + rawValue(appMode));
    }
    void clearOnboardingAppMode(const QUuid &owner) override
    {
        if (!onboardingContext || onboardingContext->owner != owner)
            return;
        onboardingContext.reset();
        calls.append(QStringLiteral("onboardingAppModeEnded"));
    }

    void setSuspended(bool value)
    {
        suspended = value;
        Q_EMIT backgroundAmbientSafetySuspendedChanged();
    }

    struct OnboardingContext {
        QUuid owner;
        AlwaysListenMode mode;
        bool usesGlobalMode;
    };

    AlwaysListenMode mode = AlwaysListenMode::Keyboard;
    bool paused = false;
    std::optional<OnboardingContext> onboardingContext;
    bool suspended = false;
    // When set, every switch is refused with it and nothing changes.
    QString refusal;
    QList<AlwaysListenMode> switchRequests;
    QStringList calls;
};
