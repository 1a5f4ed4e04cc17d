#include "Models/DictionaryEntry.h"

using namespace Qt::StringLiterals;

const RecordSchema &DictionaryEntry::schema()
{
    static const RecordSchema schema{
        u"DictionaryEntry"_s,
        {
            {u"id"_s, FieldType::Uuid, {}},
            {u"term"_s, FieldType::Text, QString()},
            {u"replacement"_s, FieldType::Text, QString()},
            {u"addedAt"_s, FieldType::DateTime, {}},
            {u"sourceRaw"_s, FieldType::Text, u"taught"_s},
            {u"categoryRaw"_s, FieldType::Text, QString()},
            {u"aliases"_s, FieldType::Text, QString()},
            {u"soundsLike"_s, FieldType::Text, QString()},
        },
        {},
        [] { return std::make_shared<DictionaryEntry>(); },
    };
    return schema;
}

DictionaryEntry::DictionaryEntry()
    : Record(schema())
{
}

DictionaryEntry::DictionaryEntry(const QUuid &id, const QString &term, const QString &replacement, const QDateTime &addedAt,
                                 Source source, std::optional<Category> category, const QString &aliases,
                                 const QString &soundsLike)
    : DictionaryEntry()
{
    setId(id);
    setTerm(term);
    setReplacement(replacement);
    setAddedAt(addedAt);
    setSource(source);
    setCategory(category);
    setAliases(aliases);
    setSoundsLike(soundsLike);
}

QString DictionaryEntry::rawValue(Source source)
{
    return source == Source::automatic ? u"auto"_s : u"taught"_s;
}

QString DictionaryEntry::rawValue(Category category)
{
    switch (category) {
    case Category::person:
        return u"person"_s;
    case Category::brand:
        return u"brand"_s;
    case Category::place:
        return u"place"_s;
    case Category::word:
        return u"word"_s;
    }
    return u"word"_s;
}

DictionaryEntry::Source DictionaryEntry::source() const
{
    return sourceRaw() == rawValue(Source::automatic) ? Source::automatic : Source::taught;
}

std::optional<DictionaryEntry::Category> DictionaryEntry::category() const
{
    const QString raw = categoryRaw();
    for (auto candidate : {Category::person, Category::brand, Category::place, Category::word}) {
        if (raw == rawValue(candidate))
            return candidate;
    }
    return std::nullopt;
}

QStringList DictionaryEntry::splitAliases(const QString &aliases)
{
    QString unified = aliases;
    for (QChar comma : {QChar(0xFF0C), QChar(0x3001), QChar(0x060C)})
        unified.replace(comma, u',');
    QStringList result;
    for (const auto &piece : unified.split(u',')) {
        const QString trimmed = piece.trimmed();
        if (!trimmed.isEmpty())
            result.append(trimmed);
    }
    return result;
}
