// Facts about the user that polished writing may draw on or must leave out, as a JSON document.
#pragma once

#include <QJsonObject>
#include <QStringList>

#include <optional>

struct FactSheet {
    QStringList careerMilestones;
    QStringList namedEntities;
    QStringList personalStories;
    QStringList frameworks;
    QStringList outdatedFacts;
    QStringList forbiddenMentions;

    static const FactSheet &empty();

    // Every key, also when its list is empty.
    [[nodiscard]] QJsonObject toJson() const;
    // None unless `json` is a JSON object; a missing, null or mistyped key leaves only its own
    // field empty.
    static std::optional<FactSheet> fromJson(const QByteArray &json);
    static FactSheet fromJson(const QJsonObject &object);

    // Texts compare under canonical equivalence.
    friend bool operator==(const FactSheet &left, const FactSheet &right);
};
