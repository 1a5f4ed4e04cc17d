// What the processing of an always-on utterance tells the coordinator that published its state:
// the drop counters, the one-line status text and the error the user sees.
#pragma once

#include "Voice/Routing/ContinuousPipelineError.h"

#include <QString>

class UtteranceProcessingReports
{
public:
    enum class Drop { notEnrolled, notOwner, transcribeFail, empty };

    virtual ~UtteranceProcessingReports() = default;

    virtual void countDrop(Drop drop) = 0;
    virtual void setLastDropReason(const QString &reason) = 0;
    [[nodiscard]] virtual QString lastDropReason() const = 0;
    virtual void setLastError(ContinuousPipelineError::Kind kind, const QString &title, const QString &detail) = 0;
    // The owner-voice gate's effective score of the last gated utterance, and whether it passed.
    virtual void setLastVoice(double confidence, bool passed) = 0;

protected:
    UtteranceProcessingReports() = default;
    UtteranceProcessingReports(const UtteranceProcessingReports &) = default;
    UtteranceProcessingReports &operator=(const UtteranceProcessingReports &) = default;
};
