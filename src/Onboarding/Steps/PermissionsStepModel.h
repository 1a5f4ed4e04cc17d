// The Permissions step's state over the permission watcher: the four rows, how many are granted
// by a live read, whether the step may continue or continue with the microphone alone, and the
// moves on by itself once everything is granted: once 0.4 s after the step comes on screen
// forwards, and on a new snapshot while it is shown. Either move happens only while the onboarding
// still stands on this step, at most once per step shown; the delayed one dies with the step or
// with any move of the onboarding before it is due.
#pragma once

#include "Core/Clock.h"
#include "Onboarding/Steps/OnboardingStepModel.h"

#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class PermissionWatcherService;

class PermissionsStepModel : public OnboardingStepModel
{
    Q_OBJECT
    QML_ELEMENT
    // permission, title, subtitle, dotTone, actionElement and actionLabel of each row, in order.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(int grantedCount READ grantedCount NOTIFY changed)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY changed)
    Q_PROPERTY(bool allGranted READ allGranted NOTIFY changed)
    Q_PROPERTY(bool offersLimitedSetup READ offersLimitedSetup NOTIFY changed)

public:
    static constexpr qint64 autoAdvanceDelayMs = 400;

    // For QML: the watcher and clock of the host's onboarding services.
    explicit PermissionsStepModel(QObject *parent = nullptr);
    PermissionsStepModel(OnboardingEnvironment &environment, OnboardingViewModel &vm, QObject *parent = nullptr);

    [[nodiscard]] QVariantList rows() const;
    // From the watcher's live statuses, never from what a row displays.
    [[nodiscard]] int grantedCount() const;
    [[nodiscard]] int rowCount() const;
    [[nodiscard]] bool allGranted() const;
    [[nodiscard]] bool microphoneGranted() const;
    // The microphone is granted and something else is not.
    [[nodiscard]] bool offersLimitedSetup() const { return microphoneGranted() && !allGranted(); }
    [[nodiscard]] bool hasPendingAutoAdvance() const { return m_pendingAutoAdvance.has_value(); }

    // The step's content came on screen.
    Q_INVOKABLE void appeared();
    // The primary button and "Continue with limited setup".
    Q_INVOKABLE void continueNow();
    Q_INVOKABLE void continueWithLimitedSetup();

Q_SIGNALS:
    void changed();

protected:
    void followVm(OnboardingViewModel &vm) override;

private:
    PermissionsStepModel(OnboardingEnvironment *environment, QObject *parent);
    void snapshotChanged();
    void autoAdvance();
    void cancelPendingAutoAdvance();
    [[nodiscard]] bool standsOnThisStep() const;

    QPointer<PermissionWatcherService> m_watcher;
    Clock *m_clock = nullptr;
    std::optional<Clock::TimerId> m_pendingAutoAdvance;
    bool m_didAutoAdvance = false;
};
