// The one way a finished text goes into another application: the window it began in brought back
// to the front (or, where the one who asks says so, found there already), the paste (or its
// refusal, with the text left on the clipboard), and the key after it, each step re-checked. It
// writes no record: the outcome goes back to the one who asked, who records it.
#pragma once

#include "TextDelivery/TextDeliveryOutcome.h"
#include "TextDelivery/TextDeliveryRequest.h"

#include <QCoro/QCoroTask>
#include <QObject>

class Clock;
class HostActivation;
class PasteService;
class PostActionResolver;

class TextDeliveryRoad final : public QObject
{
    Q_OBJECT

public:
    TextDeliveryRoad(HostActivation &hostActivation, PasteService &paste, const PostActionResolver &postActions,
                     Clock &clock, QObject *parent = nullptr);

    // Never throws. Never brings another window forward than the one the text began in, and
    // pastes only while that window is in front.
    QCoro::Task<TextDeliveryOutcome> deliver(TextDeliveryRequest request);

private:
    HostActivation &m_hostActivation;
    PasteService &m_paste;
    const PostActionResolver &m_postActions;
    Clock &m_clock;
};
