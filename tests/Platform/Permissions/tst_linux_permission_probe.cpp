#include "support/RecordingAnalyticsSink.h"
#include "support/RecordingEventLog.h"
#include "Health/PermissionWatcherService.h"
#include "Health/ServiceHealthCoordinator.h"
#include "support/ManualClock.h"
#include "Core/SettingsStore.h"
#include "Platform/Analytics/AnalyticsSink.h"
#include "Platform/Permissions/LinuxDisplayAccess.h"
#include "Platform/Permissions/LinuxPermissionProbe.h"
#include "Platform/Permissions/LinuxSettingsLauncher.h"
#include "Platform/RawInput/X11RawInputObserver.h"
#include "Platform/X11/X11Connection.h"
#include "Platform/Audio/PulseAudioHardware.h"
#include "support/PulseTestServer.h"
#include "support/ScriptedAudioHardware.h"

#include <QCoro/QCoroTask>
#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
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

#include <sys/stat.h>

#include <thread>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(Permission)
Q_DECLARE_METATYPE(LinuxPermissionProbe::CaptureAvailability)
Q_DECLARE_METATYPE(PermissionProbe::MicrophoneAuthorization)
Q_DECLARE_METATYPE(std::optional<AudioServerState>)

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

// The permission watcher over one probe, with what it reports to.
struct WatchedProbe {
    explicit WatchedProbe(AudioHardware &audio)
        : settings(settingsDir.filePath(u"s.conf"_s))
        , coordinator(clock)
        , probe(audio, display)
        , watcher(probe, settings, clock, coordinator, analytics, events)
    {
    }

    QTemporaryDir settingsDir;
    SettingsStore settings;
    ManualClock clock;
    ServiceHealthCoordinator coordinator;
    X11Connection display;
    LinuxPermissionProbe probe;
    RecordingAnalyticsSink analytics;
    RecordingEventLog events;
    PermissionWatcherService watcher;
};

