// What a run keeps beside its crash record must come back whole at the next start.
#include "Platform/CrashReporting/CrashHandler.h"
#include "Platform/CrashReporting/CrashRunJournal.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Writes through a CrashRunJournal, lets that object go, then reads the same path stem back
// through the static read, so that only what reached the disk can satisfy the checks. One test
// overfills the breadcrumb list to exercise its limit; the other stores a scope with its release,
// environment and session start. Each works in its own temporary folder, so neither sees the
// other's files.
class CrashRunJournalTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theNewestBreadcrumbsSurviveCompaction()
    {
        QTemporaryDir folder;
        const QString stem = folder.filePath(u"run-1-1"_s);
        constexpr int kept = 3;
        {
            // The inner block ends the journal's life before the file is examined, as a finished
            // run would.
            CrashRunJournal journal(stem, kept);
            for (int i = 0; i < 10; ++i) {
                CrashBreadcrumb breadcrumb;
                breadcrumb.category = u"step"_s;
                breadcrumb.message = u"event %1"_s.arg(i);
                // Only the last event differs in level, so the final check fails if levels are
                // dropped or records shift.
                breadcrumb.level = i == 9 ? CrashLevel::Warning : CrashLevel::Info;
                breadcrumb.data = {{u"index"_s, i}};
                // Timestamps lie one millisecond apart, so rounding to whole seconds would be
                // noticed.
                breadcrumb.timestamp = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000 + i, Qt::UTC);
                journal.appendBreadcrumb(breadcrumb);
            }
        }
        QFile file(stem + QLatin1StringView(CrashHandler::breadcrumbsSuffix));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Ten appends with a limit of 3 may leave at most 6 newlines; a file that only grew by a
        // line per event would have 10.
        QVERIFY(file.readAll().count('\n') <= 2 * kept);
        QCOMPARE(file.permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());

        const QList<CrashBreadcrumb> read = CrashRunJournal::read(stem, kept).breadcrumbs;
        QCOMPARE(read.size(), kept);
        for (int i = 0; i < kept; ++i) {
            // Of events 0 to 9 the last three remain, oldest first: 7, 8, 9.
            QCOMPARE(read[i].message, u"event %1"_s.arg(7 + i));
            QCOMPARE(read[i].data.value(u"index"_s).toInt(), 7 + i);
            QCOMPARE(read[i].timestamp, QDateTime::fromMSecsSinceEpoch(1'700'000'000'007 + i, Qt::UTC));
        }
        QCOMPARE(read.last().level, CrashLevel::Warning);
    }

    void theScopeReleaseAndSessionRoundTrip()
    {
        QTemporaryDir folder;
        const QString stem = folder.filePath(u"run-2-2"_s);
        CrashRunJournal::Snapshot written;
        written.scope.setTag(u"audio.output_bt"_s, u"true"_s);
        written.scope.setContext(u"audio_route"_s, {{u"device_count"_s, 3}});
        written.scope.setUser(CrashEvent::User{u"user-42"_s, {}, {}, {}, {}, {}});
        written.release = u"1.4.0+212"_s;
        written.environment = u"production"_s;
        written.sessionStarted = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC);
        // The temporary journal is destroyed at the end of this statement, before the read below.
        CrashRunJournal(stem, 10).writeScope(written);

        const CrashRunJournal::Snapshot read = CrashRunJournal::read(stem, 10);
        QCOMPARE(read.scope.tags, written.scope.tags);
        QCOMPARE(read.scope.contexts.value(u"audio_route"_s).value(u"device_count"_s).toInt(), 3);
        QCOMPARE(read.scope.user->id, u"user-42"_s);
        QCOMPARE(read.release, written.release);
        QCOMPARE(read.environment, written.environment);
        QCOMPARE(read.sessionStarted, written.sessionStarted);
        // No breadcrumb was appended under this stem, so the list must come back empty while the
        // rest is filled.
        QVERIFY(read.breadcrumbs.isEmpty());
    }
};

QTEST_GUILESS_MAIN(CrashRunJournalTest)
#include "tst_crash_run_journal.moc"
