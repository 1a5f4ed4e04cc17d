#include "App/Container/ListeningSlots.h"

#include "TextDelivery/FocusedAppService.h"
#include "Voice/Listening/ArmedSpeculativeEcapaService.h"
#include "Voice/Roads/Routing/AlwaysListenModeResolver.h"
#include "Voice/Listening/SoundAnalysis/SoundClassifierService.h"

ArmedSpeculativeEcapaService &ListeningSlots::armedSpeculativeEcapaService()
{
    return m_slots.slot<ArmedSpeculativeEcapaService>("armedSpeculativeEcapaService", [this] {
        // Building it does not start it: the launch does.
        ArmedSpeculativeEcapaService::Peers peers{
            ambientListenerService(),
            speakerVerifierService(),
            speculativeEcapaState(),
            eventLog(),
            clock(),
            settings(),
            [this] { return soundClassifierService().isMusicSuppressing(); },
            [this] { return alwaysListenModeResolver().resolve(focusedAppService().liveFrontmost()); },
            &memoryDiagnostics(),
        };
        return std::make_unique<ArmedSpeculativeEcapaService>(std::move(peers));
    });
}
