// Reads and writes the catalogs' JSON blobs in the settings; a blob that does not decode reads as empty.
#pragma once

#include "Core/JsonFields.h"
#include "Core/Setting.h"
#include "Core/SettingsStore.h"

#include <QHash>
#include <QJsonDocument>

namespace StoredJson
{
[[nodiscard]] std::optional<QJsonDocument> read(const SettingsStore &settings, const Setting<QByteArray> &setting);
void write(SettingsStore &settings, const Setting<QByteArray> &setting, const QJsonDocument &document);

template<typename T>
[[nodiscard]] QList<T> readArray(const SettingsStore &settings, const Setting<QByteArray> &setting)
{
    const auto document = read(settings, setting);
    if (!document || !document->isArray())
        return {};
    QList<T> rows;
    try {
        for (const QJsonValue &value : document->array())
            rows.append(T::fromJson(value));
    } catch (const JsonDecodeError &) {
        return {};
    }
    return rows;
}

template<typename T>
void writeArray(SettingsStore &settings, const Setting<QByteArray> &setting, const QList<T> &rows)
{
    QJsonArray array;
    for (const T &row : rows)
        array.append(row.toJson());
    write(settings, setting, QJsonDocument(array));
}

template<typename T>
[[nodiscard]] QHash<QString, T> readMap(const SettingsStore &settings, const Setting<QByteArray> &setting)
{
    const auto document = read(settings, setting);
    if (!document || !document->isObject())
        return {};
    QHash<QString, T> map;
    const QJsonObject object = document->object();
    try {
        for (auto it = object.begin(); it != object.end(); ++it)
            map.insert(it.key(), T::fromJson(it.value()));
    } catch (const JsonDecodeError &) {
        return {};
    }
    return map;
}

template<typename T>
void writeMap(SettingsStore &settings, const Setting<QByteArray> &setting, const QHash<QString, T> &map)
{
    QJsonObject object;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        object.insert(it.key(), it.value().toJson());
    write(settings, setting, QJsonDocument(object));
}
}
