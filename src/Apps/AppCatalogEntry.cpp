/*
 * Reads and writes one catalog row, handling the application id under "bundle_id" itself and
 * leaving the other fields to shared helpers.
 */
#include "Apps/AppCatalogEntry.h"

#include "Apps/CatalogFields.h"
#include "Core/JsonFields.h"

using namespace Qt::StringLiterals;

AppCatalogEntry AppCatalogEntry::fromJson(const QJsonValue &value)
{
    const QJsonObject object = JsonFields::requireObject(value, u"a catalog entry"_s);
    // Members are filled by position, so these calls must keep the struct's declaration order.
    return AppCatalogEntry{
        JsonFields::requireString(object, u"bundle_id"_s),
        CatalogFields::requireCategory(object, u"category"_s),
        CatalogFields::requireIntensity(object),
        CatalogFields::optionalToneKey(object),
    };
}

QJsonObject AppCatalogEntry::toJson() const
{
    QJsonObject object{{u"bundle_id"_s, applicationID}};
    CatalogFields::write(object, u"category"_s, category, defaultIntensity, defaultToneKey);
    return object;
}
