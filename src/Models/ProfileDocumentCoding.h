// Field coding shared by the profile's JSON documents: lenient reads, canonical comparison.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

namespace ProfileDocumentCoding
{
// The array of strings under `key`; empty when missing, null, mistyped or holding a non-string.
[[nodiscard]] inline QStringList readList(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (!value.isArray())
        return {};
    QStringList list;
    for (const auto &element : value.toArray()) {
        if (!element.isString())
            return {};
        list.append(element.toString());
    }
    return list;
}

[[nodiscard]] inline QString readText(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? value.toString() : QString();
}

[[nodiscard]] inline bool canonicallyEqual(const QString &left, const QString &right)
{
    return left == right
        || left.normalized(QString::NormalizationForm_C) == right.normalized(QString::NormalizationForm_C);
}

[[nodiscard]] inline bool canonicallyEqual(const QStringList &left, const QStringList &right)
{
    if (left.size() != right.size())
        return false;
    for (qsizetype i = 0; i < left.size(); ++i) {
        if (!canonicallyEqual(left.at(i), right.at(i)))
            return false;
    }
    return true;
}
}
