/*
 * Reads and writes one category's defaults as JSON, leaving the intensity and tone key to the
 * CatalogFields helpers that classification results use as well; only the category's own key,
 * "key", is named here.
 */
#include "Apps/AppCategoryDefault.h"

#include "Apps/CatalogFields.h"
#include "Core/JsonFields.h"

using namespace Qt::StringLiterals;

AppCategoryDefault AppCategoryDefault::fromJson(const QJsonValue &value)
{
    const QJsonObject object = JsonFields::requireObject(value, u"a category default"_s);
    return AppCategoryDefault{
        CatalogFields::requireCategory(object, u"key"_s),
        CatalogFields::requireIntensity(object),
        CatalogFields::optionalToneKey(object),
    };
}

QJsonObject AppCategoryDefault::toJson() const
{
    QJsonObject object;
    CatalogFields::write(object, u"key"_s, key, defaultIntensity, defaultToneKey);
    return object;
}
