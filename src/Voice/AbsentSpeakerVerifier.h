// Speaker verification until it exists: no voiceprint is ever enrolled.
#pragma once

#include "Voice/SpeakerVerifierService.h"

class AbsentSpeakerVerifier final : public SpeakerVerifierService
{
public:
    using SpeakerVerifierService::SpeakerVerifierService;

    [[nodiscard]] bool isEnrolled() const override { return false; }
};
