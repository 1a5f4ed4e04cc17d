/*
 * Decodes the whole catalog, passing each list's row decoder to the list reader.
 */
#include "Apps/AppCatalogResponse.h"

#include "Core/JsonFields.h"

using namespace Qt::StringLiterals;

AppCatalogResponse AppCatalogResponse::fromJson(const QJsonValue &value)
{
    const QJsonObject object = JsonFields::requireObject(value, u"the catalog"_s);
    // Filled by position: version, entries, then category defaults, as the struct declares them.
    return AppCatalogResponse{
        JsonFields::requireString(object, u"version"_s),
        JsonFields::requireList<AppCatalogEntry>(object, u"entries"_s, &AppCatalogEntry::fromJson),
        JsonFields::requireList<AppCategoryDefault>(object, u"category_defaults"_s, &AppCategoryDefault::fromJson),
    };
}
