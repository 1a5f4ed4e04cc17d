// The tray menu as the desktop reads it: a StatusNotifier item on the session bus whose menu, read
// over D-Bus by a stand-in watcher, follows the dictation phase and the interface language.
#include "MenuRig.h"
#include "support/BuildTree.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
const QString kScript = BuildTree::path(NOLVAR_STATUS_NOTIFIER_SCRIPT);
// The system's interpreter, which has the Debian D-Bus bindings.
const QString kPython = u"/usr/bin/python3"_s;

// Runs the reader without blocking the event loop, which serves the item's side of the calls.
QByteArray runReader(const QStringList &arguments)
{
    // The menu item lives in this process, so a blocking wait for the script would leave its D-Bus
    // calls unanswered; hence the polling loop below.
    QProcess reader;
    reader.start(kPython, QStringList{kScript} + arguments);
    // An empty result is no error here: read() turns it into a Reading without rows, and the
    // comparison in the test then fails.
    if (!reader.waitForStarted(5000))
        return {};
    // 1000 rounds of 10 ms bound the wait at about ten seconds, and each round runs the event
    // loop.
    for (int i = 0; i < 1000 && reader.state() != QProcess::NotRunning; ++i)
        QTest::qWait(10);
    if (reader.exitCode() != 0)
        qWarning().noquote() << reader.readAllStandardError();
    return reader.readAllStandardOutput();
}

// A snapshot from one run of the script. It does not follow later changes, so the test reads again
// after each one. read() fills the fields by position, so their order matters.
struct Reading {
    QString tooltip;
    qint64 iconSum = 0;
    QJsonObject root;

    // Top-level rows: the label, or "-" for a separator.
    [[nodiscard]] QStringList rows() const { return labels(root); }
    // An item without a label still adds an empty string, so positions in the list match positions
    // in the menu.
    [[nodiscard]] static QStringList labels(const QJsonObject &node)
    {
        QStringList result;
        for (const QJsonValue &child : node.value(u"children"_s).toArray()) {
            const QJsonObject item = child.toObject();
            result.append(item.value(u"type"_s).toString() == u"separator"_s ? u"-"_s : item.value(u"label"_s).toString());
        }
        return result;
    }
    // Looks at direct children and takes the first match. Without a match the object is empty, so
    // its "id" reads as 0.
    [[nodiscard]] QJsonObject child(const QJsonObject &node, const QString &labelStart) const
    {
        for (const QJsonValue &child : node.value(u"children"_s).toArray()) {
            if (child.toObject().value(u"label"_s).toString().startsWith(labelStart))
                return child.toObject();
        }
        return {};
    }
    // Finds the submenu by its kind because its label is translated: "Interface language: Match
    // system" later reads "Sprache der Oberfläche: Deutsch".
    [[nodiscard]] QJsonObject languages() const
    {
        for (const QJsonValue &child : root.value(u"children"_s).toArray()) {
            if (child.toObject().value(u"children-display"_s).toString() == u"submenu"_s)
                return child.toObject();
        }
        return {};
    }
};
}

