/*
 * Checks what a DictationRecordWriter leaves in a real model store: history rows, the usage totals
 * of a local day, and a signal on success or an event and a fault when a dictation can't be saved.
 * Each test builds a store and a writer, calls a persist method, lets waitUntilIdle() return and
 * then reads the rows back through the main context. The clock, event log and fault reporter are
 * members shared with the writers, and init() resets them before every test and every data row.
 * The calendar handed to the writer decides which day a dictation belongs to, so results don't
 * depend on the machine's time zone.
 */
#include "support/ManualClock.h"
#include "Models/KeyboardDictation.h"
#include "Models/KeyboardUsageDay.h"
#include "Models/ModelContainer.h"
#include "Models/ModelContext.h"
#include "Voice/Roads/Delivery/DictationRecordWriter.h"
#include "support/RecordingEventLog.h"
#include "support/RecordingFaultReporter.h"
#include "support/TemporaryStore.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QThread>
#include <QTest>

#include <thread>

using namespace Qt::StringLiterals;

class TestDictationRecords : public QObject
{
    Q_OBJECT

    struct Store {
        // Constructed for both kinds of store; the in-memory variant simply never points container
        // at it.
        TemporaryStore disk;
        std::unique_ptr<ModelContainer> memory;
        // Points into disk or memory, whichever is in use, and owns nothing.
        ModelContainer *container = nullptr;

        explicit Store(bool inMemory)
        {
            if (inMemory)
                memory = ModelContainer::openInMemory();
            // Stays null when the disk store did not open, so a test has to check container before
            // it uses it.
            container = inMemory ? memory.get() : (disk.isOpen() ? &disk.container() : nullptr);
        }
    };

    ManualClock m_clock;
    RecordingEventLog m_eventLog;
    RecordingFaultReporter m_faults;

private Q_SLOTS:
    void init()
    {
        m_eventLog.clear();
        m_faults.clear();
        // Mid-morning in UTC, well away from midnight, so tests with a UTC calendar expect the day
        // key 2026-03-07.
        m_clock.setNow(QDateTime(QDate(2026, 3, 7), QTime(10, 0), QTimeZone::utc()));
    }

    void concurrentDictationsAllCount_data()
    {
        QTest::addColumn<bool>("inMemory");
        QTest::newRow("store on disk") << false;
        QTest::newRow("memory fallback") << true;
    }
    void concurrentDictationsAllCount()
    {
        QFETCH(bool, inMemory);
        // The same rounds run against both kinds of store, since the two may handle competing
        // writers differently.
        Store store(inMemory);
        QVERIFY(store.container);
        // Two sessions end at once (one of them delivered headless) while the main thread keeps
        // writing the store too.
        DictationRecordWriter first(*store.container, m_clock, m_eventLog, m_faults, UserCalendar(QTimeZone::utc()));
        // A separate writer on the same container: the two share no queue through the test, so
        // their updates of the day row meet in the store itself.
        DictationRecordWriter second(*store.container, m_clock, m_eventLog, m_faults, UserCalendar(QTimeZone::utc()));
        // The spies are connected before the first persist call, so no announcement can slip by
        // uncounted.
        QSignalSpy persisted(&first, &DictationRecordWriter::dictationDidPersist);
        QSignalSpy persistedSecond(&second, &DictationRecordWriter::dictationDidPersist);
        // Each round adds two dictations, 3 + 2 = 5 words and 90 + 30 = 120 seconds. Ten rounds
        // must therefore end at 20 records, 50 words and 20.0 minutes.
        constexpr int rounds = 10;
        for (int i = 0; i < rounds; ++i) {
            first.persistDictation(u"t"_s, u"one two three"_s, u"casual"_s, u"en"_s, u"org.gnome.TextEditor"_s, 90.0);
            second.persistDictation(u"t"_s, u"four five"_s, QString(), QString(), QString(), 30.0);
            ModelContext &main = store.container->mainContext();
            // The probe is inserted and deleted again within the round. It makes the main thread
            // write twice yet leaves no row behind, so the final record count still comes from the
            // writers alone.
            auto probe = std::make_shared<KeyboardDictation>();
            main.insert(probe);
            main.save();
            main.deleteRecord(probe);
            main.save();
        }
        // Both writers have to finish before the fetches below, or the totals would be read
        // halfway through.
        first.waitUntilIdle();
        second.waitUntilIdle();
        // QTRY_COMPARE keeps the event loop running, so announcements still queued for this thread
        // when the waits return are delivered and counted.
        QTRY_COMPARE(persisted.size() + persistedSecond.size(), 2 * rounds);

        ModelContext &context = store.container->mainContext();
        const auto dictations = context.fetch<KeyboardDictation>();
        QCOMPARE(dictations.size(), 2 * rounds);
        const auto days = context.fetch<KeyboardUsageDay>();
        // Both writers must find and raise the same day row; one row per writer would make this 2.
        QCOMPARE(days.size(), 1);
        QCOMPARE(days.first()->dayKey(), u"2026-03-07"_s);
        // An update lost between the writers would leave the sum below 50 even with all 20 records
        // present.
        QCOMPARE(days.first()->wordCount(), qint64(5 * rounds));
        QCOMPARE(days.first()->minutesUsed(), 2.0 * rounds);
        QVERIFY(m_faults.captures().isEmpty());
    }

