// How a gate-drop event says that it ends the delivery of the dictation it concerns: many gate
// events are diagnostics of a dictation that goes on, and only a real drop may be shown as
// skipped.
#pragma once

#include <QString>

namespace DeliveryDrop
{
// The payload member, set to true, of a drop after which nothing of the dictation is delivered.
[[nodiscard]] inline QString endsDeliveryKey()
{
    return QStringLiteral("ends_delivery");
}
}
