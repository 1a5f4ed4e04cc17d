/*
 * Defines a snippet's stored fields and reads two of its text fields as richer values. The
 * constructors start from the schema defaults and then write through the setters. Mode and
 * application scope stay plain text in the record and are parsed again on each call, so nothing
 * derived needs refreshing after a change.
 */
#include "Models/Snippet.h"

using namespace Qt::StringLiterals;

const RecordSchema &Snippet::schema()
{
    // The order must match the Field enum, since the accessors reach values by index. The names
    // are column names: under a changed name an existing table gains a new column holding the
    // default, and the old values are no longer read.
    static const RecordSchema schema{
        u"Snippet"_s,
        {
            {u"id"_s, FieldType::Uuid, {}},
            {u"trigger"_s, FieldType::Text, QString()},
            {u"body"_s, FieldType::Text, QString()},
            {u"useCount"_s, FieldType::Integer, QVariant::fromValue<qint64>(0)},
            {u"createdAt"_s, FieldType::DateTime, {}},
            {u"updatedAt"_s, FieldType::DateTime, {}},
            {u"lastUsedAt"_s, FieldType::OptionalDateTime, {}},
            {u"enabled"_s, FieldType::Boolean, QVariant(true)},
            {u"enabledAppBundleIDs"_s, FieldType::Text, QString()},
            {u"mode"_s, FieldType::Text, u"auto"_s},
        },
        {},
        [] { return std::make_shared<Snippet>(); },
    };
    return schema;
}

Snippet::Snippet()
    : Record(schema())
{
}

Snippet::Snippet(const QUuid &id, const QString &trigger, const QString &body, qint64 useCount, const QDateTime &createdAt, const QDateTime &updatedAt, const std::optional<QDateTime> &lastUsedAt, bool enabled, const QString &enabledApplicationIDs, const QString &mode)
    : Snippet()
{
    setId(id);
    setTrigger(trigger);
    setBody(body);
    setUseCount(useCount);
    setCreatedAt(createdAt);
    setUpdatedAt(updatedAt);
    setLastUsedAt(lastUsedAt);
    setEnabled(enabled);
    setEnabledApplicationIDs(enabledApplicationIDs);
    setMode(mode);
}

Snippet::Snippet(const QString &trigger, const QString &body, const QDateTime &now)
    : Snippet()
{
    setTrigger(trigger);
    setBody(body);
    setCreatedAt(now);
    setUpdatedAt(now);
}

QString Snippet::rawValue(SnippetMode mode)
{
    switch (mode) {
    case SnippetMode::automatic:
        return u"auto"_s;
    case SnippetMode::literal:
        return u"literal"_s;
    case SnippetMode::templated:
        return u"template"_s;
    }
    return u"auto"_s;
}

Snippet::SnippetMode Snippet::snippetMode() const
{
    const QString raw = mode();
    // Automatic is the fallback, so it is not tried here. The match is exact: "template" gives
    // templated, "Template" gives automatic.
    for (auto candidate : {SnippetMode::literal, SnippetMode::templated}) {
        if (raw == rawValue(candidate))
            return candidate;
    }
    return SnippetMode::automatic;
}

QStringList Snippet::allowedApplicationIDs() const
{
    QStringList ids;
    // For example " Org.B,org.a,,org.b" becomes org.a, org.b: lowercasing comes before the
    // duplicate check, so both spellings count as one.
    for (const auto &piece : enabledApplicationIDs().split(u',', Qt::SkipEmptyParts)) {
        const QString id = piece.trimmed().toLower();
        if (!id.isEmpty() && !ids.contains(id))
            ids.append(id);
    }
    ids.sort();
    return ids;
}

bool Snippet::allowsHost(const QString &hostApplicationID) const
{
    const QStringList allowed = allowedApplicationIDs();
    // A scope of only commas and spaces also parses to an empty list and admits every host.
    return allowed.isEmpty() || allowed.contains(hostApplicationID.toLower());
}
