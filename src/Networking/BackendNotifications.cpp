#include "Networking/BackendNotifications.h"

#include "Core/AppIdentity.h"

using namespace Qt::StringLiterals;

QString BackendNotifications::userSessionTokenExchangeFailedName()
{
    return AppIdentity::qualified(u"userSessionTokenExchangeFailed"_s);
}
