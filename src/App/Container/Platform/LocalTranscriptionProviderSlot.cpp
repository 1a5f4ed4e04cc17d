#include "App/Container/PlatformSlots.h"

#include "Networking/LocalTranscriptionProvider.h"

LocalTranscriptionProvider &PlatformSlots::localTranscriptionProvider()
{
    // There is no on-device transcriber: the remote error always stands.
    return m_slots.slot<LocalTranscriptionProvider>("localTranscriptionProvider", []() {
        return std::unique_ptr<LocalTranscriptionProvider>(std::make_unique<NoopLocalTranscriptionProvider>());
    });
}
