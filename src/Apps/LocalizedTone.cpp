#include "Apps/LocalizedTone.h"

#include "Core/JsonFields.h"

using namespace Qt::StringLiterals;

LocalizedTone LocalizedTone::fromJson(const QJsonValue &value)
{
    const QJsonObject object = JsonFields::requireObject(value, u"a tone"_s);
    return LocalizedTone{
        JsonFields::requireString(object, u"key"_s),
        JsonFields::requireString(object, u"display"_s),
        JsonFields::requireString(object, u"description"_s),
        JsonFields::requireStringList(object, u"default_for"_s),
    };
}

QJsonObject LocalizedTone::toJson() const
{
    return {{u"key"_s, key},
            {u"display"_s, display},
            {u"description"_s, description},
            {u"default_for"_s, QJsonArray::fromStringList(defaultFor)}};
}
