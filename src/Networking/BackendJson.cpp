#include "Networking/BackendJson.h"

#include "Core/NetworkConfig.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QVariant>

#include <cmath>

using namespace Qt::StringLiterals;

JsonDecodeError::JsonDecodeError(const QString &description)
    : std::runtime_error(description.toStdString())
    , m_description(description)
{
}

QByteArray BackendJson::encode(const QJsonObject &object)
{
    // QJsonObject keeps its keys sorted and QJsonDocument leaves "/" alone.
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QByteArray BackendJson::encode(const QJsonValue &value)
{
    if (value.isObject())
        return encode(value.toObject());
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    // A scalar: wrap it and strip the wrapper so the scalar's own form is kept.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

QJsonValue BackendJson::parse(const QByteArray &body)
{
    // Wrapping lets a bare scalar answer parse too.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson("[" + body + "]", &error);
    if (error.error != QJsonParseError::NoError || !document.isArray() || document.array().size() != 1)
        throw JsonDecodeError(u"The data couldn't be read because it isn't valid JSON."_s);
    return document.array().first();
}

QJsonObject BackendJson::requireObject(const QJsonValue &value, const QString &what)
{
    if (!value.isObject())
        throw JsonDecodeError(u"Expected an object for %1."_s.arg(what));
    return value.toObject();
}

QString BackendJson::requireString(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        throw JsonDecodeError(u"No value associated with key \"%1\"."_s.arg(key));
    if (!value.isString())
        throw JsonDecodeError(u"Expected a string for key \"%1\"."_s.arg(key));
    return value.toString();
}

QDateTime BackendJson::requireDate(const QJsonObject &object, const QString &key)
{
    const QString text = requireString(object, key);
    QString error;
    const auto date = NetworkConfig::decodeIso8601(text, &error);
    if (!date)
        throw JsonDecodeError(error);
    return *date;
}

std::optional<QString> BackendJson::optionalString(const QJsonObject &object, const QString &key)
{
    if (isAbsent(object, key))
        return std::nullopt;
    const QJsonValue value = object.value(key);
    if (!value.isString())
        throw JsonDecodeError(u"Expected a string for key \"%1\"."_s.arg(key));
    return value.toString();
}

bool BackendJson::isAbsent(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    return value.isUndefined() || value.isNull();
}

namespace
{
QJsonValue requirePresent(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        throw JsonDecodeError(u"No value associated with key \"%1\"."_s.arg(key));
    return value;
}

[[noreturn]] void throwMismatch(const QString &expected, const QString &key)
{
    throw JsonDecodeError(u"Expected %1 for key \"%2\"."_s.arg(expected, key));
}

qint64 integerOf(const QJsonValue &value, const QString &key)
{
    if (!value.isDouble())
        throwMismatch(u"an integer"_s, key);
    // Parsed integers keep all 64 bits; anything else must at least be a whole number in range.
    const QVariant variant = value.toVariant();
    if (variant.typeId() == QMetaType::LongLong)
        return variant.toLongLong();
    const double number = value.toDouble();
    constexpr double kLimit = 9223372036854775808.0;
    if (!std::isfinite(number) || std::floor(number) != number || number < -kLimit || number >= kLimit)
        throwMismatch(u"an integer"_s, key);
    return qint64(number);
}

QStringList stringsOf(const QJsonArray &array, const QString &key)
{
    QStringList strings;
    strings.reserve(array.size());
    for (const QJsonValue &element : array) {
        if (!element.isString())
            throwMismatch(u"an array of strings"_s, key);
        strings.append(element.toString());
    }
    return strings;
}
}

qint64 BackendJson::requireInteger(const QJsonObject &object, const QString &key)
{
    return integerOf(requirePresent(object, key), key);
}

std::optional<qint64> BackendJson::optionalInteger(const QJsonObject &object, const QString &key)
{
    if (isAbsent(object, key))
        return std::nullopt;
    return integerOf(object.value(key), key);
}

double BackendJson::requireDouble(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = requirePresent(object, key);
    if (!value.isDouble())
        throwMismatch(u"a number"_s, key);
    return value.toDouble();
}

bool BackendJson::requireBool(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = requirePresent(object, key);
    if (!value.isBool())
        throwMismatch(u"a boolean"_s, key);
    return value.toBool();
}

QJsonArray BackendJson::requireArray(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = requirePresent(object, key);
    if (!value.isArray())
        throwMismatch(u"an array"_s, key);
    return value.toArray();
}

std::optional<QJsonArray> BackendJson::optionalArray(const QJsonObject &object, const QString &key)
{
    if (isAbsent(object, key))
        return std::nullopt;
    const QJsonValue value = object.value(key);
    if (!value.isArray())
        throwMismatch(u"an array"_s, key);
    return value.toArray();
}

QStringList BackendJson::requireStringList(const QJsonObject &object, const QString &key)
{
    return stringsOf(requireArray(object, key), key);
}

std::optional<QStringList> BackendJson::optionalStringList(const QJsonObject &object, const QString &key)
{
    const auto array = optionalArray(object, key);
    if (!array)
        return std::nullopt;
    return stringsOf(*array, key);
}
