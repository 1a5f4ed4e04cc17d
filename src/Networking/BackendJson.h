// The stable JSON form of backend bodies and the strict readers that decode answers.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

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
// Missing or null.
[[nodiscard]] bool isAbsent(const QJsonObject &object, const QString &key);
}
