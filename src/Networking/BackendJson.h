// The stable JSON form of backend bodies and the strict readers that decode answers.
#pragma once

#include "Core/JsonFields.h"

#include <QByteArray>
#include <QJsonArray>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>

namespace BackendJson
{
// Keys sorted at every level, "/" unescaped, compact: the same bytes for the same value.
[[nodiscard]] QByteArray encode(const QJsonObject &object);
[[nodiscard]] QByteArray encode(const QJsonValue &value);
// Parses a whole body; throws JsonDecodeError when it is not JSON.
[[nodiscard]] QJsonValue parse(const QByteArray &body);

using JsonFields::isAbsent;
using JsonFields::optionalString;
using JsonFields::requireObject;
using JsonFields::requireString;
[[nodiscard]] QDateTime requireDate(const QJsonObject &object, const QString &key);
using JsonFields::optionalArray;
using JsonFields::optionalStringList;
using JsonFields::requireArray;
using JsonFields::requireBool;
using JsonFields::requireStringList;
// Numbers: an integer must be a whole JSON number within 64 bits (1.5 fails, 1 passes as a
// fractional number); a flag must be a JSON boolean, not 0 or 1.
[[nodiscard]] inline qint64 requireInteger(const QJsonObject &object, const QString &key)
{
    return JsonFields::requireInt64(object, key);
}
[[nodiscard]] inline std::optional<qint64> optionalInteger(const QJsonObject &object, const QString &key)
{
    return JsonFields::optionalInt64(object, key);
}
[[nodiscard]] inline double requireDouble(const QJsonObject &object, const QString &key)
{
    return JsonFields::requireNumber(object, key);
}
}
