/*
 * Writes a snippet expansion as JSON, leaving out an absent mode, and hashes the same members that
 * equality compares, so equal payloads hash alike.
 */
#include "Networking/SnippetExpansionPayload.h"

#include "Networking/SchemaHash.h"
#include "Networking/SchemaJson.h"

using namespace Qt::StringLiterals;

QJsonObject SnippetExpansionPayload::toJson() const
{
    QJsonObject object{{u"marker"_s, marker}, {u"body"_s, body}};
    SchemaJson::putOptional(object, u"mode"_s, mode);
    return object;
}

size_t qHash(const SnippetExpansionPayload &payload, size_t seed)
{
    return SchemaHash::optional(payload.mode, qHashMulti(seed, payload.marker, payload.body));
}
