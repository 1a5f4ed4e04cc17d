// The plain delivery: pastes into the host and shows the result.
#pragma once

#include "Voice/Delivery/DictationDelivery.h"

class AppState;
class PasteService;

class PasteDictationDelivery final : public DictationDelivery
{
public:
    PasteDictationDelivery(PasteService &paste, AppState &appState);

    QCoro::Task<> finalizeDictation(FinalizedDictation dictation, DeliverySession &session) override;

private:
    PasteService &m_paste;
    AppState &m_appState;
};
