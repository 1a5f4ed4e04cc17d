#include "Models/FactSheet.h"

#include "Models/ProfileDocumentCoding.h"

#include <QJsonDocument>

using namespace Qt::StringLiterals;
using namespace ProfileDocumentCoding;

const FactSheet &FactSheet::empty()
{
    static const FactSheet sheet;
    return sheet;
}

QJsonObject FactSheet::toJson() const
{
    return QJsonObject{
        {u"career_milestones"_s, QJsonArray::fromStringList(careerMilestones)},
        {u"named_entities"_s, QJsonArray::fromStringList(namedEntities)},
        {u"personal_stories"_s, QJsonArray::fromStringList(personalStories)},
        {u"frameworks"_s, QJsonArray::fromStringList(frameworks)},
        {u"outdated_facts"_s, QJsonArray::fromStringList(outdatedFacts)},
        {u"forbidden_mentions"_s, QJsonArray::fromStringList(forbiddenMentions)},
    };
}

std::optional<FactSheet> FactSheet::fromJson(const QByteArray &json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return std::nullopt;
    return fromJson(document.object());
}

FactSheet FactSheet::fromJson(const QJsonObject &object)
{
    return FactSheet{readList(object, u"career_milestones"_s), readList(object, u"named_entities"_s),
                     readList(object, u"personal_stories"_s),  readList(object, u"frameworks"_s),
                     readList(object, u"outdated_facts"_s),    readList(object, u"forbidden_mentions"_s)};
}

bool operator==(const FactSheet &left, const FactSheet &right)
{
    return canonicallyEqual(left.careerMilestones, right.careerMilestones)
        && canonicallyEqual(left.namedEntities, right.namedEntities)
        && canonicallyEqual(left.personalStories, right.personalStories)
        && canonicallyEqual(left.frameworks, right.frameworks)
        && canonicallyEqual(left.outdatedFacts, right.outdatedFacts)
        && canonicallyEqual(left.forbiddenMentions, right.forbiddenMentions);
}
