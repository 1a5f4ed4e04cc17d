// Bringing a CSV file in: the file read as UTF-8 or in the character set detected, a file above
// 4 MB refused unread; rows already stored or repeated in the file skipped; a refused save
// leaving nothing behind and saying why; and the sheet's model from file to store.
#include "Companion/Library/LibraryFileReader.h"
#include "Companion/Library/LibraryImportModel.h"
#include "Companion/Library/LibraryImporter.h"
#include "Companion/Library/StoreRefusal.h"
#include "Models/DictionaryEntry.h"
#include "Models/ModelContext.h"
#include "Models/Snippet.h"
#include "support/ManualClock.h"
#include "support/RecordingEventLog.h"
#include "support/TemporaryStore.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace
{
// Gives back the path, or an empty string when the file can't be opened or is written only in
// part. The QFile closes as the function returns, so the bytes are on their way out of its buffer
// before a reader opens the path.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return file.fileName();
}

// The date lies in 2025 and the imports below use other times, so a query on AddedAt can tell
// stored entries from imported ones.
std::shared_ptr<DictionaryEntry> storedEntry(const QString &term, DictionaryEntry::Source source)
{
    return std::make_shared<DictionaryEntry>(QUuid::createUuid(), term, u"Stored"_s,
                                             QDateTime(QDate(2025, 1, 1), QTime(8, 0), Qt::UTC), source, std::nullopt,
                                             QString(), QString());
}

// Sorted by term, so the expected lists don't depend on the order of insertion. The terms come
// back as stored, with their blanks and their composition.
QStringList terms(ModelContext &context)
{
    QStringList all;
    FetchDescriptor byTerm;
    byTerm.sortBy = {{DictionaryEntry::Term, true}};
    for (const auto &entry : context.fetch<DictionaryEntry>(byTerm))
        all << entry->term();
    return all;
}
}

