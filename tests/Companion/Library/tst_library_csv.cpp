// The library's CSV format: reading by header name with quoting, line endings, blank lines and
// per-line reasons; the row cap; the formula guard and composition on the way out and back in.
#include "Companion/Library/LibraryCSV.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
using Dict = LibraryCSVDictionaryRow;
using Snip = LibraryCSVSnippetRow;

// std::get throws std::bad_variant_access when a row holds the other kind, so a parser that
// returned snippet rows here would fail the test instead of passing unnoticed. File order is kept,
// because the callers compare the lists position by position.
QList<Dict> dictionaryRows(const LibraryCSVImportResult &result)
{
    QList<Dict> rows;
    for (const auto &row : result.rows)
        rows.append(std::get<Dict>(row));
    return rows;
}

// Works like dictionaryRows, and throws in the same way on a dictionary row.
QList<Snip> snippetRows(const LibraryCSVImportResult &result)
{
    QList<Snip> rows;
    for (const auto &row : result.rows)
        rows.append(std::get<Snip>(row));
    return rows;
}

// The defaults describe a row whose optional cells were absent or empty. No category is
// std::nullopt, which differs from an empty string; for aliases and soundsLike a null and an empty
// QString compare equal, so either passes.
Dict entry(const QString &term, const QString &replacement, std::optional<QString> category = std::nullopt,
           const QString &aliases = {}, const QString &soundsLike = {})
{
    return Dict{term, replacement, std::move(category), aliases, soundsLike};
}

// One reason covers a blank term, a blank replacement and a column that isn't in the file, so the
// expected errors differ only in their number.
const QString missing = u"missing term or replacement"_s;
}

Q_DECLARE_METATYPE(QList<Dict>)
Q_DECLARE_METATYPE(QList<Snip>)
Q_DECLARE_METATYPE(QList<LibraryCSVRowError>)

