// Which hands-free road is live for the application in front (always on, wake word or keyboard
// only), the master pause of hands-free listening, and the audio-route suspension of background
// listening. The launch order starts and stops it; readiness, the tray menu and diagnostics read it.
#pragma once

#include "Health/AlwaysListenMode.h"
#include "Voice/Shared/ModeSwitchOutcome.h"

#include <QObject>
#include <QString>
#include <QUuid>

class DictationModeController : public QObject
{
    Q_OBJECT

public:
    ~DictationModeController() override = default;

    // The mode routed for the application in front; keyboard while paused.
    [[nodiscard]] virtual AlwaysListenMode effectiveMode() const = 0;
    // Hands-free listening switched off by the user; survives a relaunch.
    [[nodiscard]] virtual bool isPaused() const = 0;
    // The mode whose permissions must be granted: keyboard while paused, else the effective mode.
    [[nodiscard]] virtual AlwaysListenMode permissionMode() const = 0;
    // Background capture is held off for the current audio route.
    [[nodiscard]] virtual bool isBackgroundAmbientSafetySuspended() const = 0;
    // A hands-free road is wanted: not paused and the effective mode listens in the background.
    [[nodiscard]] virtual bool handsFreeIsOn() const = 0;

    // The first routing of a launch.
    virtual void startAtLaunch() = 0;
    // Routes again for the shell's own triggers (sign-in, back in front, a late device refresh).
    virtual void reevaluate(const QString &reason) = 0;
    // Changes the global mode; refused with the preflight message that blocks it (nothing changes
    // then).
    virtual ModeSwitchOutcome switchMode(AlwaysListenMode target) = 0;
    virtual void toggleHandsFree(bool activateDefaultIfKeyboard) = 0;
    // Stops watching activations and turns every hands-free road off; the pause stays as stored.
    virtual void shutdownForAppTermination() = 0;
    // While the onboarding sets up an application, this application's own window listens in the
    // mode chosen for it; only the owner that set the context can give it back. A controller that
    // routes nothing ignores both.
    virtual void setOnboardingAppMode(const QUuid &owner, AlwaysListenMode mode, bool usesGlobalMode)
    {
        Q_UNUSED(owner);
        Q_UNUSED(mode);
        Q_UNUSED(usesGlobalMode);
    }
    virtual void clearOnboardingAppMode(const QUuid &owner) { Q_UNUSED(owner); }

signals:
    void effectiveModeChanged();
    void pausedChanged();
    void backgroundAmbientSafetySuspendedChanged();

protected:
    explicit DictationModeController(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};
