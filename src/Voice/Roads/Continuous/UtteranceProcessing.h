// Turns one kept always-on capture into a transcribed utterance for the join window: screening,
// owner check and transcription. It owns the capture's primary file and deletes it; none means the
// utterance was dropped, and the report says why.
#pragma once

#include "Voice/Roads/Continuous/KeptUtterance.h"
#include "Voice/Roads/Continuous/ProcessedUtterance.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

class UtteranceProcessing
{
public:
    virtual ~UtteranceProcessing() = default;

    // Screens a capture as soon as it ends, before its file is closed; the drop's report when it
    // was dropped (the processing has logged it, and never sees it again), none when it goes on.
    virtual std::optional<UtteranceReport> rejectEarly(const KeptUtterance &utterance)
    {
        Q_UNUSED(utterance);
        return std::nullopt;
    }

    virtual QCoro::Task<ProcessedUtterance> process(KeptUtterance utterance,
                                                    std::shared_ptr<const ProcessingTicket> ticket) = 0;

protected:
    UtteranceProcessing() = default;
    UtteranceProcessing(const UtteranceProcessing &) = default;
    UtteranceProcessing &operator=(const UtteranceProcessing &) = default;
};
