#include "support/RecordingAnalyticsSink.h"
#include "support/RecordingEventLog.h"
#include "Health/PermissionWatcherService.h"
#include "Health/ServiceHealthCoordinator.h"
#include "Core/ManualClock.h"
#include "Core/SettingsStore.h"
#include "Platform/Analytics/AnalyticsSink.h"
#include "Platform/Permissions/LinuxDisplayAccess.h"
#include "Platform/Permissions/LinuxPermissionProbe.h"
#include "Platform/Permissions/LinuxSettingsLauncher.h"
#include "Platform/Permissions/LinuxSoundServer.h"
#include "support/PrivateSoundServer.h"

#include <QCoro/QCoroTask>
#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(Permission)

namespace
{
// Sets an environment variable for one scope.
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char *name, const QByteArray &value)
        : m_name(name)
        , m_had(qEnvironmentVariableIsSet(name))
        , m_old(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedEnvironment()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

// Long enough for a bus call on a machine busy with the whole suite.
constexpr int busWaitMs = 20'000;

// Reads the probe afresh and waits for the answers.
bool readNow(LinuxPermissionProbe &probe)
{
    QSignalSpy refreshed(&probe, &PermissionProbe::readsRefreshed);
    probe.refresh();
    return refreshed.wait(busWaitMs);
}

// Has the session's accessibility bus launcher activated and owning its name.
bool startAccessibilityBus()
{
    QDBusMessage call = QDBusMessage::createMethodCall(u"org.freedesktop.DBus"_s, u"/org/freedesktop/DBus"_s,
                                                       u"org.freedesktop.DBus"_s, u"StartServiceByName"_s);
    call << u"org.a11y.Bus"_s << 0u;
    return QDBusConnection::sessionBus().call(call, QDBus::Block, busWaitMs).type() == QDBusMessage::ReplyMessage;
}
}

