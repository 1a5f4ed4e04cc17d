/*
 * Holds the schema of the stored user profile and the rules that merge a stated ("hard") trait
 * with its derived ("soft") counterpart. Construction hands the one shared schema to Record, which
 * then serves the typed accessors of the header. The merged values are worked out on each call
 * from the current fields and are not written back. Text, lists, speech notes and demographics
 * each have their own test for what counts as content, so the merging methods are not
 * interchangeable.
 */
#include "Models/UserProfile.h"

#include "Core/BlankText.h"

using namespace Qt::StringLiterals;

const RecordSchema &UserProfile::schema()
{
    // Built once, on the first call, and shared by reference from then on. The rows stand in the
    // order of UserProfile::Field, so a new field needs the same place in both lists. The JSON
    // documents default to "{}" or "[]" rather than empty text, so a new profile already holds
    // parseable documents. The lambda at the end constructs a profile, which calls schema() again,
    // so it must not run while this static is still being initialised.
    static const RecordSchema schema{
        u"UserProfile"_s,
        {
            {u"id"_s, FieldType::Uuid, {}},
            {u"createdAt"_s, FieldType::DateTime, {}},
            {u"updatedAt"_s, FieldType::DateTime, {}},
            {u"lastConsolidatedAt"_s, FieldType::OptionalDateTime, {}},
            {u"consolidationVersion"_s, FieldType::Integer, QVariant::fromValue<qint64>(0)},
            {u"profileContentVersion"_s, FieldType::Integer, QVariant::fromValue<qint64>(0)},
            {u"hardActivity"_s, FieldType::Text, QString()},
            {u"softActivity"_s, FieldType::Text, QString()},
            {u"hardSpeechNotes"_s, FieldType::Text, QString()},
            {u"softSpeechPatterns"_s, FieldType::TextList, QStringList{}},
            {u"hardHobbies"_s, FieldType::TextList, QStringList{}},
            {u"softHobbies"_s, FieldType::TextList, QStringList{}},
            {u"hardWritingStyle"_s, FieldType::Text, QString()},
            {u"softWritingStyle"_s, FieldType::Text, QString()},
            {u"hardGender"_s, FieldType::Text, QString()},
            {u"hardAgeBand"_s, FieldType::Text, QString()},
            {u"hardLocation"_s, FieldType::Text, QString()},
            {u"softDemographicsNotes"_s, FieldType::Text, QString()},
            {u"hardTone"_s, FieldType::Text, QString()},
            {u"softTone"_s, FieldType::Text, QString()},
            {u"hardTargetAudience"_s, FieldType::Text, QString()},
            {u"softTargetAudience"_s, FieldType::Text, QString()},
            {u"hardRedFlags"_s, FieldType::TextList, QStringList{}},
            {u"softRedFlags"_s, FieldType::TextList, QStringList{}},
            {u"recentPostTopics"_s, FieldType::TextList, QStringList{}},
            {u"hardPrimaryColorHex"_s, FieldType::Text, QString()},
            {u"hardAccentColorHex"_s, FieldType::Text, QString()},
            {u"hardNeutralColorHex"_s, FieldType::Text, QString()},
            {u"hardPlatforms"_s, FieldType::TextList, QStringList{}},
            {u"voiceSignatureJSON"_s, FieldType::Text, u"{}"_s},
            {u"factSheetJSON"_s, FieldType::Text, u"{}"_s},
            {u"userAuthoredFieldKeysJSON"_s, FieldType::Text, u"[]"_s},
            {u"preferredMessagingTone"_s, FieldType::Text, QString()},
            {u"recentMessagingHostBundleIDs"_s, FieldType::TextList, QStringList{}},
            {u"messageLengthPreference"_s, FieldType::Text, u"short"_s},
            {u"sampleApprovedMessages"_s, FieldType::TextList, QStringList{}},
            {u"voiceSampleTranscript"_s, FieldType::Text, QString()},
            {u"enabledLanguages"_s, FieldType::TextList, QStringList{u"en"_s}},
            {u"perAppToneJSON"_s, FieldType::Text, u"{}"_s},
        },
        {},
        [] { return std::make_shared<UserProfile>(); },
    };
    return schema;
}

UserProfile::UserProfile()
    : Record(schema())
{
}

std::shared_ptr<UserProfile> UserProfile::create(const QDateTime &now)
{
    // Both stamps take the same `now`, so a new profile has equal creation and update times.
    auto profile = std::make_shared<UserProfile>();
    profile->setCreatedAt(now);
    profile->setUpdatedAt(now);
    return profile;
}

QString UserProfile::effectiveSpeechNotes() const
{
    // The notes win as soon as they hold any character, spaces included, and are returned
    // untrimmed. Otherwise the patterns are joined: "a" and "b" give "a · b", and no patterns give
    // an empty text.
    const QString notes = hardSpeechNotes();
    return notes.isEmpty() ? softSpeechPatterns().join(u" \u00B7 "_s) : notes;
}

QString UserProfile::effectiveDemographics() const
{
    QStringList parts;
    for (const QString &value : {hardGender(), hardAgeBand(), hardLocation()}) {
        // Each part is trimmed and blank ones are left out, so no stray separator appears:
        // "female", "" and " Berlin " give "female, Berlin".
        const QString trimmed = BlankText::trimmed(value);
        if (!trimmed.isEmpty())
            parts.append(trimmed);
    }
    return parts.join(u", "_s);
}

QString UserProfile::effective(const QString &hard, const QString &soft)
{
    // trimmed() takes the Unicode spaces, U+0009..U+000D, U+0085 and the line and paragraph separators.
    const QString trimmed = hard.trimmed();
    return trimmed.isEmpty() ? soft : trimmed;
}

QStringList UserProfile::effective(const QStringList &hard, const QStringList &soft)
{
    QStringList kept;
    // Blank elements are dropped, but the kept ones are not trimmed: {" tea ", " "} gives {" tea
    // "}. One kept element is enough to set the whole derived list aside.
    for (const auto &element : hard) {
        if (!BlankText::trimmed(element).isEmpty())
            kept.append(element);
    }
    return kept.isEmpty() ? soft : kept;
}
