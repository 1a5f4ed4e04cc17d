#include "App/TerminationSignals.h"

#include <QSignalSpy>
#include <QTest>

#include <csignal>

// The signals that ask the app to end reach its event loop as one request each, for an orderly
// quit; a hang-up the app was started to ignore (under nohup) stays ignored.
class TestTerminationSignals : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachAskingSignalBecomesAQuitRequest_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("the session manager's SIGTERM") << int(SIGTERM);
        QTest::newRow("Control+C's SIGINT") << int(SIGINT);
        QTest::newRow("the closed terminal's SIGHUP") << int(SIGHUP);
    }
    void eachAskingSignalBecomesAQuitRequest()
    {
        QFETCH(int, signalNumber);
        TerminationSignals termination;
        QSignalSpy requested(&termination, &TerminationSignals::terminationRequested);
        ::raise(signalNumber);
        QVERIFY(requested.wait(2000));
        QCOMPARE(requested.first().first().toInt(), signalNumber);
    }

    void aHangUpIgnoredAtLaunchStaysIgnored()
    {
        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        struct sigaction before = {};
        ::sigaction(SIGHUP, &ignore, &before);
        {
            TerminationSignals termination;
            QSignalSpy requested(&termination, &TerminationSignals::terminationRequested);
            ::raise(SIGHUP);
            QTest::qWait(100);
            QCOMPARE(requested.size(), 0);
        }
        struct sigaction after = {};
        ::sigaction(SIGHUP, &before, &after);
        QVERIFY(after.sa_handler == SIG_IGN);
    }
};

QTEST_GUILESS_MAIN(TestTerminationSignals)
#include "tst_termination_signals.moc"
