// The dictionary page's models: the list (order, debounced search, filters, grouping, figures and
// when they are recounted, export), the editor sheet (create, edit, delete, what may be saved,
// a refused save) and the review deck (snapshot, teach and skip, the exit guard, the end).
#include "Companion/Library/DictionaryEditorModel.h"
#include "Companion/Library/DictionaryListModel.h"
#include "Companion/Library/LibraryWorld.h"
#include "Companion/Library/ParticleBurst.h"
#include "Companion/Library/StoreRefusal.h"
#include "Companion/Library/SuggestionDeckModel.h"
#include "Suggestions/DefaultDictionarySeedService.h"
#include "support/FileSizeLimit.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{
// Drives the list, editor and deck models without their views and compares what they expose with
// what the store holds. A test that needs a store builds its own LibraryWorld first and the models
// after it, since they are handed its store, clock and log and must not outlive them. Debounces
// and card exits move only when the test advances the manual clock. The list reacts to saves in
// the main context, while the editor's saves are read back through records held by that context.
QStringList shownTerms(const DictionaryListModel &list)
{
    QStringList terms;
    for (const auto &entry : list.shownEntries())
        terms << entry->term();
    return terms;
}

// Folds only neighbouring rows with the same title. A group torn in two would therefore show up
// twice, as in People, Brands, People, and fail the comparison instead of being hidden. The
// isEmpty() test comes first because constLast() needs a non-empty list.
QStringList groupTitles(const DictionaryListModel &list)
{
    QStringList titles;
    for (int row = 0; row < list.rowCount(); ++row) {
        const QString title = list.index(row).data(DictionaryListModel::GroupTitleRole).toString();
        if (titles.isEmpty() || titles.constLast() != title)
            titles << title;
    }
    return titles;
}

// Four entries, newest first: brand (auto), person, none, and an unknown category and source.
void addFour(LibraryWorld &world)
{
    // The aliases hold a comma, a blank and an accent: the alias count, the search across two
    // aliases and the quoting in the export all depend on this text.
    world.addEntry(u"acme"_s, u"Acme"_s, 1, u"auto"_s, u"brand"_s, u"Akme, Acmé"_s);
    world.addEntry(u"mirrel"_s, u"Mirel"_s, 2, u"taught"_s, u"person"_s, {}, u"mee-rel"_s);
    // Takes the default source, taught, and no category, so it shares the uncategorised group with
    // the entry whose category is unknown.
    world.addEntry(u"gonna"_s, u"going to"_s, 3);
    world.addEntry(u"zed"_s, u"Zed"_s, 4, u"imported"_s, u"planet"_s);
}
}

