// A delivery double that keeps every dictation it is handed and answers with a set outcome.
#pragma once

#include "Voice/Pipeline/DictationDelivery.h"

#include <QList>

class RecordingDictationDelivery final : public DictationDelivery
{
public:
    Outcome outcome = Outcome::pastedIntoField;
    QList<DeliveredDictation> delivered;

    QCoro::Task<Outcome> deliver(DeliveredDictation dictation) override
    {
        delivered.append(dictation);
        co_return dictation.external ? outcome : Outcome::historyOnly;
    }
};
