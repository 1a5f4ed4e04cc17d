/*
 * Converts a classification to and from JSON, with "category" as the key for the category and
 * "confidence" as a required number beside the shared catalog fields.
 */
#include "Apps/AppClassifyResult.h"

#include "Apps/CatalogFields.h"
#include "Core/JsonFields.h"

using namespace Qt::StringLiterals;

AppClassifyResult AppClassifyResult::fromJson(const QJsonValue &value)
{
    const QJsonObject object = JsonFields::requireObject(value, u"a classification"_s);
    // Braced initialisers run left to right, so with several bad fields the category's error is
    // thrown first.
    return AppClassifyResult{
        CatalogFields::requireCategory(object, u"category"_s),
        CatalogFields::requireIntensity(object),
        CatalogFields::optionalToneKey(object),
        JsonFields::requireNumber(object, u"confidence"_s),
    };
}

QJsonObject AppClassifyResult::toJson() const
{
    QJsonObject object{{u"confidence"_s, confidence}};
    CatalogFields::write(object, u"category"_s, category, defaultIntensity, defaultToneKey);
    return object;
}
