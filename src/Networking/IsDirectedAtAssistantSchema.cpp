/*
 * Builds the request object from a transcript and its optional context, and reads the answer back:
 * the verdict and the confidence are required, while the reason may be missing.
 */
#include "Networking/IsDirectedAtAssistantSchema.h"

#include "Networking/BackendJson.h"
#include "Networking/SchemaJson.h"

using namespace Qt::StringLiterals;

QJsonObject IsDirectedAtAssistantInput::toJson() const
{
    QJsonObject object{{u"transcript"_s, transcript}};
    // Without preceding context, the transcript travels alone.
    SchemaJson::putOptional(object, u"precedingContext"_s, precedingContext);
    return object;
}

IsDirectedAtAssistantResult IsDirectedAtAssistantResult::fromJson(const QJsonValue &value)
{
    const QJsonObject object = BackendJson::requireObject(value, u"the relevance answer"_s);
    return {BackendJson::requireBool(object, u"directed"_s), BackendJson::requireDouble(object, u"confidence"_s),
            BackendJson::optionalString(object, u"reason"_s)};
}
