// What the processing of one always-on utterance found for the coordinator to publish: why it was
// dropped, the status line it leaves, the failure the user sees and the owner-voice reading.
#pragma once

#include "Voice/Roads/Routing/ContinuousPipelineError.h"

#include <QString>

#include <optional>

struct UtteranceReport {
    enum class Drop { notEnrolled, notOwner, transcribeFail, empty };
    struct Voice {
        // The owner-voice gate's effective score, and whether it passed.
        double confidence = 0.0;
        bool passed = false;
    };

    // Set when the utterance was dropped, for the drop counters.
    std::optional<Drop> drop;
    // The coordinator's one-line status after this utterance; none leaves the line as it is.
    std::optional<QString> status;
    // Title and detail are already translated; the coordinator stamps the time it shows it.
    std::optional<ContinuousPipelineError> error;
    std::optional<Voice> voice;
};
