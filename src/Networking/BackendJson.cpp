#include "Networking/BackendJson.h"

#include "Core/NetworkConfig.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QVariant>

#include <cmath>

using namespace Qt::StringLiterals;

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

QDateTime BackendJson::requireDate(const QJsonObject &object, const QString &key)
{
    const QString text = requireString(object, key);
    QString error;
    const auto date = NetworkConfig::decodeIso8601(text, &error);
    if (!date)
        throw JsonDecodeError(error);
    return *date;
}
