/*
 * Keeps one enrolment's microphone and averaged acoustics as a single compact JSON value in the
 * settings, and scores how differently a later utterance was recorded. record() writes the keys
 * that load() looks up, so the two have to change together. distance() touches no settings and
 * compares against the values already held in the struct.
 */
#include "Voice/Listening/Speaker/EnrolmentEnvSnapshot.h"

#include "Core/SettingsStore.h"
#include "Voice/Shared/SpeakerVerifierSettings.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

std::optional<EnrolmentEnvSnapshot> EnrolmentEnvSnapshot::load(const SettingsStore &settings)
{
    // Absent or malformed JSON gives an empty object, so the lookups below yield undefined values
    // and the checks reject them.
    const QJsonObject object = QJsonDocument::fromJson(settings.get(SpeakerVerifierSettings::enrolmentEnvSnapshot)).object();
    const QJsonValue mic = object.value(u"micUID"_s);
    const QJsonValue created = object.value(u"createdAt"_s);
    const QDateTime createdAt = QDateTime::fromString(created.toString(), Qt::ISODateWithMs);
    std::array<QJsonValue, 5> numbers{object.value(u"avgSpectralCentroidHz"_s), object.value(u"avgVoicingRatio"_s),
                                      object.value(u"avgF0Hz"_s), object.value(u"avgHnrDb"_s),
                                      object.value(u"templateCount"_s)};
    if (!mic.isString() || !createdAt.isValid()
        || !std::all_of(numbers.begin(), numbers.end(), [](const QJsonValue &v) { return v.isDouble(); }))
        return std::nullopt;
    return EnrolmentEnvSnapshot{mic.toString(),        numbers[0].toDouble(),         numbers[1].toDouble(),
                                numbers[2].toDouble(), numbers[3].toDouble(),         numbers[4].toInt(),
                                createdAt};
}

void EnrolmentEnvSnapshot::record(SettingsStore &settings) const
{
    const std::array values{avgSpectralCentroidHz, avgVoicingRatio, avgF0Hz, avgHnrDb};
    // JSON cannot hold NaN or infinity: Qt would write null, which load() refuses as not a number.
    // Leaving early keeps the snapshot stored before.
    if (!std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); }))
        return;
    const QJsonObject object{{u"micUID"_s, micUID},
                             {u"avgSpectralCentroidHz"_s, avgSpectralCentroidHz},
                             {u"avgVoicingRatio"_s, avgVoicingRatio},
                             {u"avgF0Hz"_s, avgF0Hz},
                             {u"avgHnrDb"_s, avgHnrDb},
                             {u"templateCount"_s, templateCount},
                             {u"createdAt"_s, createdAt.toUTC().toString(Qt::ISODate)}};
    settings.set(SpeakerVerifierSettings::enrolmentEnvSnapshot, QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// Adds five shares whose weights sum to 1. With the same microphone, a centroid 200 Hz off and a
// voicing ratio 0.25 off, the result is 0.5 * 0.25 + 0.5 * 0.15 = 0.2.
double EnrolmentEnvSnapshot::distance(const Conditions &current) const
{
    const double mic = current.micUID == micUID ? 0 : 0.4;
    // The difference saturates at 400 Hz, so one wild measurement cannot take more than its own
    // share of 0.25. The other measures are capped in the same way.
    const double centroid = std::min(std::abs(current.spectralCentroidHz - avgSpectralCentroidHz) / 400, 1.0) * 0.25;
    const double voicing = std::min(std::abs(current.voicingRatio - avgVoicingRatio) * 2, 1.0) * 0.15;
    const double f0 = std::min(std::abs(current.f0Hz - avgF0Hz) / 30, 1.0) * 0.1;
    const double hnr = std::min(std::abs(current.hnrDb - avgHnrDb) / 6, 1.0) * 0.1;
    return std::min(mic + centroid + voicing + f0 + hnr, 1.0);
}
