// Two copies on the run's private session bus, each in its own process: they find each other
// through the name's queue, every call reaches the one copy it names with the caller's real
// process, and a copy that left is no longer live.
#include "Core/RuntimeFolder.h"
#include "Platform/Instance/DBusAppInstanceBus.h"
#include "Platform/Instance/InstanceProof.h"
#include "Platform/Instance/ProcessStartTime.h"
#include "support/BuildTree.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <functional>
#include <future>
#include <memory>

#include <grp.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(AppInstanceBus::HandOver)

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
    // `prepare` may change how the process starts (its bus, its user).
    bool start(const QString &serviceName, const QString &program = BuildTree::path(INSTANCE_BUS_PEER),
               const std::function<void(QProcess &)> &prepare = {})
    {
        m_process.setProgram(program);
        m_process.setArguments({serviceName});
        if (prepare)
            prepare(m_process);
        m_process.start();
        if (!m_process.waitForStarted(5000))
            return false;
        const QString ready = waitFor(u"ready "_s);
        pid = ready.section(u' ', 1, 1).toInt();
        busName = ready.section(u' ', 2, 2);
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
    // Its standard input closed: it ends as a copy does.
    void end() { m_process.closeWriteChannel(); }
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
    // Its unique connection name; empty for the script, which does not say it.
    QString busName;

private:
    QProcess m_process;
};

