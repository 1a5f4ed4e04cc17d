#include "Networking/AuthSignInResponse.h"

#include "Networking/BackendJson.h"

using namespace Qt::StringLiterals;

AuthUserDTO AuthUserDTO::fromJson(const QJsonValue &value)
{
    const QJsonObject object = BackendJson::requireObject(value, u"user"_s);
    return AuthUserDTO{
        BackendJson::requireString(object, u"id"_s),
        BackendJson::optionalString(object, u"email"_s),
        BackendJson::optionalString(object, u"displayName"_s),
    };
}

AuthSignInResponse AuthSignInResponse::fromJson(const QJsonValue &value)
{
    const QJsonObject object = BackendJson::requireObject(value, u"sign-in answer"_s);
    if (BackendJson::isAbsent(object, u"user"_s))
        throw JsonDecodeError(u"No value associated with key \"user\"."_s);
    return AuthSignInResponse{
        BackendJson::requireString(object, u"accessToken"_s),
        BackendJson::requireDate(object, u"accessTokenExpiresAt"_s),
        BackendJson::requireString(object, u"refreshToken"_s),
        BackendJson::requireDate(object, u"refreshTokenExpiresAt"_s),
        AuthUserDTO::fromJson(object.value(u"user"_s)),
    };
}
