// A delivery double that keeps every dictation it is handed and, like the real one, shows the
// result of a session that still owns the phase.
#pragma once

#include "AppState/AppState.h"
#include "Voice/Delivery/DictationDelivery.h"

#include <QList>

class RecordingDictationDelivery final : public DictationDelivery
{
public:
    explicit RecordingDictationDelivery(AppState &appState)
        : m_appState(appState)
    {
    }

    AppState::DeliveryStatus status = AppState::DeliveryStatus::pastedIntoField;
    struct Delivered {
        FinalizedDictation dictation;
        bool headless = false;
    };
    QList<Delivered> delivered;

    QCoro::Task<> finalizeDictation(FinalizedDictation dictation, DeliverySession &session) override
    {
        const bool headless = session.takeHeadlessDeliveryToken(dictation.sessionToken);
        delivered.append({dictation, headless});
        if (headless || session.phaseMutationCancelled(dictation.sessionToken))
            co_return;
        session.cancelProcessingWatchdog();
        m_appState.setLastDeliveryStatus(status);
        m_appState.setDictationPhase(DictationPhase::result(dictation.transcript, dictation.polished));
        session.scheduleFadeToIdle(4'000);
    }

private:
    AppState &m_appState;
};
