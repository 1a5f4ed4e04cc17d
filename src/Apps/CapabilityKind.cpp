#include "Apps/CapabilityKind.h"

using namespace Qt::StringLiterals;

QString CapabilityKinds::rawValue(CapabilityKind kind)
{
    switch (kind) {
    case CapabilityKind::chatSwitch:
        return u"chat_switch"_s;
    }
    return {};
}

std::optional<CapabilityKind> CapabilityKinds::fromRawValue(const QString &raw)
{
    if (raw == u"chat_switch"_s)
        return CapabilityKind::chatSwitch;
    return std::nullopt;
}
