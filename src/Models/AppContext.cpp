/*
 * Declares how a per-application row is stored and fills one with values. The schema names the
 * columns, their types and defaults; both constructors start from it, and the long one then writes
 * its arguments through the setters. The recent languages live in one comma-separated text, which
 * languages() splits again on each call, so no parsed list has to be kept in step with it.
 */
#include "Models/AppContext.h"

using namespace Qt::StringLiterals;

// Built once and then shared by reference. The entries stand in the order of AppContext::Field,
// and nothing else here links the two: LanguagesCSV is 5 and means the sixth entry. A stored name
// may differ from its enumerator, as "bundleID" does for ApplicationID.
const RecordSchema &AppContext::schema()
{
    static const RecordSchema schema{
        u"AppContext"_s,
        {
            {u"id"_s, FieldType::Uuid, {}},
            {u"bundleID"_s, FieldType::Text, QString()},
            {u"displayName"_s, FieldType::Text, QString()},
            {u"preferredToneOverride"_s, FieldType::Text, QString()},
            {u"sampleMessagesJSON"_s, FieldType::Text, u"[]"_s},
            {u"languagesCSV"_s, FieldType::Text, QString()},
            {u"dictationCount"_s, FieldType::Integer, QVariant::fromValue<qint64>(0)},
            {u"totalWords"_s, FieldType::Integer, QVariant::fromValue<qint64>(0)},
            {u"firstSeenAt"_s, FieldType::DateTime, {}},
            {u"lastUsedAt"_s, FieldType::DateTime, {}},
            {u"autoEnterOverride"_s, FieldType::Integer, QVariant::fromValue<qint64>(-1)},
            {u"polishOverride"_s, FieldType::Integer, QVariant::fromValue<qint64>(-1)},
            {u"silenceHysteresisMsOverride"_s, FieldType::Integer, QVariant::fromValue<qint64>(0)},
            {u"stitchingWindowMsOverride"_s, FieldType::Integer, QVariant::fromValue<qint64>(0)},
            {u"continuousEnabledOverride"_s, FieldType::Integer, QVariant::fromValue<qint64>(-1)},
            {u"alwaysListenModeOverride"_s, FieldType::Text, QString()},
            {u"customChatSwitchTriggersCSV"_s, FieldType::Text, QString()},
        },
        {},
        [] { return std::make_shared<AppContext>(); },
    };
    return schema;
}

AppContext::AppContext()
    : Record(schema())
{
}

AppContext::AppContext(const QUuid &id, const QString &applicationID, const QString &displayName, const QString &preferredToneOverride, const QString &sampleMessagesJSON, const QString &languagesCSV, qint64 dictationCount, qint64 totalWords, const QDateTime &firstSeenAt, const QDateTime &lastUsedAt, qint64 autoEnterOverride, qint64 polishOverride, qint64 silenceHysteresisMsOverride, qint64 stitchingWindowMsOverride, qint64 continuousEnabledOverride, const QString &alwaysListenModeOverride, const QString &customChatSwitchTriggersCSV)
    : AppContext()
{
    // The delegated constructor has already set up the defaults; these calls then replace them.
    setId(id);
    setApplicationID(applicationID);
    setDisplayName(displayName);
    setPreferredToneOverride(preferredToneOverride);
    setSampleMessagesJSON(sampleMessagesJSON);
    setLanguagesCSV(languagesCSV);
    setDictationCount(dictationCount);
    setTotalWords(totalWords);
    setFirstSeenAt(firstSeenAt);
    setLastUsedAt(lastUsedAt);
    setAutoEnterOverride(autoEnterOverride);
    setPolishOverride(polishOverride);
    setSilenceHysteresisMsOverride(silenceHysteresisMsOverride);
    setStitchingWindowMsOverride(stitchingWindowMsOverride);
    setContinuousEnabledOverride(continuousEnabledOverride);
    setAlwaysListenModeOverride(alwaysListenModeOverride);
    setCustomChatSwitchTriggersCSV(customChatSwitchTriggersCSV);
}

QStringList AppContext::languages() const
{
    QStringList result;
    // "en, de,,fr " is split into "en", " de" and "fr ", then trimmed to "en", "de" and "fr".
    for (const auto &piece : languagesCSV().split(u',', Qt::SkipEmptyParts)) {
        qsizetype start = 0;
        qsizetype end = piece.size();
        // Narrower than trimmed(): a line break would stay in the piece.
        auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
        while (start < end && blank(piece.at(start)))
            ++start;
        // For a blank piece start has already reached end, so this loop is skipped and mid() takes
        // zero characters.
        while (end > start && blank(piece.at(end - 1)))
            --end;
        result.append(piece.mid(start, end - start));
    }
    return result;
}
