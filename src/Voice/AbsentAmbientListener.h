// The ambient microphone until the ambient listener exists: never open, so nothing expects its audio.
#pragma once

#include "Voice/AmbientListenerService.h"
#include "Voice/AmbientMicLeaseController.h"

class AbsentAmbientListener final : public AmbientMicLeaseController, public AmbientListenerService
{
public:
    [[nodiscard]] bool expectsAmbientAudio() const override { return false; }
    void suspendUnderlyingAmbientForExclusiveRecorder(const QString &, const QString &) override { }
    void resumeUnderlyingAmbientAfterExclusiveRecorder(const QString &, const QString &) override { }
    [[nodiscard]] LivenessRouteContext currentLivenessRouteContext() const override { return {}; }
    [[nodiscard]] bool isUsingHALCaptureSource() const override { return false; }
    void performMicRebuildWithFallback(const QString &, MicRebuildFallbackMode) override { }
    void requestRouteRefresh(const QString &, bool) override { }
};
