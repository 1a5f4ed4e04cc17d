// One rule of the personal dictionary: a term, its written form, aliases, a sounds-like hint, source and category.
#pragma once

#include "Models/Record.h"

#include <optional>

class DictionaryEntry final : public Record
{
public:
    enum Field { Id, Term, Replacement, AddedAt, SourceRaw, CategoryRaw, Aliases, SoundsLike };

    enum class Source { taught, automatic };
    enum class Category { person, brand, place, word };
    static QString rawValue(Source source);
    static QString rawValue(Category category);

    static const RecordSchema &schema();

    // Every field at its declared default.
    DictionaryEntry();
    DictionaryEntry(const QUuid &id, const QString &term, const QString &replacement, const QDateTime &addedAt,
                    Source source, std::optional<Category> category, const QString &aliases, const QString &soundsLike);

    [[nodiscard]] QString term() const { return text(Term); }
    void setTerm(const QString &value) { setValue(Term, value); }
    [[nodiscard]] QString replacement() const { return text(Replacement); }
    void setReplacement(const QString &value) { setValue(Replacement, value); }
    [[nodiscard]] QDateTime addedAt() const { return dateTime(AddedAt); }
    void setAddedAt(const QDateTime &value) { setValue(AddedAt, value); }
    [[nodiscard]] QString sourceRaw() const { return text(SourceRaw); }
    void setSourceRaw(const QString &value) { setValue(SourceRaw, value); }
    [[nodiscard]] QString categoryRaw() const { return text(CategoryRaw); }
    void setCategoryRaw(const QString &value) { setValue(CategoryRaw, value); }
    [[nodiscard]] QString aliases() const { return text(Aliases); }
    void setAliases(const QString &value) { setValue(Aliases, value); }
    [[nodiscard]] QString soundsLike() const { return text(SoundsLike); }
    void setSoundsLike(const QString &value) { setValue(SoundsLike, value); }

    // Unknown raw text reads as `taught`.
    [[nodiscard]] Source source() const;
    void setSource(Source source) { setSourceRaw(rawValue(source)); }
    // Empty or unknown raw text reads as no category; no category stores the empty text.
    [[nodiscard]] std::optional<Category> category() const;
    void setCategory(std::optional<Category> category) { setCategoryRaw(category ? rawValue(*category) : QString()); }

    // `aliases` as a list: split at ASCII, fullwidth, ideographic and Arabic commas, each piece
    // trimmed, empty pieces dropped.
    [[nodiscard]] QStringList aliasList() const { return splitAliases(aliases()); }
    static QStringList splitAliases(const QString &aliases);
};