// A peer whose log says when it holds a request.
void tellsWhatItHolds(QProcess &process)
{
    process.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_LOGGING_RULES"_s, u"nolvar.instance.debug=true"_s);
    process.setProcessEnvironment(environment);
}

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
        bus.setStance(AppInstanceBus::Stance::serving);
        QVERIFY(bus.ownsName());
        Peer peer;
        QVERIFY(peer.start(testServiceName()));

        // Each sees the other with the place it was started from; the later one only waits in line.
        QTRY_VERIFY(copyOf(bus, peer.pid).has_value());
        const RunningCopy seen = *copyOf(bus, peer.pid);
        QCOMPARE(seen.location, QFileInfo(BuildTree::path(INSTANCE_BUS_PEER)).canonicalFilePath());
        QVERIFY(seen.busName.startsWith(u':'));
        // It came up after this copy, whatever process numbers the two were given.
        QVERIFY(seen.startTime.has_value());
        QCOMPARE(seen.startTime, ProcessStartTime::ofProcess(peer.pid));
        QVERIFY(*seen.startTime >= *ProcessStartTime::ofProcess(QCoreApplication::applicationPid()));
        // It queued for the name after this copy: it is the one to give way.
        QVERIFY(!seen.queuedAhead);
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
        bus.postLinks(peer.pid, {u"nolvar://prompts/add/debug-fix"_s, u"nolvar://prompts/add/standup"_s});
        QCOMPARE(peer.waitFor(u"links "_s), u"links nolvar://prompts/add/debug-fix nolvar://prompts/add/standup"_s);

        // Asked to quit, it leaves the queue with its process: no longer a live copy.
        bus.requestQuit(peer.pid);
        QCOMPARE(peer.waitFor(u"quit-requested"_s), u"quit-requested"_s);
        QVERIFY(peer.waitForExit());
        QTRY_VERIFY(!copyOf(bus, peer.pid).has_value());
        QVERIFY(!bus.isLiveCopy(peer.pid, std::nullopt));
    }

    // The thread the object answers on sleeps while nobody calls: between calls it has nothing
    // to do, so it must not wake (a polling timer would show as switches while the copy idles).
    void theObjectsThreadSleepsBetweenCalls()
    {
        DBusAppInstanceBus bus(QDBusConnection::sessionBus(), testServiceName());
        bus.setStance(AppInstanceBus::Stance::serving);
        Peer peer;
        QVERIFY(peer.start(testServiceName()));
        QSignalSpy callbacks(&bus, &AppInstanceBus::callbackReceived);
        peer.send(u"callback %1 7"_s.arg(QCoreApplication::applicationPid()));
        QTRY_COMPARE(callbacks.size(), 1);
        // The kernel shortens a thread's name to fifteen characters.
        const auto switches = [] {
            for (const QString &task : QDir(u"/proc/self/task"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                QFile name(u"/proc/self/task/%1/comm"_s.arg(task));
                if (!name.open(QIODevice::ReadOnly) || name.readAll().trimmed() != "nolvar-instance")
                    continue;
                QFile status(u"/proc/self/task/%1/status"_s.arg(task));
                if (!status.open(QIODevice::ReadOnly))
                    return qint64(-1);
                qint64 total = 0;
                for (const QByteArray &line : status.readAll().split('\n')) {
                    if (line.contains("ctxt_switches:"))
                        total += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
                }
                return total;
            }
            return qint64(-1);
        };
        const qint64 before = switches();
        QVERIFY(before > 0);
        QTest::qWait(1500);
        QCOMPARE(switches(), before);
        peer.end();
        QVERIFY(peer.waitForExit());
    }

    // The running copy checks who called while the caller is connected: a giving-way copy waits
    // for a busy copy to get to its links, and to its activation, before it ends, or they would
    // be dropped.
    void whatACopyThatEndsHandsOverReachesABusyCopy_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("arrival");
        QTest::addColumn<int>("busyMs");
        QTest::newRow("links") << u"links %1 nolvar://prompts/add/debug-fix"_s << u"links nolvar://prompts/add/debug-fix"_s << 4000;
        QTest::newRow("activation") << u"activate %1"_s << u"activate"_s << 1500;
    }
    void whatACopyThatEndsHandsOverReachesABusyCopy()
    {
        QFETCH(QString, command);
        QFETCH(QString, arrival);
        QFETCH(int, busyMs);
        Peer running;
        Peer leaving;
        QVERIFY(running.start(testServiceName()));
        QVERIFY(leaving.start(testServiceName()));
        running.send(u"busy %1"_s.arg(busyMs));
        QCOMPARE(running.waitFor(u"busy"_s), u"busy"_s);
        leaving.send(command.arg(running.pid));
        QVERIFY(leaving.waitForExit());
        QCOMPARE(running.waitFor(arrival.section(u' ', 0, 0)), arrival);
    }

    // A copy that has not started holds what another copy asks of it and serves it, in order, once
    // it has: the launch that waits to give way to it hears only then that it was served.
    void aCopyServesWhatItIsAskedOnceItHasStarted()
    {
        DBusAppInstanceBus bus(QDBusConnection::sessionBus(), testServiceName());
        Peer peer;
        QVERIFY(peer.start(testServiceName(), BuildTree::path(INSTANCE_BUS_PEER), tellsWhatItHolds));
        peer.send(u"stance starting"_s);
        QCOMPARE(peer.waitFor(u"stance "_s), u"stance starting"_s);
        QTRY_VERIFY(copyOf(bus, peer.pid).has_value());
        const RunningCopy running = *copyOf(bus, peer.pid);

        bus.postOpenRequest(peer.pid);
        auto answer = std::async(std::launch::async, [&bus, running] { return bus.askToServe(running); });
        QVERIFY(peer.waitFor(u"nolvar.instance: holding"_s).size() > 0);
        QVERIFY(peer.waitFor(u"nolvar.instance: holding"_s).size() > 0);
        QVERIFY(answer.wait_for(std::chrono::seconds(0)) == std::future_status::timeout);
        peer.send(u"stance serving"_s);
        QCOMPARE(peer.waitFor(u"open "_s), u"open %1"_s.arg(peer.pid));
        QCOMPARE(peer.waitFor(u"activate"_s), u"activate"_s);
        QCOMPARE(answer.get(), AppInstanceBus::HandOver::served);
    }

    // A copy that gives way itself or is quitting serves nothing, and tells a launch that waits
    // for it why, also of a request it held while it started; one that gave way never serves
    // again, but may still quit. A quitting copy is waited for until it has gone. Neither hears
    // a request to quit: each leaves by itself.
    void aCopyThatServesNothingSaysWhy_data()
    {
        QTest::addColumn<QStringList>("before"); // the copy's stances before the hand-over arrives
        QTest::addColumn<QString>("meanwhile"); // and while it holds it
        QTest::addColumn<AppInstanceBus::HandOver>("answer");
        using H = AppInstanceBus::HandOver;
        QTest::newRow("gives way") << QStringList{u"givingWay"_s} << QString() << H::givingWay;
        QTest::newRow("quitting") << QStringList{u"quitting"_s} << QString() << H::quitting;
        QTest::newRow("gives way once it has decided") << QStringList{u"starting"_s} << u"givingWay"_s << H::givingWay;
        QTest::newRow("quits while it starts") << QStringList{u"starting"_s} << u"quitting"_s << H::quitting;
        QTest::newRow("gave way, then told to serve")
            << QStringList{u"givingWay"_s, u"serving"_s} << QString() << H::givingWay;
        QTest::newRow("gave way, then quits") << QStringList{u"givingWay"_s, u"quitting"_s} << QString() << H::quitting;
    }
    void aCopyThatServesNothingSaysWhy()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, meanwhile);
        QFETCH(AppInstanceBus::HandOver, answer);
        DBusAppInstanceBus bus(QDBusConnection::sessionBus(), testServiceName());
        Peer peer;
        QVERIFY(peer.start(testServiceName(), BuildTree::path(INSTANCE_BUS_PEER), tellsWhatItHolds));
        for (const QString &stance : before) {
            peer.send(u"stance "_s + stance);
            QCOMPARE(peer.waitFor(u"stance "_s), u"stance "_s + stance);
        }
        QTRY_VERIFY(copyOf(bus, peer.pid).has_value());
        const RunningCopy running = *copyOf(bus, peer.pid);

        auto asked = std::async(std::launch::async, [&bus, running] { return bus.askToServe(running); });
        if (!meanwhile.isEmpty()) {
            QVERIFY(peer.waitFor(u"nolvar.instance: holding"_s).size() > 0);
            peer.send(u"stance "_s + meanwhile);
            QCOMPARE(peer.waitFor(u"stance "_s), u"stance "_s + meanwhile);
        }
        QCOMPARE(asked.get(), answer);
        if (before.size() == 1 && meanwhile.isEmpty()) {
            bus.requestQuit(peer.pid);
            QCOMPARE(peer.waitFor(u"quit-requested"_s, 500), QString());
        }
        if (answer != AppInstanceBus::HandOver::quitting)
            return;
        QVERIFY(!bus.awaitDeparture(running, 100));
        peer.end();
        QVERIFY(bus.awaitDeparture(running, 10000));
    }

    // A hand-over reaches a copy busy on its main thread, which then quits and ends its event loop
    // before it gets to the call: it refuses the call all the same, and the launch that waits
    // takes over at once instead of waiting for the copy to be gone.
    void aCopyThatQuitsRefusesACallStillOnItsWay()
    {
        DBusAppInstanceBus bus(QDBusConnection::sessionBus(), testServiceName());
        Peer peer;
        QVERIFY(peer.start(testServiceName()));
        QTRY_VERIFY(copyOf(bus, peer.pid).has_value());
        const RunningCopy running = *copyOf(bus, peer.pid);
        peer.send(u"busy 800\nstance quitting\nquit"_s);
        QCOMPARE(peer.waitFor(u"busy"_s), u"busy"_s);
        QCOMPARE(bus.askToServe(running), AppInstanceBus::HandOver::quitting);
    }

    // Told to quit while it serves a hand-over (a termination signal, read from a pipe as the
    // application reads it, comes in while its window opens), a copy tells the launch that waits
    // that it is quitting: the launch takes over instead of giving way to a copy on its way out.
    void aCopyToldToQuitWhileItServesSendsTheWaitingLaunchOn()
    {
        DBusAppInstanceBus bus(QDBusConnection::sessionBus(), testServiceName());
        bus.setStance(AppInstanceBus::Stance::serving);
        int quitPipe[2];
        QVERIFY(::pipe(quitPipe) == 0);
        const auto closePipe = qScopeGuard([&quitPipe] {
            ::close(quitPipe[0]);
            ::close(quitPipe[1]);
        });
        QSocketNotifier signalled(quitPipe[0], QSocketNotifier::Read);
        connect(&signalled, &QSocketNotifier::activated, &bus, [&] {
            char byte = 0;
            (void)::read(quitPipe[0], &byte, 1);
            bus.setStance(AppInstanceBus::Stance::quitting);
        });
        connect(&bus, &AppInstanceBus::activationRequested, &bus, [&quitPipe] {
            (void)::write(quitPipe[1], "q", 1);
            QThread::msleep(200);
        });
        Peer launch;
        QVERIFY(launch.start(testServiceName()));
        launch.send(u"ask %1"_s.arg(QCoreApplication::applicationPid()));
        QCOMPARE(launch.waitFor(u"asked "_s), u"asked quitting"_s);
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

    // The kernel marks the executable of a running copy whose file was since removed or rebuilt;
    // the copy still counts as started from exactly the place it was started from.
    void aCopyWhoseBinaryWasRemovedKeepsItsPlace_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("rebuilt");
        QTest::newRow("removed") << u"bin"_s << false;
        QTest::newRow("rebuilt in place") << u"bin"_s << true;
        QTest::newRow("in a folder named like the mark") << u"bin (deleted)"_s << false;
    }

    void aCopyWhoseBinaryWasRemovedKeepsItsPlace()
    {
        QFETCH(QString, folder);
        QFETCH(bool, rebuilt);
        QTemporaryDir home;
        QVERIFY(QDir(home.path()).mkpath(folder));
        const QString binary = home.filePath(folder + u"/nolvar"_s);
        QVERIFY(QFile::copy(BuildTree::path(INSTANCE_BUS_PEER), binary));
        const QString place = QFileInfo(binary).canonicalFilePath();
        QVERIFY(!place.isEmpty());

        DBusAppInstanceBus bus(QDBusConnection::sessionBus(), testServiceName());
        Peer peer;
        QVERIFY(peer.start(testServiceName(), binary));
        QTRY_VERIFY(copyOf(bus, peer.pid).has_value());
        QCOMPARE(copyOf(bus, peer.pid)->location, place);

        QVERIFY(QFile::remove(binary));
        if (rebuilt)
            QVERIFY(QFile::copy(BuildTree::path(INSTANCE_BUS_PEER), binary));
        QCOMPARE(copyOf(bus, peer.pid)->location, place);
        QVERIFY(bus.isLiveCopy(peer.pid, place));
    }

    // Any program of this user can hold our name first. One that is no copy of ours, a script
    // answering the challenge with made-up bytes or one of our own programs that cannot read this
    // session's key, is not taken for a copy: nothing is addressed to it, and it is named as the
    // stranger in our place. Neither is a script that answers with too little of the right
    // answer, or with the answer a real copy gave for its own connection; nor, by a copy that
    // cannot read where any program runs (its own included), a stranger whose place is as unknown
    // as its own. A peer that reads the key is one of ours again.
    void aProgramThatCannotProveItselfIsNoCopy_data()
    {
        QTest::addColumn<QString>("answer"); // how the script answers; empty: a peer of ours
        QTest::addColumn<bool>("blind"); // this copy cannot read where any program runs
        QTest::addColumn<bool>("proven");
        QTest::newRow("script") << u"zeros"_s << false << false;
        QTest::newRow("another session's key") << QString() << false << false;
        QTest::newRow("an empty answer") << u"empty"_s << false << false;
        QTest::newRow("one byte of the right answer") << u"one-byte"_s << false << false;
        QTest::newRow("all but the last byte of it") << u"prefix"_s << false << false;
        QTest::newRow("the answer a running copy gave it") << u"relay"_s << false << false;
        QTest::newRow("a copy that cannot read where programs run") << u"zeros"_s << true << false;
        // The script computes the answer as a copy does: the rows above refuse it for what it
        // answered, not for a way of computing it of its own.
        QTest::newRow("the right answer") << u"right"_s << false << true;
    }
    void aProgramThatCannotProveItselfIsNoCopy()
    {
        QFETCH(QString, answer);
        QFETCH(bool, blind);
        QFETCH(bool, proven);
        const bool script = !answer.isEmpty();
        QTemporaryDir otherRuntime;
        QVERIFY(QFile::setPermissions(otherRuntime.path(),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        // A running copy for the script to pass the challenge on to, queued for a name of its own.
        Peer relayed;
        if (answer == u"relay"_s) {
            QVERIFY(relayed.start(testServiceName() + u".Relayed"_s));
            answer += u':' + relayed.busName;
        }
        QVERIFY(!InstanceProof::sharedKey().isEmpty());
        Peer stranger;
        const auto prepare = [&](QProcess &process) {
            if (script) {
                process.setArguments({BuildTree::path(FOREIGN_BUS_OWNER), testServiceName(), u"--prove="_s + answer,
                                      u"--key="_s + RuntimeFolder::root() + u"/instance.key"_s});
                return;
            }
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(u"XDG_RUNTIME_DIR"_s, otherRuntime.path());
            process.setProcessEnvironment(environment);
        };
        QVERIFY(stranger.start(testServiceName(), script ? u"/usr/bin/python3"_s : BuildTree::path(INSTANCE_BUS_PEER),
                               prepare));

        const DBusAppInstanceBus::Locate unreadable = [](qint64) { return QString(); };
        DBusAppInstanceBus bus(QDBusConnection::sessionBus(), testServiceName(), blind ? unreadable : nullptr);
        QVERIFY(!bus.ownsName());
        QCOMPARE(bus.otherCopies().size(), proven ? 1 : 0);
        QCOMPARE(bus.isLiveCopy(stranger.pid, std::nullopt), proven);
        QCOMPARE(bus.foreignNameOwner().has_value(), !proven);
        if (proven)
            return;
        QCOMPARE(bus.foreignNameOwner()->processID, stranger.pid);
        bus.postCallback(stranger.pid, {{u"sourcePID"_s, 1}});
        bus.postOpenRequest(stranger.pid);
        if (script) {
            QVERIFY(stranger.waitFor(u"called Prove"_s).size() > 0);
            QCOMPARE(stranger.waitFor(u"called DeliverCallback"_s, 1000), QString());
        } else {
            QCOMPARE(stranger.waitFor(u"callback "_s, 1000), QString());
        }

        // A copy of ours behind it is found and reached as ever, by its proof when this copy
        // cannot see where either runs.
        Peer own;
        QVERIFY(own.start(testServiceName()));
        QTRY_VERIFY(copyOf(bus, own.pid).has_value());
        QCOMPARE(bus.otherCopies().size(), 1);
        QCOMPARE(bus.foreignNameOwner()->processID, stranger.pid);
    }

    // A bus whose policy lets every user in: another user's process queued for our name is no
    // copy of ours, while our own user's is.
    void anotherUsersProcessIsNoCopy()
    {
        if (::geteuid() != 0)
            QSKIP("starting a process as another user needs root");
        QTemporaryDir folder;
        QFile config(folder.filePath(u"bus.conf"_s));
        QVERIFY(config.open(QIODevice::WriteOnly));
        // An abstract socket: another user reaches it without a way into this run's folders.
        config.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                     " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                     "<busconfig>\n"
                     "  <type>session</type>\n"
                     "  <listen>unix:abstract=nolvar-open-bus-" + QByteArray::number(QCoreApplication::applicationPid()) + "</listen>\n"
                     "  <auth>EXTERNAL</auth>\n"
                     "  <policy context=\"default\">\n"
                     "    <allow user=\"*\"/>\n"
                     "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                     "    <allow eavesdrop=\"true\"/>\n"
                     "    <allow own=\"*\"/>\n"
                     "  </policy>\n"
                     "</busconfig>\n");
        config.close();
        QProcess daemon;
        daemon.start(u"dbus-daemon"_s, {u"--config-file="_s + config.fileName(), u"--nofork"_s, u"--print-address=1"_s});
        QVERIFY(daemon.waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(daemon.canReadLine(), 5000);
        const QString address = QString::fromLocal8Bit(daemon.readLine()).trimmed();
        const auto stopDaemon = qScopeGuard([&daemon] {
            daemon.terminate();
            daemon.waitForFinished(3000);
        });
        const auto onTheOpenBus = [&address](QProcess &process) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, address);
            process.setProcessEnvironment(environment);
        };

        const QString connectionName = u"nolvar-open-bus"_s;
        const auto disconnect = qScopeGuard([&connectionName] { QDBusConnection::disconnectFromBus(connectionName); });
        DBusAppInstanceBus bus(QDBusConnection::connectToBus(address, connectionName), testServiceName());
        QVERIFY(bus.ownsName());
        Peer stranger;
        QVERIFY(stranger.start(testServiceName(), BuildTree::path(INSTANCE_BUS_PEER), [&](QProcess &process) {
            onTheOpenBus(process);
            process.setChildProcessModifier([] {
                const gid_t nobody = 65534;
                if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0)
                    ::_exit(97);
            });
        }));
        Peer own;
        QVERIFY(own.start(testServiceName(), BuildTree::path(INSTANCE_BUS_PEER), onTheOpenBus));

        // Both are queued by now ("ready" follows the queueing); only our own user's is a copy.
        QTRY_VERIFY(copyOf(bus, own.pid).has_value());
        QVERIFY(!copyOf(bus, stranger.pid).has_value());
        QCOMPARE(bus.otherCopies().size(), 1);
        QVERIFY(!bus.isLiveCopy(stranger.pid, std::nullopt));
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