class TestMenuBarTray : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A skip in initTestCase skips the test functions too.
        if (qEnvironmentVariableIsEmpty("DISPLAY") || qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            QSKIP("needs the run's X server and session bus");
        // A missing interpreter also gives a non-zero result, so it skips rather than fails.
        if (QProcess::execute(kPython, {u"-c"_s, u"import dbus, gi"_s}) != 0)
            QSKIP("needs python3-dbus and python3-gi");
        m_watcher.start(kPython, {kScript, u"watch"_s});
        QVERIFY(m_watcher.waitForStarted(5000));
        // Each read drains the pipe and a word may arrive in pieces, so the output is collected
        // and searched as a whole. The watcher has to be ready before an icon tries to register.
        QTRY_VERIFY_WITH_TIMEOUT(m_output.append(m_watcher.readAllStandardOutput()).contains("ready"), 10000);
    }

    void cleanupTestCase()
    {
        // Nothing is running if initTestCase skipped before starting the watcher.
        if (m_watcher.state() != QProcess::NotRunning) {
            m_watcher.kill();
            m_watcher.waitForFinished(3000);
        }
    }

    void menuOverDBusFollowsPhaseAndLanguage()
    {
        MenuRig rig;
        QSystemTrayIcon icon;
        rig.menu.attach(icon);
        icon.show();
        QTRY_VERIFY_WITH_TIMEOUT(m_output.append(m_watcher.readAllStandardOutput()).contains("registered "), 10000);
        // "registered " is 11 characters long, so the name begins 11 past its start and ends at
        // the line feed.
        const QString service = QString::fromUtf8(m_output.mid(m_output.indexOf("registered ") + 11)).section(u'\n', 0, 0).trimmed();

        const QString hold = u"Hold "_s + HotkeyPreferenceService::defaultPreset().displayName + u" to dictate"_s;
        Reading idle = read(service);
        // The positions count from 0, separators included: the language row is 5 and "Open Nolvar"
        // is 7, which the German checks use again.
        QCOMPARE(idle.rows(), (QStringList{hold, u"-"_s, u"Version 1.4 (212)"_s, u"Ready"_s, u"-"_s,
                                           u"Interface language: Match system"_s, u"-"_s, u"Open Nolvar"_s,
                                           u"Copy last transcript"_s, u"Start ambient listening"_s,
                                           u"Restart voice detection"_s, u"Check for Updates…"_s, u"Settings…"_s, u"Quit"_s}));
        QCOMPARE(idle.tooltip, u"Nolvar — "_s + hold);
        // Languages carry their own names, so "Deutsch" is found in the English and in the German
        // menu alike.
        QStringList languages{u"Match system"_s, u"-"_s};
        for (const InterfaceLanguage &language : InterfaceLanguage::allCases())
            languages.append(language.nativeName());
        QCOMPARE(Reading::labels(idle.languages()), languages);
        QCOMPARE(idle.child(idle.languages(), u"Match system"_s).value(u"toggle-state"_s).toInt(), 1);

        rig.appState.setDictationPhase(DictationPhase::listening(0.5, 0.2f));
        Reading listening = read(service);
        QCOMPARE(listening.rows().first(), u"Listening…"_s);
        QCOMPARE(listening.tooltip, u"Nolvar — Listening…"_s);
        QVERIFY(listening.iconSum != idle.iconSum);

        // Choosing a language over the bus switches once; choosing it again changes nothing.
        QSignalSpy changed(&rig.localization, &LocalizationController::localeChanged);
        const int deutsch = listening.child(listening.languages(), u"Deutsch"_s).value(u"id"_s).toInt();
        // Catches a failed lookup, which gives 0, before a click is sent.
        QVERIFY(deutsch > 0);
        runReader({u"click"_s, service, QString::number(deutsch)});
        QTRY_COMPARE(changed.size(), 1);
        QCOMPARE(rig.localization.selectedLanguage(), u"de"_s);

        // Back to idle, so that the first row is the hotkey hint again instead of the listening
        // text.
        rig.appState.setDictationPhase(DictationPhase::idle());
        Reading german = read(service);
        QVERIFY2(german.rows().first().startsWith(u"Zum Diktieren "_s), qPrintable(german.rows().first()));
        QCOMPARE(german.rows().at(5), u"Sprache der Oberfläche: Deutsch"_s);
        QCOMPARE(german.rows().at(7), u"Nolvar öffnen"_s);
        QCOMPARE(german.rows().last(), u"Beenden"_s);
        QCOMPARE(german.child(german.languages(), u"Deutsch"_s).value(u"toggle-state"_s).toInt(), 1);
        QCOMPARE(german.child(german.languages(), u"Wie das System"_s).value(u"toggle-state"_s).toInt(), 0);

        runReader({u"click"_s, service, QString::number(deutsch)});
        // A signal that should not come cannot be awaited, so a stray one gets 200 ms to show up.
        QTest::qWait(200);
        QCOMPARE(changed.size(), 1);
    }

private:
    Reading read(const QString &service)
    {
        const QJsonObject json = QJsonDocument::fromJson(runReader({u"menu"_s, service})).object();
        return {json.value(u"tooltip"_s).toString(), json.value(u"icon_sum"_s).toInteger(), json.value(u"menu"_s).toObject()};
    }

    QProcess m_watcher;
    QByteArray m_output;
};

// QSystemTrayIcon needs a QApplication, which this macro creates in a widgets build.
QTEST_MAIN(TestMenuBarTray)
#include "tst_menu_bar_tray.moc"
