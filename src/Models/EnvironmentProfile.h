// The calibration of one acoustic environment: noise floor, voiceprint centroid and when it was made.
#pragma once

#include "Models/Record.h"

#include <QList>

class EnvironmentProfile final : public Record
{
public:
    enum Field { Id, AmbientNoiseFloorDb, VoiceprintCentroidJSON, SampleCount, CalibratedAt, Name };

    static const RecordSchema &schema();

    // Every field at its declared default.
    EnvironmentProfile();
    // Stores the centroid as a JSON array of numbers.
    EnvironmentProfile(const QUuid &id, float ambientNoiseFloorDb, const QList<float> &voiceprintCentroid,
                       qint64 sampleCount, const QDateTime &calibratedAt, const QString &name);

    [[nodiscard]] float ambientNoiseFloorDb() const { return float(real(AmbientNoiseFloorDb)); }
    void setAmbientNoiseFloorDb(float value) { setValue(AmbientNoiseFloorDb, double(value)); }
    [[nodiscard]] QString voiceprintCentroidJSON() const { return text(VoiceprintCentroidJSON); }
    void setVoiceprintCentroidJSON(const QString &value) { setValue(VoiceprintCentroidJSON, value); }
    [[nodiscard]] qint64 sampleCount() const { return integer(SampleCount); }
    void setSampleCount(qint64 value) { setValue(SampleCount, QVariant::fromValue<qint64>(value)); }
    [[nodiscard]] QDateTime calibratedAt() const { return dateTime(CalibratedAt); }
    void setCalibratedAt(const QDateTime &value) { setValue(CalibratedAt, value); }
    [[nodiscard]] QString name() const { return text(Name); }
    void setName(const QString &value) { setValue(Name, value); }

    // A calibration without samples says nothing about the room.
    [[nodiscard]] bool isUsable() const { return sampleCount() > 0; }
};
