/*
 * Converts dead-input kinds to text and back; fromRaw compares against rawValue, so the two
 * directions cannot drift apart in spelling.
 */
#include "Voice/Input/Liveness/DeadInputKind.h"

using namespace Qt::StringLiterals;

namespace DeadInputKinds
{
QString rawValue(DeadInputKind kind)
{
    switch (kind) {
    case DeadInputKind::none:
        return u"none"_s;
    case DeadInputKind::digitalSilence:
        return u"digitalSilence"_s;
    case DeadInputKind::bluetoothDeadCarrier:
        return u"bluetoothDeadCarrier"_s;
    }
    return u"none"_s;
}

std::optional<DeadInputKind> fromRaw(const QString &raw)
{
    // A new kind must be added here as well, or its text would yield no value.
    for (const DeadInputKind kind :
         {DeadInputKind::none, DeadInputKind::digitalSilence, DeadInputKind::bluetoothDeadCarrier}) {
        if (rawValue(kind) == raw)
            return kind;
    }
    return std::nullopt;
}
}
