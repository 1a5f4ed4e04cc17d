/*
 * Defines the stored fields of a tone preset and builds presets from them. Construction begins
 * with the schema's defaults, and the full constructor then overwrites each field through its
 * setter.
 */
#include "Models/TonePreset.h"

using namespace Qt::StringLiterals;

const RecordSchema &TonePreset::schema()
{
    // Listed in the order of the Field enum, because the accessors use those numbers as indexes.
    // No unique fields are declared, so the store accepts two presets with the same keyRaw.
    static const RecordSchema schema{
        u"TonePreset"_s,
        {
            {u"id"_s, FieldType::Uuid, {}},
            {u"keyRaw"_s, FieldType::Text, QString()},
            {u"displayName"_s, FieldType::Text, QString()},
            {u"caption"_s, FieldType::Text, QString()},
            {u"isBuiltIn"_s, FieldType::Boolean, QVariant(true)},
            {u"isSelected"_s, FieldType::Boolean, QVariant(false)},
            {u"createdAt"_s, FieldType::DateTime, {}},
            {u"voiceDescription"_s, FieldType::Text, QString()},
            {u"formality"_s, FieldType::Integer, QVariant::fromValue<qint64>(50)},
            {u"verbosity"_s, FieldType::Integer, QVariant::fromValue<qint64>(50)},
            {u"energy"_s, FieldType::Integer, QVariant::fromValue<qint64>(50)},
            {u"emojiLevel"_s, FieldType::Integer, QVariant::fromValue<qint64>(0)},
        },
        {},
        [] { return std::make_shared<TonePreset>(); },
    };
    return schema;
}

TonePreset::TonePreset()
    : Record(schema())
{
}

// Delegating first gives the record its value list, which setId and the setters then write into by
// index. The id must be set at this stage, before the record joins a context.
TonePreset::TonePreset(const QUuid &id, const QString &keyRaw, const QString &displayName, const QString &caption, bool isBuiltIn, bool isSelected, const QDateTime &createdAt, const QString &voiceDescription, qint64 formality, qint64 verbosity, qint64 energy, qint64 emojiLevel)
    : TonePreset()
{
    setId(id);
    setKeyRaw(keyRaw);
    setDisplayName(displayName);
    setCaption(caption);
    setIsBuiltIn(isBuiltIn);
    setIsSelected(isSelected);
    setCreatedAt(createdAt);
    setVoiceDescription(voiceDescription);
    setFormality(formality);
    setVerbosity(verbosity);
    setEnergy(energy);
    setEmojiLevel(emojiLevel);
}
