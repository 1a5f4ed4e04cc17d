// The answer of the processing of one always-on utterance: the transcribed utterance for the join
// window (none when it was dropped) and what the coordinator publishes of it.
#pragma once

#include "Voice/Roads/Continuous/PendingUtterance.h"
#include "Voice/Roads/Continuous/UtteranceReport.h"

#include <optional>

struct ProcessedUtterance {
    std::optional<PendingUtterance> utterance;
    UtteranceReport report;
};
