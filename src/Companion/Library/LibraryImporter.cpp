#include "Companion/Library/LibraryImporter.h"

#include "Models/DictionaryEntry.h"
#include "Models/ModelContext.h"
#include "Models/Snippet.h"

#include <QSet>
#include <QUuid>

namespace
{
std::optional<DictionaryEntry::Category> categoryOf(const std::optional<QString> &raw)
{
    if (!raw)
        return std::nullopt;
    for (auto category : {DictionaryEntry::Category::person, DictionaryEntry::Category::brand,
                          DictionaryEntry::Category::place, DictionaryEntry::Category::word}) {
        if (DictionaryEntry::rawValue(category) == *raw)
            return category;
    }
    return std::nullopt;
}

void importDictionary(ModelContext &context, const LibraryCSVImportResult &result, const QDateTime &now)
{
    // A failed fetch counts as an empty dictionary.
    QSet<QString> known;
    for (const auto &entry : context.fetch<DictionaryEntry>())
        known.insert(LibraryImporter::storedKey(entry->term()));
    for (const auto &row : result.rows) {
        const auto *entry = std::get_if<LibraryCSVDictionaryRow>(&row);
        if (!entry)
            continue;
        // The reader has composed and trimmed the term already.
        const QString key = entry->term.toLower();
        if (known.contains(key))
            continue;
        known.insert(key);
        context.insert(std::make_shared<DictionaryEntry>(QUuid::createUuid(), entry->term, entry->replacement, now,
                                                         DictionaryEntry::Source::taught, categoryOf(entry->category),
                                                         entry->aliases, entry->soundsLike));
    }
}

void importSnippets(ModelContext &context, const LibraryCSVImportResult &result, const QDateTime &now)
{
    QSet<QString> known;
    for (const auto &snippet : context.fetch<Snippet>())
        known.insert(LibraryImporter::storedKey(snippet->trigger()));
    for (const auto &row : result.rows) {
        const auto *snippet = std::get_if<LibraryCSVSnippetRow>(&row);
        if (!snippet)
            continue;
        const QString key = snippet->trigger.toLower();
        if (known.contains(key))
            continue;
        known.insert(key);
        auto record = std::make_shared<Snippet>(snippet->trigger, snippet->body, now);
        record->setCreatedAt(now);
        record->setUpdatedAt(now);
        record->setEnabled(snippet->enabled);
        context.insert(record);
    }
}
}

namespace LibraryImporter
{
QString storedKey(const QString &text)
{
    return text.normalized(QString::NormalizationForm_C).toLower().trimmed();
}

std::optional<StoreError> importRows(ModelContext &context, LibraryImportTarget target,
                                     const LibraryCSVImportResult &result, const QDateTime &now)
{
    if (target == LibraryImportTarget::dictionary)
        importDictionary(context, result, now);
    else
        importSnippets(context, result, now);
    StoreError error;
    if (context.save(&error))
        return std::nullopt;
    context.rollback();
    return error;
}
}
