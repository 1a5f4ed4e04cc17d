// The stable JSON form of backend bodies and the strict readers that decode answers.
#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

// Thrown by the readers below when an answer does not have the shape its type needs.
class JsonDecodeError : public std::runtime_error
{
public:
    explicit JsonDecodeError(const QString &description);
    [[nodiscard]] QString description() const { return m_description; }

private:
    QString m_description;
};

namespace BackendJson
{
// Keys sorted at every level, "/" unescaped, compact: the same bytes for the same value.
[[nodiscard]] QByteArray encode(const QJsonObject &object);
[[nodiscard]] QByteArray encode(const QJsonValue &value);
// Parses a whole body; throws JsonDecodeError when it is not JSON.
[[nodiscard]] QJsonValue parse(const QByteArray &body);

[[nodiscard]] QJsonObject requireObject(const QJsonValue &value, const QString &what);
// A required member must be present, not null and of the named JSON type.
[[nodiscard]] QString requireString(const QJsonObject &object, const QString &key);
[[nodiscard]] QDateTime requireDate(const QJsonObject &object, const QString &key);
// An optional member is absent when missing or null; any other type still fails.
[[nodiscard]] std::optional<QString> optionalString(const QJsonObject &object, const QString &key);
// Numbers: an integer must be a whole JSON number within 64 bits (1.5 fails, 1 passes as a
// fractional number); a flag must be a JSON boolean, not 0 or 1.
[[nodiscard]] qint64 requireInteger(const QJsonObject &object, const QString &key);
[[nodiscard]] std::optional<qint64> optionalInteger(const QJsonObject &object, const QString &key);
[[nodiscard]] double requireDouble(const QJsonObject &object, const QString &key);
[[nodiscard]] bool requireBool(const QJsonObject &object, const QString &key);
// Lists: a JSON array whose every element is of the list's type.
[[nodiscard]] QJsonArray requireArray(const QJsonObject &object, const QString &key);
[[nodiscard]] std::optional<QJsonArray> optionalArray(const QJsonObject &object, const QString &key);
[[nodiscard]] QStringList requireStringList(const QJsonObject &object, const QString &key);
[[nodiscard]] std::optional<QStringList> optionalStringList(const QJsonObject &object, const QString &key);
// Missing or null.
[[nodiscard]] bool isAbsent(const QJsonObject &object, const QString &key);
}
