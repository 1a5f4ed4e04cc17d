// An ambient microphone whose lease state and route the test sets, and which records every rebuild
// and route refresh it is asked for.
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

    [[nodiscard]] bool expectsAmbientAudio() const override { return expectsAudio; }
    [[nodiscard]] LivenessRouteContext currentLivenessRouteContext() const override { return route; }
    [[nodiscard]] bool isUsingHALCaptureSource() const override { return usingHALCapture; }
    void performMicRebuildWithFallback(const QString &trigger, MicRebuildFallbackMode mode) override
    {
        rebuilds.append({trigger, mode});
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
