#include "Voice/Input/InputBus/BusInvalidationReason.h"

using namespace Qt::StringLiterals;

QString BusInvalidationReason::description() const
{
    switch (kind) {
    case Kind::routeChanged:
        return u"routeChanged(previousUID: "_s + uid.value_or(u"nil"_s) + u")"_s;
    case Kind::deviceDisappeared:
        return u"deviceDisappeared(uid: "_s + uid.value_or(QString()) + u")"_s;
    case Kind::secondaryEngineReleased:
        return u"secondaryEngineReleased"_s;
    case Kind::shutdown:
        break;
    }
    return u"shutdown"_s;
}
