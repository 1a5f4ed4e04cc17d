/*
 * Builds the body of one event in three steps: merge the property maps, write the event as JSON,
 * then encode that JSON as a form field.
 */
#include "Platform/Analytics/AnalyticsPayload.h"

#include "Platform/Analytics/ScalarProperties.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

QVariantMap AnalyticsPayload::properties(const QVariantMap &callerProperties, const Standard &standard)
{
    QVariantMap map = ScalarProperties::scalarsOf(callerProperties);
    // Inserted after the caller's entries because insert() overwrites: a caller's own "time" gives
    // way to firedAtMs.
    map.insert(u"token"_s, standard.token);
    map.insert(u"distinct_id"_s, standard.distinctId);
    map.insert(u"time"_s, standard.firedAtMs);
    map.insert(u"$insert_id"_s, standard.insertId);
    map.insert(u"mp_lib"_s, QString::fromLatin1(library));
    map.insert(u"$os"_s, QString::fromLatin1(operatingSystem));
    return map;
}

std::optional<QByteArray> AnalyticsPayload::eventJson(const QString &event, const QVariantMap &properties)
{
    const QJsonObject object{{u"event"_s, event}, {u"properties"_s, QJsonObject::fromVariantMap(properties)}};
    const QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Compact);
    if (json.isEmpty())
        return std::nullopt;
    return json;
}

QByteArray AnalyticsPayload::formBody(const QByteArray &json)
{
    // The JSON {} becomes e30= in base64 and data=e30%3D here; a bare "+" would reach a form
    // decoder as a space.
    return QByteArrayLiteral("data=") + json.toBase64().toPercentEncoding();
}