// Qt Test runs each private slot as a test of its own. A slot ending in _data fills the table for
// the slot it is named after, which then runs once per row and reads its values with QFETCH.
class TestDictionaryPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listsNewestFirstGroupedByCategory()
    {
        LibraryWorld world;
        QVERIFY(world.store.isOpen());
        DictionaryListModel list(&world.store.container(), nullptr, world.clock, &world.log);
        // Attached while the list is still empty, so the change to four grouped rows is checked
        // too: an insertion announced wrongly or an inconsistent index fails the test.
        QAbstractItemModelTester tester(&list);
        QCOMPARE(list.content(), u"empty"_s);
        QCOMPARE(list.total(), 0);

        addFour(world);
        QCOMPARE(list.total(), 4);
        QCOMPARE(list.content(), u"grouped"_s);
        // Groups do not follow age: acme is the newest entry, yet People stands before Brands. Age
        // decides only within a group, where gonna at 3 minutes precedes zed at 4.
        QCOMPARE(groupTitles(list), (QStringList{u"People"_s, u"Brands"_s, u"Uncategorised"_s}));
        QCOMPARE(shownTerms(list), (QStringList{u"mirrel"_s, u"acme"_s, u"gonna"_s, u"zed"_s}));
        QCOMPARE(list.groupSize(u"Uncategorised"_s), 2);
        // An unknown source reads as taught; unknown categories count as none.
        QCOMPARE(list.taughtCount(), 3);
        QCOMPARE(list.autoCount(), 1);
        // The empty key gathers gonna, which has no category, and zed, whose category is unknown.
        // The figures 1 + 1 + 2 add up to the total of 4.
        QCOMPARE(list.categoryCounts(), (QVariantMap{{u"person"_s, 1}, {u"brand"_s, 1}, {QString(), 2}}));
        const QModelIndex acme = list.index(1);
        QCOMPARE(acme.data(DictionaryListModel::SourceRole).toString(), u"auto"_s);
        QCOMPARE(acme.data(DictionaryListModel::AliasCountRole).toInt(), 2);
        QVERIFY(!acme.data(DictionaryListModel::HasSoundsLikeRole).toBool());
        QVERIFY(list.index(0).data(DictionaryListModel::HasSoundsLikeRole).toBool());
    }

    // The brand rules the program seeds are nobody's teaching: not counted or filtered as taught
    // and tagged as built in, until the user makes one their own.
    void builtInRulesAreNotTheUsers()
    {
        LibraryWorld world;
        DefaultDictionarySeedService::seedIfNeeded(world.store.container(), world.settings, world.clock);
        world.addEntry(u"mirrel"_s, u"Mirel"_s, 1);
        DictionaryListModel list(&world.store.container(), nullptr, world.clock, &world.log);
        // Two seeded rules and the one word added here. Both seeded rules count as brands below
        // but add nothing to the taught or auto figures, so those two figures need not add up to
        // the total.
        QCOMPARE(list.total(), 3);
        QCOMPARE(list.taughtCount(), 1);
        QCOMPARE(list.autoCount(), 0);
        QCOMPARE(list.categoryCounts().value(u"brand"_s).toInt(), 2);
        QStringList sources;
        for (int row = 0; row < list.rowCount(); ++row)
            sources << list.index(row).data(DictionaryListModel::SourceRole).toString();
        // Sorted so that the comparison does not depend on where the seeded rules stand among the
        // rows.
        sources.sort();
        QCOMPARE(sources, (QStringList{u"builtIn"_s, u"builtIn"_s, u"taught"_s}));
        list.setSourceFilter(u"manual"_s);
        QCOMPARE(shownTerms(list), QStringList{u"mirrel"_s});

        // Another replacement makes the rule the user's.
        auto seeded = world.main().fetch<DictionaryEntry>(
            FetchDescriptor{Predicate::equal(DictionaryEntry::Term,
                                             QString::fromLatin1(DefaultDictionarySeedService::secondMishearing)),
                            {},
                            1});
        QCOMPARE(seeded.size(), 1);
        seeded.first()->setReplacement(u"Novar Ltd"_s);
        QVERIFY(world.main().save());
        // There are still three entries, so nothing but this call brings the figures up to date.
        // The manual filter set above is still on and now lets both the user's word and the
        // changed rule through.
        list.recomputeCounts();
        QCOMPARE(list.taughtCount(), 2);
        QCOMPARE(shownTerms(list).size(), 2);
    }

    void countsAliases_data()
    {
        QTest::addColumn<QString>("aliases");
        QTest::addColumn<int>("count");
        QTest::newRow("two with a blank") << u"Akme, Acmé"_s << 2;
        // A piece without characters is dropped, but a piece holding just a blank is kept: ",,"
        // gives 0, while "a, ,b" splits into "a", " " and "b" and gives 3. Trimming the pieces
        // before dropping the empty ones would make that 2.
        QTest::newRow("commas only") << u",,"_s << 0;
        QTest::newRow("a blank piece counts") << u"a, ,b"_s << 3;
        QTest::newRow("empty") << QString() << 0;
    }
    void countsAliases()
    {
        QFETCH(QString, aliases);
        QFETCH(int, count);
        QCOMPARE(DictionaryListModel::aliasCount(aliases), count);
    }

    // Search follows the field 180 ms after the last keystroke; term, replacement and aliases
    // are searched without regard to case, the hint not at all, accents not folded.
    void searchesAfterTheDebounce_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<QString>("content");
        QTest::newRow("replacement, any case") << u"MIREL"_s << QStringList{u"mirrel"_s} << u"list"_s;
        // The aliases are matched as one text, separator included: "kme, ac" runs from the end of
        // Akme over the comma and blank into Acmé.
        QTest::newRow("across two aliases") << u"kme, ac"_s << QStringList{u"acme"_s} << u"list"_s;
        QTest::newRow("sounds-like is not searched") << u"mee-rel"_s << QStringList{} << u"noMatches"_s;
        QTest::newRow("accents are not folded") << u"acme"_s << QStringList{u"acme"_s} << u"list"_s;
        // The blanks do arrive in the debounced query unchanged, but they do not count as a
        // search: all four entries stay and the content remains grouped instead of turning into a
        // list.
        QTest::newRow("blanks alone filter nothing") << u" \n "_s
                                                     << QStringList{u"mirrel"_s, u"acme"_s, u"gonna"_s, u"zed"_s}
                                                     << u"grouped"_s;
    }
    void searchesAfterTheDebounce()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, found);
        QFETCH(QString, content);
        LibraryWorld world;
        addFour(world);
        DictionaryListModel list(&world.store.container(), nullptr, world.clock, nullptr);
        list.setQuery(query);
        // One millisecond short of 180 the old content must still stand, and the next one applies
        // the query. For the row of blanks the content reads grouped on both sides, so there only
        // debouncedQuery() shows that the query arrived.
        world.clock.advance(179);
        QCOMPARE(list.content(), u"grouped"_s);
        world.clock.advance(1);
        QCOMPARE(list.debouncedQuery(), query);
        QCOMPARE(list.content(), content);
        QCOMPARE(shownTerms(list), found);
    }

    void textTypedAndRemovedWithinTheDebounceNeverFilters()
    {
        LibraryWorld world;
        addFour(world);
        DictionaryListModel list(&world.store.container(), nullptr, world.clock, nullptr);
        // Made after the list, so it counts only signals that the typing below causes.
        QSignalSpy filters(&list, &DictionaryListModel::filterChanged);
        list.setQuery(u"zz"_s);
        world.clock.advance(100);
        // At 100 ms the first text has not been applied, and the field is back to the query
        // already in force. The 500 ms that follow outlast either debounce, so a signal from one
        // of them would be counted.
        list.setQuery(QString());
        world.clock.advance(500);
        QCOMPARE(filters.count(), 0);
        QCOMPARE(list.content(), u"grouped"_s);
    }

    void filtersBySourceAndCategory()
    {
        LibraryWorld world;
        addFour(world);
        DictionaryListModel list(&world.store.container(), nullptr, world.clock, nullptr);
        // "manual" covers more than the stored source taught: zed, stored as imported, passes as
        // well. Any active filter also replaces the groups with a plain list.
        list.setSourceFilter(u"manual"_s);
        QCOMPARE(list.content(), u"list"_s);
        QCOMPARE(shownTerms(list), (QStringList{u"mirrel"_s, u"gonna"_s, u"zed"_s}));
        list.setSourceFilter(u"auto"_s);
        QCOMPARE(shownTerms(list), QStringList{u"acme"_s});
        list.setSourceFilter(u"all"_s);
        list.toggleCategory(u"brand"_s);
        // Chosen categories widen each other: an entry passes when it has one of them. No entry is
        // a place, yet acme still shows because brand is chosen too.
        list.toggleCategory(u"place"_s);
        QCOMPARE(list.categoryFilters(), (QStringList{u"brand"_s, u"place"_s}));
        QCOMPARE(shownTerms(list), QStringList{u"acme"_s});
        // Leaves place as the only category, which no entry has. The content is then noMatches,
        // not the empty that stands for a dictionary without entries.
        list.toggleCategory(u"brand"_s);
        QCOMPARE(list.content(), u"noMatches"_s);
        QVERIFY(list.isFiltering());

        // The clock does not move before the reset, so this query is typed but not yet applied.
        // The reset has to clear the field, the place filter and the waiting debounce together;
        // otherwise "zzz" would take effect 180 ms later.
        list.setQuery(u"zzz"_s);
        list.resetFilters();
        QCOMPARE(list.query(), QString());
        QCOMPARE(list.debouncedQuery(), QString());
        QCOMPARE(list.sourceFilter(), u"all"_s);
        QVERIFY(list.categoryFilters().isEmpty());
        QCOMPARE(list.content(), u"grouped"_s);
        // The debounce that was running writes nothing afterwards.
        world.clock.advance(500);
        QCOMPARE(list.debouncedQuery(), QString());
    }

    // The figures are recounted when the number of entries or pending suggestions changes and
    // when asked (the editor closed), not when an entry changes in place.
    void recountsAtItsMoments()
    {
        LibraryWorld world;
        auto entry = world.addEntry(u"acme"_s, u"Acme"_s, 1);
        DictionaryListModel list(&world.store.container(), nullptr, world.clock, nullptr);
        list.appeared();
        QCOMPARE(list.categoryCounts(), (QVariantMap{{QString(), 1}}));

        entry->setCategoryRaw(u"brand"_s);
        QVERIFY(world.main().save());
        QCOMPARE(list.categoryCounts(), (QVariantMap{{QString(), 1}}));
        list.recomputeCounts();
        QCOMPARE(list.categoryCounts(), (QVariantMap{{u"brand"_s, 1}}));

        QCOMPARE(list.pendingCount(), 0);
        auto suggestion = world.addSuggestion(u"teh"_s, u"the"_s, 1);
        QCOMPARE(list.pendingCount(), 1);
        // Accepting changes two things: the suggestion is no longer pending, taking that count
        // from 1 to 0, and a new entry joins the dictionary, taking the total from 1 to 2.
        world.suggestions.accept(suggestion);
        QCOMPARE(list.pendingCount(), 0);
        // Teaching added an entry: counted without a prompt.
        QCOMPARE(list.total(), 2);
        QCOMPARE(list.taughtCount(), 2);
    }

    void exportsEveryEntryNewestFirst()
    {
        LibraryWorld world;
        addFour(world);
        DictionaryListModel list(&world.store.container(), nullptr, world.clock, &world.log);
        // Would leave only acme on screen. The file below still holds all four entries, so the
        // export must not be built from the shown rows.
        list.setSourceFilter(u"auto"_s);
        // The name carries the local date, not the UTC one: 12:00 UTC on 17 December is already
        // the 18th in a zone 13 hours ahead.
        QCOMPARE(list.exporter()->suggestedName(),
                 u"nolvar-dictionary-"_s + world.clock.now().toLocalTime().date().toString(u"yyyy-MM-dd"_s)
                     + u".csv"_s);
        // Comes before the first write() in each export test. One call is enough for several
        // writes, as the failed export below is repeated without another.
        list.exporter()->prepare();
        QTemporaryDir dir;
        const QString path = dir.filePath(u"out.csv"_s);
        QVERIFY(list.exporter()->write(QUrl::fromLocalFile(path)));
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // Only the header is unquoted. Quotes keep "Akme, Acmé" in one column despite its comma,
        // empty fields are written as "", and the unknown category planet comes out empty. The
        // source has no column.
        QCOMPARE(QString::fromUtf8(written.readAll()),
                 u"term,replacement,category,aliases,sounds_like\n"
                 u"\"acme\",\"Acme\",\"brand\",\"Akme, Acmé\",\"\"\n"
                 u"\"mirrel\",\"Mirel\",\"person\",\"\",\"mee-rel\"\n"
                 u"\"gonna\",\"going to\",\"\",\"\",\"\"\n"
                 u"\"zed\",\"Zed\",\"\",\"\",\"\"\n"_s);
        QVERIFY(list.exporter()->error().isEmpty());
    }

    // A folder that cannot be written, or a disk that fills up: the error shows, goes to the log,
    // and the file that was there stays whole.
    void aFailedExportSaysSoAndKeepsTheOldFile_data()
    {
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::newRow("read-only folder") << true;
        QTest::newRow("full disk") << false;
    }
    void aFailedExportSaysSoAndKeepsTheOldFile()
    {
        QFETCH(bool, readOnlyFolder);
        // Permission bits do not hold back a process with effective user id 0, so its export would
        // succeed and the row would prove nothing.
        if (readOnlyFolder && ::geteuid() == 0)
            QSKIP("root writes into read-only folders; the full disk stands in");
        LibraryWorld world;
        addFour(world);
        DictionaryListModel list(&world.store.container(), nullptr, world.clock, &world.log);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"dictionary.csv"_s);
        {
            // The inner block closes the file, which flushes its contents to disk before the
            // export touches the same path.
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old contents\n");
        }
        list.exporter()->prepare();
        QSignalSpy errors(list.exporter(), &LibraryExport::errorChanged);
        if (readOnlyFolder) {
            // The folder can still be entered and read, but no name in it can be created, renamed
            // or removed. The old file's own permissions are unchanged.
            QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
            QVERIFY(!list.exporter()->write(QUrl::fromLocalFile(path)));
            // Writing is allowed again so that the good export at the end can succeed and the
            // temporary folder can be removed.
            QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        } else {
            // Holds for this block only, so the later good export runs without it. The header line
            // alone takes 46 bytes, so the export cannot fit.
            const FileSizeLimit diskFull(16);
            QVERIFY(!list.exporter()->write(QUrl::fromLocalFile(path)));
        }
        // Counted from after prepare(): one failed write announces its error exactly once.
        QCOMPARE(errors.count(), 1);
        QVERIFY(list.exporter()->error().startsWith(u"Couldn’t export the dictionary: "_s));
        QCOMPARE(world.log.entries().constLast().payload.value(u"step"_s).toString(), u"dictionary_export_failed"_s);
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old contents\n"));
        // A half-written file left under another visible name would appear in this listing.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"dictionary.csv"_s});

        // A good export afterwards clears the message.
        QVERIFY(list.exporter()->write(QUrl::fromLocalFile(path)));
        QVERIFY(list.exporter()->error().isEmpty());
    }

    // A location that names no folder of this computer is refused with the reason and writes
    // nothing: a relative one would land in whatever folder the program runs in.
    void anExportToNoFolderOfThisComputerIsRefused_data()
    {
        QTest::addColumn<QUrl>("location");
        // What the shown reason says.
        QTest::addColumn<QString>("reason");
        const QString noFolder = u"does not say which folder"_s;
        QTest::newRow("bare name") << QUrl(u"out.csv"_s) << noFolder;
        QTest::newRow("relative path") << QUrl(u"exports/out.csv"_s) << noFolder;
        // It has the file scheme but a relative path, so looking at the scheme alone would let it
        // through.
        QTest::newRow("file URL of a bare name") << QUrl(u"file:out.csv"_s) << noFolder;
        QTest::newRow("file on another host")
            << QUrl(u"file://elsewhere/out.csv"_s) << u"not a file on this computer"_s;
        // Read as a path, it would be the root folder's out.csv.
        QTest::newRow("host without a scheme") << QUrl(u"//elsewhere/out.csv"_s) << u"not a file on this computer"_s;
        QTest::newRow("web address") << QUrl(u"https://example.org/out.csv"_s) << u"not a file on this computer"_s;
    }
    void anExportToNoFolderOfThisComputerIsRefused()
    {
        QFETCH(QUrl, location);
        QFETCH(QString, reason);
        LibraryWorld world;
        addFour(world);
        DictionaryListModel list(&world.store.container(), nullptr, world.clock, &world.log);
        QTemporaryDir working;
        QVERIFY(working.isValid());
        // The folder exists so that "exports/out.csv" could really be written here; without it the
        // write would fail for want of a folder, not because the location is refused.
        QVERIFY(QDir(working.path()).mkdir(u"exports"_s));
        const QString wasWorking = QDir::currentPath();
        // A relative path resolves against the current folder, so a stray file would land in this
        // empty one, where the listings below find it.
        QVERIFY(QDir::setCurrent(working.path()));
        list.exporter()->prepare();
        const bool written = list.exporter()->write(location);
        // The current folder belongs to the whole process, and a failing QVERIFY returns at once.
        // The result is therefore kept and checked only after the old folder is back; otherwise
        // later tests would start in a folder that has been removed.
        QDir::setCurrent(wasWorking);
        QVERIFY(!written);
        const QString error = list.exporter()->error();
        QVERIFY2(error.startsWith(u"Couldn’t export the dictionary: "_s) && error.contains(reason), qPrintable(error));
        QCOMPARE(world.log.entries().constLast().payload.value(u"step"_s).toString(), u"dictionary_export_failed"_s);
        // Hidden files are listed too, so a temporary file with a leading dot does not go
        // unnoticed.
        QCOMPARE(QDir(working.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        QCOMPARE(QDir(working.filePath(u"exports"_s)).entryList(QDir::Files | QDir::Hidden), QStringList());
        // Nor in the folder a host's name would leave of the location.
        QVERIFY(!QFileInfo::exists(u"/"_s + location.fileName()));
    }

    void createsAWord()
    {
        LibraryWorld world;
        DictionaryEditorModel editor(&world.store.container(), &world.log, world.clock);
        QVERIFY(!editor.isEditMode());
        QVERIFY(!editor.canSave());
        // The é is typed as e followed by a combining accent, with blanks around the word. The
        // stored term below is trimmed and holds the single character U+00E9, so both spellings
        // end up as the same text.
        editor.setTerm(u"  Cafe\u0301  "_s);
        QVERIFY(!editor.canSave());
        editor.setReplacement(u"Caf\u00e9 Noir"_s);
        QVERIFY(editor.canSave());
        editor.setCategory(u"brand"_s);
        // An unknown category is ignored and does not clear the choice: brand is what gets stored.
        editor.setCategory(u"planet"_s);
        // Only the outer blanks go; the one after the comma stays in the stored text.
        editor.setAliases(u"  cafe noir, kafe  "_s);
        QSignalSpy done(&editor, &DictionaryEditorModel::done);
        QVERIFY(editor.save());
        QCOMPARE(done.count(), 1);
        const auto stored = world.main().fetch<DictionaryEntry>();
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.constFirst()->term(), u"Caf\u00e9"_s);
        QCOMPARE(stored.constFirst()->categoryRaw(), u"brand"_s);
        QCOMPARE(stored.constFirst()->aliases(), u"cafe noir, kafe"_s);
        QCOMPARE(stored.constFirst()->sourceRaw(), u"taught"_s);
        QCOMPARE(stored.constFirst()->addedAt(), world.clock.now());
    }

    // A field that the save would trim to nothing cannot be saved.
    void blankFieldsCannotBeSaved_data()
    {
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("replacement");
        QTest::newRow("spaces") << u"   "_s << u"Acme"_s;
        QTest::newRow("line breaks") << u"\n\r\n"_s << u"Acme"_s;
        // U+2028, the Unicode line separator, counts as blank just like the tab and the line feed.
        QTest::newRow("replacement of breaks and tabs") << u"acme"_s << u"\t\u2028\n"_s;
    }
    void blankFieldsCannotBeSaved()
    {
        QFETCH(QString, term);
        QFETCH(QString, replacement);
        LibraryWorld world;
        DictionaryEditorModel editor(&world.store.container(), &world.log, world.clock);
        editor.setTerm(term);
        editor.setReplacement(replacement);
        QVERIFY(!editor.canSave());
        // save() checks for itself and does not rely on a disabled button: it returns false and
        // stores nothing.
        QVERIFY(!editor.save());
        QVERIFY(world.main().fetch<DictionaryEntry>().isEmpty());
    }

    void editsAndDeletesAnEntry()
    {
        LibraryWorld world;
        // An unknown category and a hint of a single blank, two stored values the sheet does not
        // keep as they are: the category shows as none, and saving trims the hint to an empty
        // text.
        auto learned = world.addEntry(u"acme"_s, u"Acme"_s, 30, u"auto"_s, u"planet"_s, QString(), u" "_s);
        const QDateTime addedAt = learned->addedAt();
        DictionaryEditorModel editor(&world.store.container(), &world.log, world.clock);
        // QUuid writes braces around its text by default; the sheet is given the id without them.
        editor.setEntryId(learned->id().toString(QUuid::WithoutBraces));
        QVERIFY(editor.isEditMode());
        QCOMPARE(editor.term(), u"acme"_s);
        QCOMPARE(editor.category(), QString());
        QVERIFY(editor.advancedExpanded());
        editor.setReplacement(u"ACME Corp"_s);
        editor.setCategory(u"brand"_s);
        QVERIFY(editor.save());
        // The editor got only the id, yet the record held here shows the new text without another
        // fetch, so its save reaches objects already loaded in the main context.
        QCOMPARE(learned->replacement(), u"ACME Corp"_s);
        QCOMPARE(learned->categoryRaw(), u"brand"_s);
        QCOMPARE(learned->soundsLike(), QString());
        // Editing by hand does not turn a learned entry into a taught one, and the time it was
        // added stays, so it keeps its place in the newest-first order.
        QCOMPARE(learned->sourceRaw(), u"auto"_s);
        QCOMPARE(learned->addedAt(), addedAt);

        DictionaryEditorModel deleting(&world.store.container(), &world.log, world.clock);
        deleting.setEntryId(learned->id().toString(QUuid::WithoutBraces));
        QVERIFY(deleting.remove());
        QVERIFY(world.main().fetch<DictionaryEntry>().isEmpty());
    }

    // The sheet writes in a context of its own: a refused save keeps what the rest of the window
    // has pending, keeps what was typed, shows why and logs it; the next try goes through.
    void aRefusedSaveKeepsOtherPendingChanges()
    {
        LibraryWorld world;
        auto other = world.addEntry(u"other"_s, u"Other"_s, 5);
        auto edited = world.addEntry(u"acme"_s, u"Acme"_s, 1);
        // Changed in the main context and left unsaved. This is the pending work that the sheet's
        // failures, and later its success, must not save, drop or overwrite.
        other->setReplacement(u"Pending elsewhere"_s);

        DictionaryEditorModel editor(&world.store.container(), &world.log, world.clock);
        editor.setEntryId(edited->id().toString(QUuid::WithoutBraces));
        editor.setReplacement(u"Acme Inc"_s);
        QSignalSpy done(&editor, &DictionaryEditorModel::done);
        {
            // Lives for this block only. The save runs into the refused update and the removal
            // into the refused delete; leaving the block lifts both, so the retry below can
            // succeed.
            StoreRefusal refusal(world.store.container(), u"DictionaryEntry"_s);
            QVERIFY(refusal.isActive());
            QVERIFY(!editor.save());
            QVERIFY(!editor.remove());
        }
        QCOMPARE(done.count(), 0);
        QVERIFY2(editor.errorMessage().contains(u"disk full"_s), qPrintable(editor.errorMessage()));
        QCOMPARE(editor.replacement(), u"Acme Inc"_s);
        // One error for the save and one for the removal; the first logged is the save's.
        QCOMPARE(world.log.entries(EventKind::error).size(), 2);
        QCOMPARE(world.log.entries().constFirst().payload.value(u"step"_s).toString(),
                 u"dictionary_editor_save_failed"_s);
        QVERIFY(world.main().hasChanges());
        QCOMPARE(other->replacement(), u"Pending elsewhere"_s);
        // The refused text stays in the sheet and does not leak into the main context, where the
        // record still reads as stored.
        QCOMPARE(edited->replacement(), u"Acme"_s);

        // Nothing is typed again: the sheet still holds Acme Inc. A successful save also clears
        // the message left by the failures.
        QVERIFY(editor.save());
        QCOMPARE(done.count(), 1);
        QVERIFY(editor.errorMessage().isEmpty());
        QCOMPARE(edited->replacement(), u"Acme Inc"_s);
        QCOMPARE(other->replacement(), u"Pending elsewhere"_s);
    }

    // Three cards in order of creation, newest first; each answer waits for the card's exit
    // before the next comes; answers during an exit are ignored; then nothing is left.
    void theDeckGoesThroughEveryCard()
    {
        LibraryWorld world;
        // Added out of order, at 30, 1 and 10 minutes, so the deck has to sort: teh, recieve, old.
        // With no replacement this card shows its candidate in that place, and with no sightings
        // its label has no frequency sentence.
        world.addSuggestion(u"old"_s, QString(), 30);
        world.addSuggestion(u"teh"_s, u"the"_s, 1, {world.clock.now().addDays(-1), world.clock.now().addDays(-2)});
        world.addSuggestion(u"recieve"_s, u"receive"_s, 10);
        SuggestionDeckModel deck(&world.store.container(), &world.suggestions, world.clock);
        deck.appeared();
        QCOMPARE(deck.deckSize(), 3);
        QCOMPARE(deck.position(), 1);
        QCOMPARE(deck.candidate(), u"teh"_s);
        QVERIFY(!deck.humanFrequency().isEmpty());
        QCOMPARE(deck.accessibleLabel(), u"I heard you say teh, but I wrote the. "_s + deck.humanFrequency() + u"."_s);

        deck.accept();
        // This call and the skip after it fall within the first answer's exit. If either took
        // effect, the burst id would be 2 or the card would no longer be accepting.
        deck.accept();
        deck.skip();
        QCOMPARE(deck.burstId(), 1);
        QCOMPARE(deck.cardState(), u"accepting"_s);
        // The answered card still shows while it leaves.
        QCOMPARE(deck.candidate(), u"teh"_s);
        // The card stays until the very last millisecond of its exit; one more brings the next.
        world.clock.advance(SuggestionDeckModel::acceptExitMs - 1);
        QCOMPARE(deck.position(), 1);
        world.clock.advance(1);
        QCOMPARE(deck.cardState(), u"idle"_s);
        QCOMPARE(deck.position(), 2);
        QCOMPARE(deck.candidate(), u"recieve"_s);
        // Suggestions that turn up while the deck is open wait for the next one.
        world.addSuggestion(u"late"_s, u"Late"_s, 0);
        QCOMPARE(deck.deckSize(), 3);

        deck.skip();
        world.clock.advance(SuggestionDeckModel::skipExitMs);
        QCOMPARE(deck.candidate(), u"old"_s);
        QCOMPARE(deck.displayReplacement(), u"old"_s);
        QCOMPARE(deck.accessibleLabel(), u"I heard you say old, but I wrote old."_s);
        deck.accept();
        world.clock.advance(SuggestionDeckModel::acceptExitMs);
        QVERIFY(!deck.hasCard());
        // The position stops at the last card and does not run on to 4.
        QCOMPARE(deck.position(), 3);
        // Two cards were accepted and one skipped: only accepting sets off a burst.
        QCOMPARE(deck.burstId(), 2);

        QStringList statuses;
        FetchDescriptor byAge;
        byAge.sortBy = {{DictionarySuggestion::CreatedAt, true}};
        for (const auto &s : world.main().fetch<DictionarySuggestion>(byAge))
            statuses << s->statusRaw();
        // Oldest first: old accepted, recieve dismissed by the skip, teh accepted, and late still
        // pending because it was never in this deck.
        QCOMPARE(statuses, (QStringList{u"accepted"_s, u"dismissed"_s, u"accepted"_s, u"pending"_s}));
        // The one with an empty replacement taught nothing.
        QCOMPARE(world.main().fetch<DictionaryEntry>().size(), 1);
    }

    void theDeckEndsWhereASuggestionWasDeleted()
    {
        LibraryWorld world;
        world.addSuggestion(u"one"_s, u"One"_s, 1);
        auto gone = world.addSuggestion(u"two"_s, u"Two"_s, 2);
        world.addSuggestion(u"three"_s, u"Three"_s, 3);
        SuggestionDeckModel deck(&world.store.container(), &world.suggestions, world.clock);
        // Built now, but its cards are not chosen until appeared() below, by which time nothing is
        // pending any more.
        SuggestionDeckModel empty(&world.store.container(), &world.suggestions, world.clock);
        deck.appeared();
        // Removes the second card after the deck has taken its three. Once the first is skipped
        // the deck looks for it in vain and ends there, though three is still pending; it does not
        // jump ahead.
        world.main().deleteRecord(gone);
        QVERIFY(world.main().save());
        deck.skip();
        world.clock.advance(SuggestionDeckModel::skipExitMs);
        QVERIFY(!deck.hasCard());
        // With no card left an answer does nothing, so the burst id stays at 0.
        deck.accept();
        QCOMPARE(deck.burstId(), 0);

        // Two records remain, one and three. Dismissing the first and the last of the fetch covers
        // both in whatever order they come; one was already dismissed by the skip.
        world.suggestions.dismiss(world.main().fetch<DictionarySuggestion>().constFirst());
        world.suggestions.dismiss(world.main().fetch<DictionarySuggestion>().constLast());
        empty.appeared();
        QVERIFY(!empty.hasCard());
        QCOMPARE(empty.deckSize(), 0);
    }

    void theBurstSpreadsRisesAndFades()
    {
        const auto &specs = ParticleBurst::specs();
        QCOMPARE(specs.size(), size_t(28));
        QCOMPARE(specs[0].angle, -0.25);
        QCOMPARE(specs[0].speed, 90.0);
        QCOMPARE(specs[0].size, 2.5);
        QCOMPARE(specs[5].speed, 90.0 + 65);
        // Evaluated from the left: 3 * 5 is 15, 15 % 4 is 3, and 3 + 2.5 gives 5.5.
        QCOMPARE(specs[5].size, 3 * 5 % 4 + 2.5);
        QCOMPARE(specs[5].colorIndex, 2);

        QVERIFY(!ParticleBurst::frame(-0.01, {200, 100}).visible);
        // The end is exclusive: at exactly 0.7 the burst is already gone, while at 0 it is
        // visible.
        QVERIFY(!ParticleBurst::frame(0.7, {200, 100}).visible);
        const auto start = ParticleBurst::frame(0, {200, 100});
        QCOMPARE(start.opacity, 1.0);
        // Every dot starts centred on the middle.
        QCOMPARE(start.paths[0].boundingRect().center(), QPointF(100, 50));
        const auto later = ParticleBurst::frame(0.35, {200, 100});
        // 0.35 is half of 0.7, and 0.125 is one half cubed: the fade is steeper than a straight
        // line, which would leave 0.5.
        QCOMPARE(later.opacity, 0.125);
        // Counted at the later moment because toFillPolygons() joins subpaths whose bounds
        // overlap. At the start the dots lie on one another and would merge; once they have
        // spread, each gives a polygon of its own.
        int dots = 0;
        for (const auto &path : later.paths)
            dots += int(path.toFillPolygons().size());
        QCOMPARE(dots, 28);
        // By half time the dots of the first path already span more than half of the 200 wide
        // area.
        QVERIFY(later.paths[0].boundingRect().width() > 100);
    }
};

// Runs under a QCoreApplication, without a display: the models and the painter paths used here
// need no window.
QTEST_GUILESS_MAIN(TestDictionaryPage)
#include "tst_dictionary_page.moc"