class TestLibraryCSV : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each expected error is a record number and a reason. The header is record 1, so the first
    // row of data is 2, and a record that spans several lines counts once.
    void readsDictionaryFiles_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<Dict>>("rows");
        QTest::addColumn<QList<LibraryCSVRowError>>("errors");
        const QString header = u"term,replacement,category,aliases,sounds_like\n"_s;

        QTest::newRow("empty text") << QString() << QList<Dict>{} << QList<LibraryCSVRowError>{};
        // The mark is neither a header name nor a record, so the result is the same as for empty
        // text.
        QTest::newRow("byte-order mark alone") << u"\uFEFF"_s << QList<Dict>{} << QList<LibraryCSVRowError>{};
        QTest::newRow("header alone") << header << QList<Dict>{} << QList<LibraryCSVRowError>{};
        // Names match after the mark, the outer blanks and the capitals are gone. If any of these
        // stayed, the column would not be found and the row would come back as missing.
        QTest::newRow("header with capitals and blanks")
            << u"\uFEFF Term ,\tREPLACEMENT \nacme,Acme\n"_s << QList<Dict>{entry(u"acme"_s, u"Acme"_s)}
            << QList<LibraryCSVRowError>{};
        // Cells follow their header and not their position: acme stands third and still becomes
        // the term, while the unknown notes column raises no error.
        QTest::newRow("columns by name, extra ignored")
            << u"notes,replacement,term\nhello,Acme,acme\n"_s << QList<Dict>{entry(u"acme"_s, u"Acme"_s)}
            << QList<LibraryCSVRowError>{};
        // A file without a needed column isn't refused as a whole; its records fail one by one,
        // here 2 and 3.
        QTest::newRow("no term column") << u"replacement\nA\nB\n"_s << QList<Dict>{}
                                        << QList<LibraryCSVRowError>{{2, missing}, {3, missing}};
        // The records are header 1, a 2, blank 3 and b 4. Only the blank one with data after it is
        // reported; the two at the end are dropped without a reason.
        QTest::newRow("blank line in the middle, blank lines at the end")
            << header + u"a,A\n\nb,B\n\n\n"_s << QList<Dict>{entry(u"a"_s, u"A"_s), entry(u"b"_s, u"B"_s)}
            << QList<LibraryCSVRowError>{{3, missing}};
        // A record of nothing but empty fields counts as blank, so at the end of the file it is
        // dropped and not reported as record 3. It also has no closing line feed.
        QTest::newRow("last line of commas dropped")
            << header + u"a,A\n,,,,"_s << QList<Dict>{entry(u"a"_s, u"A"_s)} << QList<LibraryCSVRowError>{};
        QTest::newRow("quoted field over three lines is one line number")
            << header + u"\"x\ny\nz\",X\n,\nb,B\n"_s << QList<Dict>{entry(u"x\ny\nz"_s, u"X"_s), entry(u"b"_s, u"B"_s)}
            << QList<LibraryCSVRowError>{{3, missing}};
        QTest::newRow("doubled quotes") << header + u"\"say \"\"hi\"\"\",Hi\n"_s
                                        << QList<Dict>{entry(u"say \"hi\""_s, u"Hi"_s)} << QList<LibraryCSVRowError>{};
        // The quote opens after ab, which makes the next comma part of the text, and closes before
        // e: ab, then c,d, then e give abc,de.
        QTest::newRow("quote in the middle of a field starts quoting")
            << header + u"ab\"c,d\"e,F\n"_s << QList<Dict>{entry(u"abc,de"_s, u"F"_s)} << QList<LibraryCSVRowError>{};
        QTest::newRow("text after a closing quote joins the field")
            << header + u"\"ab\"cd,X\n"_s << QList<Dict>{entry(u"abcd"_s, u"X"_s)} << QList<LibraryCSVRowError>{};
        // With no closing quote, the commas and line feeds up to the end belong to the term of
        // record 2. That leaves no replacement, hence one error and no row for c,d.
        QTest::newRow("unterminated quote takes the rest")
            << header + u"\"a,b\nc,d\n"_s << QList<Dict>{} << QList<LibraryCSVRowError>{{2, missing}};
        // CR LF, a lone CR and LF all end a record, even when mixed in one file. Inside quotes the
        // CR LF is text and is read as a single line feed.
        QTest::newRow("CR LF and lone CR, CR inside quotes")
            << u"term,replacement\r\na,A\rb,\"B\r\nb\"\r\n"_s
            << QList<Dict>{entry(u"a"_s, u"A"_s), entry(u"b"_s, u"B\nb"_s)} << QList<LibraryCSVRowError>{};
        // A known category is trimmed and put in lower case. An unknown one such as planet is
        // dropped without an error and the row stays.
        QTest::newRow("category cells") << header + u"a,A, Person \nb,B,planet\nc,C,WORD\n"_s
                                        << QList<Dict>{entry(u"a"_s, u"A"_s, u"person"_s), entry(u"b"_s, u"B"_s),
                                                       entry(u"c"_s, u"C"_s, u"word"_s)}
                                        << QList<LibraryCSVRowError>{};
        // Trimming reaches inside quotes as well: the replacement loses its leading blank and its
        // trailing line feed. The letter e followed by U+0301 becomes the single U+00E9, and the
        // unknown category x becomes none.
        QTest::newRow("trimmed and composed")
            << header + u"  Cafe\u0301 ,\" Cafe\u0301\n\", x , \"e\u0301, f\" , ak-mee \n"_s
            << QList<Dict>{entry(u"Caf\u00e9"_s, u"Caf\u00e9"_s, std::nullopt, u"\u00e9, f"_s, u"ak-mee"_s)}
            << QList<LibraryCSVRowError>{};
        // Blankness is judged after trimming, so a quoted cell holding only a space and a line
        // feed is as missing as an unquoted one.
        QTest::newRow("blank term or replacement") << header + u"  ,A\nb,\" \n\"\n"_s << QList<Dict>{}
                                                   << QList<LibraryCSVRowError>{{2, missing}, {3, missing}};
        // The record has one field where the header names five; the absent ones read as empty,
        // which here leaves the replacement missing.
        QTest::newRow("short record reads the missing columns as absent")
            << header + u"a\n"_s << QList<Dict>{} << QList<LibraryCSVRowError>{{2, missing}};
    }
    void readsDictionaryFiles()
    {
        QFETCH(QString, text);
        QFETCH(QList<Dict>, rows);
        QFETCH(QList<LibraryCSVRowError>, errors);
        const auto result = LibraryCSV::parseDictionary(text);
        QCOMPARE(dictionaryRows(result), rows);
        QCOMPARE(result.errors, errors);
        // These samples stay far below the row cap, so the flag must be off whatever errors they
        // hold.
        QVERIFY(!result.truncated);
    }

    void readsSnippetFiles_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<Snip>>("rows");
        QTest::addColumn<QList<LibraryCSVRowError>>("errors");
        const QString tooShort = u"trigger must be \u2265 2 chars"_s;
        const QString noBody = u"missing trigger or body"_s;
        // Cells are trimmed and compared without regard to case. Off switches the snippet off,
        // while an empty or unknown cell such as maybe leaves it on.
        QTest::newRow("enabled cells")
            << u"trigger,body,enabled\nsig,Best,Yes \noff,Body,off\nnone,Body,\nodd,Body,maybe\n"_s
            << QList<Snip>{{u"sig"_s, u"Best"_s, true}, {u"off"_s, u"Body"_s, false}, {u"none"_s, u"Body"_s, true},
                           {u"odd"_s, u"Body"_s, true}}
            << QList<LibraryCSVRowError>{};
        QTest::newRow("no enabled column") << u"body,trigger\nB,tt\n"_s << QList<Snip>{{u"tt"_s, u"B"_s, true}}
                                           << QList<LibraryCSVRowError>{};
        // Length is judged while the guard is still on: '= counts as two characters and passes,
        // then becomes the trigger =. The last trigger is two code units, but they form one
        // visible character, so it is too short.
        QTest::newRow("short and guarded triggers")
            << u"trigger,body\nx,Body\n'=,Equals\n\u00e9\u0301,Accent\n"_s << QList<Snip>{{u"="_s, u"Equals"_s, true}}
            << QList<LibraryCSVRowError>{{2, tooShort}, {4, tooShort}};
        // Presence is checked before length: the blank record 3 has an empty trigger, yet its
        // reason is the missing one and not the one about two characters.
        QTest::newRow("missing body, blank line")
            << u"trigger,body\nsig,\n\nok,Fine\n"_s << QList<Snip>{{u"ok"_s, u"Fine"_s, true}}
            << QList<LibraryCSVRowError>{{2, noBody}, {3, noBody}};
    }
    void readsSnippetFiles()
    {
        QFETCH(QString, text);
        QFETCH(QList<Snip>, rows);
        QFETCH(QList<LibraryCSVRowError>, errors);
        const auto result = LibraryCSV::parseSnippets(text);
        QCOMPARE(snippetRows(result), rows);
        QCOMPARE(result.errors, errors);
    }

    // The cap counts accepted rows only, and `truncated` says a further record followed.
    void capsAtAThousandRows_data()
    {
        QTest::addColumn<int>("rejectedFirst");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("truncated");
        // The line feed that ends the last row doesn't start another record, so a file of exactly
        // the cap isn't truncated.
        QTest::newRow("exactly a thousand") << 0 << QString() << false;
        // Blank records at the end are dropped without an error in a shorter file, but after the
        // cap they do set the flag. They are not counted as skipped, which stays 0.
        QTest::newRow("blank record after") << 0 << u"\n \n"_s << true;
        QTest::newRow("invalid record after") << 0 << u"x\n"_s << true;
        QTest::newRow("valid record after") << 0 << u"more,More\n"_s << true;
        // The three rejected records don't use up the cap: 1003 records are read to accept 1000,
        // and skipped is 3.
        QTest::newRow("rejected rows first") << 3 << u"more,More\n"_s << true;
    }
    void capsAtAThousandRows()
    {
        QFETCH(int, rejectedFirst);
        QFETCH(QString, after);
        QFETCH(bool, truncated);
        QString text = u"term,replacement\n"_s;
        for (int i = 0; i < rejectedFirst; ++i)
            text += u",nothing\n"_s;
        // Both places of %1 take the same number, so the rows run from t0,R0 to t999,R999 and no
        // term repeats.
        for (int i = 0; i < LibraryCSV::rowCap; ++i)
            text += u"t%1,R%1\n"_s.arg(i);
        const auto result = LibraryCSV::parseDictionary(text + after);
        QCOMPARE(result.imported(), LibraryCSV::rowCap);
        QCOMPARE(result.skipped(), rejectedFirst);
        QCOMPARE(result.truncated, truncated);
        // The first thousand rows are the ones kept, so the last term is t999 and not more. This
        // also ties the test to a cap of 1000; a change of rowCap has to change this line.
        QCOMPARE(dictionaryRows(result).constLast().term, u"t999"_s);
    }

    // Pins the output character by character. Text cells are quoted even when empty, a missing
    // category is written as an empty cell, and the header and the enabled value stay bare.
    void writesTheExactFile()
    {
        QCOMPARE(LibraryCSV::exportDictionary({}), u"term,replacement,category,aliases,sounds_like\n"_s);
        QCOMPARE(LibraryCSV::exportSnippets({}), u"trigger,body,enabled\n"_s);
        QCOMPARE(LibraryCSV::exportDictionary({entry(u"mirrel"_s, u"Mirel"_s, u"person"_s, u"A, \"B\""_s, u"mee-rel"_s),
                                               entry(u"=SUM(A1)"_s, u"x,\ny"_s)}),
                 u"term,replacement,category,aliases,sounds_like\n"
                 u"\"mirrel\",\"Mirel\",\"person\",\"A, \"\"B\"\"\",\"mee-rel\"\n"
                 u"\"'=SUM(A1)\",\"x,\ny\",\"\",\"\",\"\"\n"_s);
        QCOMPARE(LibraryCSV::exportSnippets({{u"sig"_s, u"Best, Mirel."_s, true}, {u"@me"_s, u"B"_s, false}}),
                 u"trigger,body,enabled\n\"sig\",\"Best, Mirel.\",true\n\"'@me\",\"B\",false\n"_s);
    }

    // What a writer wrote reads back the same: guards come off, quotes and line breaks survive.
    // Reading trims, composes, and turns a CR into a line feed unless it stands before a sign.
    void roundTrips_data()
    {
        // The two columns differ only where reading normalises the text. For the rest, an equal
        // pair means that neither the guard nor the quoting leaves a trace.
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("=") << u"=1+2"_s << u"=1+2"_s;
        QTest::newRow("+") << u"+49 30"_s << u"+49 30"_s;
        QTest::newRow("-") << u"-x"_s << u"-x"_s;
        QTest::newRow("@") << u"@handle"_s << u"@handle"_s;
        QTest::newRow("TAB") << u"\tcmd"_s << u"\tcmd"_s;
        QTest::newRow("CR") << u"\rcmd"_s << u"\rcmd"_s;
        QTest::newRow("CR inside") << u"a\r\nb\rc"_s << u"a\nb\nc"_s;
        // The value is written with a second apostrophe in front and the reader takes off just
        // one, so the apostrophe that belongs to the value survives.
        QTest::newRow("apostrophe and guard") << u"'=x"_s << u"'=x"_s;
        QTest::newRow("apostrophes and guard") << u"''@x"_s << u"''@x"_s;
        QTest::newRow("apostrophe, blank and guard") << u"' -x"_s << u"' -x"_s;
        QTest::newRow("apostrophe alone") << u"'quoted'"_s << u"'quoted'"_s;
        QTest::newRow("quotes, commas, lines") << u"a \"b\", c\nd"_s << u"a \"b\", c\nd"_s;
        QTest::newRow("decomposed") << u"Cafe\u0301"_s << u"Caf\u00e9"_s;
        QTest::newRow("outer blanks") << u"  spaced  "_s << u"spaced"_s;
        // Without a guard these blanks would be trimmed, as in the row before. The guard stands in
        // front of them, so they are no longer at the edge of the cell when it is read.
        QTest::newRow("= after spaces") << u"  =1+2"_s << u"  =1+2"_s;
        QTest::newRow("pipe") << u"|cmd"_s << u"|cmd"_s;
        QTest::newRow("full-width =") << u"\uFF1D1+2"_s << u"\uFF1D1+2"_s;
        QTest::newRow("full-width @ after a space") << u" \uFF20x"_s << u" \uFF20x"_s;
        QTest::newRow("full-width = after an ideographic space") << u"\u3000\uFF1D1"_s << u"\u3000\uFF1D1"_s;
        QTest::newRow("= after a no-break space") << u"\u00A0=1"_s << u"\u00A0=1"_s;
    }

    // The guard goes in front of anything a spreadsheet could start a formula or a command with,
    // also behind leading spaces; nothing else is touched.
    void guardedOnTheWayOut_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("field");
        QTest::newRow("= after spaces") << u"  =HYPERLINK(x)"_s << u"\"'  =HYPERLINK(x)\""_s;
        QTest::newRow("pipe") << u"|cmd"_s << u"\"'|cmd\""_s;
        QTest::newRow("full-width =") << u"\uFF1D1"_s << u"\"'\uFF1D1\""_s;
        QTest::newRow("full-width +") << u"\uFF0B1"_s << u"\"'\uFF0B1\""_s;
        QTest::newRow("full-width -") << u"\uFF0D1"_s << u"\"'\uFF0D1\""_s;
        QTest::newRow("full-width @") << u"\uFF20x"_s << u"\"'\uFF20x\""_s;
        QTest::newRow("full-width |") << u"\uFF5Cx"_s << u"\"'\uFF5Cx\""_s;
        QTest::newRow("full-width = after an ideographic space") << u"\u3000\uFF1D1"_s << u"\"'\u3000\uFF1D1\""_s;
        QTest::newRow("+ after no-break and narrow spaces") << u"\u00A0\u202F+1"_s << u"\"'\u00A0\u202F+1\""_s;
        // An apostrophe that already stands before a sign doesn't serve as the guard. If no second
        // one were added, the reader would take off the value's own.
        QTest::newRow("apostrophe before =") << u"'=x"_s << u"\"''=x\""_s;
        QTest::newRow("apostrophe before a word") << u"'tis"_s << u"\"'tis\""_s;
        QTest::newRow("sign inside") << u"a=b|c"_s << u"\"a=b|c\""_s;
        // Blanks with no sign behind them need no guard. They are written as they are, though the
        // reader would trim them.
        QTest::newRow("spaces only") << u"   "_s << u"\"   \""_s;
    }
    void guardedOnTheWayOut()
    {
        QFETCH(QString, value);
        QFETCH(QString, field);
        QCOMPARE(LibraryCSV::quoted(value), field);
    }
    // Whatever stands in front of a sign, and however many of it, the value is guarded and comes
    // back exactly: every blank the reader would trim, the line breaks, and apostrophes mixed in.
    void everyLeadInBeforeASignComesBack_data()
    {
        QTest::addColumn<QString>("value");
        // The names are const char * because addRow puts them in through %s. TAB and CR appear
        // here and among the signs, which covers them both as blanks in front of a sign and as the
        // sign itself.
        const QList<std::pair<const char *, QString>> leadIns = {
            {"nothing", QString()},
            {"space", u" "_s},
            {"TAB", u"\t"_s},
            {"LF", u"\n"_s},
            {"VT", u"\v"_s},
            {"FF", u"\f"_s},
            {"CR", u"\r"_s},
            {"CR LF", u"\r\n"_s},
            {"NEL", u"\u0085"_s},
            {"no-break space", u"\u00A0"_s},
            {"ideographic space", u"\u3000"_s},
            {"line separator", u"\u2028"_s},
            {"paragraph separator", u"\u2029"_s},
            {"apostrophe", u"'"_s},
            {"no-break space, apostrophe", u"\u00A0'"_s},
            {"apostrophe, VT", u"'\v"_s},
            {"CR, apostrophe, CR", u"\r'\r"_s},
        };
        const QList<std::pair<const char *, QString>> signs = {
            {"=", u"="_s},    {"+", u"+"_s},   {"-", u"-"_s}, {"@", u"@"_s},
            {"TAB", u"\t"_s}, {"CR", u"\r"_s}, {"|", u"|"_s}, {"full-width =", u"\uFF1D"_s},
        };
        for (const auto &[leadName, lead] : leadIns) {
            for (const auto &[signName, sign] : signs) {
                // Doubling mixes the longer lead-ins: an apostrophe and VT before = gives
                // apostrophe, VT, apostrophe, VT, =1. The closing 1 keeps a TAB or CR sign from
                // being the last character of the value.
                for (const int times : {1, 2})
                    QTest::addRow("%s x%d, %s", leadName, times, signName) << lead.repeated(times) + sign + u"1"_s;
            }
        }
    }
    // The first check proves that the guard was written, since a round trip alone could also
    // succeed without it. The value then goes through all four text cells of an entry and both of
    // a snippet; even the shortest one has the two characters a trigger needs.
    void everyLeadInBeforeASignComesBack()
    {
        QFETCH(QString, value);
        QVERIFY(LibraryCSV::quoted(value).startsWith(u"\"'"_s));
        const auto dictionary = LibraryCSV::parseDictionary(
            LibraryCSV::exportDictionary({entry(value, value, std::nullopt, value, value)}));
        QCOMPARE(dictionaryRows(dictionary), QList<Dict>{entry(value, value, std::nullopt, value, value)});
        const auto snippets = LibraryCSV::parseSnippets(LibraryCSV::exportSnippets({{value, value, true}}));
        QCOMPARE(snippetRows(snippets), (QList<Snip>{{value, value, true}}));
    }

    // Files written before the guard covered every blank read as they always did; only a CR in
    // front of a sign, which used to come back as a line feed behind the apostrophe, is kept.
    void readsFilesOfEarlierVersions_data()
    {
        // The fields are raw file text with their quotes, not output of the exporter, so these
        // rows hold the reader to the format even if the writer changes.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::newRow("guarded =") << u"\"'=SUM(A1)\""_s << u"=SUM(A1)"_s;
        QTest::newRow("guarded after spaces") << u"\"'  =1\""_s << u"  =1"_s;
        QTest::newRow("guarded apostrophe") << u"\"''=x\""_s << u"'=x"_s;
        QTest::newRow("apostrophe before a word") << u"\"'tis\""_s << u"'tis"_s;
        // A line feed alone is not a sign, so the apostrophe in front of it is text and stays,
        // unlike the one before the CR in the next row.
        QTest::newRow("apostrophe before a line") << u"\"'\nx\""_s << u"'\nx"_s;
        QTest::newRow("guarded CR") << u"\"'\r=1\""_s << u"\r=1"_s;
        QTest::newRow("CR LF in a cell") << u"\"a\r\nb\""_s << u"a\nb"_s;
    }
    void readsFilesOfEarlierVersions()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        const auto result = LibraryCSV::parseDictionary(u"term,replacement\r\n"_s + field + u",r\n"_s);
        QCOMPARE(dictionaryRows(result), QList<Dict>{entry(value, u"r"_s)});
    }

    // The trigger gets a plain tr in front so that it is long enough whatever the value is; only
    // the body is compared. Enabled is false because a cell that was lost would read as true.
    void roundTrips()
    {
        QFETCH(QString, value);
        QFETCH(QString, readBack);
        const auto dictionary = LibraryCSV::parseDictionary(
            LibraryCSV::exportDictionary({entry(value, value, std::nullopt, value, value)}));
        QCOMPARE(dictionaryRows(dictionary), QList<Dict>{entry(readBack, readBack, std::nullopt, readBack, readBack)});
        const auto snippets = LibraryCSV::parseSnippets(LibraryCSV::exportSnippets({{u"tr"_s + value, value, false}}));
        QCOMPARE(snippetRows(snippets).value(0).body, readBack);
        QCOMPARE(snippetRows(snippets).value(0).enabled, false);
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The moc include below is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestLibraryCSV)
#include "tst_library_csv.moc"
