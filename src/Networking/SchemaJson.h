// Small writers shared by the AI schema types: optional members left out, lists as arrays.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace SchemaJson
{
inline QJsonArray array(const QStringList &strings)
{
    return QJsonArray::fromStringList(strings);
}

template<typename T>
QJsonArray array(const QList<T> &values)
{
    QJsonArray result;
    for (const T &value : values)
        result.append(value.toJson());
    return result;
}

// An absent value leaves the key out; it is never written as null.
template<typename T>
void putOptional(QJsonObject &object, const QString &key, const std::optional<T> &value)
{
    if (!value)
        return;
    if constexpr (std::is_same_v<T, QString>)
        object.insert(key, *value);
    else if constexpr (std::is_same_v<T, qint64>)
        object.insert(key, *value);
    else if constexpr (std::is_same_v<T, QStringList>)
        object.insert(key, array(*value));
    else if constexpr (requires { value->toJson(); })
        object.insert(key, value->toJson());
    else
        object.insert(key, array(*value));
}
}
