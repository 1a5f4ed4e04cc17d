// Turns one kept always-on capture into a transcribed utterance for the join window: screening,
// owner check and transcription. It owns the capture's primary file and deletes it; none means the
// utterance was dropped (the processing has said why through the coordinator's drop reason).
#pragma once

#include "Voice/Continuous/KeptUtterance.h"
#include "Voice/Continuous/PendingUtterance.h"
#include "Voice/Continuous/UtteranceProcessingReports.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

class UtteranceProcessing
{
public:
    virtual ~UtteranceProcessing() = default;

    // Where drops, the status text and errors are reported; set once by the coordinator.
    virtual void attach(UtteranceProcessingReports *reports) { Q_UNUSED(reports); }
    // Screens a capture as soon as it ends, before its file is closed; true when it was dropped
    // (the processing has counted and logged it, and never sees it again).
    virtual bool rejectEarly(const KeptUtterance &utterance)
    {
        Q_UNUSED(utterance);
        return false;
    }

    virtual QCoro::Task<std::optional<PendingUtterance>> process(KeptUtterance utterance,
                                                                 std::shared_ptr<const ProcessingTicket> ticket) = 0;

protected:
    UtteranceProcessing() = default;
    UtteranceProcessing(const UtteranceProcessing &) = default;
    UtteranceProcessing &operator=(const UtteranceProcessing &) = default;
};
