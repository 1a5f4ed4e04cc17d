/*
 * Recognises the backend's error object in a parsed value or a raw body and renders it as one line
 * of text. decodeBody parses the bytes and offers up to two candidates to fromJson, which alone
 * decides what counts as an error. A mismatch or malformed JSON gives an empty optional, not an
 * exception.
 */
#include "Networking/APIError.h"

#include "Networking/BackendJson.h"

#include <QCoreApplication>
#include <QJsonObject>

using namespace Qt::StringLiterals;

std::optional<APIError> APIError::fromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const QJsonValue code = object.value(u"code"_s);
    const QJsonValue message = object.value(u"message"_s);
    if (!code.isString() || !message.isString())
        return std::nullopt;
    return APIError{code.toString(), message.toString()};
}

std::optional<APIError> APIError::decodeBody(const QByteArray &body)
{
    QJsonValue value;
    try {
        value = BackendJson::parse(body);
    } catch (const JsonDecodeError &) {
        return std::nullopt;
    }
    if (auto bare = fromJson(value))
        return bare;
    if (!value.isObject())
        return std::nullopt;
    // Without an "error" member this passes an undefined value, which fromJson refuses like any
    // other non-object.
    return fromJson(value.toObject().value(u"error"_s));
}

QString APIError::localizedDescription() const
{
    const QString trimmedMessage = message.trimmed();
    const QString trimmedCode = code.trimmed();
    // Blank parts are left out: " Denied " with code "x" reads "Denied (x)", and with a blank code
    // just "Denied".
    if (!trimmedMessage.isEmpty() && !trimmedCode.isEmpty())
        return trimmedMessage + u" ("_s + trimmedCode + u')';
    if (!trimmedMessage.isEmpty())
        return trimmedMessage;
    if (!trimmedCode.isEmpty())
        return trimmedCode;
    return QCoreApplication::translate("APIError", "Backend returned an empty response.");
}
