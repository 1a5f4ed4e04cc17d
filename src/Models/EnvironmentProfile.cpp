#include "Models/EnvironmentProfile.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

const RecordSchema &EnvironmentProfile::schema()
{
    static const RecordSchema schema{
        u"EnvironmentProfile"_s,
        {
            {u"id"_s, FieldType::Uuid, {}},
            {u"ambientNoiseFloorDb"_s, FieldType::Real, QVariant(-50.0)},
            {u"voiceprintCentroidJSON"_s, FieldType::Text, u"[]"_s},
            {u"sampleCount"_s, FieldType::Integer, QVariant::fromValue<qint64>(0)},
            {u"calibratedAt"_s, FieldType::DateTime, {}},
            {u"name"_s, FieldType::Text, u"Away"_s},
        },
        {},
        [] { return std::make_shared<EnvironmentProfile>(); },
    };
    return schema;
}

EnvironmentProfile::EnvironmentProfile()
    : Record(schema())
{
}

EnvironmentProfile::EnvironmentProfile(const QUuid &id, float ambientNoiseFloorDb, const QList<float> &voiceprintCentroid,
                                       qint64 sampleCount, const QDateTime &calibratedAt, const QString &name)
    : EnvironmentProfile()
{
    QJsonArray centroid;
    for (float value : voiceprintCentroid)
        centroid.append(double(value));
    setId(id);
    setAmbientNoiseFloorDb(ambientNoiseFloorDb);
    setVoiceprintCentroidJSON(QString::fromUtf8(QJsonDocument(centroid).toJson(QJsonDocument::Compact)));
    setSampleCount(sampleCount);
    setCalibratedAt(calibratedAt);
    setName(name);
}