    void saveHeldOffByAnotherWriterIsTriedAgain()
    {
        Store store(true);
        QVERIFY(store.container);
        // The main thread holds the memory store's write lock for a moment: the writer's first
        // save clashes at once and must not be the last word.
        QSqlDatabase main = store.container->connectionForCurrentThread();
        QSqlQuery hold(main);
        // BEGIN IMMEDIATE takes the write lock at once instead of at the first write, so the lock
        // is surely held before the writer starts.
        QVERIFY(hold.exec(u"BEGIN IMMEDIATE"_s));
        // The table is still empty, so nothing is removed; the statement makes the open
        // transaction touch the table that the day totals go to.
        QVERIFY(hold.exec(u"DELETE FROM \"KeyboardUsageDay\""_s));
        DictationRecordWriter writer(*store.container, m_clock, m_eventLog, m_faults, UserCalendar(QTimeZone::utc()));
        QSignalSpy persisted(&writer, &DictationRecordWriter::dictationDidPersist);
        writer.persistDictation(u"raw"_s, u"kept after all"_s, QString(), QString(), QString(), 30.0);
        // Keeps the lock for one whole retry delay, which gives the first save time to run into
        // it.
        QThread::msleep(DictationRecordWriter::saveRetryDelayMs);
        // The commit must come before waitUntilIdle(): otherwise this thread would wait for a
        // writer that is itself waiting for this thread's lock.
        QVERIFY(hold.exec(u"COMMIT"_s));
        writer.waitUntilIdle();

        // A clash that a later attempt overcomes does not count as a fault.
        QVERIFY(m_faults.captures().isEmpty());
        QTRY_COMPARE(persisted.size(), 1);
        const auto dictations = store.container->mainContext().fetch<KeyboardDictation>();
        // Trying again must not store the dictation twice.
        QCOMPARE(dictations.size(), 1);
        QCOMPARE(dictations.first()->polishedText(), u"kept after all"_s);
        QCOMPARE(store.container->mainContext().fetch<KeyboardUsageDay>().size(), 1);
    }

    void recordFieldsAndLocalDay_data()
    {
        QTest::addColumn<QDateTime>("at");
        QTest::addColumn<QString>("polished");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("dayKey");
        QTest::addColumn<qint64>("words");
        QTest::addColumn<double>("minutes");
        const QTimeZone utc = QTimeZone::utc();
        // The double space in the text must not count as an extra word: three words, and 90
        // seconds make 1.5 minutes. At 10:00 UTC Berlin is still on the same date.
        QTest::newRow("first of the day") << QDateTime(QDate(2026, 3, 7), QTime(10, 0), utc) << u"a b  c"_s << 90.0
                                          << u"2026-03-07"_s << qint64(3) << 1.5;
        // 23:30 UTC is already the next day in Berlin.
        QTest::newRow("just after local midnight") << QDateTime(QDate(2026, 3, 7), QTime(23, 30), utc) << u"late"_s
                                                   << 60.0 << u"2026-03-08"_s << qint64(1) << 1.0;
        // A negative length stays on the record as given, but adds 0.0 minutes to the day instead
        // of taking 10 seconds off it.
        QTest::newRow("empty text, negative length") << QDateTime(QDate(2026, 3, 7), QTime(10, 0), utc) << QString()
                                                     << -10.0 << u"2026-03-07"_s << qint64(0) << 0.0;
    }
    void recordFieldsAndLocalDay()
    {
        QFETCH(QDateTime, at);
        QFETCH(QString, polished);
        QFETCH(double, seconds);
        QFETCH(QString, dayKey);
        QFETCH(qint64, words);
        QFETCH(double, minutes);
        TemporaryStore store;
        QVERIFY(store.isOpen());
        // Set before the dictation is persisted, because both createdAt and the day key are
        // derived from this time.
        m_clock.setNow(at);
        DictationRecordWriter writer(store.container(), m_clock, m_eventLog, m_faults,
                                     UserCalendar(QTimeZone("Europe/Berlin")));
        writer.persistDictation(u"raw"_s, polished, QString(), QString(), QString(), seconds);
        writer.waitUntilIdle();

        const auto dictations = store.container().mainContext().fetch<KeyboardDictation>();
        QCOMPARE(dictations.size(), 1);
        QCOMPARE(dictations.first()->transcript(), u"raw"_s);
        QCOMPARE(dictations.first()->wordCount(), words);
        QCOMPARE(dictations.first()->tone(), QString());
        QCOMPARE(dictations.first()->hostApplicationID(), QString());
        // QDateTime compares moments in time, so this holds whatever time zone the stored value
        // comes back in.
        QCOMPARE(dictations.first()->createdAt(), at);
        QCOMPARE(dictations.first()->audioDurationSeconds(), seconds);
        const auto days = store.container().mainContext().fetch<KeyboardUsageDay>();
        // The day row exists even when it holds zero words and zero minutes, as in the last data
        // row.
        QCOMPARE(days.size(), 1);
        QCOMPARE(days.first()->dayKey(), dayKey);
        QCOMPARE(days.first()->wordCount(), words);
        QCOMPARE(days.first()->minutesUsed(), minutes);
    }

