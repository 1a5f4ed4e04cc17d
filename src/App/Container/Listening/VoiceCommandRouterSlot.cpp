#include "App/Container/ListeningSlots.h"

#include "Voice/Listening/WakeWord/WakeWordDetectorService.h"
#include "VoiceCommands/VoiceCommandRouterService.h"

VoiceCommandRouter &ListeningSlots::voiceCommandRouter()
{
    return m_slots.slot<VoiceCommandRouterService>("voiceCommandRouter", [this] {
        VoiceCommandRouterService::Dependencies dependencies{
            voiceCommandStore(),
            voiceCommandExecutor(),
            aiService(),
            capabilityDispatcher(),
            languageModel(),
            dictationRecordWriter(),
            settings(),
            // The detector is asked at the first dispatch, not when the pipeline builds the router:
            // it brings the ambient listener with it.
            [this] { return wakeWordDetectorService().currentWakeWords(); },
        };
        return std::make_unique<VoiceCommandRouterService>(std::move(dependencies), clock(), eventLog());
    });
}
