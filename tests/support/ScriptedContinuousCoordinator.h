// An always-on coordinator whose engagement and hand-off state the test sets, recording every call
// ("reevaluateMode", "masterDisable", "hardDisable:<reason>", …). Re-evaluating engages it when
// `engageOnApply` says its own checks pass; while engaged it holds the always-on lease on the given
// lease controller, as the real coordinator does.
#pragma once

#include "Voice/Shared/AmbientMicLeaseController.h"
#include "Voice/Roads/Routing/ContinuousDictationCoordinator.h"

#include <QStringList>

// Requests from the code under test are appended to `calls` and then change the public flags or
// the engagement. Each change of engagement passes through setEngaged, which takes or gives back
// the lease and then signals. A test may call setEngaged directly, which leaves no entry in
// `calls`. Writing a public field changes the next answer without any signal.
class ScriptedContinuousCoordinator final : public ContinuousDictationCoordinator
{
    Q_OBJECT

public:
    explicit ScriptedContinuousCoordinator(AmbientMicLeaseController *leases = nullptr)
        : m_leases(leases)
    {
    }

    bool master = false;
    bool busy = false;
    bool engageOnApply = true;
    bool warming = false;
    bool pausedForSelfWindow = false;
    int inflight = 0;
    ContinuousDictationCounters counts;
    std::optional<ContinuousPipelineError> error;
    double voiceConfidence = 0;
    bool voicePassed = false;
    QStringList calls;

    [[nodiscard]] bool masterEnabled() const override { return master; }
    [[nodiscard]] bool isEngaged() const override { return m_engaged; }
    [[nodiscard]] bool isWarming() const override { return warming; }
    [[nodiscard]] bool isCapturing() const override { return false; }
    [[nodiscard]] bool isPausedForSelfWindow() const override { return pausedForSelfWindow; }
    [[nodiscard]] int inflightTaskCount() const override { return inflight; }
    [[nodiscard]] bool isCaptureHandoffBusy() const override { return busy; }
    [[nodiscard]] ContinuousDictationCounters counters() const override { return counts; }
    [[nodiscard]] QString lastDropReason() const override { return {}; }
    [[nodiscard]] std::optional<ContinuousPipelineError> lastError() const override { return error; }
    [[nodiscard]] double lastVoiceConfidence() const override { return voiceConfidence; }
    [[nodiscard]] bool lastVoicePassed() const override { return voicePassed; }
    void clearLastError() override
    {
        calls.append(QStringLiteral("clearLastError"));
        // Cleared before the signal, so a listener that asks for lastError() finds none.
        error.reset();
        Q_EMIT statusChanged();
    }

    void reevaluateMode() override
    {
        calls.append(QStringLiteral("reevaluateMode"));
        // Turned on even when `engageOnApply` is false, so masterEnabled() can be true while
        // isEngaged() is false.
        master = true;
        setEngaged(engageOnApply);
    }
    void applyForCurrentFrontmost() override
    {
        calls.append(QStringLiteral("applyForCurrentFrontmost"));
        // Leaves `master` as it is: with it off, this disengages even though `engageOnApply` is
        // true.
        setEngaged(master && engageOnApply);
    }
    void masterDisable() override
    {
        calls.append(QStringLiteral("masterDisable"));
        master = false;
        setEngaged(false);
    }
    void hardDisableForCurrentRoute(const QString &reason) override
    {
        calls.append(QStringLiteral("hardDisable:") + reason);
        // `master` stays on, so a later applyForCurrentFrontmost() can engage again; after
        // masterDisable() that takes a reevaluateMode() first.
        setEngaged(false);
    }
    void cancelCurrentCapture() override { calls.append(QStringLiteral("cancelCurrentCapture")); }
    void clearPendingFlushOnSignOut() override { calls.append(QStringLiteral("clearPendingFlushOnSignOut")); }
    void checkAndWarnLowInputVolume() override { calls.append(QStringLiteral("checkAndWarnLowInputVolume")); }
    void disable() override
    {
        calls.append(QStringLiteral("disable"));
        setEngaged(false);
    }

    void setEngaged(bool engaged)
    {
        // Keeps acquire and release paired and signals real changes only: two reevaluateMode()
        // calls in a row add two entries to `calls` but take the lease once.
        if (m_engaged == engaged)
            return;
        // Set before the lease call and the signal, so code running in response to either reads
        // the new state from isEngaged().
        m_engaged = engaged;
        if (m_leases && engaged)
            m_leases->acquire(AmbientLease::backgroundAlwaysOn, QStringLiteral("always-on engaged"), QString());
        else if (m_leases)
            m_leases->release(AmbientLease::backgroundAlwaysOn, QStringLiteral("always-on disengaged"), QString());
        Q_EMIT engagedChanged();
    }

private:
    // Not owned, and may be null: engagement then just flips the flag and signals. Otherwise it
    // must outlive every change of engagement.
    AmbientMicLeaseController *m_leases;
    bool m_engaged = false;
};
