/*
 * Checks the event journal through the bytes it leaves on disk. Tests that write through a journal
 * queue records, wait until it is idle and then compare the file with literal text, because the
 * queue need not be worked off when enqueueing returns. Line formatting and tail reading are
 * static functions and are called without a journal. The temporary folder, the settings store and
 * the manual clock are shared by the slots, so init() clears the journal file and the settings
 * between runs. Records carry one fixed time, which lets the expected lines be written out in
 * full.
 */
#include "Diagnostics/EventJournal.h"
#include "support/ManualClock.h"
#include "Core/SettingsStore.h"
#include "Diagnostics/DiagnosticsSettings.h"
#include "Platform/CrashReporting/CrashJournalLine.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace
{
// What happens to the journal before a crash.
enum class BeforeCrash { lineWritten, fileRotated, fileDeleted, switchedOff, journalGone };

// Builds the record through cleaned(), so redaction has already happened before a test queues or
// formats it. The fixed time appears in the journal as 2026-01-15T09:30:05.123Z.
PendingEventRecord record(const QString &kind, const QString &message, const QString &host = {},
                          const QVariantMap &payload = {})
{
    const std::optional<EventKind> known = EventKinds::fromRaw(kind);
    // The kind must be one that fromRaw() knows. In a debug build a misspelt kind stops here,
    // before the empty optional is dereferenced.
    Q_ASSERT(known);
    return PendingEventRecord::cleaned(*known, QDateTime(QDate(2026, 1, 15), QTime(9, 30, 5, 123), Qt::UTC), message,
                                       host, payload);
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A missing file and an empty one both come back as an empty array. A test that must tell them
    // apart asks QFile::exists().
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // QVERIFY leaves only this function when it fails, which is why the helper returns void. The
    // local QFile closes at the end, so the content is on disk before a journal opens the path.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

mode_t permissions(const QString &path)
{
    struct stat info {};
    // lstat() describes a symlink itself rather than its target. The mask drops the file type and
    // leaves the nine permission bits, and a failed call gives 0, which matches neither of the
    // modes expected below.
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & 0777) : 0;
}
}

class TestEventJournal : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Journals hold on to this store while they live. They are locals of the test slots, so they
    // are gone before init() replaces the store.
    std::unique_ptr<SettingsStore> m_settings;
    // Noon, about two and a half hours after the time in record(). The cost windows are counted
    // back from here, which keeps their borders exact.
    ManualClock m_clock{QDateTime(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC)};

    [[nodiscard]] QString journalPath() const { return m_dir.filePath(u"nolvar-debug.jsonl"_s); }
    // The threshold is a parameter so that the rotation cases need a few bytes instead of a file
    // of the default size.
    std::unique_ptr<EventJournal> makeJournal(qint64 threshold = EventJournal::defaultRotationThresholdBytes)
    {
        return std::make_unique<EventJournal>(*m_settings, m_clock, journalPath(), threshold);
    }

