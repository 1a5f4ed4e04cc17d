// The dictation session as a retry sees it: the one owner of the on-screen dictation phase, which
// tells whether a dictation holds the screen and shows (and fades) a retried dictation's result.
#pragma once

#include "Voice/Roads/Delivery/DictationDelivery.h"

class DictationPhaseOwner
{
public:
    virtual ~DictationPhaseOwner() = default;

    // Listening or processing: a retried text then goes out without touching the screen.
    [[nodiscard]] virtual bool dictationUnderWay() const = 0;
    // Shows a delivered retry's result, unless a dictation has taken the screen meanwhile.
    virtual void showRetriedResult(const FinalizedDictation &dictation, const DeliveryOutcome &outcome) = 0;

protected:
    DictationPhaseOwner() = default;
    DictationPhaseOwner(const DictationPhaseOwner &) = default;
    DictationPhaseOwner &operator=(const DictationPhaseOwner &) = default;
};
