// Two copies on the run's private session bus, each in its own process: they find each other
// through the name's queue, every call reaches the one copy it names with the caller's real
// process, and a copy that left is no longer live.
#include "Platform/Instance/DBusAppInstanceBus.h"
#include "Platform/Instance/ProcessStartTime.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{
// A name of this test's own, so copies of the real application on the run's bus never mix in.
QString testServiceName()
{
    return u"app.nolvar.Nolvar.Test%1"_s.arg(QCoreApplication::applicationPid());
}

class Peer
{
public:
    bool start(const QString &serviceName)
    {
        m_process.setProgram(QStringLiteral(INSTANCE_BUS_PEER));
        m_process.setArguments({serviceName});
        m_process.start();
        if (!m_process.waitForStarted(5000))
            return false;
        const QString ready = waitFor(u"ready "_s);
        pid = ready.mid(6).toInt();
        return pid > 0;
    }
    void send(const QString &line) { m_process.write((line + u'\n').toLocal8Bit()); }
    // The first line that starts with `prefix`, consuming it and everything before it.
    QString waitFor(const QString &prefix, int timeoutMs = 10000)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            while (m_process.canReadLine()) {
                const QString line = QString::fromLocal8Bit(m_process.readLine()).trimmed();
                if (line.startsWith(prefix))
                    return line;
            }
            if (m_process.state() == QProcess::NotRunning)
                return {};
            m_process.waitForReadyRead(100);
            QCoreApplication::processEvents();
        }
        return {};
    }
    // Qt reports a process that has already finished as a failed wait, and the reads above
    // may have seen it finish.
    bool waitForExit()
    {
        return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(10000);
    }
    ~Peer()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }

    qint32 pid = 0;

private:
    QProcess m_process;
};

std::optional<RunningCopy> copyOf(const AppInstanceBus &bus, qint32 pid)
{
    for (const RunningCopy &copy : bus.otherCopies()) {
        if (copy.processID == pid)
            return copy;
    }
    return std::nullopt;
}
}

class TestDBusAppInstanceBus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("no session bus in this run");
    }

    void copiesFindEachOtherAndCallOneAnother()
    {
        DBusAppInstanceBus bus(QDBusConnection::sessionBus(), testServiceName());
        QVERIFY(bus.ownsName());
        Peer peer;
        QVERIFY(peer.start(testServiceName()));

        // Each sees the other with the place it was started from; the later one only waits in line.
        QTRY_VERIFY(copyOf(bus, peer.pid).has_value());
        const RunningCopy seen = *copyOf(bus, peer.pid);
        QCOMPARE(seen.location, QFileInfo(QStringLiteral(INSTANCE_BUS_PEER)).canonicalFilePath());
        QVERIFY(seen.busName.startsWith(u':'));
        // It came up after this copy, whatever process numbers the two were given.
        QVERIFY(seen.startTime.has_value());
        QCOMPARE(seen.startTime, ProcessStartTime::ofProcess(peer.pid));
        QVERIFY(*seen.startTime >= *ProcessStartTime::ofProcess(QCoreApplication::applicationPid()));
        QVERIFY(bus.isLiveCopy(peer.pid, seen.location));
        QVERIFY(!bus.isLiveCopy(peer.pid, u"/usr/bin/elsewhere"_s));
        QVERIFY(!bus.isLiveCopy(std::nullopt, std::nullopt));
        peer.send(u"copies"_s);
        const QString ownLocation = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
        QCOMPARE(peer.waitFor(u"copies "_s),
                 u"copies owns=0 %1=%2"_s.arg(QCoreApplication::applicationPid()).arg(ownLocation));
        QVERIFY(bus.ownsName());

        // What a caller writes about itself is not who it is: the sender comes from the bus.
        QSignalSpy callbacks(&bus, &AppInstanceBus::callbackReceived);
        peer.send(u"callback %1 4242"_s.arg(QCoreApplication::applicationPid()));
        QTRY_COMPARE(callbacks.size(), 1);
        QCOMPARE(callbacks.at(0).at(0).toMap().value(u"sourcePID"_s).toInt(), 4242);
        QCOMPARE(callbacks.at(0).at(1).value<qint32>(), peer.pid);

        bus.postCallback(peer.pid, {{u"sourcePID"_s, 1}});
        QCOMPARE(peer.waitFor(u"callback "_s), u"callback %1 1"_s.arg(QCoreApplication::applicationPid()));
        bus.postOpenRequest(peer.pid);
        QCOMPARE(peer.waitFor(u"open "_s), u"open %1"_s.arg(peer.pid));
        bus.activate(peer.pid);
        QCOMPARE(peer.waitFor(u"activate"_s), u"activate"_s);

        // Asked to quit, it leaves the queue with its process: no longer a live copy.
        bus.requestQuit(peer.pid);
        QCOMPARE(peer.waitFor(u"quit-requested"_s), u"quit-requested"_s);
        QVERIFY(peer.waitForExit());
        QTRY_VERIFY(!copyOf(bus, peer.pid).has_value());
        QVERIFY(!bus.isLiveCopy(peer.pid, std::nullopt));
    }

    void theNextInLineOwnsTheNameWhenTheOwnerLeaves()
    {
        Peer peer;
        QVERIFY(peer.start(testServiceName()));
        auto bus = std::make_unique<DBusAppInstanceBus>(QDBusConnection::sessionBus(), testServiceName());
        QVERIFY(!bus->ownsName());
        QTRY_VERIFY(copyOf(*bus, peer.pid).has_value());
        bus->requestQuit(peer.pid);
        QVERIFY(peer.waitForExit());
        QTRY_VERIFY(bus->ownsName());
        QVERIFY(bus->otherCopies().isEmpty());
        // Calls to a process that is no copy go nowhere.
        bus->postCallback(peer.pid, {{u"sourcePID"_s, 1}});
    }

    void withoutABusNothingIsSeenOrOwned()
    {
        DBusAppInstanceBus bus(QDBusConnection(u"nolvar-no-such-connection"_s), testServiceName());
        QVERIFY(!bus.isConnected());
        QVERIFY(!bus.ownsName());
        QVERIFY(bus.otherCopies().isEmpty());
        QVERIFY(!bus.isLiveCopy(12345, std::nullopt));
        bus.postOpenRequest(12345);
    }
};

QTEST_GUILESS_MAIN(TestDBusAppInstanceBus)
#include "tst_dbus_app_instance_bus.moc"
