// When a process was started, read from "/proc": the field behind a command name that may hold
// spaces and parentheses, and the order of two real processes.
#include "Platform/Instance/ProcessStartTime.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(std::optional<quint64>)

namespace
{
// A "/proc/<pid>/stat" line for a command named `name` that started `ticks` after boot.
QByteArray statLine(const QByteArray &name, const QByteArray &ticks)
{
    return "4242 (" + name + ") S 1 4242 4242 0 -1 4194560 1200 0 0 0 12 3 0 0 20 0 4 0 " + ticks
        + " 872448000 9001 18446744073709551615 1 1 0 0 0 0 0 4096 0 0 0 17 5 0 0 0 0 0\n";
}
}

class TestProcessStartTime : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fromStatLine_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<std::optional<quint64>>("ticks");
        QTest::newRow("a plain name") << statLine("nolvar", "123456") << std::optional<quint64>(123456);
        QTest::newRow("spaces in the name") << statLine("no lvar 2 3", "77") << std::optional<quint64>(77);
        QTest::newRow("parentheses in the name") << statLine("a) S 1 (b", "900") << std::optional<quint64>(900);
        QTest::newRow("an empty name") << statLine("", "5") << std::optional<quint64>(5);
        QTest::newRow("no name") << QByteArray("4242 S 1 4242") << std::optional<quint64>();
        QTest::newRow("cut short") << QByteArray("4242 (nolvar) S 1 4242 4242 0") << std::optional<quint64>();
        QTest::newRow("not a number") << statLine("nolvar", "-12") << std::optional<quint64>();
        QTest::newRow("empty") << QByteArray() << std::optional<quint64>();
    }

    void fromStatLine()
    {
        QFETCH(QByteArray, line);
        QFETCH(std::optional<quint64>, ticks);
        QCOMPARE(ProcessStartTime::fromStatLine(line), ticks);
    }

    // A process started after this one has a later (or, within one tick, the same) start; one that
    // does not run has none.
    void realProcessesInTheOrderTheyStarted()
    {
        const auto own = ProcessStartTime::ofProcess(QCoreApplication::applicationPid());
        QVERIFY(own.has_value());
        QProcess child;
        child.start(u"sleep"_s, {u"30"_s});
        QVERIFY(child.waitForStarted());
        const qint64 childPid = child.processId();
        const auto later = ProcessStartTime::ofProcess(childPid);
        child.kill();
        QVERIFY(child.waitForFinished());
        QVERIFY(later.has_value());
        QVERIFY(*later >= *own);
        QCOMPARE(ProcessStartTime::ofProcess(0), std::nullopt);
        QCOMPARE(ProcessStartTime::ofProcess(childPid), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestProcessStartTime)
#include "tst_process_start_time.moc"
