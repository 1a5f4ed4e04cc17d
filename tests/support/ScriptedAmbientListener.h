// An ambient microphone whose lease state and route the test sets, and which records every rebuild,
// route refresh and exclusive suspension it is asked for.
#pragma once

#include "Voice/AmbientListenerService.h"
#include "Voice/AmbientMicLeaseController.h"

#include <QList>
#include <QStringList>

class ScriptedAmbientListener final : public AmbientMicLeaseController, public AmbientListenerService
{
public:
    struct Rebuild {
        QString trigger;
        MicRebuildFallbackMode mode;
    };
    struct RouteRefresh {
        QString trigger;
        bool forceRestart;
    };

    bool expectsAudio = true;
    LivenessRouteContext route;
    bool usingHALCapture = false;
    QList<Rebuild> rebuilds;
    QList<RouteRefresh> routeRefreshes;
    // Exclusive suspensions still counted, and every suspend ("suspend:<reason>") and resume
    // ("resume:<reason>") in order.
    int exclusiveSuspensions = 0;
    QStringList leaseCalls;

    [[nodiscard]] bool expectsAmbientAudio() const override { return expectsAudio; }
    [[nodiscard]] LivenessRouteContext currentLivenessRouteContext() const override { return route; }
    [[nodiscard]] bool isUsingHALCaptureSource() const override { return usingHALCapture; }
    void performMicRebuildWithFallback(const QString &trigger, MicRebuildFallbackMode mode) override
    {
        rebuilds.append({trigger, mode});
    }
    void suspendUnderlyingAmbientForExclusiveRecorder(const QString &reason, const QString &) override
    {
        ++exclusiveSuspensions;
        leaseCalls.append(QStringLiteral("suspend:") + reason);
    }
    void resumeUnderlyingAmbientAfterExclusiveRecorder(const QString &reason, const QString &) override
    {
        exclusiveSuspensions = qMax(0, exclusiveSuspensions - 1);
        leaseCalls.append(QStringLiteral("resume:") + reason);
    }
    void requestRouteRefresh(const QString &trigger, bool forceRestart) override
    {
        routeRefreshes.append({trigger, forceRestart});
    }

    [[nodiscard]] QStringList rebuildTriggers() const
    {
        QStringList triggers;
        for (const Rebuild &rebuild : rebuilds)
            triggers.append(rebuild.trigger);
        return triggers;
    }
};
