// Dates kept as seconds from 2001: the stored number and the way back, to the millisecond.
#include "Core/ReferenceDate.h"

#include <QTest>
#include <QTimeZone>

class ReferenceDateTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void secondsFromTheStartOf2001_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<double>("seconds");
        const QDateTime start(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
        QTest::newRow("the start") << start << 0.0;
        QTest::newRow("before it") << start.addSecs(-90) << -90.0;
        QTest::newRow("half a second") << start.addMSecs(1500) << 1.5;
        // Both read back wrong when the milliseconds are truncated instead of rounded.
        QTest::newRow("1.001 s") << start.addMSecs(1001) << 1.001;
        QTest::newRow("mid-February, to the millisecond") << start.addMSecs(4233600123) << 4233600.123;
        QTest::newRow("another time zone") << QDateTime(QDate(2001, 1, 1), QTime(1, 0), QTimeZone(3600)) << 0.0;
    }

    void secondsFromTheStartOf2001()
    {
        QFETCH(QDateTime, date);
        QFETCH(double, seconds);
        QCOMPARE(ReferenceDate::secondsOf(date), seconds);
        QCOMPARE(ReferenceDate::fromSeconds(seconds), date);
    }
};

QTEST_GUILESS_MAIN(ReferenceDateTest)
#include "tst_reference_date.moc"