private Q_SLOTS:
    // Qt Test runs this before each test function and before each data row, so no row sees lines
    // or a switched-off setting from the one before. The settings file goes first, because the new
    // store is opened on the same path.
    void init()
    {
        QFile::remove(journalPath());
        QFile::remove(m_dir.filePath(u"settings.conf"_s));
        m_settings = std::make_unique<SettingsStore>(m_dir.filePath(u"settings.conf"_s));
    }

    void lines_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QVariantMap>("payload");
        QTest::addColumn<QByteArray>("expected");

        // Keys come out in alphabetical order at both levels, whatever the order in the
        // initialiser. The empty host leaves no "host" key at all.
        QTest::newRow("upload success") << u"perf.step"_s << u"Diagnostics snapshot uploaded"_s << QString()
                                        << QVariantMap{{u"step"_s, u"diagnostics_upload"_s}, {u"status"_s, 200}, {u"bytes"_s, 5120}}
                                        << QByteArray("{\"kind\":\"perf.step\",\"msg\":\"Diagnostics snapshot uploaded\","
                                                      "\"payload\":{\"bytes\":5120,\"status\":200,\"step\":\"diagnostics_upload\"},"
                                                      "\"ts\":\"2026-01-15T09:30:05.123Z\"}");
        // A host that is present is written as "[redacted]", so a reader can tell that there was
        // one but not which.
        QTest::newRow("host hidden, empty payload left out")
            << u"capture.begin"_s << u"Recorder started"_s << u"org.gnome.TextEditor"_s << QVariantMap()
            << QByteArray("{\"host\":\"[redacted]\",\"kind\":\"capture.begin\",\"msg\":\"Recorder started\",\"ts\":\"2026-01-15T09:30:05.123Z\"}");
        // The value under "text" is replaced whole, while the nested "a" keeps its words, and in
        // the message only the part after "Pasted into Mail: " goes. The cost stays a JSON number,
        // which the cost sum depends on.
        QTest::newRow("cleaned at the door, nested keys sorted, slash escaped, UTF-8 kept")
            << u"paste"_s << u"Pasted into Mail: Grüße an Anna"_s << u"x"_s
            << QVariantMap{{u"text"_s, u"Grüße"_s},
                           {u"z"_s, QVariantMap{{u"b"_s, QVariantList{1, true}}, {u"a"_s, u"Grüße a/b"_s}}},
                           {u"estimated_cost_usd"_s, 0.5}}
            << QByteArray("{\"host\":\"[redacted]\",\"kind\":\"paste\",\"msg\":\"Pasted into Mail: [redacted text]\","
                          "\"payload\":{\"estimated_cost_usd\":0.5,\"text\":\"[redacted]\",\"z\":{\"a\":\"Grüße a\\/b\",\"b\":[1,true]}},"
                          "\"ts\":\"2026-01-15T09:30:05.123Z\"}");
    }
    void lines()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QFETCH(QString, host);
        QFETCH(QVariantMap, payload);
        QFETCH(QByteArray, expected);

        const auto line = EventJournal::makeJSONLRecordData(record(kind, message, host, payload));
        QVERIFY(line);
        // The formatted line has no line feed of its own; the journal adds it when it writes.
        QCOMPARE(*line, expected);
    }

    void appendsInOrderAndRecreatesAfterDelete()
    {
        auto journal = makeJournal();
        for (int i = 0; i < 50; ++i)
            journal->enqueueJSONLRecord(record(u"perf.step"_s, u"event %1"_s.arg(i)));
        journal->waitUntilIdle();

        const QList<QByteArray> lines = readAll(journalPath()).split('\n');
        // Splitting "a\n" gives "a" and an empty piece. Fifty whole lines therefore give 51
        // pieces, and an empty last piece proves that the final line was ended.
        QCOMPARE(lines.size(), 51);
        QVERIFY(lines.last().isEmpty());
        for (int i = 0; i < 50; ++i)
            QVERIFY2(lines.at(i).contains(u"\"msg\":\"event %1\""_s.arg(i).toUtf8()), lines.at(i).constData());

        // The journal is idle here, so no queued line can bring the file back. The check follows
        // without another wait: the file must be gone when the call returns.
        journal->deleteJSONLFile();
        QVERIFY(!QFile::exists(journalPath()));
        journal->enqueueJSONLRecord(record(u"update"_s, u"after delete"_s));
        journal->waitUntilIdle();
        const QByteArray content = readAll(journalPath());
        // One line feed means the new file starts with the new record and none of the fifty old
        // lines return.
        QCOMPARE(content.count('\n'), 1);
        QVERIFY(content.endsWith("\"msg\":\"after delete\",\"ts\":\"2026-01-15T09:30:05.123Z\"}\n"));
    }

    void switchedOffWritesNothing()
    {
        writeAll(journalPath(), "existing\n");
        // The key is spelt out to pin the name under which the setting is stored. It is set before
        // the journal exists, so the journal has to start switched off.
        m_settings->setValue(u"nolvar.diagnostics.jsonlEnabled"_s, false);
        auto journal = makeJournal();
        QVERIFY(!journal->jsonlEnabled());
        journal->enqueueJSONLRecord(record(u"error"_s, u"dropped"_s));
        journal->waitUntilIdle();
        // Switching off stops new lines but leaves the file and its old content alone.
        QCOMPARE(readAll(journalPath()), QByteArray("existing\n"));

        m_settings->setValue(u"nolvar.diagnostics.jsonlEnabled"_s, true);
        // The same journal object must notice the change, without being rebuilt. Two line feeds
        // are "existing" and "kept"; a third would mean the dropped record had been held back and
        // written later.
        journal->enqueueJSONLRecord(record(u"error"_s, u"kept"_s));
        journal->waitUntilIdle();
        QCOMPARE(readAll(journalPath()).count('\n'), 2);
    }

    // A crash's line lands in the file the journal writes now, and nowhere once the journal is
    // deleted, switched off or gone.
    void aCrashLineFollowsTheCurrentFile_data()
    {
        QTest::addColumn<BeforeCrash>("before");
        QTest::addColumn<bool>("lineExpected");
        QTest::newRow("after a line") << BeforeCrash::lineWritten << true;
        QTest::newRow("after a rotation") << BeforeCrash::fileRotated << true;
        QTest::newRow("after the file was deleted") << BeforeCrash::fileDeleted << false;
        QTest::newRow("switched off") << BeforeCrash::switchedOff << false;
        QTest::newRow("journal gone") << BeforeCrash::journalGone << false;
    }
    void aCrashLineFollowsTheCurrentFile()
    {
        QFETCH(BeforeCrash, before);
        QFETCH(bool, lineExpected);
        // One of these lines takes 69 bytes with its line feed. Three make 207, more than 200, so
        // the fourth record finds the file over the threshold and rotates it before it is
        // appended.
        auto journal = makeJournal(before == BeforeCrash::fileRotated ? 200 : EventJournal::defaultRotationThresholdBytes);
        const int lines = before == BeforeCrash::fileRotated ? 4 : 1;
        for (int i = 0; i < lines; ++i)
            journal->enqueueJSONLRecord(record(u"perf.step"_s, u"event %1"_s.arg(i)));
        journal->waitUntilIdle();
        if (before == BeforeCrash::fileDeleted)
            journal->deleteJSONLFile();
        // A record is queued after the switch, so the journal has met the new setting before the
        // crash line is tried.
        if (before == BeforeCrash::switchedOff) {
            m_settings->set(DiagnosticsSettings::journalEnabled, false);
            journal->enqueueJSONLRecord(record(u"perf.step"_s, u"dropped"_s));
            journal->waitUntilIdle();
        }
        if (before == BeforeCrash::journalGone)
            journal.reset();
        // Taken after the preparation and just before the crash line, so whatever differs
        // afterwards comes from that line. For a deleted file it is empty.
        const QByteArray content = readAll(journalPath());

        // Nothing is raised here; the writer is called directly and the test goes on. It gets no
        // path, so it has to know the journal's current file already.
        CrashJournalLine::write("signal", SIGSEGV);
        const QByteArray after = readAll(journalPath());
        if (!lineExpected) {
            QCOMPARE(after, content);
            return;
        }
        // The crash line is appended: what was there before must still stand unchanged in front of
        // it.
        QVERIFY(after.startsWith(content));
        const QByteArray added = after.mid(content.size());
        QVERIFY2(added.startsWith("{\"kind\":\"error\",\"msg\":\"Nolvar crashed: SIGSEGV\"") && added.endsWith("\"}\n")
                     && added.count('\n') == 1,
                 added.constData());
    }

    // Rotation keeps 70 % of the old size, rounded down: 14.7 becomes 14 bytes and 25.9 becomes
    // 25. The second column is what must stand in front of the new line.
    void rotation_data()
    {
        QTest::addColumn<QByteArray>("existing");
        QTest::addColumn<QByteArray>("expectedBeforeNewLine");

        // Threshold 20 bytes.
        QTest::newRow("at the limit: no rotation") << QByteArray("0123456789\nabcdefgh\n")
                                                   << QByteArray("0123456789\nabcdefgh\n");
        // 21 bytes: the last 14 are "789\nabcdefghi\n"; the partial first line goes.
        QTest::newRow("one byte over: whole lines of the last 70 %") << QByteArray("0123456789\nabcdefghi\n")
                                                                     << QByteArray("abcdefghi\n");
        // 37 bytes: the last 25 hold no line feed and are kept as they are.
        QTest::newRow("no line feed in the kept part") << QByteArray("0123456789\nabcdefghijklmnopqrstuvwxyz")
                                                       << QByteArray("bcdefghijklmnopqrstuvwxyz");
    }
    void rotation()
    {
        QFETCH(QByteArray, existing);
        QFETCH(QByteArray, expectedBeforeNewLine);

        writeAll(journalPath(), existing);
        auto journal = makeJournal(20);
        const PendingEventRecord next = record(u"update"_s, u"next"_s);
        journal->enqueueJSONLRecord(next);
        journal->waitUntilIdle();
        // The size is checked before the append and without the new line. Twenty existing bytes
        // are therefore left whole, although the record then takes the file well past 20.
        QCOMPARE(readAll(journalPath()), expectedBeforeNewLine + *EventJournal::makeJSONLRecordData(next) + '\n');
    }

    void privateFileInPrivateFolder()
    {
        QTemporaryDir runtime;
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        // Must be set before defaultPath() is asked, since the path is expected under this folder.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        // Puts the variable back even when a failed check returns early from the slot.
        const auto restore = qScopeGuard([&] { qputenv("XDG_RUNTIME_DIR", saved); });

        const QString path = EventJournal::defaultPath();
        QCOMPARE(path, runtime.path() + u"/nolvar/nolvar-debug.jsonl"_s);
        {
            // The first line takes 63 bytes, over the threshold of 40, so the second record
            // rotates the file. The last 44 bytes hold a line feed only at their very end, so
            // nothing of the first line is kept. The block ends this journal before its file is
            // replaced by a link.
            EventJournal journal(*m_settings, m_clock, path, 40);
            journal.enqueueJSONLRecord(record(u"error"_s, u"first"_s));
            journal.enqueueJSONLRecord(record(u"error"_s, u"second: rotates the file"_s));
            journal.waitUntilIdle();
        }
        QCOMPARE(permissions(runtime.path() + u"/nolvar"_s), mode_t(0700));
        // Read after the rotation, so the file that rotation leaves behind has to be private as
        // well.
        QCOMPARE(permissions(path), mode_t(0600));
        QCOMPARE(readAll(path).count('\n'), 1);

        // A symlink planted in the journal's place is never written through.
        const QString target = runtime.filePath(u"elsewhere"_s);
        writeAll(target, "untouched");
        // QFile::link() does not replace an existing file, so the journal has to be removed before
        // the link can take its name.
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::link(target, path));
        EventJournal journal(*m_settings, m_clock, path);
        journal.enqueueJSONLRecord(record(u"error"_s, u"third"_s));
        journal.waitUntilIdle();
        QCOMPARE(readAll(target), QByteArray("untouched"));
    }

    void tail_data()
    {
        // Since empty content stands for a missing file here, a file that exists but is empty has
        // its own test below.
        QTest::addColumn<QByteArray>("content"); // empty: no file
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<QVariant>("expected"); // invalid: none

        const QByteArray lines = "first line\nsecond line\nthird\n"; // 29 bytes
        QTest::newRow("no file") << QByteArray() << qint64(100) << QVariant();
        QTest::newRow("limit covers the file") << lines << qint64(29) << QVariant(lines);
        QTest::newRow("limit larger than the file") << lines << qint64(3'000'000) << QVariant(lines);
        // The last 15 bytes are "ond line\nthird\n". The cut falls inside the second line, so
        // everything up to the first line feed is dropped. With a limit of 29 nothing is cut and
        // the first line stays.
        QTest::newRow("cut mid-line starts at the next line") << lines << qint64(15) << QVariant(QByteArray("third\n"));
        QTest::newRow("no line feed after the cut") << QByteArray("abcdefgh") << qint64(3) << QVariant(QByteArray("fgh"));
        QTest::newRow("zero limit reads nothing") << lines << qint64(0) << QVariant();
    }
    void tail()
    {
        QFETCH(QByteArray, content);
        QFETCH(qint64, limit);
        QFETCH(QVariant, expected);

        if (!content.isEmpty())
            writeAll(journalPath(), content);
        const auto bytes = EventJournal::journalTail(journalPath(), limit);
        // Compared first, so that a missing result is reported as such and the content is looked
        // at only when there is one.
        QCOMPARE(bytes.has_value(), expected.isValid());
        if (bytes)
            QCOMPARE(*bytes, expected.toByteArray());
    }

    void tailOfEmptyFileIsNone()
    {
        writeAll(journalPath(), {});
        // An empty file gives no tail, just as a missing file does, so callers have one case to
        // handle.
        QVERIFY(!EventJournal::journalTail(journalPath(), 100));
    }

    void costOverWindow()
    {
        // Now is 12:00; the window of 24 h starts yesterday at 12:00.
        writeAll(journalPath(),
                 "{\"kind\":\"polish\",\"msg\":\"a\",\"payload\":{\"estimated_cost_usd\":0.5},\"ts\":\"2026-01-15T11:00:00.000Z\"}" "\n"
                 "{\"kind\":\"polish\",\"msg\":\"b\",\"payload\":{\"estimated_cost_usd\":0.25},\"ts\":\"2026-01-14T12:00:00.000Z\"}" "\n"
                 "{\"kind\":\"polish\",\"msg\":\"old\",\"payload\":{\"estimated_cost_usd\":4},\"ts\":\"2026-01-14T11:59:59.999Z\"}" "\n"
                 "{\"kind\":\"polish\",\"msg\":\"text\",\"payload\":{\"estimated_cost_usd\":\"1.0\"},\"ts\":\"2026-01-15T11:00:00.000Z\"}" "\n"
                 "{\"kind\":\"polish\",\"msg\":\"no payload estimated_cost_usd\",\"ts\":\"2026-01-15T11:00:00.000Z\"}" "\n"
                 "{\"kind\":\"polish\",\"msg\":\"cut\",\"payload\":{\"estimated_cost_usd\":8},\"ts\":\"2026-01-15T11" "\n"
                 "{\"kind\":\"polish\",\"msg\":\"other key\",\"payload\":{\"cost\":8},\"ts\":\"2026-01-15T11:00:00.000Z\"}" "\n");
        auto journal = makeJournal();
        // Counted are 0.5 and 0.25, the latter lying exactly on the start of the window. Left out
        // are the entry one millisecond older, the cost given as a string, the message that merely
        // names the key, the line cut short and the other key. Their values are large enough to
        // show in the sum if one slipped in.
        QCOMPARE(journal->recentCostEstimateUSDFromJSONL(24), 0.75);
        // The window now starts at 11:00, the very time of the first entry, which still counts.
        QCOMPARE(journal->recentCostEstimateUSDFromJSONL(1), 0.5);

        QFile::remove(journalPath());
        // Without a file the sum is zero, not an error.
        QCOMPARE(journal->recentCostEstimateUSDFromJSONL(24), 0.0);
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc file is included because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestEventJournal)
#include "tst_event_journal.moc"
