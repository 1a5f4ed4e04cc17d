// The library's comma-separated exchange format: dictionary entries and snippets written as CSV
// and read back, with quoting, the spreadsheet formula guard, header mapping by name, a row cap
// and a reason for every rejected record. Pure functions; any thread.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

struct LibraryCSVSnippetRow {
    QString trigger;
    QString body;
    bool enabled = true;
    bool operator==(const LibraryCSVSnippetRow &) const = default;
};

struct LibraryCSVDictionaryRow {
    QString term;
    QString replacement;
    // "person", "brand", "place" or "word"; none otherwise.
    std::optional<QString> category;
    QString aliases;
    QString soundsLike;
    bool operator==(const LibraryCSVDictionaryRow &) const = default;
};

// One accepted row.
using LibraryCSVRow = std::variant<LibraryCSVSnippetRow, LibraryCSVDictionaryRow>;

struct LibraryCSVRowError {
    // The header is line 1; a record counts as one line however many line feeds it holds.
    int lineNumber = 0;
    QString reason;
    bool operator==(const LibraryCSVRowError &) const = default;
};

// The outcome of one parse.
struct LibraryCSVImportResult {
    QList<LibraryCSVRow> rows;
    QList<LibraryCSVRowError> errors;
    // Reading stopped at the row cap while at least one more record followed.
    bool truncated = false;

    [[nodiscard]] int imported() const { return int(rows.size()); }
    [[nodiscard]] int skipped() const { return int(errors.size()); }
};

namespace LibraryCSV
{
inline constexpr int rowCap = 1000;
inline constexpr char dictionaryHeader[] = "term,replacement,category,aliases,sounds_like";
inline constexpr char snippetsHeader[] = "trigger,body,enabled";

// The whole file: the header line, then one line per row, every line ending in LF.
[[nodiscard]] QString exportDictionary(const QList<LibraryCSVDictionaryRow> &entries);
[[nodiscard]] QString exportSnippets(const QList<LibraryCSVSnippetRow> &snippets);

// Never fail as a whole: a bad record becomes an entry of `errors`.
[[nodiscard]] LibraryCSVImportResult parseDictionary(const QString &text);
[[nodiscard]] LibraryCSVImportResult parseSnippets(const QString &text);

// The pieces the readers and writers share.
// Records of fields; a CR or CR LF reads as a line feed, except in the blanks a guard protects.
[[nodiscard]] QList<QStringList> tokeniseRecords(const QString &text);
// The value in double quotes, inner quotes doubled, an apostrophe in front when it begins, after
// any run of blanks (line breaks too) and apostrophes, with a character a spreadsheet would run
// as a formula.
[[nodiscard]] QString quoted(const QString &value);
// Takes off the apostrophe that `quoted` put in front.
[[nodiscard]] QString unescapeFormulaGuard(const QString &value);
// "1", "true", "yes", "y", "on" and their opposites, any case, blanks around; none otherwise.
[[nodiscard]] std::optional<bool> parseBool(const std::optional<QString> &field);
}
