// The owner's voiceprint as the service-health registry sees it: running while a speaker model
// can embed, degraded without one (enrolment still works; recognising the owner cannot).
#pragma once

#include "Health/ManagedService.h"

class SpeakerVerifierService;

class SpeakerVerifierHealth final : public ManagedService
{
    Q_OBJECT

public:
    // Lives as long as `verifier` (its parent).
    explicit SpeakerVerifierHealth(SpeakerVerifierService &verifier);

    [[nodiscard]] QString serviceID() const override;
    // Looks for the model files again: the user may have placed one since.
    QCoro::Task<> restart() override;

private:
    void refresh();

    SpeakerVerifierService &m_verifier;
};
