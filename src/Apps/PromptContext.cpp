#include "Apps/PromptContext.h"

#include "Models/ProfileDocumentCoding.h"
#include "Networking/BackendJson.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace
{
// Code-point order of the composed forms: canonically equivalent texts sort as equal, and a
// text outside the basic plane sorts after U+FFFF as it should (UTF-16 order would not).
void sortByCodePoint(QStringList &list)
{
    QList<std::pair<QList<uint>, QString>> keyed;
    keyed.reserve(list.size());
    for (const QString &text : std::as_const(list))
        keyed.append({text.normalized(QString::NormalizationForm_C).toUcs4(), text});
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &left, const auto &right) { return left.first < right.first; });
    list.clear();
    for (auto &entry : keyed)
        list.append(std::move(entry.second));
}

QJsonArray toArray(const QStringList &list)
{
    return QJsonArray::fromStringList(list);
}

bool isStringArray(const QJsonValue &value)
{
    if (!value.isArray())
        return false;
    const QJsonArray array = value.toArray();
    return std::all_of(array.begin(), array.end(), [](const QJsonValue &element) { return element.isString(); });
}

QStringList toList(const QJsonValue &value)
{
    QStringList list;
    for (const auto &element : value.toArray())
        list.append(element.toString());
    return list;
}

// Every key present with its type: strings where `strings` names it, lists of strings elsewhere.
bool hasAllKeys(const QJsonObject &object, std::initializer_list<const char *> lists,
                std::initializer_list<const char *> strings)
{
    for (const char *key : lists) {
        if (!isStringArray(object.value(QLatin1StringView(key))))
            return false;
    }
    for (const char *key : strings) {
        if (!object.value(QLatin1StringView(key)).isString())
            return false;
    }
    return true;
}
}

PromptContext::PromptContext(Fields fields)
    : m_fields(std::move(fields))
{
    sortByCodePoint(m_fields.hobbies);
    sortByCodePoint(m_fields.redFlags);
    sortByCodePoint(m_fields.platforms);
}

PromptContext::PromptContext(Fields fields, Unsorted)
    : m_fields(std::move(fields))
{
}

const PromptContext &PromptContext::empty()
{
    static const PromptContext instance{Fields{}};
    return instance;
}

QJsonObject PromptContext::toJson() const
{
    QJsonObject dictionary;
    for (auto it = m_fields.dictionary.cbegin(); it != m_fields.dictionary.cend(); ++it)
        dictionary.insert(it.key(), it.value());
    return {
        {u"activity"_s, m_fields.activity},
        {u"speech_notes"_s, m_fields.speechNotes},
        {u"hobbies"_s, toArray(m_fields.hobbies)},
        {u"writing_style"_s, m_fields.writingStyle},
        {u"tone"_s, m_fields.tone},
        {u"target_audience"_s, m_fields.targetAudience},
        {u"red_flags"_s, toArray(m_fields.redFlags)},
        {u"demographics"_s, m_fields.demographics},
        {u"recent_post_topics"_s, toArray(m_fields.recentPostTopics)},
        {u"platforms"_s, toArray(m_fields.platforms)},
        {u"target_format"_s, m_fields.targetFormat},
        {u"voice_signature"_s, m_fields.voiceSignature.toJson()},
        {u"fact_sheet"_s, m_fields.factSheet.toJson()},
        {u"dictionary"_s, dictionary},
    };
}

QString PromptContext::encodeStableJSON() const
{
    const QByteArray encoded = BackendJson::encode(toJson());
    if (encoded.isEmpty())
        return u"{}"_s;
    return QString::fromUtf8(encoded);
}

std::optional<PromptContext> PromptContext::fromJson(const QByteArray &json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    if (!hasAllKeys(object, {"hobbies", "red_flags", "recent_post_topics", "platforms"},
                    {"activity", "speech_notes", "writing_style", "tone", "target_audience", "demographics",
                     "target_format"}))
        return std::nullopt;

    const QJsonValue signature = object.value(u"voice_signature"_s);
    const QJsonValue facts = object.value(u"fact_sheet"_s);
    const QJsonValue dictionary = object.value(u"dictionary"_s);
    if (!signature.isObject() || !facts.isObject() || !dictionary.isObject())
        return std::nullopt;
    if (!hasAllKeys(signature.toObject(), {"signature_phrases", "never_phrases"},
                    {"humor_style", "emotional_range", "structural_prefs"})
        || !hasAllKeys(facts.toObject(),
                       {"career_milestones", "named_entities", "personal_stories", "frameworks", "outdated_facts",
                        "forbidden_mentions"},
                       {}))
        return std::nullopt;

    Fields fields;
    const QJsonObject terms = dictionary.toObject();
    for (auto it = terms.constBegin(); it != terms.constEnd(); ++it) {
        if (!it.value().isString())
            return std::nullopt;
        fields.dictionary.insert(it.key(), it.value().toString());
    }
    fields.activity = object.value(u"activity"_s).toString();
    fields.speechNotes = object.value(u"speech_notes"_s).toString();
    fields.hobbies = toList(object.value(u"hobbies"_s));
    fields.writingStyle = object.value(u"writing_style"_s).toString();
    fields.tone = object.value(u"tone"_s).toString();
    fields.targetAudience = object.value(u"target_audience"_s).toString();
    fields.redFlags = toList(object.value(u"red_flags"_s));
    fields.demographics = object.value(u"demographics"_s).toString();
    fields.recentPostTopics = toList(object.value(u"recent_post_topics"_s));
    fields.platforms = toList(object.value(u"platforms"_s));
    fields.targetFormat = object.value(u"target_format"_s).toString();
    fields.voiceSignature = VoiceSignature::fromJson(signature.toObject());
    fields.factSheet = FactSheet::fromJson(facts.toObject());
    return PromptContext(std::move(fields), Unsorted{});
}

bool operator==(const PromptContext &left, const PromptContext &right)
{
    using ProfileDocumentCoding::canonicallyEqual;
    const auto &a = left.m_fields;
    const auto &b = right.m_fields;
    return canonicallyEqual(a.activity, b.activity) && canonicallyEqual(a.speechNotes, b.speechNotes)
        && canonicallyEqual(a.hobbies, b.hobbies) && canonicallyEqual(a.writingStyle, b.writingStyle)
        && canonicallyEqual(a.tone, b.tone) && canonicallyEqual(a.targetAudience, b.targetAudience)
        && canonicallyEqual(a.redFlags, b.redFlags) && canonicallyEqual(a.demographics, b.demographics)
        && canonicallyEqual(a.recentPostTopics, b.recentPostTopics) && canonicallyEqual(a.platforms, b.platforms)
        && canonicallyEqual(a.targetFormat, b.targetFormat) && a.voiceSignature == b.voiceSignature
        && a.factSheet == b.factSheet && a.dictionary == b.dictionary;
}
