/*
 * Converts the three candidate kinds to and from JSON and hashes them. toJson and fromJson of a
 * type use the same keys, so a key changed in one must change in the other. The hashes cover the
 * same fields that the defaulted operator== compares, so equal candidates hash alike.
 */
#include "Networking/VoiceCommandCandidates.h"

#include "Networking/BackendJson.h"
#include "Networking/SchemaHash.h"
#include "Networking/SchemaJson.h"

using namespace Qt::StringLiterals;

QJsonObject VoiceCommandIntentCandidate::toJson() const
{
    return {{u"id"_s, id}, {u"title"_s, title}, {u"kind"_s, kind}, {u"phrases"_s, SchemaJson::array(phrases)}};
}

VoiceCommandIntentCandidate VoiceCommandIntentCandidate::fromJson(const QJsonValue &value)
{
    const QJsonObject object = BackendJson::requireObject(value, u"a command candidate"_s);
    // Filled by position in the order the members are declared. The first three are all QString,
    // so swapping them in the struct would still compile and mix up the values.
    return {BackendJson::requireString(object, u"id"_s), BackendJson::requireString(object, u"title"_s),
            BackendJson::requireString(object, u"kind"_s), BackendJson::requireStringList(object, u"phrases"_s)};
}

QJsonObject VoiceCommandInstalledAppCandidate::toJson() const
{
    QJsonObject object{{u"title"_s, title}, {u"aliases"_s, SchemaJson::array(aliases)}};
    // The member is applicationID, but the key is "bundleID" in both directions.
    SchemaJson::putOptional(object, u"bundleID"_s, applicationID);
    return object;
}

VoiceCommandInstalledAppCandidate VoiceCommandInstalledAppCandidate::fromJson(const QJsonValue &value)
{
    const QJsonObject object = BackendJson::requireObject(value, u"an application candidate"_s);
    return {BackendJson::requireString(object, u"title"_s), BackendJson::optionalString(object, u"bundleID"_s),
            BackendJson::requireStringList(object, u"aliases"_s)};
}

QJsonObject VoiceCommandShortcutCandidate::toJson() const
{
    return {{u"title"_s, title}};
}

VoiceCommandShortcutCandidate VoiceCommandShortcutCandidate::fromJson(const QJsonValue &value)
{
    const QJsonObject object = BackendJson::requireObject(value, u"a shortcut candidate"_s);
    return {BackendJson::requireString(object, u"title"_s)};
}

size_t qHash(const VoiceCommandIntentCandidate &candidate, size_t seed)
{
    // The order of phrases counts, as it does in operator==: the same phrases in another order
    // make a different candidate.
    return qHashMulti(seed, candidate.id, candidate.title, candidate.kind, candidate.phrases);
}

size_t qHash(const VoiceCommandInstalledAppCandidate &candidate, size_t seed)
{
    // The title's hash becomes the seed for the optional identifier, and that result seeds the
    // aliases, so each field builds on the ones before it.
    seed = SchemaHash::optional(candidate.applicationID, qHashMulti(seed, candidate.title));
    return qHashMulti(seed, candidate.aliases);
}

size_t qHash(const VoiceCommandShortcutCandidate &candidate, size_t seed)
{
    return qHashMulti(seed, candidate.title);
}
