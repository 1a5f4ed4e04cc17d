// The answers a dictation session gets until the services behind them exist: no forced update and
// no voice-activity detector.
#pragma once

#include "Voice/Pipeline/AppVersionGate.h"
#include "Voice/VAD/SileroVADService.h"

class AbsentPipelinePeers final : public AppVersionGate,
                                  public SileroVADService
{
public:
    [[nodiscard]] bool isBlocked() const override { return false; }
    [[nodiscard]] bool isSpeechActive() const override { return false; }
};
