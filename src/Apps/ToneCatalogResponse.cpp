#include "Apps/ToneCatalogResponse.h"

#include "Core/JsonFields.h"

using namespace Qt::StringLiterals;

ToneCatalogResponse ToneCatalogResponse::fromJson(const QJsonValue &value)
{
    const QJsonObject object = JsonFields::requireObject(value, u"the tone catalog"_s);
    return ToneCatalogResponse{
        JsonFields::requireString(object, u"locale"_s),
        JsonFields::requireBool(object, u"fallback"_s),
        JsonFields::requireList<LocalizedTone>(object, u"tones"_s, &LocalizedTone::fromJson),
    };
}
