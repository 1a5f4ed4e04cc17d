/*
 * Tests how a spoken application name is matched to a running window or an installed entry, and
 * how the list of candidates is built and cached. Tests put running applications into the scripted
 * workspace and installed ones into the desktop's entry list, then call the executor. The outcome
 * is read from the returned result, the activation count and the launcher's list of started files.
 * Time moves only when a test advances the manual clock.
 */
#include "CommandDesktop.h"

#include <QCoro/QCoroTask>

#include <QTest>

using namespace Qt::StringLiterals;

using ErrorKind = VoiceCommandExecutionError::Kind;
using Result = VoiceCommandExecutor::Result;

namespace
{
// Without a list of names the display name becomes the only one. The path is built from the id:
// org.example.Notes gives /apps/org.example.Notes.desktop, the string the launch checks look for.
DesktopEntry entry(const QString &id, const QString &name, const QStringList &names = {})
{
    DesktopEntry made;
    made.id = id;
    made.filePath = u"/apps/"_s + id + u".desktop"_s;
    made.name = name;
    made.names = names.isEmpty() ? QStringList{name} : names;
    made.isApplication = true;
    return made;
}

// Blocks until the coroutine has finished. An empty Result means success; otherwise it holds the
// error.
Result open(CommandDesktop &desktop, const QString &name)
{
    auto task = desktop.executor.openOrActivateApplication(name);
    return QCoro::waitFor(task);
}
}

class TestApplicationDirectory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listsRunningThenInstalledOnce()
    {
        CommandDesktop desktop;
        desktop.workspace.addApplication({u"org.gnome.TextEditor"_s, u"Text Editor"_s, 10, 1});
        // With no id to compare, this one can't hide the installed XTerm, so both stay in the
        // list. The spaces around its name check that titles are trimmed.
        desktop.workspace.addApplication({QString(), u"  xterm "_s, 11, 2});
        desktop.entries = {entry(u"org.gnome.TextEditor"_s, u"Text Editor"_s, {u"Text Editor"_s, u"Текстовый редактор"_s}),
                           entry(u"firefox-esr"_s, u"Firefox ESR"_s,
                                 {u"Firefox ESR"_s, u"Firefox"_s, u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s}),
                           entry(u"other.xterm"_s, u"XTerm"_s)};
        const auto candidates = desktop.executor.installedApplicationCandidates(10);
        // Two running and three installed make five, less the editor's entry, which has the same
        // id as its running copy.
        QCOMPARE(candidates.size(), 4);
        // Titles set the order, not running state: an application that is only installed comes
        // first here.
        QCOMPARE(candidates.at(0).title, u"Firefox ESR"_s);
        // Names in every language become aliases, at most six; the id counts as a name.
        QCOMPARE(candidates.at(0).aliases, (QStringList{u"Firefox"_s, u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}));
        // The running editor hides its own entry, without aliases.
        QCOMPARE(candidates.at(1), (VoiceCommandInstalledAppCandidate{u"Text Editor"_s, u"org.gnome.TextEditor"_s, {}}));
        // Equal titles keep the running one first.
        QCOMPARE(candidates.at(2).title, u"xterm"_s);
        QVERIFY(!candidates.at(2).applicationID);
        QCOMPARE(candidates.at(3).title, u"XTerm"_s);

        // Cached for a minute, whatever the limit.
        QVERIFY(desktop.executor.installedApplicationCandidates(0).isEmpty());
        // The call with limit 0 and the one with limit 10 shared a single scan.
        QCOMPARE(desktop.scans, 1);
        desktop.entries.clear();
        // At 59,999 ms the old list still answers although the entries are gone; one more
        // millisecond makes 60,000 and forces a new scan, which leaves just the two running
        // applications.
        desktop.clock.advance(59'999);
        QCOMPARE(desktop.executor.installedApplicationCandidates(10).size(), 4);
        desktop.clock.advance(1);
        QCOMPARE(desktop.executor.installedApplicationCandidates(10).size(), 2);
        QCOMPARE(desktop.scans, 2);
    }

    void opensOrActivates()
    {
        CommandDesktop desktop;
        // Notes stands first on purpose: its name is contained in "notes pro", so a search that
        // took the first partial match would start the wrong entry.
        desktop.entries = {entry(u"org.example.Notes"_s, u"Notes"_s, {u"Notes"_s, u"Заметки"_s}),
                           entry(u"org.example.NotesPro"_s, u"Notes Pro"_s)};
        // By the name in another language: started from its entry.
        QCOMPARE(open(desktop, u" заметки "_s), Result{});
        QCOMPARE(desktop.launcher.launched, (QStringList{u"/apps/org.example.Notes.desktop"_s}));
        // An exact name beats an earlier partial one.
        QCOMPARE(open(desktop, u"notes pro"_s), Result{});
        QCOMPARE(desktop.launcher.launched.last(), u"/apps/org.example.NotesPro.desktop"_s);
        // The full name and a further word find the entry; running, it is brought forward.
        desktop.workspace.addApplication({u"org.example.Notes"_s, u"Notes"_s, 20, 3});
        QCOMPARE(open(desktop, u"Notes please"_s), Result{});
        QCOMPARE(desktop.workspace.activationCount(), 1);
        // Still the two earlier launches: the running copy was activated instead of being started
        // again.
        QCOMPARE(desktop.launcher.launched.size(), 2);
        QVERIFY(desktop.executor.canOpenApplication(u"заметки"_s));

        QCOMPARE(open(desktop, u"  "_s)->kind, ErrorKind::missingApplicationName);
        // A failed search repeats the words as spoken, while a failed launch below names the entry
        // it found: "notes pro" is reported as Notes Pro.
        QCOMPARE(open(desktop, u"Calculator"_s)->errorDescription(), u"Couldn’t find Calculator."_s);
        desktop.launcher.launches = false;
        QCOMPARE(open(desktop, u"notes pro"_s)->errorDescription(), u"Couldn’t open Notes Pro."_s);
    }

    void runningApplicationsMatchByName()
    {
        CommandDesktop desktop;
        // Added first so that "term", which its name contains, would pick it if order alone
        // decided.
        desktop.workspace.addApplication({u"org.example.Terminal2"_s, u"Terminal Two"_s, 30, 4});
        desktop.workspace.addApplication({u"org.example.Term"_s, u"Term"_s, 31, 5});
        // An exact name beats an earlier name that merely contains the words.
        QCOMPARE(open(desktop, u"term"_s), Result{});
        QCOMPARE(desktop.workspace.frontmostApplication()->applicationID, u"org.example.Term"_s);
        QCOMPARE(open(desktop, u"two"_s), Result{});
        QCOMPARE(desktop.workspace.frontmostApplication()->applicationID, u"org.example.Terminal2"_s);
        QVERIFY(desktop.launcher.launched.isEmpty());
    }

    void thereAreNoShortcuts()
    {
        CommandDesktop desktop;
        QVERIFY(desktop.executor.shortcutCandidates(80).isEmpty());
        QVERIFY(!desktop.executor.canRunShortcut(u"anything"_s));
        // A blank name has its own error kind, separate from a name that matches no shortcut.
        auto missing = desktop.executor.runShortcut(u" "_s);
        QCOMPARE(QCoro::waitFor(missing)->kind, ErrorKind::missingShortcutName);
        auto unknown = desktop.executor.runShortcut(u"Backup"_s);
        QCOMPARE(QCoro::waitFor(unknown)->errorDescription(), u"Couldn’t find shortcut Backup."_s);
    }
};

QTEST_GUILESS_MAIN(TestApplicationDirectory)
#include "tst_application_directory.moc"
