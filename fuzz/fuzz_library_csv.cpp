// Library CSV files from outside: dictionary and snippet files as the import sheet reads them.
// Reading never fails as a whole; it keeps at most the row cap, stops only with a record left
// over, reports rejected records in line order, hands back trimmed, composed values without a CR
// (but in the blanks a guard kept in front of a sign), and what it accepted reads back the same
// once written.
#include "FuzzInput.h"
#include "FuzzSupport.h"

#include "Companion/Library/LibraryCSV.h"
#include "Core/GraphemeText.h"

namespace
{
bool clean(const QString &value)
{
    qsizetype leadIn = 0;
    while (leadIn < value.size() && (value.at(leadIn).isSpace() || value.at(leadIn) == u'\''))
        ++leadIn;
    return !QStringView(value).mid(leadIn).contains(u'\r') && value.normalized(QString::NormalizationForm_C) == value;
}

// Every character of the written field its own cluster: a value that begins with a combining
// mark would otherwise merge with the writer's opening quote, and the reader, which walks
// user-perceived characters, would no longer see that quote.
bool plain(const QString &value)
{
    const QString written = LibraryCSV::quoted(value);
    return GraphemeText::count(written) == written.toUcs4().size();
}

void checkCommon(const LibraryCSVImportResult &result)
{
    FUZZ_CHECK(result.imported() <= LibraryCSV::rowCap);
    FUZZ_CHECK(!result.truncated || result.imported() == LibraryCSV::rowCap);
    int previous = 1;
    for (const auto &error : result.errors) {
        FUZZ_CHECK(error.lineNumber > previous);
        FUZZ_CHECK(!error.reason.isEmpty());
        previous = error.lineNumber;
    }
}

void readDictionary(const QString &text)
{
    const auto result = LibraryCSV::parseDictionary(text);
    checkCommon(result);
    QList<LibraryCSVDictionaryRow> rows;
    bool writable = true;
    for (const auto &row : result.rows) {
        const auto *entry = std::get_if<LibraryCSVDictionaryRow>(&row);
        FUZZ_CHECK(entry);
        FUZZ_CHECK(!entry->term.isEmpty() && !entry->replacement.isEmpty());
        for (const QString &value : {entry->term, entry->replacement, entry->aliases, entry->soundsLike}) {
            FUZZ_CHECK(clean(value));
            writable = writable && plain(value);
        }
        if (entry->category) {
            static const QStringList known = {QStringLiteral("person"), QStringLiteral("brand"),
                                              QStringLiteral("place"), QStringLiteral("word")};
            FUZZ_CHECK(known.contains(*entry->category));
        }
        rows.append(*entry);
    }
    if (writable) {
        const auto again = LibraryCSV::parseDictionary(LibraryCSV::exportDictionary(rows));
        FUZZ_CHECK(again.rows == result.rows && again.errors.isEmpty() && !again.truncated);
    }
}

void readSnippets(const QString &text)
{
    const auto result = LibraryCSV::parseSnippets(text);
    checkCommon(result);
    QList<LibraryCSVSnippetRow> rows;
    bool writable = true;
    for (const auto &row : result.rows) {
        const auto *snippet = std::get_if<LibraryCSVSnippetRow>(&row);
        FUZZ_CHECK(snippet);
        FUZZ_CHECK(!snippet->trigger.isEmpty() && !snippet->body.isEmpty());
        for (const QString &value : {snippet->trigger, snippet->body}) {
            FUZZ_CHECK(clean(value));
            writable = writable && plain(value);
        }
        rows.append(*snippet);
    }
    if (writable) {
        const auto again = LibraryCSV::parseSnippets(LibraryCSV::exportSnippets(rows));
        FUZZ_CHECK(again.rows == result.rows && again.errors.isEmpty() && !again.truncated);
    }
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput input(data, size);
    if (input.takeChoice(2) == 0)
        readDictionary(input.takeRestAsText());
    else
        readSnippets(input.takeRestAsText());
    return 0;
}
