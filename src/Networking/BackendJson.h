// The stable JSON form of backend bodies and the strict readers that decode answers.
#pragma once

#include "Core/JsonFields.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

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
}
