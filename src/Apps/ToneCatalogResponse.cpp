/*
 * Converts the tone catalog from and to JSON under the same three keys, leaving each tone's own
 * fields to LocalizedTone.
 */
#include "Apps/ToneCatalogResponse.h"

#include "Core/JsonFields.h"

using namespace Qt::StringLiterals;

ToneCatalogResponse ToneCatalogResponse::fromJson(const QJsonValue &value)
{
    const QJsonObject object = JsonFields::requireObject(value, u"the tone catalog"_s);
    // Braced initialisers run left to right, so the first bad field in this order decides which
    // error is thrown.
    return ToneCatalogResponse{
        JsonFields::requireString(object, u"locale"_s),
        JsonFields::requireBool(object, u"fallback"_s),
        JsonFields::requireList<LocalizedTone>(object, u"tones"_s, &LocalizedTone::fromJson),
    };
}

QJsonObject ToneCatalogResponse::toJson() const
{
    QJsonArray array;
    for (const LocalizedTone &tone : tones)
        array.append(tone.toJson());
    return {{u"locale"_s, locale}, {u"fallback"_s, fallback}, {u"tones"_s, array}};
}
