/*
 * Writes a dictionary payload as JSON and hashes it. The two small element types supply the JSON
 * and hash of their own pair of strings, while the payload passes its four optional fields one by
 * one through the shared schema helpers.
 */
#include "Networking/DictionaryPayload.h"

#include "Networking/SchemaHash.h"
#include "Networking/SchemaJson.h"

using namespace Qt::StringLiterals;

QJsonObject DictionaryReplacementPayload::toJson() const
{
    return {{u"from"_s, from}, {u"to"_s, to}};
}

QJsonObject DictionaryPronunciationHintPayload::toJson() const
{
    return {{u"term"_s, term}, {u"sounds_like"_s, soundsLike}};
}

bool DictionaryPayload::isEmpty() const
{
    // An absent list and an empty one count alike. The version is not looked at, so a payload
    // holding nothing but a version is empty.
    return (!replacements || replacements->isEmpty()) && (!preserveTerms || preserveTerms->isEmpty())
        && (!pronunciationHints || pronunciationHints->isEmpty());
}

QJsonObject DictionaryPayload::toJson() const
{
    QJsonObject object;
    SchemaJson::putOptional(object, u"replacements"_s, replacements);
    SchemaJson::putOptional(object, u"preserve_terms"_s, preserveTerms);
    SchemaJson::putOptional(object, u"pronunciation_hints"_s, pronunciationHints);
    SchemaJson::putOptional(object, u"version"_s, version);
    return object;
}

size_t qHash(const DictionaryReplacementPayload &payload, size_t seed)
{
    // The order of the two strings matters to the hash, so "a" to "b" and "b" to "a" normally land
    // apart.
    return qHashMulti(seed, payload.from, payload.to);
}

size_t qHash(const DictionaryPronunciationHintPayload &payload, size_t seed)
{
    return qHashMulti(seed, payload.term, payload.soundsLike);
}

size_t qHash(const DictionaryPayload &payload, size_t seed)
{
    // Each result seeds the next step, which folds all four fields into one value.
    seed = SchemaHash::optional(payload.replacements, seed);
    seed = SchemaHash::optional(payload.preserveTerms, seed);
    seed = SchemaHash::optional(payload.pronunciationHints, seed);
    return SchemaHash::optional(payload.version, seed);
}
