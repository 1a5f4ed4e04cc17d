/*
 * Declares how a dictation is stored and builds one from its parts. Both constructors start from
 * the schema's defaults, and the longer one then writes its arguments through the setters.
 */
#include "Models/KeyboardDictation.h"

using namespace Qt::StringLiterals;

const RecordSchema &KeyboardDictation::schema()
{
    // Entries stand in the order of the Field enum, because values are found by position and not
    // by name: HostApplicationID is 3, so it reads the column hostBundleID.
    static const RecordSchema schema{
        u"KeyboardDictation"_s,
        {
            {u"id"_s, FieldType::Uuid, {}},
            {u"transcript"_s, FieldType::Text, QString()},
            {u"polishedText"_s, FieldType::Text, QString()},
            {u"hostBundleID"_s, FieldType::Text, QString()},
            {u"tone"_s, FieldType::Text, u"casual"_s},
            {u"language"_s, FieldType::Text, QString()},
            {u"createdAt"_s, FieldType::DateTime, {}},
            {u"wordCount"_s, FieldType::Integer, QVariant::fromValue<qint64>(0)},
            {u"audioDurationSeconds"_s, FieldType::Real, QVariant(0.0)},
            {u"delivered"_s, FieldType::Boolean, true},
            {u"leftOnClipboard"_s, FieldType::Boolean, false},
        },
        {},
        [] { return std::make_shared<KeyboardDictation>(); },
    };
    return schema;
}

KeyboardDictation::KeyboardDictation()
    : Record(schema())
{
}

KeyboardDictation::KeyboardDictation(const QUuid &id, const QString &transcript, const QString &polishedText, const QString &hostApplicationID, const QString &tone, const QString &language, const QDateTime &createdAt, qint64 wordCount, double audioDurationSeconds)
    : KeyboardDictation()
{
    // Delivered and LeftOnClipboard are not parameters, so they keep the schema's true and false
    // until a caller sets them.
    setId(id);
    setTranscript(transcript);
    setPolishedText(polishedText);
    setHostApplicationID(hostApplicationID);
    setTone(tone);
    setLanguage(language);
    setCreatedAt(createdAt);
    setWordCount(wordCount);
    setAudioDurationSeconds(audioDurationSeconds);
}
