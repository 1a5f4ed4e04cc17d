#include "Networking/BackendNotifications.h"

#include "Core/AppIdentity.h"

using namespace Qt::StringLiterals;

QString BackendNotifications::userSessionTokenExchangeFailedName()
{
    return AppIdentity::qualified(u"userSessionTokenExchangeFailed"_s);
}

QString BackendNotifications::userSessionDidExchangeTokensName()
{
    return AppIdentity::qualified(u"userSessionDidExchangeTokens"_s);
}

QString BackendNotifications::userSessionDidEndName()
{
    return AppIdentity::qualified(u"userSessionDidEnd"_s);
}

QString BackendNotifications::accountDeletionWillBeginName()
{
    return AppIdentity::qualified(u"accountDeletionWillBegin"_s);
}

QString BackendNotifications::accountDeletionDidFailName()
{
    return AppIdentity::qualified(u"accountDeletionDidFail"_s);
}

QString BackendNotifications::dictationDeniedNeedsSignInName()
{
    return AppIdentity::qualified(u"dictationDeniedNeedsSignIn"_s);
}

BackendNotifications &BackendNotifications::shared()
{
    // Lives for the whole process, like the services that post on it.
    static BackendNotifications *instance = new BackendNotifications;
    return *instance;
}