class TestLibraryImport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsTheFileText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("UTF-8") << u"term,replacement\nm\u00fcller,M\u00fcller \u041c\u0438\u0440\u0435\u043b\n"_s.toUtf8()
                               << u"term,replacement\nm\u00fcller,M\u00fcller \u041c\u0438\u0440\u0435\u043b\n"_s;
        QTest::newRow("UTF-8 with byte-order mark") << QByteArray("\xEF\xBB\xBFterm\n")
                                                    << u"term\n"_s;
        // The byte FC followed by a letter is not valid UTF-8, so the reader has to detect another
        // character set. When editing, mind that a hex escape swallows any hex digits after it:
        // the next character must not be 0 to 9 or a to f.
        QTest::newRow("Latin-1") << QByteArray("term,replacement\nm\xfcller,M\xfcller\ncaf\xe9,Caf\xe9 cr\xe8me\n")
                                 << u"term,replacement\nm\u00fcller,M\u00fcller\ncaf\u00e9,Caf\u00e9 cr\u00e8me\n"_s;
        // An empty file is a successful read of empty text, not an error.
        QTest::newRow("empty") << QByteArray() << QString();
    }
    void readsTheFileText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QTemporaryDir dir;
        const auto read = LibraryFileReader::readText(writeFile(dir, u"words.csv"_s, bytes));
        QVERIFY(read.ok());
        // Taken as a copy because remove() changes the string in place. Removing U+FEFF lets the
        // test pass whether or not the reader leaves the mark in; the CSV parser copes with it
        // too.
        QString readText = read.value();
        QCOMPARE(readText.remove(QChar(0xFEFF)), text);
    }

    void refusesWhatItCannotRead()
    {
        QTemporaryDir dir;
        // 5 * 1024 * 1024 is 5,242,880 bytes against a cap of 4,194,304.
        const QString big = writeFile(dir, u"big.csv"_s, QByteArray(5 * 1024 * 1024, 'a'));
        const auto refused = LibraryFileReader::readText(big);
        QVERIFY(!refused.ok());
        QCOMPARE(refused.error().message, u"Couldn’t read the file: it is larger than 4 MB."_s);
        // Exactly the cap still reads.
        QVERIFY(LibraryFileReader::readText(writeFile(dir, u"cap.csv"_s, QByteArray(4 * 1024 * 1024, 'a'))).ok());

        // Only the start of the message is compared, since the reason that follows is left open
        // here.
        const auto missing = LibraryFileReader::readText(dir.filePath(u"gone.csv"_s));
        QVERIFY(!missing.ok());
        QVERIFY(missing.error().message.startsWith(u"Couldn’t read the file: "_s));
        // A folder's path exists but is not a readable file, so it must end in an error and not in
        // empty text.
        const auto folder = LibraryFileReader::readText(dir.path());
        QVERIFY(!folder.ok());
    }

    // A row is skipped when its term is stored (taught or learned, whatever the case, composition
    // or blanks) or came earlier in the file; every new entry is taught and carries the one time.
    void skipsStoredAndRepeatedTerms()
    {
        // Two contexts share one container: main stands for the window and own does the import.
        // The stored entries are saved first so that the import finds them in the store.
        TemporaryStore store;
        QVERIFY(store.isOpen());
        ModelContext &main = store.container().mainContext();
        main.insert(storedEntry(u"  Cafe\u0301 "_s, DictionaryEntry::Source::taught));
        main.insert(storedEntry(u"acme"_s, DictionaryEntry::Source::automatic));
        QVERIFY(main.save());

        // Of the five rows, the first matches the stored term once case, composition and blanks
        // are set aside, the second matches the learned one, and NEW repeats new. Two are left to
        // insert.
        const auto parsed = LibraryCSV::parseDictionary(u"term,replacement,category,aliases,sounds_like\n"
                                                        u"CAF\u00c9,Caf\u00e9\nAcme,Acme Inc\nnew,New,brand,\"n, N\",noo\n"
                                                        u"NEW,Newer\nother,Other\n"_s);
        auto own = store.container().makeContext();
        const QDateTime now(QDate(2026, 3, 4), QTime(10, 30), Qt::UTC);
        // importRows returns a failure or nothing, so the negation means success.
        QVERIFY(!LibraryImporter::importRows(*own, LibraryImportTarget::dictionary, parsed, now));

        QCOMPARE(terms(main), (QStringList{u"  Cafe\u0301 "_s, u"acme"_s, u"new"_s, u"other"_s}));
        FetchDescriptor imported;
        // Selecting by the exact time proves that both new entries carry the one passed in, and
        // leaves out those stored in 2025.
        imported.predicate = Predicate::equal(DictionaryEntry::AddedAt, now);
        const auto added = main.fetch<DictionaryEntry>(imported);
        QCOMPARE(added.size(), 2);
        for (const auto &entry : added)
            QCOMPARE(entry->sourceRaw(), u"taught"_s);
        // The iterator is dereferenced without a check against the end. That holds because the
        // comparisons above return from the test early unless new is among the two entries.
        const auto fresh = *std::find_if(added.cbegin(), added.cend(), [](const auto &e) { return e->term() == u"new"_s; });
        // New and not Newer: the first of two repeated rows wins, and the later one doesn't
        // overwrite it.
        QCOMPARE(fresh->replacement(), u"New"_s);
        QCOMPARE(fresh->categoryRaw(), u"brand"_s);
        QCOMPARE(fresh->aliases(), u"n, N"_s);
        QCOMPARE(fresh->soundsLike(), u"noo"_s);
    }

    // The stored Sig keeps the row sig out in spite of the capital, so only addr is added. Its
    // enabled cell is false, the value that a lost cell would not give.
    void importsSnippetsWithTheirSwitch()
    {
        TemporaryStore store;
        QVERIFY(store.isOpen());
        ModelContext &main = store.container().mainContext();
        main.insert(std::make_shared<Snippet>(u"Sig"_s, u"Old"_s));
        QVERIFY(main.save());
        const auto parsed = LibraryCSV::parseSnippets(u"trigger,body,enabled\nsig,New,true\naddr,Street 1,false\n"_s);
        auto own = store.container().makeContext();
        const QDateTime now(QDate(2026, 3, 4), QTime(10, 30), Qt::UTC);
        QVERIFY(!LibraryImporter::importRows(*own, LibraryImportTarget::snippets, parsed, now));
        // Rows of the other kind are passed over.
        QVERIFY(!LibraryImporter::importRows(*own, LibraryImportTarget::dictionary, parsed, now));
        // The second call, for the dictionary, succeeded without writing: there are still two
        // snippets, and no dictionary entry was made from them.
        const auto snippets = main.fetch<Snippet>();
        QCOMPARE(snippets.size(), 2);
        const auto addr = *std::find_if(snippets.cbegin(), snippets.cend(), [](const auto &s) { return s->trigger() == u"addr"_s; });
        QVERIFY(!addr->enabled());
        QCOMPARE(addr->createdAt(), now);
        QCOMPARE(addr->updatedAt(), now);
        QVERIFY(main.fetch<DictionaryEntry>().isEmpty());
    }

    // A refused save takes back the whole import and nothing else: the window's own unsaved change
    // stays pending.
    void aRefusedSaveLeavesNothingBehind()
    {
        TemporaryStore store;
        QVERIFY(store.isOpen());
        ModelContext &main = store.container().mainContext();
        auto mine = storedEntry(u"mine"_s, DictionaryEntry::Source::taught);
        main.insert(mine);
        QVERIFY(main.save());
        // Edited after the save and left unsaved, so main has a pending change that the failed
        // import could wrongly discard or write.
        mine->setReplacement(u"Edited elsewhere"_s);

        const auto parsed = LibraryCSV::parseDictionary(u"term,replacement\na,A\nb,B\n"_s);
        auto own = store.container().makeContext();
        {
            StoreRefusal refusal(store.container(), u"DictionaryEntry"_s);
            // Without this check a refusal that never took hold would let the save through, and
            // the failure below would be hard to explain.
            QVERIFY(refusal.isActive());
            const auto failure = LibraryImporter::importRows(*own, LibraryImportTarget::dictionary, parsed, QDateTime::currentDateTimeUtc());
            QVERIFY(failure);
            QVERIFY2(failure->message.contains(u"disk full"_s), qPrintable(failure->message));
            // The inserted rows must be gone from the context too, not just from the store,
            // because the same context is used for the second try.
            QVERIFY(!own->hasChanges());
        }
        QVERIFY(main.hasChanges());
        QCOMPARE(mine->replacement(), u"Edited elsewhere"_s);
        QCOMPARE(terms(*own), QStringList{u"mine"_s});
        // Once the store takes writes again, the same rows go in.
        QVERIFY(!LibraryImporter::importRows(*own, LibraryImportTarget::dictionary, parsed, QDateTime::currentDateTimeUtc()));
        // Each row is there once, so nothing left from the refused attempt was added a second time
        // or stood in the way.
        QCOMPARE(terms(*own), (QStringList{u"a"_s, u"b"_s, u"mine"_s}));
    }

    // The sheet's model: a file read in the background, summarised, imported; a refused save
    // turns into the error stage named "import" and a line in the log.
    void theSheetModelGoesFromFileToStore()
    {
        // Follows one model through empty, parsing and parsed, then to parseError by a refused
        // save, back through a second read to a finished import, and at last to parseError by an
        // oversized file.
        TemporaryStore store;
        QVERIFY(store.isOpen());
        RecordingEventLog log;
        ManualClock clock;
        QTemporaryDir dir;
        QString text = u"term,replacement\n"_s;
        for (int i = 0; i < 60; ++i)
            text += u",missing\n"_s;
        text += u"caf\u00e9,Caf\u00e9\n"_s;
        // Written as Latin-1, so the one good row comes through intact only if the model uses the
        // reader's detection.
        const QString path = writeFile(dir, u"latin.csv"_s, text.toLatin1());

        LibraryImportModel model(&store.container(), &log, clock);
        QCOMPARE(model.stage(), u"empty"_s);
        QCOMPARE(model.title(), u"Import dictionary"_s);
        QSignalSpy parsed(&model, &LibraryImportModel::parseFinished);
        // The call returns while the file is still being read, so the stage is parsing and the
        // name is already set. The result comes in once wait() runs the event loop; the spy was
        // made before the call so that no signal is missed.
        model.readAndParse(QUrl::fromLocalFile(path));
        QCOMPARE(model.stage(), u"parsing"_s);
        QCOMPARE(model.filename(), u"latin.csv"_s);
        QVERIFY(parsed.wait());
        QCOMPARE(model.stage(), u"parsed"_s);
        QCOMPARE(model.imported(), 1);
        QCOMPARE(model.skipped(), 60);
        QCOMPARE(model.shownErrors().size(), 50);
        QCOMPARE(model.shownErrors().constFirst().toMap().value(u"line"_s).toInt(), 2);
        QCOMPARE(model.moreErrors(), 10);
        QVERIFY(model.canImport());

        QSignalSpy finished(&model, &LibraryImportModel::finished);
        {
            // The refusal lasts for this block only. performImport has its outcome by the time it
            // returns, so the checks follow without a wait.
            StoreRefusal refusal(store.container(), u"DictionaryEntry"_s);
            model.performImport();
        }
        QCOMPARE(finished.count(), 0);
        QCOMPARE(model.stage(), u"parseError"_s);
        // In this error stage the name is that of the failed step and no longer that of the file.
        QCOMPARE(model.filename(), u"import"_s);
        QVERIFY(model.message().startsWith(u"Couldn’t save the imported rows: "_s));
        QVERIFY(!model.canImport());
        QCOMPARE(log.entries().size(), 1);
        QCOMPARE(log.entries().constFirst().payload.value(u"step"_s).toString(), u"library_import_save_failed"_s);

        // After the error canImport is false, so the file has to be read again before the rows can
        // be imported.
        model.readAndParse(QUrl::fromLocalFile(path));
        QVERIFY(parsed.wait());
        model.performImport();
        QCOMPARE(finished.count(), 1);
        const auto entries = store.container().mainContext().fetch<DictionaryEntry>();
        // One entry after two attempts shows that the refused one left nothing in the store.
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.constFirst()->term(), u"caf\u00e9"_s);
        // The manual clock isn't moved during the test, so its time now is still the time the
        // import used.
        QCOMPARE(entries.constFirst()->addedAt(), clock.now());

        // A file too big to read never reaches the parser.
        model.readAndParse(QUrl::fromLocalFile(writeFile(dir, u"huge.csv"_s, QByteArray(5 * 1024 * 1024 + 1, 'x'))));
        // parseFinished is sent for a failed read as well, so whoever waits for it must look at
        // the stage to learn the outcome.
        QVERIFY(parsed.wait());
        QCOMPARE(model.stage(), u"parseError"_s);
        QCOMPARE(model.filename(), u"huge.csv"_s);
        QCOMPARE(model.message(), u"Couldn’t read the file: it is larger than 4 MB."_s);
    }

    // Before anything is written the summary says how many rows the import adds, and that the
    // others are left out because they are there already: a file exported and read back in adds
    // nothing, and says so instead of offering it.
    void theSummarySaysWhatIsThereAlready_data()
    {
        // The two numbers together make up the accepted rows of the file, so each row counts as
        // either new or already there.
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("ready");
        QTest::addColumn<int>("alreadyThere");
        QTest::newRow("dictionary, all there")
            << u"dictionary"_s << u"term,replacement\nacme,Acme\nACME,Acme\nzed,Zed\n"_s << 0 << 3;
        // A term repeated within the file counts as already there: acme is stored and NEW repeats
        // new, which gives 2, and only the first new is ready.
        QTest::newRow("dictionary, one new, one repeated")
            << u"dictionary"_s << u"term,replacement\nacme,Acme\nnew,New\nNEW,New\n"_s << 1 << 2;
        QTest::newRow("dictionary, all new") << u"dictionary"_s << u"term,replacement\nnew,New\n"_s << 1 << 0;
        QTest::newRow("snippets, all there") << u"snippets"_s << u"trigger,body\nsig,Best\nSIG,Best\n"_s << 0 << 2;
    }
    void theSummarySaysWhatIsThereAlready()
    {
        QFETCH(QString, target);
        QFETCH(QString, text);
        QFETCH(int, ready);
        QFETCH(int, alreadyThere);
        TemporaryStore store;
        QVERIFY(store.isOpen());
        ModelContext &main = store.container().mainContext();
        // One taught and one learned entry are stored, since both kinds must count as there. They
        // are saved before the file is read, because the summary compares with the store.
        main.insert(storedEntry(u"acme"_s, DictionaryEntry::Source::taught));
        main.insert(storedEntry(u"zed"_s, DictionaryEntry::Source::automatic));
        main.insert(std::make_shared<Snippet>(u"sig"_s, u"Best"_s, QDateTime(QDate(2025, 1, 1), QTime(8, 0), Qt::UTC)));
        QVERIFY(main.save());
        ManualClock clock;
        QTemporaryDir dir;
        LibraryImportModel model(&store.container(), nullptr, clock);
        // Set before the read, as the snippet sample has trigger and body columns that the
        // dictionary format doesn't know.
        model.setTargetName(target);
        QSignalSpy parsed(&model, &LibraryImportModel::parseFinished);
        model.readAndParse(QUrl::fromLocalFile(writeFile(dir, u"back.csv"_s, text.toUtf8())));
        QVERIFY(parsed.wait());
        QCOMPARE(model.ready(), ready);
        QCOMPARE(model.alreadyThere(), alreadyThere);
        // A file that parsed well still can't be imported when none of its rows is new, and the
        // note is empty when none is left out.
        QCOMPARE(model.canImport(), ready > 0);
        QCOMPARE(model.alreadyThereNote().isEmpty(), alreadyThere == 0);
        if (alreadyThere > 0)
            QVERIFY2(model.alreadyThereNote().startsWith(QString::number(alreadyThere) + u" row"_s)
                         && model.alreadyThereNote().contains(u"left out"_s),
                     qPrintable(model.alreadyThereNote()));
    }

    // Neither a store nor a log is given: a file can be read and summarised without them. The
    // title and the sample header follow the target's name.
    void aHeaderAloneHasNothingToImport()
    {
        ManualClock clock;
        QTemporaryDir dir;
        LibraryImportModel model(nullptr, nullptr, clock);
        model.setTargetName(u"snippets"_s);
        QCOMPARE(model.title(), u"Import snippets"_s);
        QCOMPARE(model.sampleHeader(), u"trigger,body,enabled"_s);
        QSignalSpy parsed(&model, &LibraryImportModel::parseFinished);
        model.readAndParse(QUrl::fromLocalFile(writeFile(dir, u"s.csv"_s, "trigger,body,enabled\n")));
        QVERIFY(parsed.wait());
        QCOMPARE(model.stage(), u"parsed"_s);
        QCOMPARE(model.imported(), 0);
        QCOMPARE(model.skipped(), 0);
        QVERIFY(!model.truncated());
        // The stage is parsed and there are no errors, but with no accepted row there is nothing
        // to import.
        QVERIFY(!model.canImport());
    }
};

// The QCoreApplication made here also provides the event loop that the waits for parseFinished
// depend on.
QTEST_GUILESS_MAIN(TestLibraryImport)
#include "tst_library_import.moc"
