#include "support/XEmbedTray.h"
#include "AccessibleButtons.h"
#include "DictationRun.h"
#include "support/AppHome.h"
#include "support/AppLaunchOrder.h"
#include "support/BuildTree.h"
#include "support/RawConnection.h"
#include "support/SettingsNests.h"
#include "support/SpokenAudio.h"
#include "support/StandInTray.h"
#include "Models/ModelContainer.h"
#include "Models/ModelContext.h"
#include "Models/Note.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTest>

#include <algorithm>
#include <csignal>

using namespace Qt::StringLiterals;

namespace
{
struct Journal {
    QStringList launch;
    // Where in `messages` the tray icon was shown and where the launch sequence began.
    qsizetype trayShown = -1;
    qsizetype firstLaunchStep = -1;
    QStringList termination;
    QStringList messages;
    QList<QJsonObject> payloads;

    // The payloads of the events with `step`, in order.
    [[nodiscard]] QList<QJsonObject> withStep(const QString &step) const
    {
        QList<QJsonObject> found;
        for (const QJsonObject &payload : payloads) {
            if (payload.value(u"step"_s).toString() == step)
                found << payload;
        }
        return found;
    }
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
        if (step == u"app_launch_step"_s && journal.firstLaunchStep < 0)
            journal.firstLaunchStep = journal.messages.size();
        if (step == u"tray_shown"_s && journal.trayShown < 0)
            journal.trayShown = journal.messages.size();
        if (step == u"app_launch_step"_s)
            journal.launch << payload.value(u"name"_s).toString();
        else if (step == u"app_termination_step"_s)
            journal.termination << payload.value(u"name"_s).toString();
        journal.messages << event.value(u"msg"_s).toString();
        journal.payloads << payload;
    }
    return journal;
}

// Starts the app in `home` with `arguments` (on a desktop in `language`, when given) until it says
// it started (or exits first, as a copy that gives way does), then stops it; everything it printed.
QByteArray launchUntilStarted(const AppHome &home, const QStringList &arguments = {}, const QString &language = {})
{
    QProcess app;
    app.setProgram(BuildTree::path(NOLVAR_EXECUTABLE));
    app.setArguments(arguments);
    QProcessEnvironment environment = home.environment(u"offscreen"_s);
    if (!language.isEmpty()) {
        environment.insert(u"LANGUAGE"_s, language);
        environment.insert(u"LC_ALL"_s, language + u".UTF-8"_s);
    }
    app.setProcessEnvironment(environment);
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start();
    if (!app.waitForStarted(5000))
        return {};
    QByteArray output;
    (void)QTest::qWaitFor(
        [&] {
            output += app.readAllStandardOutput();
            return output.contains("[Nolvar] started") || app.state() == QProcess::NotRunning;
        },
        20000);
    if (app.state() == QProcess::Running)
        ::kill(pid_t(app.processId()), SIGTERM);
    app.waitForFinished(15000);
    return output + app.readAllStandardOutput();
}

// A window of another application (xev), titled so it can be found and brought to the front.
class OtherWindow
{
public:
    explicit OtherWindow(QString title)
        : m_title(std::move(title))
    {
    }
    ~OtherWindow()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }

    bool start()
    {
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.start(u"xev"_s, {u"-name"_s, m_title});
        if (!m_process.waitForStarted(5000))
            return false;
        for (int attempt = 0; attempt < 100 && m_window == 0; ++attempt) {
            QProcess search;
            search.start(u"xdotool"_s, {u"search"_s, u"--name"_s, u'^' + m_title + u'$'});
            search.waitForFinished(5000);
            m_window = search.readAllStandardOutput().trimmed().split('\n').constFirst().toULongLong();
            if (m_window == 0)
                QTest::qWait(50);
        }
        return m_window != 0;
    }
    [[nodiscard]] quint64 window() const { return m_window; }
    // Brings the window to the front through the window manager and waits until it is there.
    bool activate() const
    {
        return QProcess::execute(u"xdotool"_s, {u"windowactivate"_s, u"--sync"_s, QString::number(m_window)}) == 0;
    }

