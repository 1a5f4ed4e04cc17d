#include "support/FreshAppHome.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <csignal>

using namespace Qt::StringLiterals;

namespace
{
// The steps a launch takes, in the order it takes them, and the order things stop in.
const QStringList launchSteps{
    u"crash_reporting"_s,         u"acoustic_lane_quarantine"_s, u"user_binding_and_analytics"_s,
    u"session_restore"_s,         u"diagnostics_upload"_s,       u"process_start_time"_s,
    u"health_registration"_s,     u"silence_setting_migration"_s, u"dictation_preflight"_s,
    u"observers"_s,               u"permission_watcher"_s,       u"mic_mode_detection"_s,
    u"network_reachability"_s,    u"settings_migrations"_s,      u"listening_mode_routing"_s,
    u"dictation_readiness"_s,     u"dictation_coordinator"_s,    u"clipboard_hotkeys"_s,
    u"liveness_watchdog"_s,       u"updater"_s,                  u"forced_update_gate"_s,
    u"dictionary"_s,              u"environment_mode_home"_s,
};
const QStringList terminationSteps{
    u"dictation_coordinator"_s, u"listening_mode_routing"_s, u"secondary_stream"_s,   u"end_word_watcher"_s,
    u"clipboard_hotkeys"_s,     u"input_bus"_s,              u"environment_monitor"_s, u"liveness_watchdog"_s,
};

struct Journal {
    QStringList launch;
    QStringList termination;
    QStringList messages;
};

Journal readJournal(const QString &path)
{
    Journal journal;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return journal;
    while (!file.atEnd()) {
        const QJsonObject event = QJsonDocument::fromJson(file.readLine()).object();
        const QJsonObject payload = event.value(u"payload"_s).toObject();
        const QString step = payload.value(u"step"_s).toString();
        if (step == u"app_launch_step"_s)
            journal.launch << payload.value(u"name"_s).toString();
        else if (step == u"app_termination_step"_s)
            journal.termination << payload.value(u"name"_s).toString();
        journal.messages << event.value(u"msg"_s).toString();
    }
    return journal;
}

// A system tray for the display: trayer, an XEmbed tray that works under Xvfb.
class Tray
{
public:
    bool start()
    {
        m_process.setProgram(u"trayer"_s);
        m_process.setArguments({u"--edge"_s, u"top"_s, u"--align"_s, u"right"_s, u"--height"_s, u"24"_s});
        m_process.start();
        if (!m_process.waitForStarted(5000))
            return false;
        // Ready once its panel window is up; it takes the tray selection as it maps it.
        for (int attempt = 0; attempt < 100; ++attempt) {
            QProcess tree;
            tree.start(u"xwininfo"_s, {u"-root"_s, u"-tree"_s});
            tree.waitForFinished(2000);
            if (tree.readAllStandardOutput().contains("panel"))
                return true;
            QTest::qWait(50);
        }
        return false;
    }
    ~Tray()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            m_process.waitForFinished(3000);
        }
    }

private:
    QProcess m_process;
};
}

// Starts the real executable in a fresh home and stops it the way a session manager or a
// terminal would; reads back from its event log what it started and stopped, in which order.
class TestAppLifecycle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void launchesAndQuitsInOrder_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("withTray");
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("offscreen, SIGTERM") << u"offscreen"_s << false << int(SIGTERM);
        QTest::newRow("offscreen, SIGINT") << u"offscreen"_s << false << int(SIGINT);
        QTest::newRow("X11 without a tray") << u"xcb"_s << false << int(SIGTERM);
        QTest::newRow("X11 with a tray") << u"xcb"_s << true << int(SIGTERM);
    }

    void launchesAndQuitsInOrder()
    {
        QFETCH(QString, platform);
        QFETCH(bool, withTray);
        QFETCH(int, signalNumber);
        if (platform == u"xcb"_s && qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X display");

        Tray tray;
        if (withTray)
            QVERIFY2(tray.start(), "trayer did not come up");

        FreshAppHome home;
        QProcess app;
        app.setProgram(QStringLiteral(NOLVAR_EXECUTABLE));
        // On X11 the entry chooses the platform by itself, from DISPLAY.
        app.setProcessEnvironment(home.environment(platform == u"xcb"_s ? QString() : platform));
        app.setProcessChannelMode(QProcess::MergedChannels);
        app.start();
        QVERIFY(app.waitForStarted(5000));
        QByteArray output;
        QTRY_VERIFY_WITH_TIMEOUT((output += app.readAllStandardOutput()).contains("[Nolvar] started"), 20000);
        if (platform == u"xcb"_s)
            QVERIFY2(output.contains(withTray ? "[Nolvar] tray ready\n" : "[Nolvar] tray ready (no system tray)"),
                     output.constData());

        ::kill(pid_t(app.processId()), signalNumber);
        QVERIFY(app.waitForFinished(15000));
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), 0);
        output += app.readAllStandardOutput();
        QVERIFY2(output.contains("[Nolvar] stopping"), output.constData());

        const Journal journal = readJournal(home.journalPath());
        QCOMPARE(journal.launch, launchSteps);
        QCOMPARE(journal.termination, terminationSteps);
        const auto begin = journal.messages.indexOf(u"App termination audio cleanup begin"_s);
        const auto end = journal.messages.indexOf(u"App termination audio cleanup end"_s);
        QVERIFY(begin >= 0 && end > begin);
        QVERIFY(journal.messages.indexOf(u"Launch: mode=keyboard"_s) >= 0);
        // Termination's steps sit between its two markers.
        QCOMPARE(end, journal.messages.size() - 1);
    }
};

QTEST_GUILESS_MAIN(TestAppLifecycle)
#include "tst_app_lifecycle.moc"
