/*
 * Reads typed members out of a JSON object and throws JsonDecodeError on the first one that does
 * not fit. The typed readers fetch their member through the same presence check, then test its
 * JSON type before converting, since Qt's own conversions would quietly return a default. The
 * optional readers look for absence first and hand everything else to their required counterparts.
 */
#include "Core/JsonFields.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

// The text is kept twice: as a standard string for what(), and as a QString for description().
JsonDecodeError::JsonDecodeError(const QString &description)
    : std::runtime_error(description.toStdString())
    , m_description(description)
{
}

namespace
{
// Never returns, so the callers can convert the value right after their type check without an else
// branch.
[[noreturn]] void mistyped(const QString &type, const QString &key)
{
    throw JsonDecodeError(u"Expected %1 for key \"%2\"."_s.arg(type, key));
}
}

QJsonObject JsonFields::requireObject(const QJsonValue &value, const QString &what)
{
    if (!value.isObject())
        throw JsonDecodeError(u"Expected an object for %1."_s.arg(what));
    return value.toObject();
}

QJsonValue JsonFields::require(const QJsonObject &object, const QString &key)
{
    // A null counts as missing here, so a required member that is null fails with this message and
    // not with the one about its type.
    if (isAbsent(object, key))
        throw JsonDecodeError(u"No value associated with key \"%1\"."_s.arg(key));
    return object.value(key);
}

QString JsonFields::requireString(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = require(object, key);
    if (!value.isString())
        mistyped(u"a string"_s, key);
    return value.toString();
}

bool JsonFields::requireBool(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = require(object, key);
    if (!value.isBool())
        mistyped(u"a boolean"_s, key);
    return value.toBool();
}

double JsonFields::requireNumber(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = require(object, key);
    if (!value.isDouble())
        mistyped(u"a number"_s, key);
    return value.toDouble();
}

qint64 JsonFields::requireInt64(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = require(object, key);
    if (!value.isDouble())
        mistyped(u"an integer"_s, key);
    // The parser keeps whole numbers that fit as integers; anything else arrives as a double.
    const double number = value.toDouble();
    // 3.0 passes, while 3.5 truncates to 3 and is refused. The lower limit, -2^63, is exact as a
    // double, but the upper one rounds up to 2^63, which no longer fits; hence ">=" there and "<"
    // below.
    if (std::trunc(number) != number || number < double(std::numeric_limits<qint64>::min())
        || number >= double(std::numeric_limits<qint64>::max()))
        throw JsonDecodeError(u"Parsed JSON number <%1> does not fit in Int64."_s.arg(number));
    // Taken from the JSON value and not from `number`: a double cannot hold every whole number
    // above 2^53.
    return value.toInteger();
}

QJsonArray JsonFields::requireArray(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = require(object, key);
    if (!value.isArray())
        mistyped(u"an array"_s, key);
    return value.toArray();
}

QStringList JsonFields::requireStringList(const QJsonObject &object, const QString &key)
{
    // One element of another type fails the whole list; none is skipped or converted. An empty
    // array gives an empty list.
    return requireList<QString>(object, key, [&key](const QJsonValue &element) {
        if (!element.isString())
            mistyped(u"an array of strings"_s, key);
        return element.toString();
    });
}

std::optional<QString> JsonFields::optionalString(const QJsonObject &object, const QString &key)
{
    // Tested before the required reader runs, as that one would throw for a missing or null
    // member. A number stored under this key still throws.
    if (isAbsent(object, key))
        return std::nullopt;
    return requireString(object, key);
}

std::optional<bool> JsonFields::optionalBool(const QJsonObject &object, const QString &key)
{
    if (isAbsent(object, key))
        return std::nullopt;
    return requireBool(object, key);
}

std::optional<qint64> JsonFields::optionalInt64(const QJsonObject &object, const QString &key)
{
    if (isAbsent(object, key))
        return std::nullopt;
    return requireInt64(object, key);
}

std::optional<QJsonArray> JsonFields::optionalArray(const QJsonObject &object, const QString &key)
{
    if (isAbsent(object, key))
        return std::nullopt;
    return requireArray(object, key);
}

std::optional<QStringList> JsonFields::optionalStringList(const QJsonObject &object, const QString &key)
{
    if (isAbsent(object, key))
        return std::nullopt;
    return requireStringList(object, key);
}

bool JsonFields::isAbsent(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    // Looking up a key the object does not have gives an undefined value, which is distinct from a
    // stored null.
    return value.isUndefined() || value.isNull();
}
