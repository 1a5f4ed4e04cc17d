// The local store: opening, migration, the memory fallback and the record/context layer.
#include "Models/DamagedStore.h"
#include "Models/DebugEvent.h"
#include "Models/KeyboardDictation.h"
#include "Models/KeyboardUsageDay.h"
#include "Models/ModelContainer.h"
#include "Models/ModelContainerProvider.h"
#include "Models/ModelContext.h"
#include "Models/Note.h"
#include "support/FileModes.h"
#include "support/RawConnection.h"
#include "support/RecordingFaultReporter.h"
#include "support/TemporaryStore.h"
#include "support/PrivateUserFolders.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace
{
// Drives the local store through its own API while a raw SQLite connection plays the other party:
// another program holding a lock, an older or later version changing the tables, or a plain reader
// of what reached the file. The opening tests follow one path, from ModelContainer::open() or
// ModelContainerProvider::makeContainer() to the cause of a failure, the memory fallback and what
// DamagedStore then does with the file. The others cover contexts: pending work, saving, rolling
// back and passing changes between contexts and threads. Scopes matter throughout, because a
// connection holds its locks and journal files until it is closed.
const QDateTime noon(QDate(2026, 3, 7), QTime(12, 0), Qt::UTC);

std::shared_ptr<KeyboardDictation> dictation(const QString &transcript, const QDateTime &at, qint64 words = 3)
{
    // The polished text gets an added full stop, so it always differs from the transcript and a
    // mix-up of the two fields would show.
    return std::make_shared<KeyboardDictation>(QUuid::createUuid(), transcript, transcript + u"."_s,
                                               u"org.gnome.TextEditor"_s, u"casual"_s, u"en"_s, at, words, 2.5);
}

// A store at `path` holding one dictation, "kept".
bool storeOneDictation(const QString &path)
{
    // The container is local, so its connection is closed on return and callers start from a file
    // that this process no longer holds open.
    auto container = ModelContainer::open(path);
    if (!container)
        return false;
    container->mainContext().insert(dictation(u"kept"_s, noon));
    return container->mainContext().save();
}

// Gives just the permission bits, without the file type. If stat() fails, the zeroed struct gives
// 0, which matches none of the modes the tests expect. It follows links, so it reports on a link's
// target.
mode_t permissions(const QString &path)
{
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 0777;
}
}

// Qt Test runs the slots in the order they are declared. Most build a store of their own, but
// m_faults is shared: opensOnDiskWithoutFallback() expects it empty without clearing it, so it has
// to run before the tests that fill it, and those clear it before they count.
class TestModelStore : public QObject
{
    Q_OBJECT

