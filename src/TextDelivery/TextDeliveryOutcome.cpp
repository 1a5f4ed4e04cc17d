#include "TextDelivery/TextDeliveryOutcome.h"

using namespace Qt::StringLiterals;

QVariantMap TextDeliveryOutcome::recordPayload() const
{
    QVariantMap payload{{u"host_in_front"_s, hostInFront}, {u"delivered"_s, pasted()}};
    if (paste)
        payload.insert(paste->diagnosticPayload());
    if (postActionAttempted)
        payload.insert(u"post_action_sent"_s, postActionSent);
    if (postActionHeldBack)
        payload.insert(u"post_action_held_back"_s, true);
    return payload;
}
