// A neural voice-activity detector whose readings the test sets and whose speech events it sends
// to whoever enabled it.
#pragma once

#include "Voice/Listening/VAD/SileroVADService.h"
#include "Voice/Listening/VAD/VoiceActivityEvent.h"

#include <functional>

class ScriptedSileroVAD final : public SileroVADService
{
public:
    bool speechActive = false;
    float speechProbability = 0;
    bool modelReady = true;
    int enables = 0;
    std::function<void(const VoiceActivityEvent &)> onEvent;

    // Returns false when nobody listens.
    bool sendSpeechEnd()
    {
        if (!onEvent)
            return false;
        onEvent(VoiceActivityEvent{VoiceActivityEvent::Kind::speechEnd, 0, std::nullopt});
        return true;
    }

    [[nodiscard]] bool isSpeechActive() const override { return speechActive; }
    [[nodiscard]] float probability() const override { return speechProbability; }
    [[nodiscard]] bool isModelReady() const override { return modelReady; }
};
