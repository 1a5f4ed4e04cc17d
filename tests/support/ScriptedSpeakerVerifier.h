// Speaker verification whose enrolment the test sets; a change is announced.
#pragma once

#include "Voice/SpeakerVerifierService.h"

class ScriptedSpeakerVerifier final : public SpeakerVerifierService
{
    Q_OBJECT

public:
    explicit ScriptedSpeakerVerifier(QObject *parent = nullptr)
        : SpeakerVerifierService(parent)
    {
    }

    [[nodiscard]] bool isEnrolled() const override { return m_enrolled; }
    void setEnrolled(bool enrolled)
    {
        if (m_enrolled == enrolled)
            return;
        m_enrolled = enrolled;
        Q_EMIT enrolledChanged();
    }

private:
    bool m_enrolled = false;
};