    // Made first, so the test's settings and stores go into it from the start.
    PrivateUserFolders m_userFolders;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_userFolders.isValid());
        // opensOnDiskWithoutFallback() opens the store at its default place; test mode keeps the
        // standard paths away from the user's real data.
        QStandardPaths::setTestModeEnabled(true);
    }

    void opensOnDiskWithoutFallback()
    {
        // No path is given here, so this also checks where the provider puts the store by default.
        auto container = ModelContainerProvider::makeContainer(m_faults);
        QVERIFY(container);
        QVERIFY(!container->isInMemory());
        QVERIFY(container->path().endsWith(u"/nolvar/nolvar.sqlite"_s));
        QVERIFY(QFile::exists(container->path()));
        QVERIFY(!ModelContainerProvider::didFallbackToInMemory());
        QVERIFY(ModelContainerProvider::fallbackReason().isEmpty());
        QVERIFY(m_faults.captures().isEmpty());

        RawConnection raw(container->path());
        // WAL mode is recorded in the file itself, so a second connection sees it too.
        QCOMPARE(raw.scalar(u"PRAGMA journal_mode"_s).toString(), u"wal"_s);
        QCOMPARE(raw.scalar(u"SELECT value FROM nolvar_metadata WHERE key = 'schemaVersion'"_s).toString(), u"1.0.0"_s);
        QStringList tables;
        for (const RecordSchema *schema : ModelContainerProvider::schemaTypes())
            tables.append(schema->typeName);
        // Names and order are both compared, so adding, removing or moving a record type means
        // changing this list as well.
        QCOMPARE(tables, (QStringList{u"KeyboardDictation"_s, u"KeyboardUsageDay"_s, u"Snippet"_s, u"DictionaryEntry"_s,
                                      u"Note"_s, u"TonePreset"_s, u"UserProfile"_s, u"GenerationRecord"_s, u"AppContext"_s,
                                      u"DebugEvent"_s, u"DictionarySuggestion"_s, u"EnvironmentProfile"_s}));
    }

    void theStoreIsPrivateWhateverTheUmask_data()
    {
        QTest::addColumn<bool>("leftLoose"); // an older build left the store readable to others
        QTest::newRow("new store") << false;
        QTest::newRow("loose store still open elsewhere") << true;
    }

    void theStoreIsPrivateWhateverTheUmask()
    {
        QFETCH(bool, leftLoose);
        // With this mask a new file would normally get 0644 and a new folder 0755, so the stricter
        // modes checked below have to come from the store's own code.
        const mode_t previousUmask = ::umask(022);
        // The umask belongs to the whole process and a failing QVERIFY returns at once, so a guard
        // puts it back on every way out.
        const auto restoreUmask = qScopeGuard([previousUmask] { ::umask(previousUmask); });
        QTemporaryDir dir;
        const QString folder = dir.filePath(u"nolvar"_s);
        const QString path = folder + u"/nolvar.sqlite"_s;
        // Stays open until the end of the test: SQLite removes the -wal and -shm files when the
        // last connection closes, and this row needs loose ones present while the store opens.
        std::unique_ptr<RawConnection> older;
        if (leftLoose) {
            QVERIFY(QDir().mkpath(folder));
            older = std::make_unique<RawConnection>(path);
            QVERIFY(older->exec(u"PRAGMA journal_mode=WAL"_s));
            QVERIFY(older->exec(u"CREATE TABLE leftover (x)"_s));
            // Checks the starting point: without a loose -wal file the row would prove nothing
            // about tightening one.
            QCOMPARE(permissions(path + u"-wal"_s), mode_t(0644));
        }

        auto container = ModelContainer::open(path);
        QVERIFY(container);
        // The write makes sure the journal files exist, and the open container keeps them there
        // for the checks below.
        container->mainContext().insert(dictation(u"private words"_s, noon));
        QVERIFY(container->mainContext().save());

        // In the loose row the folder was made before the store opened, so an existing folder is
        // tightened too, not only a new one.
        QCOMPARE(permissions(folder), mode_t(0700));
        for (const QString &file : {path, path + u"-wal"_s, path + u"-shm"_s}) {
            QVERIFY2(QFile::exists(file), qPrintable(file));
            QCOMPARE(permissions(file), mode_t(0600));
        }
    }

    // A store file, or a -wal or -shm file left behind, that is a symbolic link refuses the store:
    // its target is neither tightened nor written through.
    void aLinkedStoreFileIsRefused_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("the store") << QString();
        QTest::newRow("-wal") << u"-wal"_s;
        QTest::newRow("-shm") << u"-shm"_s;
    }
    void aLinkedStoreFileIsRefused()
    {
        QFETCH(QString, suffix);
        const UsualUmask umask;
        QTemporaryDir dir;
        const QString path = dir.filePath(u"nolvar/nolvar.sqlite"_s);
        const QString target = dir.filePath(u"someone-elses"_s);
        QVERIFY(QDir().mkpath(dir.filePath(u"nolvar"_s)));
        QVERIFY(plantFile(target, "not ours", 0644));
        // For the -wal and -shm rows no store file exists at all; the link left beside its place
        // is enough to refuse the opening.
        QVERIFY(QFile::link(target, path + suffix));

        StoreError error;
        QVERIFY(!ModelContainer::open(path, &error));
        QCOMPARE(error.typeName, u"StoreError.notPrivate"_s);
        // Changing the mode through the link would have changed the target's, so 0644 here shows
        // that the refusal came first.
        QCOMPARE(fileMode(target), mode_t(0644));
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("not ours"));
    }

    // A store that cannot be opened falls back to memory; on request it is kept aside, with what
    // is left of its journal, never deleted nor replaced, and the next open begins a fresh store.
    // A store that opens is never moved.
    void aDamagedStoreIsMovedAsideOnRequest()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"nolvar/nolvar.sqlite"_s);
        const QDateTime now(QDate(2026, 12, 19), QTime(12, 30, 5), Qt::UTC);
        QVERIFY(QDir().mkpath(dir.filePath(u"nolvar"_s)));
        // With no file at the path there is nothing to move, and that counts as not damaged rather
        // than as an error.
        QCOMPARE(DamagedStore::moveAside(path, now).kind, DamagedStore::Outcome::Kind::notDamaged);
        // The container is dropped at the end of this statement, so the next line meets a healthy
        // store that nobody holds.
        QVERIFY(ModelContainer::open(path));
        QCOMPARE(DamagedStore::moveAside(path, now).kind, DamagedStore::Outcome::Kind::notDamaged);
        QVERIFY(QFile::exists(path));
        QVERIFY(QFile::remove(path));

        for (const QString &suffix : {QString(), u"-wal"_s})
            QVERIFY(plantFile(path + suffix, "not a database" + suffix.toUtf8(), 0600));
        RecordingFaultReporter faults;
        const auto fallback = ModelContainerProvider::makeContainer(path, faults);
        QVERIFY(fallback && fallback->isInMemory());

        const QString kept = path + u".damaged-20261219-123005"_s;
        // Takes the name that the time in `now` leads to, 20261219-123005, so the move has to
        // choose another and ends up with -2.
        QVERIFY(plantFile(kept, "an earlier one", 0600));
        const DamagedStore::Outcome outcome = DamagedStore::moveAside(path, now);
        QCOMPARE(outcome.kind, DamagedStore::Outcome::Kind::movedAside);
        QCOMPARE(outcome.movedTo, kept + u"-2"_s);
        QFile damaged(outcome.movedTo);
        QVERIFY(damaged.open(QIODevice::ReadOnly));
        QCOMPARE(damaged.readAll(), QByteArray("not a database"));
        QFile earlier(kept);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("an earlier one"));
        // A journal left at the old place would lie beside the fresh store opened next, though it
        // belongs to the damaged one.
        QVERIFY(!QFile::exists(path + u"-wal"_s));

        auto fresh = ModelContainer::open(path);
        QVERIFY(fresh);
        QVERIFY(!fresh->isInMemory());
    }

    // A store another program holds locked is healthy: it is in use, never damaged, and the
    // request to keep a damaged store aside leaves it where it is. Released, it opens with
    // everything in it.
    void aLockedStoreIsInUseNeverDamaged()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"nolvar/nolvar.sqlite"_s);
        const QDateTime now(QDate(2026, 12, 19), QTime(12, 30, 5), Qt::UTC);
        QVERIFY(storeOneDictation(path));
        {
            RawConnection holder(path);
            // In WAL mode a write transaction alone still lets readers in; the exclusive locking
            // mode is what shuts every other connection out.
            QVERIFY(holder.exec(u"PRAGMA locking_mode = EXCLUSIVE"_s));
            QVERIFY(holder.exec(u"BEGIN EXCLUSIVE"_s));
            QVERIFY(holder.exec(u"CREATE TABLE hold (x)"_s));
            StoreError error;
            QVERIFY(!ModelContainer::open(path, &error));
            QCOMPARE(error.cause, StoreError::Cause::busy);
            QCOMPARE(DamagedStore::moveAside(path, now).kind, DamagedStore::Outcome::Kind::inUse);
            // In exclusive locking mode the end of a transaction does not release the file. The
            // end of this scope does, by closing the connection.
            holder.exec(u"ROLLBACK"_s);
        }
        // The refused request must not leave a copy behind either, so the folder is searched for
        // any name of the moved-aside form.
        QCOMPARE(QDir(dir.filePath(u"nolvar"_s)).entryList({u"*.damaged-*"_s}, QDir::Files), QStringList());
        QCOMPARE(DamagedStore::moveAside(path, now).kind, DamagedStore::Outcome::Kind::notDamaged);
        auto reopened = ModelContainer::open(path);
        QVERIFY(reopened);
        QCOMPARE(reopened->mainContext().fetchCount<KeyboardDictation>(), 1);
    }

    // A store locked by a copy of the application on its way out (a quitting copy writing its last
    // records while a new launch takes over) is waited for and opened on disk, with nothing
    // reported; the same lock held by anything that is not going away is the memory fallback.
    void aStoreHeldByACopyOnItsWayOutIsWaitedFor_data()
    {
        QTest::addColumn<bool>("holderLeaves");
        QTest::newRow("held by a copy that is going away") << true;
        QTest::newRow("held by another program") << false;
    }
    void aStoreHeldByACopyOnItsWayOutIsWaitedFor()
    {
        QFETCH(bool, holderLeaves);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"nolvar/nolvar.sqlite"_s);
        QVERIFY(storeOneDictation(path));
        // Held by pointer so that the callback below can close it, and its lock with it, in the
        // middle of makeContainer().
        auto holder = std::make_unique<RawConnection>(path);
        QVERIFY(holder->exec(u"PRAGMA locking_mode = EXCLUSIVE"_s));
        QVERIFY(holder->exec(u"BEGIN EXCLUSIVE"_s));
        QVERIFY(holder->exec(u"CREATE TABLE hold (x)"_s));
        int looks = 0;
        // The departing copy ends (its lock with it) after a few looks.
        const auto leaving = [&] {
            // Answering false says that nobody is leaving, so the provider must stop waiting and
            // fall back.
            if (!holderLeaves)
                return false;
            // The third look frees the lock but still answers true, so the provider has to try the
            // store again to learn that it is free.
            if (++looks == 3)
                holder.reset();
            return true;
        };
        RecordingFaultReporter faults;
        const auto container = ModelContainerProvider::makeContainer(path, faults, leaving);
        QVERIFY(container);
        QCOMPARE(container->isInMemory(), !holderLeaves);
        // A wait that ends well reports nothing; only the real fallback leaves a report.
        QCOMPARE(faults.signatures(), holderLeaves ? QStringList() : QStringList{u"persistence.local_store_failed"_s});
        if (holderLeaves) {
            // Exactly three looks: once the lock was gone the next try succeeded and the callback
            // was not asked again.
            QCOMPARE(looks, 3);
            QCOMPARE(container->mainContext().fetchCount<KeyboardDictation>(), 1);
        }
    }

    // A store whose tables cannot take a record (one changed by a later version, or damaged) is
    // not used: every save would fail, one console line each. It falls back to memory at opening,
    // the file stays byte for byte, and only a damaged one, never a later version's, is kept aside
    // on request. A later version's table that still takes records keeps opening (see
    // laterColumnsAndOlderFilesOpen).
    void aStoreWhoseTablesCannotTakeRecordsIsNotUsed_data()
    {
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<StoreError::Cause>("cause");
        QTest::addColumn<DamagedStore::Outcome::Kind>("onRequest");
        QTest::newRow("a table without its id")
            << QStringList{u"DROP TABLE Note"_s, u"CREATE TABLE Note (title TEXT)"_s} << StoreError::Cause::other
            << DamagedStore::Outcome::Kind::movedAside;
        // ownerId is required and has no default, so any insert that does not know the column
        // fails.
        const QStringList required{u"DROP TABLE TonePreset"_s,
                                   u"CREATE TABLE TonePreset (id TEXT NOT NULL PRIMARY KEY, ownerId TEXT NOT NULL)"_s};
        QTest::newRow("a column of no version's, required")
            << required << StoreError::Cause::other << DamagedStore::Outcome::Kind::movedAside;
        // The same broken table as in the row above, with only the version raised. That alone
        // turns the cause from other to newerVersion and keeps the file from being moved aside.
        QTest::newRow("a newer version's required column")
            << required + QStringList{u"UPDATE nolvar_metadata SET value = '2.0.0' WHERE key = 'schemaVersion'"_s}
            << StoreError::Cause::newerVersion << DamagedStore::Outcome::Kind::newerVersion;
        // Here the columns are as expected and the refusal comes from a trigger, so comparing
        // column lists would not find it; a record has to be tried.
        QTest::newRow("a newer version's migration and a trigger that refuses")
            << QStringList{u"PRAGMA user_version = 7"_s,
                           u"CREATE TRIGGER refuse BEFORE INSERT ON Snippet BEGIN SELECT RAISE(ABORT, 'read only'); END"_s}
            << StoreError::Cause::newerVersion << DamagedStore::Outcome::Kind::newerVersion;
    }

    void aStoreWhoseTablesCannotTakeRecordsIsNotUsed()
    {
        QFETCH(QStringList, statements);
        QFETCH(StoreError::Cause, cause);
        QFETCH(DamagedStore::Outcome::Kind, onRequest);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"nolvar/nolvar.sqlite"_s);
        QVERIFY(storeOneDictation(path));
        {
            RawConnection other(path);
            for (const QString &statement : statements)
                QVERIFY(other.exec(statement));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The scope above has closed the last connection, which makes SQLite fold the journal into
        // the main file, so these bytes are the whole store.
        const QByteArray before = file.readAll();
        file.close();

        m_faults.clear();
        {
            auto container = ModelContainerProvider::makeContainer(path, m_faults);
            QVERIFY(container && container->isInMemory());
            QCOMPARE(ModelContainerProvider::fallbackCause(), cause);
            QVERIFY2(ModelContainerProvider::fallbackReason().contains(u"cannot take new records"_s),
                     qPrintable(ModelContainerProvider::fallbackReason()));
            // One report for the opening, however many of the tables would refuse a record.
            QCOMPARE(m_faults.captures().size(), 1);
            // Work goes on in memory.
            container->mainContext().insert(dictation(u"this run"_s, noon));
            QVERIFY(container->mainContext().save());
        }
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Compared after a save as well, so neither the failed opening nor the work in memory may
        // have touched the file.
        QCOMPARE(file.readAll(), before);
        file.close();
        {
            RawConnection raw(path);
            // The records in the other tables can still be read, which is why the file is kept and
            // not replaced.
            QCOMPARE(raw.scalar(u"SELECT COUNT(*) FROM KeyboardDictation"_s).toInt(), 1);
        }

        const DamagedStore::Outcome outcome = DamagedStore::moveAside(path, noon);
        QCOMPARE(outcome.kind, onRequest);
        // Only the movedAside outcome takes the file away; for a newer version's store it has to
        // stay in place.
        QCOMPARE(QFile::exists(path), onRequest != DamagedStore::Outcome::Kind::movedAside);
    }

    // The check that every table takes a record is undone whole, whatever a later version's
    // trigger writes on the way: after an open that succeeds, the table the trigger writes to is
    // as empty as before and the records are as they were.
    void theWriteCheckLeavesNoTrace_data()
    {
        QTest::addColumn<QString>("trigger");
        // Fires if the check tries a Note and would leave the tried record's id in traces, even if
        // the check then deleted its own row.
        QTest::newRow("after an insert")
            << u"CREATE TRIGGER trace AFTER INSERT ON Note BEGIN INSERT INTO traces VALUES (new.id); END"_s;
        // Covers a check that cleans up by deleting: the trigger would note that deletion, so the
        // writes have to be rolled back instead.
        QTest::newRow("after a delete")
            << u"CREATE TRIGGER trace AFTER DELETE ON KeyboardDictation BEGIN INSERT INTO traces VALUES (old.id); END"_s;
    }
    void theWriteCheckLeavesNoTrace()
    {
        QFETCH(QString, trigger);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"nolvar/nolvar.sqlite"_s);
        QVERIFY(storeOneDictation(path));
        {
            RawConnection later(path);
            QVERIFY(later.exec(u"CREATE TABLE traces (id TEXT)"_s));
            QVERIFY(later.exec(trigger));
        }
        {
            StoreError error;
            auto container = ModelContainer::open(path, &error);
            QVERIFY2(container && !container->isInMemory(), qPrintable(error.message));
        }
        RawConnection raw(path);
        QCOMPARE(raw.scalar(u"SELECT COUNT(*) FROM traces"_s).toInt(), 0);
        QCOMPARE(raw.scalar(u"SELECT COUNT(*) FROM Note"_s).toInt(), 0);
        // The one record is the dictation stored at the start; a tried record left behind would
        // make it two.
        QCOMPARE(raw.scalar(u"SELECT COUNT(*) FROM KeyboardDictation"_s).toInt(), 1);
    }

    // A newer version's store whose check meets another program's write lock is in use, not of
    // a newer version: the lock says nothing of the file's tables.
    void aLockMetDuringANewerStoresCheckIsInUse()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"nolvar/nolvar.sqlite"_s);
        // Creates an empty store and closes it again at once, so the raw connection below can
        // change it freely.
        QVERIFY(ModelContainer::open(path));
        {
            RawConnection later(path);
            QVERIFY(later.exec(u"PRAGMA user_version = 7"_s));
            QVERIFY(later.exec(u"UPDATE nolvar_metadata SET value = '2.0.0' WHERE key = 'schemaVersion'"_s));
        }
        RawConnection holder(path);
        // Readers still pass; the check's first insert waits for the lock, then gives up.
        QVERIFY(holder.exec(u"BEGIN IMMEDIATE"_s));
        QVERIFY(holder.exec(u"CREATE TABLE hold (x)"_s));
        StoreError error;
        QVERIFY(!ModelContainer::open(path, &error));
        QCOMPARE(error.cause, StoreError::Cause::busy);
        // The message still names the failed check, but must not blame a newer version, although
        // the file is marked as one.
        QVERIFY2(error.message.contains(u"cannot take new records"_s) && !error.message.contains(u"newer"_s),
                 qPrintable(error.message));
        holder.exec(u"ROLLBACK"_s);
    }

    void contextKeepsIdentitySavesAndRollsBack()
    {
        TemporaryStore store;
        QVERIFY(store.isOpen());
        ModelContainer *container = &store.container();
        ModelContext &context = container->mainContext();
        QSignalSpy changed(&context, &ModelContext::objectsChanged);

        auto first = dictation(u"hello there"_s, noon);
        QVERIFY(context.insert(first));
        QVERIFY(context.hasChanges());
        QVERIFY(context.save());
        QVERIFY(!context.hasChanges());
        // One signal comes with the save and none with the insert, and it names the types that
        // changed.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toStringList(), QStringList{u"KeyboardDictation"_s});

        // The same row fetched twice is the same object, and it is the one that was inserted.
        const auto fetched = context.fetch<KeyboardDictation>();
        QCOMPARE(fetched.size(), 1);
        QCOMPARE(fetched.first().get(), first.get());

        first->setTranscript(u"changed"_s);
        QVERIFY(context.hasChanges());
        auto second = dictation(u"second"_s, noon.addSecs(60));
        context.insert(second);
        context.deleteRecord(first);
        // Fetching counts pending work: the deleted record is already hidden and the unsaved one
        // already shown, which makes one.
        QCOMPARE(context.fetch<KeyboardDictation>().size(), 1);
        context.rollback();
        QVERIFY(!context.hasChanges());
        // Rolling back restores the object the caller holds, not just the context's list of
        // changes.
        QCOMPARE(first->transcript(), u"hello there"_s);
        QCOMPARE(first->state(), Record::State::Persisted);
        // The second record never reached the store, so after the rollback it belongs to no
        // context.
        QCOMPARE(second->state(), Record::State::Detached);
        QCOMPARE(context.fetch<KeyboardDictation>().size(), 1);

        // Setting a field reaches the store only with the save.
        first->setWordCount(42);
        QSignalSpy recordChanged(&context, &ModelContext::recordChanged);
        first->setTone(u"formal"_s);
        QCOMPARE(recordChanged.count(), 1);
        QVERIFY(context.save());
        auto reopenedContext = container->makeContext();
        const auto reread = reopenedContext->fetch<KeyboardDictation>();
        QCOMPARE(reread.size(), 1);
        // Identity holds within one context; another context builds its own object for the same
        // row.
        QVERIFY(reread.first().get() != first.get());
        QCOMPARE(reread.first()->wordCount(), 42);
        QCOMPARE(reread.first()->tone(), u"formal"_s);

        context.deleteRecord(first);
        QVERIFY(context.save());
        // A deleted record is let go by the save that carries the deletion out.
        QCOMPARE(first->state(), Record::State::Detached);
        QCOMPARE(context.fetchCount<KeyboardDictation>(), 0);
    }

    void fetchFiltersSortsAndLimitsWithUnsavedWork()
    {
        TemporaryStore store;
        QVERIFY(store.isOpen());
        ModelContainer *container = &store.container();
        ModelContext &context = container->mainContext();
        // Record i lies i days before noon and has i words, so "saved 0" is the newest and already
        // has a count of 0.
        for (int i = 0; i < 5; ++i)
            context.insert(dictation(u"saved %1"_s.arg(i), noon.addDays(-i), i));
        QVERIFY(context.save());
        auto unsaved = dictation(u"unsaved"_s, noon.addDays(1), 10);
        context.insert(unsaved);

        // Four records match: the unsaved one and saved 0 to 2. Sorted newest first and cut to
        // three, the unsaved one takes a place and saved 2 drops out, so the limit has to be
        // applied after pending work is merged in.
        const FetchDescriptor recent{Predicate::compare(KeyboardDictation::CreatedAt, Predicate::Op::GreaterOrEqual, noon.addDays(-2)),
                                     {{KeyboardDictation::CreatedAt, false}},
                                     3};
        auto results = context.fetch<KeyboardDictation>(recent);
        QStringList transcripts;
        for (const auto &record : results)
            transcripts.append(record->transcript());
        QCOMPARE(transcripts, (QStringList{u"unsaved"_s, u"saved 0"_s, u"saved 1"_s}));

        // An unsaved change decides whether a record matches.
        results.first()->setWordCount(0);
        const auto byWords = context.fetch<KeyboardDictation>({Predicate::equal(KeyboardDictation::WordCount, 0), {}, -1});
        // The two are saved 0, which has 0 words in the store, and the unsaved record just set to
        // 0.
        QCOMPARE(byWords.size(), 2);
        // The record's former count of 10 no longer matches anything.
        QCOMPARE(context.fetchCount<KeyboardDictation>({Predicate::equal(KeyboardDictation::WordCount, 10), {}, -1}), 0);
        QVERIFY(context.save());
        QCOMPARE(context.fetchCount<KeyboardDictation>({Predicate::equal(KeyboardDictation::WordCount, 0), {}, -1}), 2);

        QVERIFY(context.deleteAll<KeyboardDictation>(
            Predicate::oneOf(KeyboardDictation::Transcript, {u"saved 3"_s, u"saved 4"_s})));
        QVERIFY(context.save());
        // Five saved records and the one that was unsaved make six, less the two deleted.
        QCOMPARE(context.fetchCount<KeyboardDictation>(), 4);

        // A descriptor naming a field the type lacks is an error, not SQL.
        StoreError error;
        QVERIFY(context.fetch<KeyboardDictation>({Predicate::equal(99, 1), {}, -1}, &error).isEmpty());
        QVERIFY(error.isSet());
    }

    void backgroundSaveReachesTheMainContext()
    {
        TemporaryStore store;
        QVERIFY(store.isOpen());
        ModelContainer *container = &store.container();
        ModelContext &main = container->mainContext();
        auto shown = dictation(u"before"_s, noon);
        main.insert(shown);
        QVERIFY(main.save());
        QSignalSpy changed(&main, &ModelContext::objectsChanged);

        // Copied before the thread starts, so the worker never touches a record that belongs to
        // the main context.
        const QUuid id = shown->id();
        bool saved = false;
        QThread *worker = QThread::create([&] {
            auto context = container->makeContext();
            auto records = context->fetch<KeyboardDictation>({Predicate::equal(KeyboardDictation::Id, id), {}, -1});
            // Leaving early keeps `saved` false, so the failure shows on the main thread once the
            // worker has ended.
            if (records.size() != 1)
                return;
            records.first()->setPolishedText(u"after"_s);
            context->insert(dictation(u"from the worker"_s, noon));
            saved = context->save();
        });
        worker->start();
        // `saved` is read only after this wait, when the worker can no longer be writing it.
        QVERIFY(worker->wait(10000));
        delete worker;
        QVERIFY(saved);
        // Word of the worker's save may arrive through the event loop, so the test keeps that
        // running until the signal comes.
        QTRY_VERIFY(changed.count() > 0);
        // The object the main context already holds is updated in place; nothing was fetched again
        // to get the new text.
        QCOMPARE(shown->polishedText(), u"after"_s);
        QCOMPARE(main.fetchCount<KeyboardDictation>(), 2);
    }

    void workerConnectionsOutliveOtherWorkers()
    {
        // Worker threads come and go (a pool retires idle ones); a new worker must never take over
        // the connection of one that is still running.
        TemporaryStore store;
        QVERIFY(store.isOpen());
        ModelContainer *container = &store.container();
        container->mainContext().insert(std::make_shared<Note>());
        QVERIFY(container->mainContext().save());

        // The semaphores fix the order: first and second both have connections, first ends, third
        // comes and goes, and only then does second read again.
        QSemaphore firstOpened, firstMayFinish, secondOpened, secondMayRead;
        StoreError secondError;
        // No real count is -1, so a read that never happened cannot pass for an empty table.
        int secondCount = -1;
        QThread *first = QThread::create([&] {
            // The count makes the thread really use a connection of its own before it reports that
            // it is open.
            container->makeContext()->fetchCount<Note>();
            firstOpened.release();
            firstMayFinish.acquire();
        });
        QThread *second = QThread::create([&] {
            auto context = container->makeContext();
            context->fetchCount<Note>();
            secondOpened.release();
            secondMayRead.acquire();
            secondCount = context->fetchCount<Note>({}, &secondError);
        });
        first->start();
        QVERIFY(firstOpened.tryAcquire(1, 10000));
        second->start();
        QVERIFY(secondOpened.tryAcquire(1, 10000));
        firstMayFinish.release();
        QVERIFY(first->wait(10000));
        // Started only once first is over, when the system may give the new thread the old one's
        // identifier, while second is still waiting with its connection open.
        QThread *third = QThread::create([&] { container->makeContext()->fetchCount<Note>(); });
        third->start();
        QVERIFY(third->wait(10000));
        secondMayRead.release();
        QVERIFY(second->wait(10000));
        delete first;
        delete second;
        delete third;
        QVERIFY2(!secondError.isSet(), qPrintable(secondError.message));
        QCOMPARE(secondCount, 1);
    }

    void dayUpsertNeverDuplicatesADay()
    {
        TemporaryStore store;
        QVERIFY(store.isOpen());
        ModelContainer *container = &store.container();
        const UserCalendar calendar(QTimeZone::utc());
        // Two writers that each start before the other saved: the old find-then-insert would leave
        // two rows for the day.
        auto first = container->makeContext();
        auto second = container->makeContext();
        first->insert(dictation(u"one"_s, noon));
        // Usage is given in seconds and kept in minutes: 90 and 30 seconds make the 2.0 minutes
        // checked below, and 12 and 3 words make 15.
        KeyboardUsageDay::upsertUsage(*first, noon, 12, 90, calendar);
        KeyboardUsageDay::upsertUsage(*second, noon.addSecs(3600), 3, 30, calendar);
        QVERIFY(first->save());
        // This context knew nothing of the row the first one saved, so its words have to be added
        // to that row in the store, not written over it or beside it.
        QVERIFY(second->save());

        const auto days = container->mainContext().fetch<KeyboardUsageDay>();
        QCOMPARE(days.size(), 1);
        QCOMPARE(days.first()->dayKey(), u"2026-03-07"_s);
        QCOMPARE(days.first()->wordCount(), 15);
        QCOMPARE(days.first()->minutesUsed(), 2.0);
        // The row is dated to the start of its day in the given calendar, not to the time of the
        // first use.
        QCOMPARE(days.first()->createdAt(), QDateTime(QDate(2026, 3, 7), QTime(0, 0), Qt::UTC));

        // Negative values add nothing but still make the day exist.
        KeyboardUsageDay::upsertUsage(*first, noon.addDays(1), -5, -10, calendar);
        QVERIFY(first->save());
        const auto next = container->mainContext().fetch<KeyboardUsageDay>(
            {Predicate::equal(KeyboardUsageDay::DayKey, u"2026-03-08"_s), {}, -1});
        QCOMPARE(next.size(), 1);
        QCOMPARE(next.first()->wordCount(), 0);
        QCOMPARE(next.first()->minutesUsed(), 0.0);
        // Rows another context already holds show the new totals once the save is done.
        KeyboardUsageDay::upsertUsage(*second, noon, 1, 0, calendar);
        QVERIFY(second->save());
        // `days` still holds the main context's object from before, and its 15 words became 16
        // without another fetch.
        QCOMPARE(days.first()->wordCount(), 16);
    }

    // A day upsert is pending work like an insert: rolling back must drop it, or the next save of
    // the context would count the rolled-back words.
    void rollbackDropsAPendingDayUpsert()
    {
        QTemporaryDir dir;
        auto container = ModelContainer::open(dir.filePath(u"store.sqlite"_s));
        const UserCalendar calendar(QTimeZone::utc());
        ModelContext &context = container->mainContext();
        KeyboardUsageDay::upsertUsage(context, noon, 5, 60, calendar);
        QVERIFY(context.save());

        // Two kinds of pending upsert: one adds to a day already stored, the other would create a
        // new day.
        KeyboardUsageDay::upsertUsage(context, noon, 40, 600, calendar);
        KeyboardUsageDay::upsertUsage(context, noon.addDays(1), 7, 60, calendar);
        QVERIFY(context.hasChanges());
        context.rollback();
        QVERIFY(!context.hasChanges());
        // The save after the rollback is the real test: an upsert still queued would be written
        // here and give 45 words or a second day.
        QVERIFY(context.save());

        // A new context has no objects of its own yet, so this shows what the store holds.
        const auto days = container->makeContext()->fetch<KeyboardUsageDay>();
        QCOMPARE(days.size(), 1);
        QCOMPARE(days.first()->wordCount(), 5);
        QCOMPARE(context.fetchCount<KeyboardUsageDay>(), 1);
    }

    // A closed connection must read as a failure, never as an empty store.
    void aClosedConnectionReportsAnError()
    {
        QTemporaryDir dir;
        auto container = ModelContainer::open(dir.filePath(u"store.sqlite"_s));
        ModelContext &context = container->mainContext();
        context.insert(dictation(u"kept"_s, noon));
        QVERIFY(context.save());
        // Closes the connection under a context that goes on using it.
        container->connectionForCurrentThread().close();

        StoreError connectionError;
        // Asking again must not hand out a working connection quietly; the caller gets a closed
        // one and an error.
        QVERIFY(!container->connectionForCurrentThread(&connectionError).isOpen());
        QVERIFY(connectionError.isSet());
        StoreError fetchError;
        QVERIFY(context.fetch<KeyboardDictation>({}, &fetchError).isEmpty());
        QCOMPARE(fetchError.typeName, u"StoreError.connectionUnavailable"_s);
        StoreError countError;
        // The count is 0, just as for an empty table, so the error is the only way to tell the two
        // apart.
        QCOMPARE(context.fetchCount<KeyboardDictation>({}, &countError), 0);
        QVERIFY(countError.isSet());
        context.insert(dictation(u"pending"_s, noon));
        StoreError saveError;
        QVERIFY(!context.save(&saveError));
        QVERIFY(saveError.isSet());
        // The unsaved record stays pending, so a failed save does not lose it.
        QVERIFY(context.hasChanges());
    }

    void failedSaveIsReportedAndKeepsTheChanges()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"store.sqlite"_s);
        auto container = ModelContainer::open(path);
        ModelContext &context = container->mainContext();
        context.insert(dictation(u"kept"_s, noon));
        // A record and a day upsert wait together, so the failed save has to keep both kinds of
        // work.
        KeyboardUsageDay::upsertUsage(context, noon, 7, 60, UserCalendar(QTimeZone::utc()));

        StoreError error;
        {
            RawConnection other(path);
            // Holds the write lock, so the context's save cannot begin its own write.
            QVERIFY(other.exec(u"BEGIN IMMEDIATE"_s));
            QVERIFY(!context.save(&error));
            other.exec(u"ROLLBACK"_s);
        }
        QVERIFY(error.isSet());
        QVERIFY(error.message.contains(u"locked"_s, Qt::CaseInsensitive));
        QVERIFY(context.hasChanges());

        QVERIFY(context.save());
        QCOMPARE(context.fetchCount<KeyboardDictation>(), 1);
        const auto days = context.fetch<KeyboardUsageDay>();
        QCOMPARE(days.size(), 1);
        // Still 7 and not 14: the failed attempt left nothing in the store that the second one
        // would add to.
        QCOMPARE(days.first()->wordCount(), 7);
    }

    void laterColumnsAndOlderFilesOpen()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"store.sqlite"_s);
        {
            auto container = ModelContainer::open(path);
            container->mainContext().insert(std::make_shared<DebugEvent>(QUuid::createUuid(), noon, u"paste"_s, u"pasted"_s,
                                                                         QString(), u"slack"_s));
            QVERIFY(container->mainContext().save());
        }
        {
            // What a later version does to this file: a new column with its default, a newer
            // schema version.
            RawConnection later(path);
            // Unlike the required column in aStoreWhoseTablesCannotTakeRecordsIsNotUsed(), this
            // one has a default, so inserts that do not know it still work.
            QVERIFY(later.exec(u"ALTER TABLE DebugEvent ADD COLUMN severity INTEGER NOT NULL DEFAULT 2"_s));
            QVERIFY(later.exec(u"UPDATE nolvar_metadata SET value = '1.1.0' WHERE key = 'schemaVersion'"_s));
        }
        {
            auto container = ModelContainer::open(path);
            QVERIFY(container);
            ModelContext &context = container->mainContext();
            const auto events = context.fetch<DebugEvent>();
            QCOMPARE(events.size(), 1);
            QCOMPARE(events.first()->kind(), EventKind::paste);
            context.insert(std::make_shared<DebugEvent>(QUuid::createUuid(), noon, u"error"_s, u"x"_s, QString(), QString()));
            QVERIFY(context.save());
            RawConnection raw(path);
            // Opening and saving must not set the file's version back to this one's.
            QCOMPARE(raw.scalar(u"SELECT value FROM nolvar_metadata WHERE key = 'schemaVersion'"_s).toString(), u"1.1.0"_s);
        }

        // A file from before the `language`, `delivered` and `leftOnClipboard` fields and the day key rule, with two
        // rows for one day.
        const QString oldPath = dir.filePath(u"old.sqlite"_s);
        {
            RawConnection old(oldPath);
            QVERIFY(old.exec(u"CREATE TABLE KeyboardDictation (id TEXT NOT NULL PRIMARY KEY, transcript TEXT NOT NULL DEFAULT '', "
                             "polishedText TEXT NOT NULL DEFAULT '', hostBundleID TEXT NOT NULL DEFAULT '', tone TEXT NOT NULL DEFAULT 'casual', "
                             "createdAt INTEGER NOT NULL DEFAULT 0, wordCount INTEGER NOT NULL DEFAULT 0, "
                             "audioDurationSeconds REAL NOT NULL DEFAULT 0)"_s));
            QVERIFY(old.exec(u"INSERT INTO KeyboardDictation (id, transcript, tone, createdAt, wordCount) "
                             "VALUES ('6f1c8a52-6bd4-4a53-9a55-0a5c0b1d2e3f', 'old words', 'formal', 1772884800000, 2)"_s));
            QVERIFY(old.exec(u"CREATE TABLE KeyboardUsageDay (id TEXT NOT NULL PRIMARY KEY, dayKey TEXT NOT NULL DEFAULT '', "
                             "wordCount INTEGER NOT NULL DEFAULT 0, minutesUsed REAL NOT NULL DEFAULT 0, createdAt INTEGER NOT NULL DEFAULT 0)"_s));
            // The two rows become one when the store opens: 4 and 6 words make 10, 1.0 and 0.5
            // minutes make 1.5.
            QVERIFY(old.exec(u"INSERT INTO KeyboardUsageDay VALUES ('a', '2026-03-07', 4, 1.0, 0), ('b', '2026-03-07', 6, 0.5, 0)"_s));
        }
        auto container = ModelContainer::open(oldPath);
        QVERIFY(container);
        const auto old = container->mainContext().fetch<KeyboardDictation>();
        QCOMPARE(old.size(), 1);
        QCOMPARE(old.first()->transcript(), u"old words"_s);
        QCOMPARE(old.first()->tone(), u"formal"_s);
        QCOMPARE(old.first()->language(), QString());
        // Every row from before the delivery marks was delivered, into its field.
        QVERIFY(old.first()->delivered());
        QVERIFY(!old.first()->leftOnClipboard());
        const auto days = container->mainContext().fetch<KeyboardUsageDay>();
        QCOMPARE(days.size(), 1);
        QCOMPARE(days.first()->wordCount(), 10);
        QCOMPARE(days.first()->minutesUsed(), 1.5);
    }

    void unopenableStoresFallBackToMemory_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reasonPart");
        QTest::addColumn<StoreError::Cause>("cause");
        QTest::newRow("not a database") << u"garbage"_s << u"not a database"_s << StoreError::Cause::other;
        QTest::newRow("locked by another process") << u"locked"_s << u"locked"_s << StoreError::Cause::busy;
        QTest::newRow("folder cannot be made") << u"folder"_s << u"folder"_s << StoreError::Cause::other;
    }

    void unopenableStoresFallBackToMemory()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reasonPart);
        QFETCH(StoreError::Cause, cause);
        QTemporaryDir dir;
        QString path = dir.filePath(u"store.sqlite"_s);
        // Declared outside the branches so that the lock lasts until the end of the test.
        std::unique_ptr<RawConnection> holder;
        if (kind == u"garbage"_s) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // A whole block of the letter x, which has no SQLite header, so the file exists and
            // can be read but is no database.
            file.write(QByteArray(4096, 'x'));
        } else if (kind == u"locked"_s) {
            holder = std::make_unique<RawConnection>(path);
            QVERIFY(holder->exec(u"PRAGMA locking_mode = EXCLUSIVE"_s));
            QVERIFY(holder->exec(u"CREATE TABLE hold (x)"_s));
            QVERIFY(holder->exec(u"BEGIN EXCLUSIVE"_s));
        } else {
            // An ordinary file stands where the path needs a folder, so the folders below it
            // cannot be made.
            QFile blocker(dir.filePath(u"blocker"_s));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            path = dir.filePath(u"blocker/nolvar/store.sqlite"_s);
        }
        m_faults.clear();

        auto container = ModelContainerProvider::makeContainer(path, m_faults);
        QVERIFY(container);
        QVERIFY(container->isInMemory());
        QVERIFY(ModelContainerProvider::didFallbackToInMemory());
        QVERIFY2(ModelContainerProvider::fallbackReason().contains(reasonPart, Qt::CaseInsensitive),
                 qPrintable(ModelContainerProvider::fallbackReason()));
        // What the launch tells the user follows the cause: a lock is never called damage.
        QCOMPARE(ModelContainerProvider::fallbackCause(), cause);
        const QList<RecordingFaultReporter::Capture> reports = m_faults.captures();
        QCOMPARE(reports.size(), 1);
        const RecordingFaultReporter::Capture &report = reports.first();
        QCOMPARE(report.signature, u"persistence.local_store_failed"_s);
        QCOMPARE(report.error.domain, u"persistence"_s);
        QVERIFY(!report.error.typeName.isEmpty());
        // The size is checked too, so a further detail added to the report fails here until the
        // test allows for it.
        QCOMPARE(report.extra.size(), 3);
        QCOMPARE(report.extra.value(u"stage"_s).toString(), u"make_container_local_store"_s);
        QCOMPARE(report.extra.value(u"fallback"_s).toString(), u"in_memory"_s);
        QCOMPARE(report.extra.value(u"error_type"_s).toString(), report.error.typeName);

        // The memory store works, from the main thread and from a worker alike.
        ModelContext &context = container->mainContext();
        context.insert(std::make_shared<Note>());
        QVERIFY(context.save());
        int seen = -1;
        // The worker's context has to reach the same memory store; a separate one for its thread
        // would be empty and give 0.
        QThread *worker = QThread::create([&] { seen = container->makeContext()->fetchCount<Note>(); });
        worker->start();
        QVERIFY(worker->wait(10000));
        delete worker;
        QCOMPARE(seen, 1);

        // Nothing written to memory reaches a second memory store.
        auto other = ModelContainer::openInMemory();
        // Sharing stops at the container: a second memory store opened while the first is alive
        // starts empty.
        QCOMPARE(other->mainContext().fetchCount<Note>(), 0);
    }

private:
    // Collects the reports of every test that uses it, and nothing empties it between tests.
    RecordingFaultReporter m_faults;
};

QTEST_GUILESS_MAIN(TestModelStore)
#include "tst_model_store.moc"
