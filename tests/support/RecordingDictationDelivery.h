// A delivery double that keeps every dictation it is handed and answers as the real one would for
// a text that landed in its field: headless for a superseded session, stopped once the session lost
// the phase, else delivered with `status` and a key after the paste it did not send (so the result
// fades).
#pragma once

#include "AppState/AppState.h"
#include "Voice/Roads/Delivery/DictationDelivery.h"

#include <QList>

class RecordingDictationDelivery final : public DictationDelivery
{
public:
    AppState::DeliveryStatus status = AppState::DeliveryStatus::pastedIntoField;
    struct Delivered {
        FinalizedDictation dictation;
        bool headless = false;
    };
    QList<Delivered> delivered;

    QCoro::Task<DeliveryOutcome> finalizeDictation(FinalizedDictation dictation, std::function<bool()> phaseLost) override
    {
        DeliveryOutcome outcome;
        delivered.append({dictation, dictation.superseded});
        if (dictation.superseded) {
            outcome.ending = DeliveryOutcome::Ending::headless;
            co_return outcome;
        }
        if (phaseLost())
            co_return outcome;
        outcome.ending = DeliveryOutcome::Ending::delivered;
        outcome.pasted = status == AppState::DeliveryStatus::pastedIntoField;
        outcome.postAction = PostAction::enter;
        co_return outcome;
    }
};