class TestLinuxPermissionProbe : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QProcess m_bus;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // A bus of our own, so switching accessibility on and off touches no other test. It has to
        // be in place before anything in this process opens the session bus.
        const QString daemon = QStandardPaths::findExecutable(u"dbus-daemon"_s);
        if (daemon.isEmpty())
            QSKIP("dbus-daemon is not installed");
        // What the accessibility switch stores lives and dies with this bus, so no earlier run's
        // switch is found on.
        QProcessEnvironment busEnvironment = QProcessEnvironment::systemEnvironment();
        busEnvironment.insert(u"GSETTINGS_BACKEND"_s, u"memory"_s);
        m_bus.setProcessEnvironment(busEnvironment);
        m_bus.start(daemon, {u"--session"_s, u"--nofork"_s, u"--print-address=1"_s});
        QVERIFY(m_bus.waitForStarted());
        QTRY_VERIFY(m_bus.canReadLine());
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.readLine().trimmed());
    }

    void cleanupTestCase()
    {
        if (m_bus.state() != QProcess::NotRunning) {
            m_bus.terminate();
            m_bus.waitForFinished(3000);
        }
    }

    void settingsPrograms_data()
    {
        QTest::addColumn<Permission>("permission");
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QStringList>("expected"); // program and arguments, or the help page

        const QStringList gnome{u"gnome-control-center"_s};
        QTest::newRow("gnome microphone") << Permission::Microphone << u"ubuntu:GNOME"_s << gnome
                                          << QStringList{u"/usr/bin/gnome-control-center"_s, u"sound"_s};
        QTest::newRow("gnome accessibility") << Permission::Accessibility << u"GNOME"_s << gnome
                                             << QStringList{u"/usr/bin/gnome-control-center"_s, u"universal-access"_s};
        QTest::newRow("plasma 5 accessibility") << Permission::Accessibility << u"KDE"_s << QStringList{u"systemsettings5"_s}
                                                << QStringList{u"/usr/bin/systemsettings5"_s, u"kcm_access"_s};
        QTest::newRow("gnome without its settings: the mixer")
            << Permission::Microphone << u"GNOME"_s << QStringList{u"pavucontrol"_s}
            << QStringList{u"/usr/bin/pavucontrol"_s, u"--tab=4"_s};
        QTest::newRow("unknown desktop, no programs") << Permission::Accessibility << u"sway"_s << QStringList{}
                                                      << QStringList{u"https://example.test/help/linux-permissions#accessibility"_s};
        QTest::newRow("input watching always explains")
            << Permission::InputMonitoring << u"GNOME"_s << gnome
            << QStringList{u"https://example.test/help/linux-permissions#inputMonitoring"_s};
        QTest::newRow("a desktop name is never a program") << Permission::Microphone << u"pavucontrol;rm -rf ~"_s << gnome
                                                           << QStringList{u"https://example.test/help/linux-permissions#microphone"_s};
    }

    void settingsPrograms()
    {
        QFETCH(Permission, permission);
        QFETCH(QString, desktop);
        QFETCH(QStringList, installed);
        QFETCH(QStringList, expected);

        const auto find = [&](const QString &name) { return installed.contains(name) ? u"/usr/bin/"_s + name : QString(); };
        const auto command = LinuxSettingsLauncher::commandFor(permission, desktop, find, QUrl(u"https://example.test/"_s));
        const QStringList actual = command.program.isEmpty() ? QStringList{command.helpPage.toString()}
                                                             : QStringList{command.program} + command.arguments;
        QCOMPARE(actual, expected);
    }

    void microphoneWithoutASoundServerIsUnavailable()
    {
        ScopedEnvironment server("PULSE_SERVER", "unix:" + m_dir.filePath(u"nobody-listens"_s).toUtf8());
        QCOMPARE(LinuxSoundServer::captureAvailability(), LinuxSoundServer::CaptureAvailability::NoServer);

        // What the rest of the system makes of it: the microphone cannot be reached.
        QTemporaryDir settingsDir;
        SettingsStore settings(settingsDir.filePath(u"s.conf"_s));
        ManualClock clock;
        ServiceHealthCoordinator coordinator(clock);
        LinuxPermissionProbe probe;
        RecordingAnalyticsSink analytics;
        RecordingEventLog events;
        PermissionWatcherService watcher(probe, settings, clock, coordinator, analytics, events);
        watcher.start();
        QTRY_VERIFY(watcher.hasCompletedInitialRefresh());
        QCOMPARE(watcher.snapshot().microphone, PermissionStatus::Unknown);
        QCOMPARE(watcher.currentHealth(), ServiceHealth::fatal(u"Microphone permission state unknown"_s));
        QCOMPARE(watcher.snapshot().speechRecognition, PermissionStatus::Granted);
        // The registry hears of the new health on a later turn.
        QTRY_COMPARE(coordinator.snapshots().constFirst().health.kind(), ServiceHealth::Kind::Fatal);
        const DictationReadiness readiness = coordinator.readinessForMode(AlwaysListenMode::Keyboard);
        QCOMPARE(readiness, DictationReadiness::unavailable(BlockReason::MicrophoneUnavailable));
        QCOMPARE(readiness.fix(), FixAction::restartService(u"permission_watcher"_s));
    }

    void aSoundServerThatNeverAnswersLeavesTheCallerFree()
    {
        // Accepts connections and never says a word.
        QLocalServer silent;
        QVERIFY(silent.listen(m_dir.filePath(u"silent"_s)));
        ScopedEnvironment server("PULSE_SERVER", "unix:" + silent.fullServerName().toUtf8());

        // Within its time limit the sound server's answer is "nothing there".
        QCOMPARE(LinuxSoundServer::captureAvailability(200), LinuxSoundServer::CaptureAvailability::NoServer);

        // With a limit far beyond the test, the read hangs until the server hangs up.
        QTemporaryDir settingsDir;
        SettingsStore settings(settingsDir.filePath(u"s.conf"_s));
        ManualClock clock;
        ServiceHealthCoordinator coordinator(clock);
        LinuxPermissionProbe probe(LinuxPermissionProbe::Limits{120'000, 500});
        RecordingAnalyticsSink analytics;
        RecordingEventLog events;
        PermissionWatcherService watcher(probe, settings, clock, coordinator, analytics, events);
        QSignalSpy reads(&probe, &PermissionProbe::readsRefreshed);
        watcher.start();
        // Accepting the probe's connection needs this thread's event loop: it runs.
        QTRY_VERIFY(silent.hasPendingConnections());
        QLocalSocket *connection = silent.nextPendingConnection();
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
        ticker.start(5);
        QTRY_VERIFY(ticks >= 20);
        // Meanwhile every read answers at once from what is known, and asking again queues.
        QVERIFY(!watcher.hasCompletedInitialRefresh());
        QCOMPARE(watcher.runtimeStatus(Permission::Microphone), PermissionStatus::Unknown);
        QVERIFY(!watcher.canStartAudioEngine());
        watcher.forceRefresh();
        QCOMPARE(watcher.currentHealth(), ServiceHealth::notStarted());

        // Refuse the read that was asked for meanwhile, then hang up on the one that waits.
        silent.close();
        connection->abort();
        QTRY_VERIFY(watcher.hasCompletedInitialRefresh());
        QCOMPARE(watcher.snapshot().microphone, PermissionStatus::Unknown);
        // The two refreshes asked for during the hang were answered by one read after it.
        QTRY_COMPARE(reads.count(), 2);
        QTest::qWait(50);
        QCOMPARE(reads.count(), 2);
    }

    void microphoneFollowsTheRunsSoundServer()
    {
        if (qEnvironmentVariableIsEmpty("PULSE_SERVER"))
            QSKIP("needs the run's sound server (the test command starts one)");
        // Whatever devices others made, the server answers.
        QVERIFY(LinuxSoundServer::captureAvailability() != LinuxSoundServer::CaptureAvailability::NoServer);
        QVERIFY(LinuxSoundServer::captureAvailability() != LinuxSoundServer::CaptureAvailability::AccessDenied);
    }

    void microphoneNeedsARealCaptureSource()
    {
        if (!PrivateSoundServer::isInstalled())
            QSKIP("pulseaudio is not installed");
        PrivateSoundServer soundServer;
        QVERIFY(soundServer.start());
        ScopedEnvironment server("PULSE_SERVER", soundServer.address().toUtf8());

        LinuxPermissionProbe probe;
        QCOMPARE(probe.microphoneAuthorization(), PermissionProbe::MicrophoneAuthorization::Unavailable);
        QCOMPARE(LinuxSoundServer::captureAvailability(), LinuxSoundServer::CaptureAvailability::NoCaptureSource);
        // An output's monitor is not a microphone.
        QVERIFY(soundServer.pactl({u"load-module"_s, u"module-null-sink"_s, u"sink_name=speakers"_s}));
        QCOMPARE(LinuxSoundServer::captureAvailability(), LinuxSoundServer::CaptureAvailability::NoCaptureSource);
        QVERIFY(readNow(probe));
        QCOMPARE(probe.microphoneAuthorization(), PermissionProbe::MicrophoneAuthorization::Unavailable);

        QVERIFY(soundServer.pactl({u"load-module"_s, u"module-null-source"_s, u"source_name=mic"_s}));
        QCOMPARE(LinuxSoundServer::captureAvailability(), LinuxSoundServer::CaptureAvailability::Available);
        // Asked for, the microphone is granted by what the next read finds.
        bool granted = false;
        probe.requestMicrophoneAccess([&granted](bool answer) { granted = answer; });
        QTRY_VERIFY(granted);
        QCOMPARE(probe.microphoneAuthorization(), PermissionProbe::MicrophoneAuthorization::Authorized);
    }

    void withoutADisplayNothingCanBeWatchedOrTyped()
    {
        ScopedEnvironment display("DISPLAY", QByteArray());
        ScopedEnvironment wayland("WAYLAND_DISPLAY", "wayland-0");
        const auto found = LinuxDisplayAccess::query();
        QVERIFY(!found.displayOpened);
        LinuxPermissionProbe probe;
        QVERIFY(readNow(probe));
        QVERIFY(!probe.preflightListenEventAccess());
        QCOMPARE(probe.checkListenEventAccess(), PermissionProbe::ListenEventAccess::Denied);
        QVERIFY(!probe.accessibilityTrusted());
    }

    void accessibilityFollowsTheBusOnAnXDisplay()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X display (the test command starts Xvfb)");
        const auto found = LinuxDisplayAccess::query();
        QVERIFY(found.displayOpened);
        QVERIFY(found.xtest);
        QVERIFY(found.xinput2);
        // Starting the accessibility bus can take seconds on a busy machine, far beyond one
        // read's time limit: have it running before anything is timed.
        if (!startAccessibilityBus())
            QSKIP("no accessibility bus can be started (at-spi2-core is not installed)");

        QTemporaryDir settingsDir;
        SettingsStore settings(settingsDir.filePath(u"s.conf"_s));
        ManualClock clock;
        ServiceHealthCoordinator coordinator(clock);
        LinuxPermissionProbe probe;
        RecordingAnalyticsSink analytics;
        RecordingEventLog events;
        PermissionWatcherService watcher(probe, settings, clock, coordinator, analytics, events);
        watcher.start();
        QTRY_VERIFY(watcher.hasCompletedInitialRefresh());
        QCOMPARE(watcher.snapshot().inputMonitoring, PermissionStatus::Granted);

        // A fresh session has its assistive-technology bus switched off.
        QVERIFY(!LinuxPermissionProbe::accessibilityBusEnabled(busWaitMs));
        QCOMPARE(watcher.snapshot().accessibility, PermissionStatus::Denied);

        // Asking switches it on; the watcher sees the grant as soon as it is read, and the
        // window that waited for it closes.
        QCoro::waitFor(watcher.requestIfPossible(Permission::Accessibility));
        QTRY_COMPARE(watcher.snapshot().accessibility, PermissionStatus::Granted);
        QVERIFY(LinuxPermissionProbe::accessibilityBusEnabled(busWaitMs));
        QCOMPARE(clock.pendingCount(), 0);
    }

    void identityIsThePathAndContentOfTheRunningImage()
    {
        LinuxPermissionProbe probe;
        const auto identity = probe.executableIdentity();
        QCOMPARE(identity.path, QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
        QFile image(identity.path);
        QVERIFY(image.open(QIODevice::ReadOnly));
        QCryptographicHash hash(QCryptographicHash::Sha256);
        QVERIFY(hash.addData(&image));
        QCOMPARE(identity.sha256, QString::fromLatin1(hash.result().toHex()));
    }
};

QTEST_GUILESS_MAIN(TestLinuxPermissionProbe)
#include "tst_linux_permission_probe.moc"
