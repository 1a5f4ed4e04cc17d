#include "Companion/Library/LibraryCSV.h"

#include "Core/BlankText.h"
#include "Core/GraphemeText.h"

#include <QCoreApplication>
#include <QHash>

#include <functional>

using namespace Qt::StringLiterals;

namespace
{
using FieldMap = QHash<QString, QString>;
using RowRule = std::function<std::variant<LibraryCSVRow, LibraryCSVRowError>(const FieldMap &, int lineNumber)>;

const QString quote = u"\""_s;

// What a spreadsheet may take for the start of a formula or a command: the ASCII signs, the pipe
// of DDE links, and the full-width forms that some spreadsheets fold into them.
bool isFormulaGuard(QChar c)
{
    switch (c.unicode()) {
    case u'=':
    case u'+':
    case u'-':
    case u'@':
    case u'|':
    case u'\t':
    case u'\r':
    case 0xFF1D: // FULLWIDTH EQUALS SIGN
    case 0xFF0B: // FULLWIDTH PLUS SIGN
    case 0xFF0D: // FULLWIDTH HYPHEN-MINUS
    case 0xFF20: // FULLWIDTH COMMERCIAL AT
    case 0xFF5C: // FULLWIDTH VERTICAL LINE
        return true;
    default:
        return false;
    }
}

// Spreadsheets skip leading blanks before they look for a formula, the no-break and the
// ideographic space among them; the reader trims every kind of blank, line breaks included, and
// then takes off an apostrophe. So a value whose sign stands behind any run of blanks and
// apostrophes is guarded, and the guard keeps that run from being trimmed away on the way back.
bool isLeadIn(QChar c)
{
    return c.isSpace() || c == u'\'';
}

qsizetype leadInLength(QStringView value)
{
    qsizetype first = 0;
    while (first < value.size() && !isFormulaGuard(value[first]) && isLeadIn(value[first]))
        ++first;
    return first;
}

bool needsGuard(QStringView value)
{
    const qsizetype first = leadInLength(value);
    return first < value.size() && isFormulaGuard(value[first]);
}

// Line endings inside a field read as line feeds, except within the run a guard protects: there
// a CR is part of the value, written in front of its sign on purpose.
QString settledLineBreaks(const QString &field)
{
    const auto asLineFeeds = [](QString text) {
        text.replace(u"\r\n"_s, u"\n"_s);
        text.replace(u'\r', u'\n');
        return text;
    };
    if (!field.startsWith(u'\'') || !needsGuard(QStringView(field).mid(1)))
        return asLineFeeds(field);
    qsizetype run = 1;
    while (run < field.size() && isLeadIn(field.at(run)))
        ++run;
    return field.left(run) + asLineFeeds(field.mid(run));
}

// Resolved when the record is read, in the interface language installed at that moment.
QString reason(const char *text)
{
    return QCoreApplication::translate("LibraryCSV", text);
}

std::optional<QString> field(const FieldMap &fields, const QString &name)
{
    const auto found = fields.constFind(name);
    if (found == fields.cend())
        return std::nullopt;
    return *found;
}

// Composed and trimmed of white space and line breaks; empty when the column is absent.
QString composedTrimmed(const std::optional<QString> &value)
{
    return value ? value->normalized(QString::NormalizationForm_C).trimmed() : QString();
}

LibraryCSVImportResult parseRows(const QString &input, const RowRule &rowRule)
{
    QString text = input;
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    LibraryCSVImportResult result;
    const QList<QStringList> records = LibraryCSV::tokeniseRecords(text);
    if (records.size() < 2)
        return result;

    QHash<QString, qsizetype> columns;
    const QStringList &header = records.constFirst();
    for (qsizetype i = 0; i < header.size(); ++i) {
        const QString name = BlankText::trimmed(header.at(i).toLower());
        if (!columns.contains(name))
            columns.insert(name, i);
    }

    for (qsizetype k = 1; k < records.size(); ++k) {
        if (result.rows.size() >= LibraryCSV::rowCap) {
            result.truncated = true;
            break;
        }
        const QStringList &record = records.at(k);
        FieldMap fields;
        for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
            if (it.value() < record.size())
                fields.insert(it.key(), record.at(it.value()));
        }
        auto outcome = rowRule(fields, int(k) + 1);
        if (auto *row = std::get_if<LibraryCSVRow>(&outcome))
            result.rows.append(std::move(*row));
        else
            result.errors.append(std::get<LibraryCSVRowError>(outcome));
    }
    return result;
}

std::variant<LibraryCSVRow, LibraryCSVRowError> dictionaryRow(const FieldMap &fields, int lineNumber)
{
    const QString term = composedTrimmed(field(fields, u"term"_s));
    const QString replacement = composedTrimmed(field(fields, u"replacement"_s));
    if (term.isEmpty() || replacement.isEmpty())
        return LibraryCSVRowError{lineNumber, reason(QT_TRANSLATE_NOOP("LibraryCSV", "missing term or replacement"))};

    std::optional<QString> category;
    if (const auto cell = field(fields, u"category"_s)) {
        const QString raw = cell->trimmed().toLower();
        if (raw == u"person"_s || raw == u"brand"_s || raw == u"place"_s || raw == u"word"_s)
            category = raw;
    }
    return LibraryCSVRow{LibraryCSVDictionaryRow{
        LibraryCSV::unescapeFormulaGuard(term),
        LibraryCSV::unescapeFormulaGuard(replacement),
        category,
        LibraryCSV::unescapeFormulaGuard(composedTrimmed(field(fields, u"aliases"_s))),
        LibraryCSV::unescapeFormulaGuard(composedTrimmed(field(fields, u"sounds_like"_s))),
    }};
}

