/*
 * Turns parsed rows into stored records without duplicates. importRows asks newRows for the rows
 * worth adding, which gathers the store's keys and walks the file against them, then inserts those
 * rows and saves once. Duplicates are found by comparing two keys: storedKey composes, lower-cases
 * and trims a record's text, while keyOf only lower-cases a row's, relying on the reader having
 * composed and trimmed it.
 */
#include "Companion/Library/LibraryImporter.h"

#include "Models/DictionaryEntry.h"
#include "Models/ModelContext.h"
#include "Models/Snippet.h"

#include <QSet>
#include <QUuid>

namespace
{
// Only an exact match with a category's raw value counts. Absent or unknown text gives no
// category, and the row is still imported.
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

// The row's term (or trigger) as the reader left it, composed and trimmed; none for a row of the
// other kind.
std::optional<QString> keyOf(const LibraryCSVRow &row, LibraryImportTarget target)
{
    if (target == LibraryImportTarget::dictionary) {
        if (const auto *entry = std::get_if<LibraryCSVDictionaryRow>(&row))
            return entry->term.toLower();
    } else if (const auto *snippet = std::get_if<LibraryCSVSnippetRow>(&row)) {
        return snippet->trigger.toLower();
    }
    return std::nullopt;
}

QSet<QString> storedKeys(ModelContext &context, LibraryImportTarget target)
{
    // A failed fetch counts as nothing stored.
    QSet<QString> known;
    if (target == LibraryImportTarget::dictionary) {
        for (const auto &entry : context.fetch<DictionaryEntry>())
            known.insert(LibraryImporter::storedKey(entry->term()));
    } else {
        for (const auto &snippet : context.fetch<Snippet>())
            known.insert(LibraryImporter::storedKey(snippet->trigger()));
    }
    return known;
}

void insert(ModelContext &context, const LibraryCSVRow &row, const QDateTime &now)
{
    if (const auto *entry = std::get_if<LibraryCSVDictionaryRow>(&row)) {
        context.insert(std::make_shared<DictionaryEntry>(QUuid::createUuid(), entry->term, entry->replacement, now,
                                                         DictionaryEntry::Source::taught, categoryOf(entry->category),
                                                         entry->aliases, entry->soundsLike));
        return;
    }
    // std::get throws on a row of another kind, so the dictionary case has to be ruled out first.
    const auto &snippet = std::get<LibraryCSVSnippetRow>(row);
    auto record = std::make_shared<Snippet>(snippet.trigger, snippet.body, now);
    record->setCreatedAt(now);
    record->setUpdatedAt(now);
    record->setEnabled(snippet.enabled);
    context.insert(record);
}
}

namespace LibraryImporter
{
QString storedKey(const QString &text)
{
    return text.normalized(QString::NormalizationForm_C).toLower().trimmed();
}

QList<LibraryCSVRow> newRows(ModelContext &context, LibraryImportTarget target, const LibraryCSVImportResult &result)
{
    QSet<QString> known = storedKeys(context, target);
    QList<LibraryCSVRow> added;
    for (const auto &row : result.rows) {
        const auto key = keyOf(row, target);
        if (!key || known.contains(*key))
            continue;
        // Recording the key here makes the first of several equal rows win: after "Foo", a later
        // "foo" finds its key taken and is skipped.
        known.insert(*key);
        added.append(row);
    }
    return added;
}

std::optional<StoreError> importRows(ModelContext &context, LibraryImportTarget target,
                                     const LibraryCSVImportResult &result, const QDateTime &now)
{
    // newRows finishes its whole list before the first insert, so the fetch inside it doesn't meet
    // rows of this import.
    for (const auto &row : newRows(context, target, result))
        insert(context, row, now);
    StoreError error;
    if (context.save(&error))
        return std::nullopt;
    context.rollback();
    return error;
}
}