private:
    QString m_title;
    QProcess m_process;
    quint64 m_window = 0;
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
        // Empty: the backend's app secret is not configured, as on a build made from the sources.
        QTest::addColumn<QString>("appSecret");
        QTest::newRow("offscreen, SIGTERM") << u"offscreen"_s << false << int(SIGTERM) << QString();
        QTest::newRow("offscreen, SIGINT") << u"offscreen"_s << false << int(SIGINT) << QString();
        QTest::newRow("offscreen, app secret configured")
            << u"offscreen"_s << false << int(SIGTERM) << QString(64, u'a');
        QTest::newRow("X11 without a tray") << u"xcb"_s << false << int(SIGTERM) << QString();
        QTest::newRow("X11 with a tray") << u"xcb"_s << true << int(SIGTERM) << QString();
    }

    void launchesAndQuitsInOrder()
    {
        QFETCH(QString, platform);
        QFETCH(bool, withTray);
        QFETCH(int, signalNumber);
        QFETCH(QString, appSecret);
        if (platform == u"xcb"_s && qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X display");

        XEmbedTray tray;
        if (withTray)
            QVERIFY2(tray.start(), "trayer did not come up");

        AppHome home;
        home.markOnboardingFinished();
        QProcess app;
        app.setProgram(BuildTree::path(NOLVAR_EXECUTABLE));
        // On X11 the entry chooses the platform by itself, from DISPLAY.
        QProcessEnvironment environment = home.environment(platform == u"xcb"_s ? QString() : platform);
        environment.remove(u"NOLVAR_APP_SECRET"_s);
        if (!appSecret.isEmpty())
            environment.insert(u"NOLVAR_APP_SECRET"_s, appSecret);
        app.setProcessEnvironment(environment);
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
        QCOMPARE(journal.launch, AppLaunchOrder::launchSteps);
        QCOMPARE(journal.termination, AppLaunchOrder::terminationSteps);
        // The tray is shown before the launch sequence and the menu's services begin, with or
        // without a tray to show it in.
        QVERIFY(journal.trayShown >= 0);
        QVERIFY2(journal.trayShown < journal.firstLaunchStep, qPrintable(journal.messages.join(u'\n')));
        const auto begin = journal.messages.indexOf(u"App termination audio cleanup begin"_s);
        const auto end = journal.messages.indexOf(u"App termination audio cleanup end"_s);
        QVERIFY(begin >= 0 && end > begin);
        // Quitting takes wake-word detection down within the audio cleanup.
        const auto detector = journal.messages.indexOf(u"Wake-word detector shutdown complete"_s);
        QVERIFY(detector > begin && detector < end);
        QVERIFY(journal.messages.indexOf(u"Launch: mode=keyboard"_s) >= 0);
        // A missing app secret is said once, on the console and in the journal: every sign-in and
        // dictation would otherwise fail without the user learning why.
        const QByteArray notice = "[Nolvar] Backend is not configured (missing NOLVAR_APP_SECRET)";
        QCOMPARE(output.count(notice), appSecret.isEmpty() ? 1 : 0);
        QCOMPARE(journal.withStep(u"backend_not_configured"_s).size(), appSecret.isEmpty() ? 1 : 0);
        // Termination's steps sit between its two markers.
        QCOMPARE(end, journal.messages.size() - 1);
        // Autocomplete is held off for the whole run: never enabled, disabled first at the end.
        QVERIFY(!journal.messages.contains(u"Autocomplete coordinator enabling"_s));
        QVERIFY(journal.messages.contains(u"Autocomplete coordinator disabling from idle"_s));
        QCOMPARE(journal.messages.count(u"Autocomplete coordinator disabled"_s), 1);
    }

    // The tray menu's actions as the desktop's tray sends them over the session bus, to the real
    // application: "Open Nolvar" and "Settings…" open the companion window (on the settings page
    // for the latter), "Quit" stops in the termination order with exit code 0 and a drained journal.
    void trayMenuActionsReachTheApplication()
    {
        if (const auto missing = StandInTray::missingFacility())
            QSKIP(qPrintable(*missing));
        StandInTray tray;
        QVERIFY(tray.start());

        AppHome home;
        // The window opens only when the tray asks for it.
        home.markOnboardingFinished();
        QProcess app;
        QVERIFY(launch(app, home.environment(QString())));
        QByteArray output;
        QTRY_VERIFY_WITH_TIMEOUT((output += app.readAllStandardOutput()).contains("[Nolvar] started"), 20000);
        const QString service = tray.iconRegisteredAfter(0, 10000);
        QVERIFY(!service.isEmpty());

        const QJsonObject menu = StandInTray::menu(service);
        const auto idOf = [&menu](const QString &label) { return StandInTray::itemId(menu, label); };
        const int open = idOf(u"Open Nolvar"_s);
        const int settings = idOf(u"Settings…"_s);
        const int quit = idOf(u"Quit"_s);
        QVERIFY2(open > 0 && settings > 0 && quit > 0, QJsonDocument(menu).toJson().constData());

        const auto openedRoutes = [&home] {
            QStringList routes;
            for (const QJsonObject &opened : readJournal(home.journalPath()).withStep(u"companion_window_opened"_s))
                routes << opened.value(u"route"_s).toString();
            return routes;
        };
        StandInTray::clickItem(service, open);
        QTRY_COMPARE_WITH_TIMEOUT(openedRoutes(), QStringList{u"home"_s}, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(windowIsViewable(u"Nolvar"_s), 10000);
        StandInTray::clickItem(service, settings);
        QTRY_COMPARE_WITH_TIMEOUT(openedRoutes(), (QStringList{u"home"_s, u"settings"_s}), 10000);

        StandInTray::clickItem(service, quit);
        QVERIFY(app.waitForFinished(15000));
        output += app.readAllStandardOutput();
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QVERIFY2(app.exitCode() == 0, output.constData());
        QVERIFY2(output.contains("[Nolvar] quitting from the tray menu"), output.constData());
        const Journal journal = readJournal(home.journalPath());
        QCOMPARE(journal.termination, AppLaunchOrder::terminationSteps);
        QCOMPARE(journal.messages.last(), u"App termination audio cleanup end"_s);
        // The desktop's tray had answered for the icon before the launch sequence began; the
        // menu, built behind it, was whole when the tray first read it above.
        QVERIFY(journal.trayShown >= 0);
        QVERIFY2(journal.trayShown < journal.firstLaunchStep, qPrintable(journal.messages.join(u'\n')));
    }

    // Quitting with the window open on a settings pane, as a session manager would, ends cleanly
    // every time: the panes' models and the window go before the services they read, without a
    // crash or a sanitizer's finding. The panes that hold timers, devices, the clipboard history
    // and the account are the ones walked.
    void quitsCleanlyWithTheSettingsOpen()
    {
        if (const auto missing = StandInTray::missingFacility())
            QSKIP(qPrintable(*missing));
        StandInTray tray;
        QVERIFY(tray.start());

        QStringList panes;
        for (int round = 0; round < quitRounds(); ++round)
            panes << QStringList{u"afterPaste"_s, u"voice"_s, u"account"_s, u"voiceLab"_s};
        for (const QString &pane : std::as_const(panes)) {
            AppHome home;
            home.markOnboardingFinished();
            {
                QSettings settings(home.settingsPath(), QSettings::IniFormat);
                settings.setValue(u"nolvar.settings.selectedPane"_s, pane);
            }
            const qsizetype seen = tray.mark();
            QProcess app;
            QVERIFY(launch(app, home.environment(QString())));
            QByteArray output;
            QTRY_VERIFY_WITH_TIMEOUT((output += app.readAllStandardOutput()).contains("[Nolvar] started"), 20000);
            const QString service = tray.iconRegisteredAfter(seen, 10000);
            QVERIFY(!service.isEmpty());
            QVERIFY(StandInTray::click(service, u"Settings\u2026"_s));
            // The window is up on the settings screen, drawn on the display.
            const auto openedOnSettings = [&home] {
                for (const QJsonObject &opened :
                     readJournal(home.journalPath()).withStep(u"companion_window_opened"_s)) {
                    if (opened.value(u"route"_s).toString() == u"settings"_s)
                        return true;
                }
                return false;
            };
            QTRY_VERIFY_WITH_TIMEOUT(openedOnSettings(), 15000);
            QTRY_VERIFY_WITH_TIMEOUT(windowIsViewable(u"Nolvar"_s), 10000);

            ::kill(pid_t(app.processId()), SIGTERM);
            QVERIFY(app.waitForFinished(15000));
            output += app.readAllStandardOutput();
            QVERIFY2(app.exitStatus() == QProcess::NormalExit && app.exitCode() == 0,
                     qPrintable(u"quit on %1 ended with %2:\n"_s.arg(pane).arg(app.exitCode())
                                + QString::fromLocal8Bit(output)));
            QVERIFY2(!output.contains("Sanitizer"), output.constData());
            QCOMPARE(readJournal(home.journalPath()).termination, AppLaunchOrder::terminationSteps);
        }
    }

    // A working session before the quit: a dictation into another application, the window opened
    // on settings (by way of the Voice Lab and a try-out started and stopped with its button, in
    // one row), then a pane that stays on screen while another dictation goes in (its models then
    // hear of the new record and the clipboard). The quit over that scene ends as cleanly as over
    // a fresh one.
    void quitsCleanlyAfterAWorkingSession_data()
    {
        QTest::addColumn<QString>("paneName");
        QTest::addColumn<bool>("visitVoiceLab");
        QTest::newRow("after paste") << u"After paste"_s << false;
        QTest::newRow("after paste, after a Voice Lab try-out") << u"After paste"_s << true;
    }

    void quitsCleanlyAfterAWorkingSession()
    {
        QFETCH(QString, paneName);
        QFETCH(bool, visitVoiceLab);
        if (const auto missing = DictationRun::missingFacility())
            QSKIP(qPrintable(*missing));
        for (int round = 0; round < quitRounds() && !QTest::currentTestFailed(); ++round)
            workingSessionThenQuit(paneName, visitVoiceLab);
    }

    // The dialog drawn inside the window (there is no file-chooser portal here) opened from the
    // import sheet and closed again by Escape, as a user does it, before the window is closed by
    // the window manager or the application quits from a session manager or the tray, or still
    // open when it quits: it goes with the window, never after it, and the tray and the hotkey
    // stay until the orderly exit.
    void quitsCleanlyAfterTheDrawnFileDialog_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("window closed, then SIGTERM") << u"close"_s;
        QTest::newRow("SIGTERM") << u"sigterm"_s;
        QTest::newRow("tray Quit") << u"tray"_s;
        QTest::newRow("SIGTERM over the open dialog") << u"sigterm over the dialog"_s;
    }
    void quitsCleanlyAfterTheDrawnFileDialog()
    {
        QFETCH(QString, ending);
        if (const auto missing = DictationRun::missingFacility())
            QSKIP(qPrintable(*missing));
        if (const auto missing = StandInTray::missingFacility())
            QSKIP(qPrintable(*missing));
        StandInTray tray;
        QVERIFY(tray.start());
        for (int round = 0; round < quitRounds() && !QTest::currentTestFailed(); ++round)
            drawnFileDialogThenQuit(ending, tray);
    }

    // Opening and migrating the store would hold the tray back, so nothing before the tray may
    // open it. A store that is no database says so on the console the moment it is opened, which
    // shows when that was; the launch behind the tray still tells the user it is in memory only.
    void storeIsNotOpenedBeforeTheTrayIsShown()
    {
        AppHome home;
        home.markOnboardingFinished();
        QVERIFY(QDir().mkpath(QFileInfo(home.historyStorePath()).path()));
        QFile store(home.historyStorePath());
        QVERIFY(store.open(QIODevice::WriteOnly));
        store.write(QByteArray("no database here, only text ").repeated(64));
        store.close();

        const QByteArray output = launchUntilStarted(home);
        QVERIFY2(output.contains("[Nolvar] started"), output.constData());

        const auto trayReady = output.indexOf("[Nolvar] tray ready");
        const auto storeOpened = output.indexOf("[Nolvar] CRITICAL: persistent SQLite container failed");
        QVERIFY2(trayReady >= 0 && storeOpened >= 0, output.constData());
        QVERIFY2(trayReady < storeOpened, output.constData());
        QVERIFY2(output.indexOf("[Nolvar] The local store could not be opened", storeOpened) > storeOpened,
                 output.constData());
    }

    // A settings file of lists nested tens of thousands deep ran the reader out of stack at every
    // launch, however the file spelled the nest. It is kept aside whole, the app comes up on its
    // default settings and says where the file went.
    void aSettingsFileBeyondWhatNolvarWritesIsKeptAside_data()
    {
        using namespace SettingsNests;
        QTest::addColumn<QByteArray>("crafted");
        QByteArray lists = "[General]\nnolvar.interfaceLanguage=@Variant(";
        for (int level = 1; level < 50000; ++level)
            lists += "\\0\\0\\0\\t\\0\\0\\0\\x1";
        lists += "\\0\\0\\0\\t\\0\\0\\0\\0)\n";
        QTest::newRow("lists as the writer escapes them") << lists;
        // The marker itself written with the reader's own escapes.
        QTest::newRow("marker in octal escapes")
            << file(Marker::octal, Spelling::writersEscapes, Container::list, 60000);
        // Lists given by the name of their type rather than its number.
        QTest::newRow("lists by type name")
            << file(Marker::plain, Spelling::writersEscapes, Container::listByName, 60000);
    }
    void aSettingsFileBeyondWhatNolvarWritesIsKeptAside()
    {
        QFETCH(QByteArray, crafted);
        AppHome home;
        QVERIFY(QDir().mkpath(QFileInfo(home.settingsPath()).path()));
        QFile settings(home.settingsPath());
        QVERIFY(settings.open(QIODevice::WriteOnly) && settings.write(crafted) == crafted.size());
        settings.close();

        const QByteArray output = launchUntilStarted(home);
        QVERIFY2(output.contains("[Nolvar] started"), output.constData());
        QVERIFY2(output.contains("[Nolvar] The settings file could not be read safely"), output.constData());
        const QStringList kept = QDir(QFileInfo(home.settingsPath()).path()).entryList({u"nolvar.conf.refused-*"_s});
        QCOMPARE(kept.size(), 1);
        QFile keptFile(QFileInfo(home.settingsPath()).path() + u'/' + kept.first());
        QVERIFY(keptFile.open(QIODevice::ReadOnly));
        QCOMPARE(keptFile.readAll(), crafted);
        QVERIFY(readJournal(home.journalPath()).messages.filter(u"The settings file could not be read safely"_s).size()
                == 1);
    }

    // On a German desktop the notice says why in German, the reason included; the console's
    // warning and the journal keep the reason in English for whoever reads a report.
    void aKeptAsideSettingsFileIsToldInTheDesktopsLanguage()
    {
        AppHome home;
        QVERIFY(QDir().mkpath(QFileInfo(home.settingsPath()).path()));
        QFile settings(home.settingsPath());
        const QByteArray crafted = SettingsNests::file(SettingsNests::Marker::plain,
                                                       SettingsNests::Spelling::writersEscapes,
                                                       SettingsNests::Container::list, 60000);
        QVERIFY(settings.open(QIODevice::WriteOnly) && settings.write(crafted) == crafted.size());
        settings.close();

        const QByteArray output = launchUntilStarted(home, {}, u"de_DE"_s);
        QVERIFY2(output.contains("[Nolvar] started"), output.constData());
        const QByteArray german = "[Nolvar] Die Einstellungsdatei konnte nicht sicher gelesen werden (die Datei "
                                  "verschachtelt Listen oder Tabellen tiefer als 16 Ebenen)";
        QVERIFY2(output.contains(german), output.constData());
        QVERIFY2(output.contains("cannot be read safely (the file nests lists or maps more than 16 deep)"),
                 output.constData());
        const QList<QJsonObject> setAside = readJournal(home.journalPath()).withStep(u"settings_file_set_aside"_s);
        QCOMPARE(setAside.size(), 1);
        QCOMPARE(setAside.first().value(u"reason"_s).toString(), u"the file nests lists or maps more than 16 deep"_s);
    }

    // A store another program holds locked is healthy: the launch says it is in use (never that
    // it is damaged nor to move it aside), and asked to move a damaged store aside it leaves it.
    void aLockedStoreIsInUseAndStays()
    {
        AppHome home;
        home.markOnboardingFinished();
        {
            auto store = ModelContainer::open(home.historyStorePath());
            QVERIFY(store);
            store->mainContext().insert(std::make_shared<Note>());
            QVERIFY(store->mainContext().save());
        }
        RawConnection holder(home.historyStorePath());
        QVERIFY(holder.exec(u"PRAGMA locking_mode = EXCLUSIVE"_s));
        QVERIFY(holder.exec(u"BEGIN EXCLUSIVE"_s));
        QVERIFY(holder.exec(u"CREATE TABLE hold (x)"_s));

        const QByteArray output = launchUntilStarted(home, {u"--move-damaged-store-aside"_s});
        QVERIFY2(output.contains("[Nolvar] The local store is in use by another program: it was left where it is"),
                 output.constData());
        QVERIFY2(output.contains("[Nolvar] The local store is in use by another program ("), output.constData());
        QVERIFY2(!output.contains("to keep the damaged file aside"), output.constData());
        holder.exec(u"ROLLBACK"_s);
        QCOMPARE(QDir(QFileInfo(home.historyStorePath()).path()).entryList({u"*.damaged-*"_s}), QStringList());
        QCOMPARE(holder.scalar(u"SELECT COUNT(*) FROM Note"_s).toInt(), 1);
    }

    // While a copy runs it has the store open: a second copy asked to move a damaged store aside
    // moves nothing and says why.
    void theMoveAsideRequestWaitsForTheRunningCopy()
    {
        AppHome home;
        home.markOnboardingFinished();
        QVERIFY(QDir().mkpath(QFileInfo(home.historyStorePath()).path()));
        QFile store(home.historyStorePath());
        QVERIFY(store.open(QIODevice::WriteOnly) && store.write("no database here") == 16);
        store.close();

        QProcess first;
        first.setProgram(BuildTree::path(NOLVAR_EXECUTABLE));
        first.setProcessEnvironment(home.environment(u"offscreen"_s));
        first.setProcessChannelMode(QProcess::MergedChannels);
        first.start();
        QVERIFY(first.waitForStarted(5000));
        QByteArray firstOutput;
        QTRY_VERIFY_WITH_TIMEOUT((firstOutput += first.readAllStandardOutput()).contains("[Nolvar] started"), 20000);

        const QByteArray output = launchUntilStarted(home, {u"--move-damaged-store-aside"_s});
        ::kill(pid_t(first.processId()), SIGTERM);
        QVERIFY(first.waitForFinished(15000));
        QVERIFY2(output.contains("[Nolvar] Nolvar is already running: the local store was left where it is"),
                 output.constData());
        QVERIFY(QFile::exists(home.historyStorePath()));
        QCOMPARE(QDir(QFileInfo(home.historyStorePath()).path()).entryList({u"*.damaged-*"_s}), QStringList());
    }

    // Launch after launch, as a user who starts the application and goes straight back to work:
    // every launch comes up and quits cleanly, and a window brought to the front within the first
    // 200 ms after the application said it had started is seen as the application in front.
    // A few launches here; scripts/launch-loop runs thirty (NOLVAR_LAUNCH_LOOP_COUNT).
    void launchesInARowSeeTheApplicationInFront()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X display");
        QProcess wm;
        wm.start(u"xprop"_s, {u"-root"_s, u"_NET_SUPPORTING_WM_CHECK"_s});
        wm.waitForFinished(5000);
        if (!wm.readAllStandardOutput().contains("window id"))
            QSKIP("needs a window manager on the display");

        // Two windows of another application to switch between.
        OtherWindow before(u"nolvar-launch-before"_s);
        OtherWindow after(u"nolvar-launch-after"_s);
        QVERIFY(before.start());
        QVERIFY(after.start());

        AppHome home;
        // A window of its own opening at launch would take the front from the test's.
        home.markOnboardingFinished();
        QProcessEnvironment environment = home.environment(QString());
        environment.insert(u"QT_LOGGING_RULES"_s, u"nolvar.workspace.debug=true"_s);
        bool counted = false;
        const int asked = qEnvironmentVariableIntValue("NOLVAR_LAUNCH_LOOP_COUNT", &counted);
        const int launches = counted && asked > 0 ? asked : 5;
        for (int launch = 0; launch < launches; ++launch) {
            QVERIFY(before.activate());
            QProcess app;
            app.setProgram(BuildTree::path(NOLVAR_EXECUTABLE));
            app.setProcessEnvironment(environment);
            app.setProcessChannelMode(QProcess::MergedChannels);
            app.start();
            QVERIFY(app.waitForStarted(5000));
            QByteArray output;
            const auto started = [&] {
                output += app.readAllStandardOutput();
                return output.contains("[Nolvar] started") || app.state() == QProcess::NotRunning;
            };
            QTRY_VERIFY_WITH_TIMEOUT(started(), 20000);
            QVERIFY2(app.state() == QProcess::Running,
                     qPrintable(u"launch %1 ended before it was ready, exit code %2:\n"_s.arg(launch).arg(app.exitCode())
                                + QString::fromLocal8Bit(output)));

            // Spread over the first 200 ms after readiness, whatever the number of launches.
            QTest::qWait(launches > 1 ? launch * 200 / (launches - 1) : 0);
            QVERIFY(after.activate());
            const QByteArray seen = "application in front: window " + QByteArray::number(after.window());
            QTRY_VERIFY2_WITH_TIMEOUT((output += app.readAllStandardOutput()).contains(seen),
                                      qPrintable(u"launch %1 missed the window in front:\n"_s.arg(launch)
                                                 + QString::fromLocal8Bit(output)),
                                      5000);

            ::kill(pid_t(app.processId()), SIGTERM);
            QVERIFY(app.waitForFinished(15000));
            output += app.readAllStandardOutput();
            QVERIFY2(app.exitStatus() == QProcess::NormalExit && app.exitCode() == 0,
                     qPrintable(u"launch %1 quit with %2:\n"_s.arg(launch).arg(app.exitCode()) + QString::fromLocal8Bit(output)));
        }
    }

