#include <QProcess>
#include <QTest>

#include <csignal>

using namespace Qt::StringLiterals;

// Starts the real executable and stops it the way a session manager or a terminal would.
class TestAppLifecycle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsAndStopsCleanly_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    void startsAndStopsCleanly()
    {
        QFETCH(int, signalNumber);
        QProcess app;
        app.setProgram(QStringLiteral(NOLVAR_EXECUTABLE));
        app.setProcessChannelMode(QProcess::MergedChannels);
        app.start();
        QVERIFY(app.waitForStarted(5000));
        QByteArray output;
        QTRY_VERIFY_WITH_TIMEOUT((output += app.readAllStandardOutput()).contains("[Nolvar] started"), 10000);

        ::kill(pid_t(app.processId()), signalNumber);
        QVERIFY(app.waitForFinished(10000));
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), 0);
        output += app.readAllStandardOutput();
        QVERIFY2(output.contains("[Nolvar] stopping"), output.constData());
    }
};

QTEST_GUILESS_MAIN(TestAppLifecycle)
#include "tst_app_lifecycle.moc"
