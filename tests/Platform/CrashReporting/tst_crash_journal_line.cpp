// The crash's journal line is built without the C library's time functions: its date must still
// read as the journal's own, across the calendar's awkward days.
#include "Platform/CrashReporting/CrashJournalLine.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTimeZone>

#include <csignal>

using namespace Qt::StringLiterals;

class CrashJournalLineTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theLineReadsAsAJournalLine_data()
    {
        QTest::addColumn<qint64>("epochMs");
        QTest::newRow("the epoch") << qint64(0);
        QTest::newRow("leap day 2024") << QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59, 999), QTimeZone::utc()).toMSecsSinceEpoch();
        QTest::newRow("new year 2027") << QDateTime(QDate(2027, 1, 1), QTime(0, 0, 0, 7), QTimeZone::utc()).toMSecsSinceEpoch();
        QTest::newRow("century without leap day") << QDateTime(QDate(2100, 3, 1), QTime(12, 30), QTimeZone::utc()).toMSecsSinceEpoch();
        QTest::newRow("before the epoch") << QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59, 500), QTimeZone::utc()).toMSecsSinceEpoch();
    }
    void theLineReadsAsAJournalLine()
    {
        QFETCH(qint64, epochMs);
        char buffer[512];
        const unsigned long length = CrashJournalLine::format(buffer, sizeof buffer, "signal", SIGSEGV, epochMs);
        QVERIFY(length > 0);
        const QByteArray line(buffer, qsizetype(length));

        const QJsonDocument document = QJsonDocument::fromJson(line);
        QVERIFY2(document.isObject(), line.constData());
        // Compact with sorted keys, as the journal writes every line.
        QCOMPARE(document.toJson(QJsonDocument::Compact), line);
        const QJsonObject object = document.object();
        const QString expectedTs =
            QDateTime::fromMSecsSinceEpoch(epochMs, QTimeZone::utc()).toString(u"yyyy-MM-dd'T'HH:mm:ss.zzz'Z'"_s);
        QCOMPARE(object[u"ts"_s].toString(), expectedTs);
        QCOMPARE(object[u"kind"_s].toString(), u"error"_s);
        QCOMPARE(object[u"payload"_s][u"signal"_s].toInt(), SIGSEGV);
        QCOMPARE(object[u"payload"_s][u"crash"_s].toString(), u"signal"_s);
    }

    // A buffer too small gives no line at all rather than half a line.
    void aLineThatDoesNotFitIsNotCut()
    {
        char buffer[40];
        QCOMPARE(CrashJournalLine::format(buffer, sizeof buffer, "signal", SIGSEGV, 0), 0UL);
    }
};

QTEST_GUILESS_MAIN(CrashJournalLineTest)
#include "tst_crash_journal_line.moc"
