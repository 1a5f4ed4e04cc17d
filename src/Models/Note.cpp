/*
 * Defines how a note is stored and builds notes from that definition. The schema lists the name,
 * type and default of each field, and both constructors begin from those defaults. The longer
 * constructor then puts its arguments through the typed setters.
 */
#include "Models/Note.h"

using namespace Qt::StringLiterals;

const RecordSchema &Note::schema()
{
    // Built once, on the first call; records keep a pointer to it, so it has to outlive them. The
    // order of the fields must match the Field enum, because values are looked up by index:
    // pinnedAt is entry 5 here and PinnedAt is 5 there.
    static const RecordSchema schema{
        u"Note"_s,
        {
            {u"id"_s, FieldType::Uuid, {}},
            {u"title"_s, FieldType::Text, QString()},
            {u"body"_s, FieldType::Text, QString()},
            {u"createdAt"_s, FieldType::DateTime, {}},
            {u"updatedAt"_s, FieldType::DateTime, {}},
            {u"pinnedAt"_s, FieldType::OptionalDateTime, {}},
            {u"tagsJSON"_s, FieldType::Text, u"[]"_s},
            {u"audioDurationSeconds"_s, FieldType::Integer, QVariant::fromValue<qint64>(0)},
            {u"wordCount"_s, FieldType::Integer, QVariant::fromValue<qint64>(0)},
        },
        {},
        [] { return std::make_shared<Note>(); },
    };
    return schema;
}

Note::Note()
    : Record(schema())
{
}

Note::Note(const QUuid &id, const QString &title, const QString &body, const QDateTime &createdAt, const QDateTime &updatedAt, const std::optional<QDateTime> &pinnedAt, const QString &tagsJSON, qint64 audioDurationSeconds, qint64 wordCount)
    : Note()
{
    setId(id);
    setTitle(title);
    setBody(body);
    setCreatedAt(createdAt);
    setUpdatedAt(updatedAt);
    setPinnedAt(pinnedAt);
    setTagsJSON(tagsJSON);
    setAudioDurationSeconds(audioDurationSeconds);
    setWordCount(wordCount);
}
