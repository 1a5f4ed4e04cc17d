// The answers a dictation session gets until the services behind them exist: no forced update, no
// voice-activity detector and no sound classifier.
#pragma once

#include "Voice/Pipeline/AppVersionGate.h"
#include "Voice/VAD/SileroVADService.h"
#include "Voice/Pipeline/SoundClassifierPresence.h"

class AbsentPipelinePeers final : public AppVersionGate,
                                  public SileroVADService,
                                  public SoundClassifierPresence
{
public:
    [[nodiscard]] bool isBlocked() const override { return false; }
    [[nodiscard]] bool isSpeechActive() const override { return false; }
    [[nodiscard]] bool isSpeechClassifierAvailable() const override { return false; }
};
