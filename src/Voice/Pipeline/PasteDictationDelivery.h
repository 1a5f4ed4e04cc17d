// Delivers a finished dictation through the paste service into the host application.
#pragma once

#include "Voice/Pipeline/DictationDelivery.h"

class PasteService;

class PasteDictationDelivery final : public DictationDelivery
{
public:
    explicit PasteDictationDelivery(PasteService &paste);

    QCoro::Task<Outcome> deliver(DeliveredDictation dictation) override;

private:
    PasteService &m_paste;
};
