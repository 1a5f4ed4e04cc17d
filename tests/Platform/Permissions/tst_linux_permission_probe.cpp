#include "support/RecordingAnalyticsSink.h"
#include "Health/PermissionWatcherService.h"
#include "Health/ServiceHealthCoordinator.h"
#include "Core/ManualClock.h"
#include "Core/SettingsStore.h"
#include "Platform/Analytics/AnalyticsSink.h"
#include "Platform/Permissions/LinuxDisplayAccess.h"
#include "Platform/Permissions/LinuxPermissionProbe.h"
#include "Platform/Permissions/LinuxSettingsLauncher.h"
#include "Platform/Permissions/LinuxSoundServer.h"

#include <QCoro/QCoroTask>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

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

bool run(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    return process.waitForFinished(5000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
}

class TestLinuxPermissionProbe : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QProcess m_bus;
    QProcess m_soundServer;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // A bus of our own, so switching accessibility on and off touches no other test. It has to
        // be in place before anything in this process opens the session bus.
        const QString daemon = QStandardPaths::findExecutable(u"dbus-daemon"_s);
        if (daemon.isEmpty())
            QSKIP("dbus-daemon is not installed");
        m_bus.start(daemon, {u"--session"_s, u"--nofork"_s, u"--print-address=1"_s});
        QVERIFY(m_bus.waitForStarted());
        QTRY_VERIFY(m_bus.canReadLine());
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.readLine().trimmed());
    }

    void cleanupTestCase()
    {
        for (QProcess *process : {&m_soundServer, &m_bus}) {
            if (process->state() != QProcess::NotRunning) {
                process->terminate();
                process->waitForFinished(3000);
            }
        }
    }

    void settingsPrograms_data()
    {
        QTest::addColumn<QString>("anchor");
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QStringList>("expected"); // program and arguments, or the help page

        const QStringList gnome{u"gnome-control-center"_s};
        QTest::newRow("gnome microphone") << u"Privacy_Microphone"_s << u"ubuntu:GNOME"_s << gnome
                                          << QStringList{u"/usr/bin/gnome-control-center"_s, u"sound"_s};
        QTest::newRow("gnome accessibility") << u"Privacy_Accessibility"_s << u"GNOME"_s << gnome
                                             << QStringList{u"/usr/bin/gnome-control-center"_s, u"universal-access"_s};
        QTest::newRow("plasma 5 accessibility") << u"Privacy_Accessibility"_s << u"KDE"_s << QStringList{u"systemsettings5"_s}
                                                << QStringList{u"/usr/bin/systemsettings5"_s, u"kcm_access"_s};
        QTest::newRow("gnome without its settings: the mixer")
            << u"Privacy_Microphone"_s << u"GNOME"_s << QStringList{u"pavucontrol"_s}
            << QStringList{u"/usr/bin/pavucontrol"_s, u"--tab=4"_s};
        QTest::newRow("unknown desktop, no programs") << u"Privacy_Accessibility"_s << u"sway"_s << QStringList{}
                                                      << QStringList{u"https://example.test/help/linux-permissions#Privacy_Accessibility"_s};
        QTest::newRow("input watching always explains")
            << u"Privacy_ListenEvent"_s << u"GNOME"_s << gnome
            << QStringList{u"https://example.test/help/linux-permissions#Privacy_ListenEvent"_s};
    }

    void settingsPrograms()
    {
        QFETCH(QString, anchor);
        QFETCH(QString, desktop);
        QFETCH(QStringList, installed);
        QFETCH(QStringList, expected);

        QCOMPARE(LinuxSettingsLauncher::anchorOf(PermissionWatcherService::settingsPaneURL(Permission::Microphone)),
                 u"Privacy_Microphone"_s);
        const auto find = [&](const QString &name) { return installed.contains(name) ? u"/usr/bin/"_s + name : QString(); };
        const auto command = LinuxSettingsLauncher::commandFor(anchor, desktop, find, QUrl(u"https://example.test/"_s));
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
        PermissionWatcherService watcher(probe, settings, clock, coordinator, analytics);
        watcher.start();
        QCOMPARE(watcher.snapshot().microphone, PermissionStatus::Unknown);
        QCOMPARE(watcher.currentHealth(), ServiceHealth::fatal(u"Microphone permission state unknown"_s));
        QCOMPARE(watcher.snapshot().speechRecognition, PermissionStatus::Granted);
        // The registry hears of the new health on a later turn.
        QTRY_COMPARE(coordinator.snapshots().constFirst().health.kind(), ServiceHealth::Kind::Fatal);
        const DictationReadiness readiness = coordinator.readinessForMode(AlwaysListenMode::Keyboard);
        QCOMPARE(readiness, DictationReadiness::unavailable(BlockReason::MicrophoneUnavailable));
        QCOMPARE(readiness.fix(), FixAction::restartService(u"permission_watcher"_s));
    }

    void microphoneNeedsARealCaptureSource()
    {
        const QString pulseaudio = QStandardPaths::findExecutable(u"pulseaudio"_s);
        const QString pactl = QStandardPaths::findExecutable(u"pactl"_s);
        if (pulseaudio.isEmpty() || pactl.isEmpty())
            QSKIP("pulseaudio is not installed");

        const QString runtime = m_dir.filePath(u"pulse"_s);
        QVERIFY(QDir().mkpath(runtime));
        const QString socket = runtime + u"/native"_s;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"PULSE_RUNTIME_PATH"_s, runtime);
        environment.insert(u"PULSE_SERVER"_s, u"unix:"_s + socket);
        m_soundServer.setProcessEnvironment(environment);
        m_soundServer.start(pulseaudio, {u"-n"_s, u"--daemonize=no"_s, u"--exit-idle-time=-1"_s, u"--use-pid-file=no"_s,
                                         u"-L"_s, u"module-native-protocol-unix socket="_s + socket});
        QVERIFY(m_soundServer.waitForStarted());
        ScopedEnvironment server("PULSE_SERVER", ("unix:" + socket).toUtf8());

        QTRY_COMPARE(LinuxSoundServer::captureAvailability(), LinuxSoundServer::CaptureAvailability::NoCaptureSource);
        // An output's monitor is not a microphone.
        QVERIFY(run(pactl, {u"load-module"_s, u"module-null-sink"_s, u"sink_name=speakers"_s}, environment));
        QCOMPARE(LinuxSoundServer::captureAvailability(), LinuxSoundServer::CaptureAvailability::NoCaptureSource);
        LinuxPermissionProbe probe;
        QCOMPARE(probe.microphoneAuthorization(), PermissionProbe::MicrophoneAuthorization::Unavailable);

        QVERIFY(run(pactl, {u"load-module"_s, u"module-null-source"_s, u"source_name=mic"_s}, environment));
        QCOMPARE(LinuxSoundServer::captureAvailability(), LinuxSoundServer::CaptureAvailability::Available);
        QCOMPARE(probe.microphoneAuthorization(), PermissionProbe::MicrophoneAuthorization::Authorized);
    }

    void withoutADisplayNothingCanBeWatchedOrTyped()
    {
        ScopedEnvironment display("DISPLAY", QByteArray());
        ScopedEnvironment wayland("WAYLAND_DISPLAY", "wayland-0");
        const auto found = LinuxDisplayAccess::query();
        QVERIFY(!found.displayOpened);
        LinuxPermissionProbe probe;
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

        QTemporaryDir settingsDir;
        SettingsStore settings(settingsDir.filePath(u"s.conf"_s));
        ManualClock clock;
        ServiceHealthCoordinator coordinator(clock);
        LinuxPermissionProbe probe;
        RecordingAnalyticsSink analytics;
        PermissionWatcherService watcher(probe, settings, clock, coordinator, analytics);
        watcher.start();
        QCOMPARE(watcher.snapshot().inputMonitoring, PermissionStatus::Granted);

        // A fresh session has its assistive-technology bus switched off.
        QVERIFY(!LinuxPermissionProbe::accessibilityBusEnabled());
        QCOMPARE(watcher.snapshot().accessibility, PermissionStatus::Denied);

        // Asking switches it on; the watcher sees the grant at once.
        QCoro::waitFor(watcher.requestIfPossible(Permission::Accessibility));
        QVERIFY(LinuxPermissionProbe::accessibilityBusEnabled());
        QCOMPARE(watcher.snapshot().accessibility, PermissionStatus::Granted);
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