// A private sound server and our connection to it, ready to answer; skips without pulseaudio.
#define START_PRIVATE_SOUND_SERVER(server, hardware)                                                        \
    if (QStandardPaths::findExecutable(u"pulseaudio"_s).isEmpty())                                          \
        QSKIP("pulseaudio is not installed");                                                               \
    PulseTestServer server;                                                                                 \
    QString server##Error;                                                                                  \
    QVERIFY2(server.start(&server##Error), qPrintable(server##Error));                                      \
    PulseAudioHardware hardware(server.address());                                                          \
    QTRY_VERIFY_WITH_TIMEOUT(hardware.isReady(), busWaitMs)

// Has the session's accessibility bus launcher activated and owning its name.
bool startAccessibilityBus()
{
    QDBusMessage call = QDBusMessage::createMethodCall(u"org.freedesktop.DBus"_s, u"/org/freedesktop/DBus"_s,
                                                       u"org.freedesktop.DBus"_s, u"StartServiceByName"_s);
    call << u"org.a11y.Bus"_s << 0u;
    return QDBusConnection::sessionBus().call(call, QDBus::Block, busWaitMs).type() == QDBusMessage::ReplyMessage;
}

QString sha256Hex(const QByteArray &content)
{
    return QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex());
}

// What a probe of `limits` finds once its read is in.
PermissionProbe::ExecutableIdentity readIdentity(const LinuxPermissionProbe::Limits &limits)
{
    ScriptedAudioHardware audio;
    X11Connection display;
    LinuxPermissionProbe probe(audio, display, limits);
    QSignalSpy read(&probe, &PermissionProbe::executableIdentityRead);
    if (!probe.executableIdentity() && !read.wait(30000))
        qFatal("the identity was never read");
    return probe.executableIdentity().value_or(PermissionProbe::ExecutableIdentity{});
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

    void microphoneFollowsTheAudioLayersCache_data()
    {
        QTest::addColumn<bool>("microphone");
        QTest::addColumn<bool>("monitor");
        QTest::addColumn<std::optional<AudioServerState>>("state");
        QTest::addColumn<LinuxPermissionProbe::CaptureAvailability>("capture");
        QTest::addColumn<PermissionProbe::MicrophoneAuthorization>("authorization");

        using Capture = LinuxPermissionProbe::CaptureAvailability;
        using Authorization = PermissionProbe::MicrophoneAuthorization;
        const std::optional<AudioServerState> asListed;
        QTest::newRow("a microphone") << true << true << asListed << Capture::Available << Authorization::Authorized;
        QTest::newRow("an output's monitor is no microphone")
            << false << true << asListed << Capture::NoCaptureSource << Authorization::Unavailable;
        QTest::newRow("no devices") << false << false << asListed << Capture::NoCaptureSource << Authorization::Unavailable;
        QTest::newRow("still connecting") << true << false << std::optional(AudioServerState::connecting)
                                          << Capture::NoServer << Authorization::Unavailable;
        QTest::newRow("server gone") << true << false << std::optional(AudioServerState::unreachable)
                                     << Capture::NoServer << Authorization::Unavailable;
        QTest::newRow("server refused us") << true << false << std::optional(AudioServerState::accessDenied)
                                           << Capture::AccessDenied << Authorization::Denied;
    }

    void microphoneFollowsTheAudioLayersCache()
    {
        QFETCH(bool, microphone);
        QFETCH(bool, monitor);
        QFETCH(std::optional<AudioServerState>, state);
        QFETCH(LinuxPermissionProbe::CaptureAvailability, capture);
        QFETCH(PermissionProbe::MicrophoneAuthorization, authorization);

        ScriptedAudioHardware audio;
        audio.addDevice({u"speakers"_s, u"Speakers"_s, AudioTransport::builtIn, 48000, 0, 2});
        if (monitor)
            audio.addDevice({u"speakers.monitor"_s, u"Monitor of Speakers"_s, AudioTransport::virtualDevice});
        if (microphone)
            audio.addDevice({u"mic"_s, u"Microphone"_s});
        audio.setServerState(state);

        X11Connection display;

        LinuxPermissionProbe probe(audio, display);
        QCOMPARE(LinuxPermissionProbe::captureAvailability(audio), capture);
        // The answer is there before any read: it never waited for one.
        QCOMPARE(probe.microphoneAuthorization(), authorization);
        // Asking for the microphone is answered by the same cache once the next read is in.
        std::optional<bool> granted;
        probe.requestMicrophoneAccess([&granted](bool answer) { granted = answer; });
        QTRY_VERIFY_WITH_TIMEOUT(granted.has_value(), busWaitMs);
        QCOMPARE(*granted, authorization == PermissionProbe::MicrophoneAuthorization::Authorized);
    }

    void aMicrophoneAppearingOrVanishingIsReadWithoutAsking()
    {
        ScriptedAudioHardware audio;
        X11Connection display;
        LinuxPermissionProbe probe(audio, display);
        QSignalSpy reads(&probe, &PermissionProbe::readsRefreshed);
        QCOMPARE(probe.microphoneAuthorization(), PermissionProbe::MicrophoneAuthorization::Unavailable);

        const AudioDeviceID mic = audio.addDevice({u"usb-mic"_s, u"USB Microphone"_s, AudioTransport::usb});
        audio.fire(AudioHardwareProperty::devices);
        QVERIFY(reads.wait(busWaitMs));
        QCOMPARE(probe.microphoneAuthorization(), PermissionProbe::MicrophoneAuthorization::Authorized);

        // A burst of device events while a read runs costs one more read, not one each.
        reads.clear();
        audio.removeDevice(mic);
        for (int i = 0; i < 5; ++i)
            audio.fire(AudioHardwareProperty::devices);
        QTRY_COMPARE_WITH_TIMEOUT(reads.count(), 2, busWaitMs);
        QTest::qWait(50);
        QCOMPARE(reads.count(), 2);
        QCOMPARE(probe.microphoneAuthorization(), PermissionProbe::MicrophoneAuthorization::Unavailable);

        // Other properties say nothing about whether there is a microphone.
        audio.fire(AudioHardwareProperty::defaultOutputDevice);
        QTest::qWait(50);
        QCOMPARE(reads.count(), 2);
    }

    void microphoneWithoutASoundServerIsUnavailable()
    {
        PulseAudioHardware audio(u"unix:"_s + m_dir.filePath(u"nobody-listens"_s));
        QTRY_COMPARE_WITH_TIMEOUT(audio.serverState(), AudioServerState::unreachable, busWaitMs);
        QCOMPARE(LinuxPermissionProbe::captureAvailability(audio), LinuxPermissionProbe::CaptureAvailability::NoServer);

        // What the rest of the system makes of it: the microphone cannot be reached.
        WatchedProbe watched(audio);
        PermissionWatcherService &watcher = watched.watcher;
        watcher.start();
        QTRY_VERIFY(watcher.hasCompletedInitialRefresh());
        QCOMPARE(watcher.snapshot().microphone, PermissionStatus::Unknown);
        QCOMPARE(watcher.currentHealth(), ServiceHealth::fatal(u"Microphone permission state unknown"_s));
        QCOMPARE(watcher.snapshot().speechRecognition, PermissionStatus::Granted);
        // The registry hears of the new health on a later turn.
        QTRY_COMPARE(watched.coordinator.snapshots().constFirst().health.kind(), ServiceHealth::Kind::Fatal);
        const DictationReadiness readiness = watched.coordinator.readinessForMode(AlwaysListenMode::Keyboard);
        QCOMPARE(readiness, DictationReadiness::unavailable(BlockReason::MicrophoneUnavailable));
        QCOMPARE(readiness.fix(), FixAction::restartService(u"permission_watcher"_s));
    }

    void aHungSoundServerLeavesProbeReadsInstant()
    {
        START_PRIVATE_SOUND_SERVER(server, audio);
        const auto pipe = server.loadPipeSource(u"mic"_s);
        QVERIFY(pipe);
        QTRY_COMPARE_WITH_TIMEOUT(audio.hasCaptureSource(), std::optional(true), busWaitMs);
        WatchedProbe watched(audio);
        PermissionWatcherService &watcher = watched.watcher;
        watcher.start();
        QTRY_VERIFY_WITH_TIMEOUT(watcher.hasCompletedInitialRefresh(), busWaitMs);
        QCOMPARE(watcher.snapshot().microphone, PermissionStatus::Granted);

        // The server stops answering but keeps its socket open.
        server.pause();
        QElapsedTimer elapsed;
        elapsed.start();
        for (int i = 0; i < 1000; ++i)
            QCOMPARE(watched.probe.microphoneAuthorization(), PermissionProbe::MicrophoneAuthorization::Authorized);
        QVERIFY2(elapsed.elapsed() < 500, qPrintable(u"1000 reads took %1 ms"_s.arg(elapsed.elapsed())));

        // Whole refreshes come back while it hangs, and the event loop keeps turning meanwhile.
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
        ticker.start(5);
        QVERIFY(readNow(watched.probe));
        watcher.forceRefresh();
        QTRY_VERIFY(ticks >= 20);
        QVERIFY(readNow(watched.probe));
        QCOMPARE(watcher.runtimeStatus(Permission::Microphone), PermissionStatus::Granted);
        QVERIFY(watcher.canStartAudioEngine());

        // Once it answers again, its changes are read as before.
        server.resume();
        QSignalSpy reads(&watched.probe, &PermissionProbe::readsRefreshed);
        QVERIFY(server.unloadModule(*pipe));
        // Reads queued while it hung may land first; the one after the removal follows.
        QTRY_COMPARE_WITH_TIMEOUT(watched.probe.microphoneAuthorization(),
                                  PermissionProbe::MicrophoneAuthorization::Unavailable, busWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!reads.isEmpty(), busWaitMs);
    }

    void microphoneFollowsTheRunsSoundServer()
    {
        if (qEnvironmentVariableIsEmpty("PULSE_SERVER"))
            QSKIP("needs the run's sound server (the test command starts one)");
        PulseAudioHardware audio;
        QTRY_VERIFY_WITH_TIMEOUT(audio.isReady(), busWaitMs);
        // Whatever devices others made, the server answers.
        const auto capture = LinuxPermissionProbe::captureAvailability(audio);
        QVERIFY(capture != LinuxPermissionProbe::CaptureAvailability::NoServer);
        QVERIFY(capture != LinuxPermissionProbe::CaptureAvailability::AccessDenied);
    }

    void microphoneNeedsARealCaptureSource()
    {
        START_PRIVATE_SOUND_SERVER(server, audio);
        X11Connection display;
        LinuxPermissionProbe probe(audio, display);
        QSignalSpy reads(&probe, &PermissionProbe::readsRefreshed);
        QCOMPARE(probe.microphoneAuthorization(), PermissionProbe::MicrophoneAuthorization::Unavailable);

        // An output's monitor is not a microphone; it is read as soon as the server announces it.
        QVERIFY(server.loadNullSink(u"speakers"_s));
        QVERIFY(reads.wait(busWaitMs));
        QCOMPARE(audio.hasCaptureSource(), std::optional(false));
        QCOMPARE(probe.microphoneAuthorization(), PermissionProbe::MicrophoneAuthorization::Unavailable);

        const auto pipe = server.loadPipeSource(u"mic"_s);
        QVERIFY(pipe);
        QTRY_COMPARE_WITH_TIMEOUT(probe.microphoneAuthorization(), PermissionProbe::MicrophoneAuthorization::Authorized,
                                  busWaitMs);
        bool granted = false;
        probe.requestMicrophoneAccess([&granted](bool answer) { granted = answer; });
        QTRY_VERIFY_WITH_TIMEOUT(granted, busWaitMs);

        // Pulled out again: a read follows without anyone asking.
        reads.clear();
        QVERIFY(server.unloadModule(*pipe));
        QTRY_VERIFY_WITH_TIMEOUT(!reads.isEmpty(), busWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(probe.microphoneAuthorization(), PermissionProbe::MicrophoneAuthorization::Unavailable,
                                  busWaitMs);
    }

    void withoutADisplayNothingCanBeWatchedOrTyped()
    {
        ScopedEnvironment noDisplay("DISPLAY", QByteArray());
        ScopedEnvironment wayland("WAYLAND_DISPLAY", "wayland-0");
        X11Connection display;
        const auto found = LinuxDisplayAccess::query(display);
        QVERIFY(!found.displayOpened);
        ScriptedAudioHardware audio;
        LinuxPermissionProbe probe(audio, display);
        QVERIFY(readNow(probe));
        QVERIFY(!probe.preflightListenEventAccess());
        QCOMPARE(probe.checkListenEventAccess(), PermissionProbe::ListenEventAccess::Denied);
        QVERIFY(!probe.accessibilityTrusted());
    }

    void accessibilityFollowsTheBusOnAnXDisplay()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X display (the test command starts Xvfb)");
        const X11Connection display;
        const auto found = LinuxDisplayAccess::query(display);
        QVERIFY(found.displayOpened);
        QVERIFY(found.xtest);
        QVERIFY(found.xinput2);
        // Starting the accessibility bus can take seconds on a busy machine, far beyond one
        // read's time limit: have it running before anything is timed.
        if (!startAccessibilityBus())
            QSKIP("no accessibility bus can be started (at-spi2-core is not installed)");

        ScriptedAudioHardware audio;
        WatchedProbe watched(audio);
        PermissionWatcherService &watcher = watched.watcher;
        watcher.start();
        QTRY_VERIFY(watcher.hasCompletedInitialRefresh());
        QCOMPARE(watcher.snapshot().inputMonitoring, PermissionStatus::Granted);

        // A fresh session has its assistive-technology bus switched off.
        QVERIFY(!LinuxPermissionProbe::accessibilityBusEnabled(busWaitMs));
        QCOMPARE(watcher.snapshot().accessibility, PermissionStatus::Denied);

        // Asking switches it on; the watcher sees the grant as soon as it is read, and the
        // window that waited for it closes.
        QCoro::waitFor(watcher.requestIfPossible(Permission::Accessibility));
        // The switch lands asynchronously; the window's polls read until it shows.
        QVERIFY(QTest::qWaitFor(
            [&] {
                if (watcher.snapshot().accessibility == PermissionStatus::Granted)
                    return true;
                watched.clock.advance(PermissionWatcherService::pollIntervalMs);
                return false;
            },
            busWaitMs * 4));
        QVERIFY(LinuxPermissionProbe::accessibilityBusEnabled(busWaitMs));
        QCOMPARE(watched.clock.pendingCount(), 0);
    }

    // At launch the probe's first reads run while this thread sets up the raw input watch, which
    // registers its connection with the X input extension. That extension's library keeps one
    // process-wide table and drops it when the last connection it knows closes, with no lock: a
    // connection opened and closed by a read elsewhere races this thread, and the process dies
    // (a crash, or a heap corrupted for a later allocation). Here reads go on while connections
    // that use the extension come and go on this thread as fast as they can.
    void readsRunAlongsideTheInputExtensionOnThisThread()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X display (the test command starts Xvfb)");
        ScriptedAudioHardware audio;
        X11Connection display;
        LinuxPermissionProbe probe(audio, display);
        int reads = 0;
        connect(&probe, &PermissionProbe::readsRefreshed, &probe, [&] {
            ++reads;
            probe.refresh();
        });
        probe.refresh();
        QElapsedTimer elapsed;
        elapsed.start();
        int connections = 0;
        while (reads < 300 && elapsed.elapsed() < 5000) {
            X11Connection own;
            X11RawInputObserver observer(own);
            QVERIFY(observer.start());
            observer.stop();
            ++connections;
            QCoreApplication::processEvents();
        }
        QVERIFY2(reads > 1 && connections > 1, qPrintable(u"%1 reads, %2 connections"_s.arg(reads).arg(connections)));
        QVERIFY(probe.preflightListenEventAccess());
    }

    void identityIsThePathAndContentOfTheRunningImage()
    {
        const auto identity = readIdentity({});
        QCOMPARE(identity.path, QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
        QFile image(identity.path);
        QVERIFY(image.open(QIODevice::ReadOnly));
        QCOMPARE(identity.sha256, sha256Hex(image.readAll()));
    }

    void identityFollowsTheImagesContent_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");

        const QByteArray image("ELF image");
        QTest::newRow("unchanged") << image << image;
        QTest::newRow("one byte changed") << image << QByteArray("ELF imagf");
        QTest::newRow("grown") << image << image + '\0';
        // Larger than one read slice, differing only past it.
        QTest::newRow("changed past the first slice")
            << QByteArray(3 << 20, 'a') << QByteArray(3 << 20, 'a').append('b');
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }

    void identityFollowsTheImagesContent()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);

        QTemporaryDir dir;
        const QString path = dir.filePath(u"nolvar"_s);
        const auto identityOf = [&](const QByteArray &content) {
            QFile image(path);
            if (!image.open(QIODevice::WriteOnly | QIODevice::Truncate) || image.write(content) != content.size())
                qFatal("cannot write the image");
            image.close();
            return readIdentity({.executableImage = path});
        };
        const auto first = identityOf(before);
        const auto second = identityOf(after);
        QCOMPARE(first.path, QFileInfo(path).canonicalFilePath());
        QCOMPARE(second.path, first.path);
        QCOMPARE(first.sha256, sha256Hex(before));
        QCOMPARE(second.sha256, sha256Hex(after));
        QCOMPARE(first.sha256 == second.sha256, before == after);
    }

    void unreadableImageHasNoHash()
    {
        QTemporaryDir dir;
        const auto identity = readIdentity({.executableImage = dir.path()});
        QCOMPARE(identity.path, QFileInfo(dir.path()).canonicalFilePath());
        QCOMPARE(identity.sha256, std::nullopt);
    }

    // The image is read off the asking thread: a pipe whose writer waits for its reader stands
    // for a slow disk. Read on the asking thread, the first ask would return the answer.
    void identityIsReadOffTheAskingThread()
    {
        QTemporaryDir dir;
        const QString pipe = dir.filePath(u"image"_s);
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        std::thread writer([&] {
            QFile end(pipe);
            if (end.open(QIODevice::WriteOnly))
                end.write("image");
        });
        ScriptedAudioHardware audio;
        X11Connection display;
        LinuxPermissionProbe probe(audio, display, {.executableImage = pipe});
        QSignalSpy read(&probe, &PermissionProbe::executableIdentityRead);
        const auto asked = probe.executableIdentity();
        QCOMPARE(asked.has_value(), false);
        QVERIFY(read.wait(10000));
        writer.join();
        QCOMPARE(read.size(), 1);
        QCOMPARE(probe.executableIdentity()->sha256, sha256Hex("image"));
        // Read once: asking again neither reads nor signals again.
        QCOMPARE(probe.executableIdentity()->path, QFileInfo(pipe).canonicalFilePath());
        QVERIFY(!read.wait(50));
    }
};

QTEST_GUILESS_MAIN(TestLinuxPermissionProbe)
#include "tst_linux_permission_probe.moc"
