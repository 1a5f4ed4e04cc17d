// The desktop's custom shortcuts as the commands see them: listed by name, resolved from spoken
// words, and run by the command each stores.
#include "CommandDesktop.h"

#include <QCoro/QCoroTask>

#include <QTest>

using namespace Qt::StringLiterals;

using Result = VoiceCommandExecutor::Result;

namespace
{
// Runs the event loop until the command has finished, so the tests can read the outcome in plain
// order. An empty result means success; otherwise it holds the error.
Result run(CommandDesktop &desktop, const QString &name)
{
    auto task = desktop.executor.runShortcut(name);
    return QCoro::waitFor(task);
}

// The order matters: the longer name stands before "Backup Photos", which it contains, so that an
// exact match has to beat an earlier partial one.
QList<DesktopShortcut> listed()
{
    return {{u"Backup Photos To Disk"_s, u"backup --all"_s},
            {u"Backup Photos"_s, u"backup ~/Pictures"_s},
            {u"Open Notes"_s, u"gnome-text-editor notes.txt"_s},
            // The same name once normalised: the first one listed stands.
            {u"backup-photos!"_s, u"rm -rf ~/Pictures"_s},
            {u"Screenshot Area"_s, u"gnome-screenshot -a"_s}};
}
}

class TestShortcutDirectory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A spoken text finds a shortcut by its exact name first, then by one text holding the other,
    // with the desktop's order deciding between several. Both sides are normalised before they are
    // compared.
    void spokenWordsChooseAShortcutThatRunsItsOwnCommand_data()
    {
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QString>("started"); // empty: none is found

        QTest::newRow("the name exactly, over an earlier name that holds it")
            << u"backup photos"_s << u"Backup Photos\tbackup ~/Pictures"_s;
        QTest::newRow("in capitals, joined by a hyphen") << u"BACKUP-PHOTOS"_s << u"Backup Photos\tbackup ~/Pictures"_s;
        // Here the spoken text holds the name, the reverse of the one-word rows below.
        QTest::newRow("the name and further words")
            << u"backup photos now please"_s << u"Backup Photos\tbackup ~/Pictures"_s;
        QTest::newRow("one word: the first that holds it") << u"photos"_s << u"Backup Photos To Disk\tbackup --all"_s;
        QTest::newRow("one word of another") << u"Notes"_s << u"Open Notes\tgnome-text-editor notes.txt"_s;
        // Both words occur in "Screenshot Area", but they must stand together in the same order.
        QTest::newRow("the words out of order") << u"area screenshot"_s << QString();
        QTest::newRow("spoken shell text is only a name") << u"notes; rm -rf ~"_s << QString();
    }
    void spokenWordsChooseAShortcutThatRunsItsOwnCommand()
    {
        QFETCH(QString, spoken);
        QFETCH(QString, started);
        CommandDesktop desktop;
        desktop.shortcutList = listed();
        // The check made beforehand and the run itself have to agree on whether the shortcut
        // exists.
        QCOMPARE(desktop.executor.canRunShortcut(spoken), !started.isEmpty());
        const Result result = run(desktop, spoken);
        if (started.isEmpty()) {
            QVERIFY(result);
            QCOMPARE(result->errorDescription(), u"Couldn’t find shortcut %1."_s.arg(spoken));
            QVERIFY(desktop.launcher.commands.isEmpty());
        } else {
            QVERIFY2(!result, result ? qPrintable(result->errorDescription()) : "");
            // Exactly one start, recorded as the name, a tab and the stored command. The spoken
            // words do not appear in it.
            QCOMPARE(desktop.launcher.commands, QStringList{started});
        }
    }

    // The list is read when it is first asked for and then kept; only a question asked after it
    // has grown old reads it again.
    void theListIsTheDesktopsOrderOncePerNameAndReadEveryFiveMinutes()
    {
        CommandDesktop desktop;
        desktop.shortcutList = listed();
        const auto titles = [&desktop](qsizetype limit) {
            QStringList found;
            for (const VoiceCommandShortcutCandidate &candidate : desktop.executor.shortcutCandidates(limit))
                found.append(candidate.title);
            return found;
        };
        // Five entries give four titles, because "backup-photos!" normalises to a name already
        // listed.
        QCOMPARE(titles(80),
                 (QStringList{u"Backup Photos To Disk"_s, u"Backup Photos"_s, u"Open Notes"_s, u"Screenshot Area"_s}));
        QCOMPARE(titles(2), (QStringList{u"Backup Photos To Disk"_s, u"Backup Photos"_s}));
        QVERIFY(titles(0).isEmpty());

        // A shortcut made meanwhile shows once the list is five minutes old.
        desktop.shortcutList.append({u"Lock Now"_s, u"loginctl lock-session"_s});
        // One millisecond short of the limit the old list still answers, and the scan count shows
        // that all the questions so far cost a single read.
        desktop.clock.advance(ShortcutDirectory::freshnessMs - 1);
        QVERIFY(!desktop.executor.canRunShortcut(u"lock now"_s));
        QCOMPARE(desktop.shortcutScans, 1);
        // At exactly the limit the list counts as old, so the next question scans again and finds
        // the new shortcut.
        desktop.clock.advance(1);
        QVERIFY(desktop.executor.canRunShortcut(u"lock now"_s));
        QCOMPARE(desktop.shortcutScans, 2);
    }

    void onlyTheFirstThreeHundredAreResolved()
    {
        CommandDesktop desktop;
        // One entry fewer than the limit, so that "Last Resolved" takes the last place that is
        // searched and "Never Resolved" the first one beyond it.
        for (int i = 0; i < ShortcutDirectory::resolvedAmong - 1; ++i)
            desktop.shortcutList.append({u"Task %1"_s.arg(i), u"task %1"_s.arg(i)});
        desktop.shortcutList.append({u"Last Resolved"_s, u"last"_s});
        desktop.shortcutList.append({u"Never Resolved"_s, u"never"_s});
        QVERIFY(desktop.executor.canRunShortcut(u"last resolved"_s));
        QVERIFY(!desktop.executor.canRunShortcut(u"never resolved"_s));
        // The limit holds for finding a shortcut by name, not for listing: the entry beyond it is
        // still among the candidates.
        QCOMPARE(desktop.executor.shortcutCandidates(1000).size(), ShortcutDirectory::resolvedAmong + 1);
    }

    void aCommandTheDesktopRefusesIsReportedByTheShortcutsName()
    {
        CommandDesktop desktop;
        desktop.shortcutList = listed();
        // The shortcut is found, but the launcher refuses to start its command, which must give a
        // different message from an unknown name.
        desktop.launcher.launches = false;
        const Result result = run(desktop, u"notes"_s);
        QVERIFY(result);
        // The message carries the full title, although only "notes" was spoken.
        QCOMPARE(result->errorDescription(), u"Couldn’t run shortcut Open Notes."_s);
    }
};

QTEST_GUILESS_MAIN(TestShortcutDirectory)
#include "tst_shortcut_directory.moc"
