// Strict readers of decoded JSON objects and the error they throw: no defaults, no type
// conversions, an absent optional member is a missing key or a null.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

// Thrown by the readers below when a value does not have the shape its type needs.
class JsonDecodeError : public std::runtime_error
{
public:
    explicit JsonDecodeError(const QString &description);
    [[nodiscard]] QString description() const { return m_description; }

private:
    QString m_description;
};

namespace JsonFields
{
[[nodiscard]] QJsonObject requireObject(const QJsonValue &value, const QString &what);
// A required member must be present, not null and of the named JSON type.
[[nodiscard]] QJsonValue require(const QJsonObject &object, const QString &key);
[[nodiscard]] QString requireString(const QJsonObject &object, const QString &key);
[[nodiscard]] bool requireBool(const QJsonObject &object, const QString &key);
[[nodiscard]] double requireNumber(const QJsonObject &object, const QString &key);
// A JSON number without a fractional part, within the signed 64-bit range.
[[nodiscard]] qint64 requireInt64(const QJsonObject &object, const QString &key);
[[nodiscard]] QJsonArray requireArray(const QJsonObject &object, const QString &key);
[[nodiscard]] QStringList requireStringList(const QJsonObject &object, const QString &key);
// An optional member is absent when missing or null; any other type still fails.
[[nodiscard]] std::optional<QString> optionalString(const QJsonObject &object, const QString &key);
[[nodiscard]] std::optional<bool> optionalBool(const QJsonObject &object, const QString &key);
[[nodiscard]] std::optional<qint64> optionalInt64(const QJsonObject &object, const QString &key);
[[nodiscard]] std::optional<QJsonArray> optionalArray(const QJsonObject &object, const QString &key);
[[nodiscard]] std::optional<QStringList> optionalStringList(const QJsonObject &object, const QString &key);
// Missing or null.
[[nodiscard]] bool isAbsent(const QJsonObject &object, const QString &key);

// Each element of a required array read with `read`.
template<typename T, typename Read>
[[nodiscard]] QList<T> requireList(const QJsonObject &object, const QString &key, Read read)
{
    QList<T> items;
    const QJsonArray array = requireArray(object, key);
    items.reserve(array.size());
    for (const QJsonValue &element : array)
        items.append(read(element));
    return items;
}
}