    void failedSaveIsReportedAndNotAnnounced()
    {
        TemporaryStore store;
        QVERIFY(store.isOpen());
        // The trigger makes inserts into the dictation table fail while the rest of the store
        // keeps working. The usage table could still be written, which gives the last check its
        // meaning.
        QSqlQuery refuse(store.container().connectionForCurrentThread());
        QVERIFY(refuse.exec(u"CREATE TRIGGER refuse_dictations BEFORE INSERT ON \"KeyboardDictation\" "
                            "BEGIN SELECT RAISE(ABORT, 'disk full'); END"_s));
        DictationRecordWriter writer(store.container(), m_clock, m_eventLog, m_faults, UserCalendar(QTimeZone::utc()));
        QSignalSpy persisted(&writer, &DictationRecordWriter::dictationDidPersist);
        writer.persistDictation(u"raw"_s, u"never stored"_s, QString(), QString(), u"org.gnome.TextEditor"_s, 30.0);
        writer.waitUntilIdle();
        // A signal that wrongly got queued needs a running event loop to arrive; without this
        // pause the zero count below would pass too early.
        QTest::qWait(50);

        QCOMPARE(persisted.size(), 0);
        QCOMPARE(m_eventLog.steps(), QStringList{u"persist_dictation_save_failed"_s});
        QCOMPARE(m_faults.signatures(), QStringList{u"voice.persist_dictation_failed"_s});
        // The record and its day totals go together, or not at all.
        QVERIFY(store.container().mainContext().fetch<KeyboardUsageDay>().isEmpty());
    }
    // A command that ran is history only: no day totals, no announcement, and a save the store
    // refuses is dropped without a report.
    void commandRecordsAreHistoryOnly_data()
    {
        QTest::addColumn<QString>("summary");
        QTest::addColumn<bool>("storeRefuses");
        QTest::addColumn<int>("records");
        // The spaces around the summary, and around the transcript passed below, must be gone from
        // the stored row.
        QTest::newRow("stored") << u" Close tab "_s << false << 1;
        // Nothing is left of this summary after trimming, and then no row is written at all.
        QTest::newRow("empty summary") << u"  "_s << false << 0;
        QTest::newRow("store refuses") << u"Close tab"_s << true << 0;
    }
    void commandRecordsAreHistoryOnly()
    {
        QFETCH(QString, summary);
        QFETCH(bool, storeRefuses);
        QFETCH(int, records);
        TemporaryStore store;
        QVERIFY(store.isOpen());
        if (storeRefuses) {
            QSqlQuery refuse(store.container().connectionForCurrentThread());
            QVERIFY(refuse.exec(u"CREATE TRIGGER refuse_dictations BEFORE INSERT ON \"KeyboardDictation\" "
                                "BEGIN SELECT RAISE(ABORT, 'disk full'); END"_s));
        }
        DictationRecordWriter writer(store.container(), m_clock, m_eventLog, m_faults, UserCalendar(QTimeZone::utc()));
        QSignalSpy persisted(&writer, &DictationRecordWriter::dictationDidPersist);
        writer.persistCommand(u" Nolvar, close tab "_s, summary);
        writer.waitUntilIdle();
        QTest::qWait(50);

        QCOMPARE(persisted.size(), 0);
        QVERIFY(m_eventLog.entries().isEmpty());
        QVERIFY(m_faults.captures().isEmpty());
        QVERIFY(store.container().mainContext().fetch<KeyboardUsageDay>().isEmpty());
        const auto dictations = store.container().mainContext().fetch<KeyboardDictation>();
        QCOMPARE(dictations.size(), records);
        // With no record expected there is nothing more to inspect, and first() must not be called
        // on an empty list.
        if (records == 0)
            return;
        const KeyboardDictation &record = *dictations.first();
        QCOMPARE(record.transcript(), u"Nolvar, close tab"_s);
        QCOMPARE(record.polishedText(), u"Close tab"_s);
        // persistCommand() is given neither a host nor a tone; the writer fills in these fixed
        // values, which set a command apart from a dictation in the history.
        QCOMPARE(record.hostApplicationID(), u"app.nolvar.Nolvar.command"_s);
        QCOMPARE(record.tone(), u"command"_s);
        QCOMPARE(record.language(), QString());
        QCOMPARE(record.createdAt(), m_clock.now());
        // The summary has two words, yet the count stays 0: a command is not dictated text.
        QCOMPARE(record.wordCount(), 0);
        QCOMPARE(record.audioDurationSeconds(), 0.0);
    }
};

// No test needs a window, so a QCoreApplication is enough; it still supplies the event loop that
// the queued signals rely on.
QTEST_GUILESS_MAIN(TestDictationRecords)
#include "tst_dictation_records.moc"
