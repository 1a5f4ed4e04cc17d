#include "App/Container/Container.h"

#include "Voice/AbsentSpeakerVerifier.h"

SpeakerVerifierService &Container::speakerVerifierService()
{
    return m_slots.slot<SpeakerVerifierService>("speakerVerifierService",
                                                [] { return std::make_unique<AbsentSpeakerVerifier>(); });
}