private:
    static constexpr int sessionStepMs = 20000;

    // How many times each quit test goes round: once unless NOLVAR_QUIT_LOOP_COUNT asks for more,
    // as a hunt for a crash that comes only now and then does. Past eight rounds the Voice Lab's
    // session needs more than QtTest's five minutes a function (QTEST_FUNCTION_TIMEOUT, in ms).
    static int quitRounds()
    {
        bool counted = false;
        const int asked = qEnvironmentVariableIntValue("NOLVAR_QUIT_LOOP_COUNT", &counted);
        return counted && asked > 0 ? asked : 1;
    }

    // A run of the working session above, ended by SIGTERM.
    static void workingSessionThenQuit(const QString &paneName, bool visitVoiceLab)
    {
        const DictationRun::Dictation dictation{u"Send the minutes to the whole team."_s,
                                                u"send the minutes to the whole team"_s,
                                                u"Send the minutes to the whole team."_s};
        DictationRun run({u"quit-access-7Hd3"_s, u"quit-refresh-2Lx9"_s,
                          u"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"_s},
                         dictation);
        QVERIFY2(run.prepare(), qPrintable(run.failure()));
        QSettings(run.home().settingsPath(), QSettings::IniFormat)
            .setValue(u"nolvar.settings.selectedPane"_s, visitVoiceLab ? u"voiceLab"_s : u"afterPaste"_s);
        run.setAccessibleViews(true);
        QVERIFY2(run.launch(), qPrintable(run.failure()));
        QVERIFY2(run.dictate() && run.waitForField(dictation.polished) && run.waitForHistory(dictation.polished),
                 qPrintable(run.failure()));

        QVERIFY2(run.openWindowFromASecondLaunch() && run.clickButton(u"Settings"_s), qPrintable(run.failure()));
        if (visitVoiceLab)
            tryOutInTheVoiceLab(run, dictation.spoken);
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY2(run.clickButton(paneName), qPrintable(run.failure()));
        // The Voice Lab has given way to the pane.
        QVERIFY(QTest::qWaitFor(
            [&] {
                return AccessibleButtons::count(run.processId(), u"Try again"_s) == 0
                    && AccessibleButtons::count(run.processId(), u"Try in this mode"_s) == 0;
            },
            sessionStepMs));
        run.field().clear();
        // Quit once the dictation is done with: its record is then on its way to the store.
        QVERIFY2(run.dictate() && run.waitForField(dictation.polished) && run.waitForJournalLine(u"Dictation pasted"_s),
                 qPrintable(run.failure()));

        const bool stopped = run.quit();
        const QByteArray output = run.output();
        QVERIFY2(stopped, qPrintable(run.failure() + u'\n' + QString::fromLocal8Bit(output)));
        QVERIFY2(!output.contains("Sanitizer"), output.constData());
        QCOMPARE(readJournal(run.home().journalPath()).termination, AppLaunchOrder::terminationSteps);
    }
    // One round of the test above: the window on the dictionary, the drawn dialog in and out, then
    // `ending`.
    static void drawnFileDialogThenQuit(const QString &ending, StandInTray &tray)
    {
        DictationRun run({u"dialog-access-4Qe8"_s, u"dialog-refresh-9Tn1"_s,
                          u"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"_s},
                         {u"Hello."_s, u"hello"_s, u"Hello."_s});
        QVERIFY2(run.prepare(), qPrintable(run.failure()));
        run.setAccessibleViews(true);
        const qsizetype seen = tray.mark();
        QVERIFY2(run.launch(), qPrintable(run.failure()));
        QVERIFY2(run.openWindowFromASecondLaunch() && run.clickButton(u"Dictionary"_s), qPrintable(run.failure()));
        const qint64 pid = run.processId();
        const auto shows = [pid](const QString &button) { return AccessibleButtons::count(pid, button) == 1; };
        // Pressed as a screen reader does, once the control is on screen.
        QString why;
        const auto pressed = [&](auto press, const QString &name) {
            return QTest::qWaitFor([&] { return press(pid, name, &why) == AccessibleButtons::Press::done; },
                                   sessionStepMs);
        };
        QVERIFY2(pressed(AccessibleButtons::press, u"More actions"_s), qPrintable(why));
        QVERIFY2(pressed(AccessibleButtons::pressMenuItem, u"Import CSV\u2026"_s), qPrintable(why));
        QVERIFY2(run.clickButton(u"Choose file\u2026"_s), qPrintable(run.failure()));
        // The drawn dialog is up with its own buttons; Escape takes it down, then the sheet.
        QVERIFY2(QTest::qWaitFor([&] { return shows(u"Open"_s); }, sessionStepMs),
                 qPrintable(AccessibleButtons::names(pid).join(u", "_s)));
        if (ending != u"sigterm over the dialog"_s) {
            QCOMPARE(QProcess::execute(u"xdotool"_s, {u"key"_s, u"Escape"_s}), 0);
            QVERIFY(QTest::qWaitFor([&] { return !shows(u"Open"_s) && shows(u"Choose file\u2026"_s); }, sessionStepMs));
            QCOMPARE(QProcess::execute(u"xdotool"_s, {u"key"_s, u"Escape"_s}), 0);
            QVERIFY(QTest::qWaitFor([&] { return !shows(u"Choose file\u2026"_s); }, sessionStepMs));
        }

        bool stopped = false;
        if (ending == u"tray"_s) {
            const QString service = tray.iconRegisteredAfter(seen, sessionStepMs);
            QVERIFY(!service.isEmpty());
            QVERIFY(StandInTray::click(service, u"Quit"_s));
            stopped = run.waitForExit();
        } else {
            if (ending == u"close"_s) {
                // Closed as the window manager's key does it; the window goes with its views.
                const QString window = activeWindow();
                QVERIFY(!window.isEmpty());
                QCOMPARE(QProcess::execute(u"xdotool"_s, {u"key"_s, u"alt+F4"_s}), 0);
                QVERIFY(QTest::qWaitFor([&] { return !windowExists(window); }, sessionStepMs));
            }
            stopped = run.quit();
        }
        const QByteArray output = run.output();
        QVERIFY2(stopped, qPrintable(run.failure() + u'\n' + QString::fromLocal8Bit(output)));
        QVERIFY2(!output.contains("Sanitizer"), output.constData());
        QCOMPARE(readJournal(run.home().journalPath()).termination, AppLaunchOrder::terminationSteps);
    }
    // On the Voice Lab: starts a try-out with its button, lets the microphone play `spoken`, stops
    // it with the same button and waits until the recording went up.
    static void tryOutInTheVoiceLab(DictationRun &run, const QString &spoken)
    {
        // After a dictation the pipeline shows its result, and the try-out offers another go.
        QString tryOut;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         for (const QString &name : {u"Try in this mode"_s, u"Try again"_s}) {
                             if (AccessibleButtons::count(run.processId(), name) == 1)
                                 tryOut = name;
                         }
                         return !tryOut.isEmpty();
                     },
                     sessionStepMs),
                 qPrintable(run.journal().messages()));
        const qsizetype before = run.uploads().size();
        const auto recordings = [&run] {
            const QList<QJsonObject> events = run.journal().events();
            return std::count_if(events.cbegin(), events.cend(), [](const QJsonObject &event) {
                return event.value(u"msg"_s).toString().startsWith(u"Dictation recorder started"_s);
            });
        };
        const auto recordedBefore = recordings();
        QVERIFY2(run.clickButton(tryOut), qPrintable(run.failure()));
        QVERIFY2(QTest::qWaitFor([&] { return recordings() > recordedBefore; }, sessionStepMs),
                 qPrintable(run.journal().messages()));
        const auto speech = SpokenAudio::speech(spoken, 0.2, 0.6);
        QVERIFY(speech);
        run.playToMicrophone(*speech);
        const int playMs = int(speech->size() * 1000 / PipeFeed::bytesPerSecond);
        QVERIFY(QTest::qWaitFor([&] { return run.microphonePlayedAll(); }, playMs + sessionStepMs));
        QVERIFY2(run.clickButton(u"Stop"_s), qPrintable(run.failure()));
        QVERIFY2(QTest::qWaitFor([&] { return run.uploads().size() > before; }, sessionStepMs),
                 qPrintable(run.journal().messages()));
    }
    // Starts the real executable in `environment`, its console output merged for reading.
    static bool launch(QProcess &app, const QProcessEnvironment &environment)
    {
        app.setProgram(BuildTree::path(NOLVAR_EXECUTABLE));
        app.setProcessEnvironment(environment);
        app.setProcessChannelMode(QProcess::MergedChannels);
        app.start();
        return app.waitForStarted(5000);
    }
    // The id of the window in front.
    static QString activeWindow()
    {
        QProcess active;
        active.start(u"xdotool"_s, {u"getactivewindow"_s});
        active.waitForFinished(5000);
        return QString::fromUtf8(active.readAllStandardOutput()).trimmed();
    }
    // The window `id` is still on the display, shown or not.
    static bool windowExists(const QString &id)
    {
        QProcess info;
        info.setProcessChannelMode(QProcess::MergedChannels);
        info.start(u"xwininfo"_s, {u"-id"_s, id});
        info.waitForFinished(5000);
        return info.exitCode() == 0;
    }
    // A top-level window of that name is mapped and viewable.
    static bool windowIsViewable(const QString &name)
    {
        QProcess info;
        info.start(u"xwininfo"_s, {u"-name"_s, name});
        info.waitForFinished(5000);
        return info.readAllStandardOutput().contains("Map State: IsViewable");
    }
};

// The dictations are typed into a window of this process.
int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    TestAppLifecycle test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_app_lifecycle.moc"
