/*
 * Converts account-endpoint JSON to typed values and typed bodies back to JSON. Each reader first
 * insists on an object, passing a name for it, and then pulls out its members; the sign-in reader
 * is reused by the poll reader, and the user reader by both account answers. Required members go
 * through the require helpers, while optional ones may stay empty. The writers only build objects
 * and leave the encoding to their caller.
 */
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
    // The values are matched to the struct by position. Both tokens are strings and both expiry
    // times are dates, so swapping two of a type would still compile and silently mix up the
    // credentials.
    return AuthSignInResponse{
        BackendJson::requireString(object, u"accessToken"_s),
        BackendJson::requireDate(object, u"accessTokenExpiresAt"_s),
        BackendJson::requireString(object, u"refreshToken"_s),
        BackendJson::requireDate(object, u"refreshTokenExpiresAt"_s),
        AuthUserDTO::fromJson(JsonFields::require(object, u"user"_s)),
    };
}

AuthMeResponse AuthMeResponse::fromJson(const QJsonValue &value)
{
    const QJsonObject object = BackendJson::requireObject(value, u"account answer"_s);
    return AuthMeResponse{AuthUserDTO::fromJson(JsonFields::require(object, u"user"_s))};
}

QJsonObject AuthRefreshBody::toJson() const
{
    return QJsonObject{{u"refreshToken"_s, refreshToken}};
}

QJsonObject AuthLogoutBody::toJson() const
{
    QJsonObject object;
    // Presence is tested, not the value: an unset member is left out, while a flag set to false is
    // still written as false.
    if (refreshToken)
        object.insert(u"refreshToken"_s, *refreshToken);
    if (all)
        object.insert(u"all"_s, *all);
    return object;
}

QJsonObject AppAuthStartBody::toJson() const
{
    return QJsonObject{{u"codeChallenge"_s, codeChallenge}, {u"deviceSecret"_s, deviceSecret}};
}

AppAuthStartResponse AppAuthStartResponse::fromJson(const QJsonValue &value)
{
    const QJsonObject object = BackendJson::requireObject(value, u"hand-off answer"_s);
    return AppAuthStartResponse{
        BackendJson::requireString(object, u"handoffId"_s),
        JsonFields::requireInt64(object, u"expiresIn"_s),
    };
}

QJsonObject AppAuthPollBody::toJson() const
{
    return QJsonObject{
        {u"handoffId"_s, handoffId},
        {u"codeVerifier"_s, codeVerifier},
        {u"deviceSecret"_s, deviceSecret},
    };
}

AppAuthPollResponse AppAuthPollResponse::fromJson(const QJsonValue &value)
{
    const QJsonObject object = BackendJson::requireObject(value, u"poll answer"_s);
    const QString raw = BackendJson::requireString(object, u"status"_s);
    // It has no initial value because both known strings assign it and any other string, "Pending"
    // with a capital included, throws before it is read.
    Status status;
    if (raw == u"pending"_s)
        status = Status::Pending;
    else if (raw == u"complete"_s)
        status = Status::Complete;
    else
        throw JsonDecodeError(u"Cannot initialize Status from invalid String value %1"_s.arg(raw));

    std::optional<AuthSignInResponse> session;
    // Status and session are read independently. A pending answer normally leaves this empty, but
    // a complete status does not by itself guarantee a session, so test the optional.
    if (!BackendJson::isAbsent(object, u"session"_s))
        session = AuthSignInResponse::fromJson(object.value(u"session"_s));
    return AppAuthPollResponse{status, std::move(session)};
}

QJsonObject AppAuthExchangeBody::toJson() const
{
    return QJsonObject{
        {u"authCode"_s, authCode},
        {u"codeVerifier"_s, codeVerifier},
        {u"deviceSecret"_s, deviceSecret},
    };
}
