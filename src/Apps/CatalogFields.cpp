#include "Apps/CatalogFields.h"

#include "Core/JsonFields.h"

using namespace Qt::StringLiterals;

QString CatalogFields::requireIntensity(const QJsonObject &object)
{
    static const QStringList rawValues{u"fast"_s, u"clean"_s, u"tidy"_s, u"rewrite"_s};
    const QString raw = JsonFields::requireString(object, u"default_intensity"_s);
    if (!rawValues.contains(raw))
        throw JsonDecodeError(u"Cannot initialize PolishIntensity from invalid String value %1"_s.arg(raw));
    return raw;
}

AppCategory CatalogFields::requireCategory(const QJsonObject &object, const QString &key)
{
    return AppCategories::fromJson(JsonFields::require(object, key), key);
}

std::optional<QString> CatalogFields::optionalToneKey(const QJsonObject &object)
{
    return JsonFields::optionalString(object, u"default_tone_key"_s);
}

void CatalogFields::write(QJsonObject &object, const QString &categoryKey, AppCategory category,
                          const QString &intensity, const std::optional<QString> &toneKey)
{
    object.insert(categoryKey, AppCategories::rawValue(category));
    object.insert(QStringLiteral("default_intensity"), intensity);
    if (toneKey)
        object.insert(QStringLiteral("default_tone_key"), *toneKey);
}
