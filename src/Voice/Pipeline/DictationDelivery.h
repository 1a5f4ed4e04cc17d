// Where a finished dictation goes: into the host application, or kept in the history only.
#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

struct DeliveredDictation {
    QString text;
    QString host;
    QString activationSource;
    QString sessionID;
    // The session may deliver into another application (not a try-it session, a real host).
    bool external = false;
    // An earlier session finishing after a newer one took over the dictation phase.
    bool headless = false;
};

class DictationDelivery
{
public:
    enum class Outcome { pastedIntoField, clipboardOnly, historyOnly };

    virtual ~DictationDelivery() = default;

    virtual QCoro::Task<Outcome> deliver(DeliveredDictation dictation) = 0;

protected:
    DictationDelivery() = default;
    DictationDelivery(const DictationDelivery &) = default;
    DictationDelivery &operator=(const DictationDelivery &) = default;
};
