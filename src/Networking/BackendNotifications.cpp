/*
 * Qualifies signal names through AppIdentity, so nameOf("userSessionTokenExchangeFailed") gives
 * the same text as the function that spells that name out.
 */
#include "Networking/BackendNotifications.h"

#include "Core/AppIdentity.h"

using namespace Qt::StringLiterals;

QString BackendNotifications::userSessionTokenExchangeFailedName()
{
    return AppIdentity::qualified(u"userSessionTokenExchangeFailed"_s);
}

QString BackendNotifications::nameOf(const char *signalName)
{
    return AppIdentity::qualified(QString::fromLatin1(signalName));
}