std::variant<LibraryCSVRow, LibraryCSVRowError> snippetRow(const FieldMap &fields, int lineNumber)
{
    const QString trigger = composedTrimmed(field(fields, u"trigger"_s));
    const QString body = composedTrimmed(field(fields, u"body"_s));
    if (trigger.isEmpty() || body.isEmpty())
        return LibraryCSVRowError{lineNumber, reason(QT_TRANSLATE_NOOP("LibraryCSV", "missing trigger or body"))};
    if (GraphemeText::count(trigger) < 2)
        return LibraryCSVRowError{lineNumber,
                                  reason(QT_TRANSLATE_NOOP("LibraryCSV", "trigger must be \u2265 2 chars"))};
    return LibraryCSVRow{LibraryCSVSnippetRow{
        LibraryCSV::unescapeFormulaGuard(trigger),
        LibraryCSV::unescapeFormulaGuard(body),
        LibraryCSV::parseBool(field(fields, u"enabled"_s)).value_or(true),
    }};
}
}

namespace LibraryCSV
{
QString quoted(const QString &value)
{
    QString guarded = needsGuard(value) ? u"'"_s + value : value;
    guarded.replace(quote, u"\"\""_s);
    return quote + guarded + quote;
}

QString unescapeFormulaGuard(const QString &value)
{
    if (value.size() >= 2 && value.front() == u'\'' && needsGuard(QStringView(value).mid(1)))
        return value.mid(1);
    return value;
}

std::optional<bool> parseBool(const std::optional<QString> &field)
{
    if (!field)
        return std::nullopt;
    const QString text = field->trimmed().toLower();
    if (text == u"1"_s || text == u"true"_s || text == u"yes"_s || text == u"y"_s || text == u"on"_s)
        return true;
    if (text == u"0"_s || text == u"false"_s || text == u"no"_s || text == u"n"_s || text == u"off"_s)
        return false;
    return std::nullopt;
}

QString exportDictionary(const QList<LibraryCSVDictionaryRow> &entries)
{
    QString text = QString::fromLatin1(dictionaryHeader) + u'\n';
    for (const auto &entry : entries) {
        text += quoted(entry.term) + u',' + quoted(entry.replacement) + u',' + quoted(entry.category.value_or(QString()))
            + u',' + quoted(entry.aliases) + u',' + quoted(entry.soundsLike) + u'\n';
    }
    return text;
}

QString exportSnippets(const QList<LibraryCSVSnippetRow> &snippets)
{
    QString text = QString::fromLatin1(snippetsHeader) + u'\n';
    for (const auto &snippet : snippets) {
        text += quoted(snippet.trigger) + u',' + quoted(snippet.body) + u','
            + (snippet.enabled ? u"true"_s : u"false"_s) + u'\n';
    }
    return text;
}

QList<QStringList> tokeniseRecords(const QString &text)
{
    QList<QStringList> records;
    QString current;
    QStringList record;
    bool inQuotes = false;
    const auto endField = [&] {
        record.append(settledLineBreaks(current));
        current.clear();
    };
    // Outside quotes a CR, alone or before a line feed, ends the record as a line feed does.
    const auto isLineEnd = [](const QString &c) { return c == u"\n"_s || c == u"\r\n"_s || c == u"\r"_s; };
    const auto endRecord = [&] {
        endField();
        records.append(record);
        record.clear();
    };

    // User-perceived characters: a letter with its combining marks is one step, never split.
    const QStringList characters = GraphemeText::clusters(text);
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const QString &c = characters.at(i);
        if (!inQuotes) {
            if (c == quote)
                inQuotes = true;
            else if (c == u","_s)
                endField();
            else if (isLineEnd(c))
                endRecord();
            else
                current += c;
            continue;
        }
        if (c != quote) {
            current += c;
            continue;
        }
        // A quote inside quotes: the next character says what it was.
        if (++i >= characters.size()) {
            inQuotes = false;
            break;
        }
        const QString &next = characters.at(i);
        if (next == quote) {
            current += quote;
        } else {
            inQuotes = false;
            if (next == u","_s)
                endField();
            else if (isLineEnd(next))
                endRecord();
            else
                current += next;
        }
    }
    if (!current.isEmpty() || !record.isEmpty())
        endRecord();

    const auto allEmpty = [](const QStringList &fields) {
        return std::all_of(fields.cbegin(), fields.cend(), [](const QString &f) { return f.isEmpty(); });
    };
    while (!records.isEmpty() && allEmpty(records.constLast()))
        records.removeLast();
    return records;
}

LibraryCSVImportResult parseDictionary(const QString &text)
{
    return parseRows(text, dictionaryRow);
}

LibraryCSVImportResult parseSnippets(const QString &text)
{
    return parseRows(text, snippetRow);
}
}
