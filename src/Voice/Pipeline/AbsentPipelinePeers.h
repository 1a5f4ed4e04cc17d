// The answer a dictation session gets until a sound classifier exists: none is available.
#pragma once

#include "Voice/Pipeline/SoundClassifierPresence.h"

class AbsentPipelinePeers final : public SoundClassifierPresence
{
public:
    [[nodiscard]] bool isSpeechClassifierAvailable() const override { return false; }
};
