/*
 * Checks how applications are tracked, listed, looked up and matched, with scripted workspaces and
 * desktop entries written into temporary folders in place of the real desktop. The tracker tests
 * drive a workspace by hand and watch what the tracker keeps and announces. The scanner, lookup
 * and window matching tests first write small entry files, then read them back through the code
 * under test, so folder order and file contents decide each result. The last tests query the fixed
 * lists of equivalent application IDs and need no files. Table-driven tests take their rows from
 * the slot of the same name ending in _data.
 */
#include "Core/AppIdentity.h"
#include "Platform/Workspace/ApplicationEquivalents.h"
#include "Platform/Workspace/DesktopApplications.h"
#include "Platform/Workspace/WindowApplication.h"
#include "TextDelivery/FocusedAppService.h"
#include "TextDelivery/InstalledAppsScanner.h"
#include "support/RecordingEventLog.h"
#include "support/RecordingFaultReporter.h"
#include "support/ScriptedWorkspace.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// The ID the tracker is told to treat as its own, so activations under it must never replace the
// remembered application.
const QString ours = QString::fromLatin1(AppIdentity::bundleIdentifier);

// Creates the folder with its parents if needed and replaces a file of the same name. The file is
// closed on return, so a scan started afterwards sees the whole body. A failing QVERIFY here
// leaves only this helper: the test is marked failed, but its remaining lines still run.
void writeEntry(const QString &folder, const QString &fileName, const QString &body)
{
    QDir().mkpath(folder);
    QFile file(folder + u'/' + fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(body.toUtf8());
}

// Builds a minimal valid entry. `extra` lands after the Exec line, inside the same group, and each
// line in it must bring its own newline, as in "NoDisplay=true\n".
QString application(const QString &name, const QString &extra = {})
{
    return u"[Desktop Entry]\nType=Application\nName=%1\nExec=/usr/bin/true\n%2"_s.arg(name, extra);
}
}

class TestApplications : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Walks the front through ours, the editor, ours, the editor and "nameless". The live value
    // follows every step, while the snapshot skips ours and stays on the last other application.
    void trackerKeepsTheLastOtherApplication()
    {
        RecordingEventLog log;
        RecordingFaultReporter faults;
        ScriptedWorkspace workspace;
        workspace.addApplication({ours, u"Nolvar"_s, 1, 1});
        workspace.addApplication({u"org.gnome.TextEditor"_s, u"Text Editor"_s, 2, 2});
        workspace.addApplication({u"nameless"_s, {}, 3, 3});
        workspace.bringToFront(ours);

        FocusedAppService tracker(workspace, ours, log, faults);
        QStringList told;
        tracker.setActivationObserver([&told](const QString &id) { told.append(id); });
        QCOMPARE(tracker.snapshot(), QString());
        QCOMPARE(tracker.liveFrontmost(), ours);

        // Created after the tracker, so it counts only later activations and not what construction
        // found.
        QSignalSpy ids(&tracker, &FocusedAppService::hostApplicationIDChanged);
        QString nameSeenWithId;
        // Reads the display name from inside the signal, which fails if the tracker announces the
        // new ID before it has stored the matching name.
        connect(&tracker, &FocusedAppService::hostApplicationIDChanged, this,
                [&] { nameSeenWithId = tracker.hostDisplayName().value_or(QString()); });
        workspace.bringToFront(u"org.gnome.TextEditor"_s);
        QCOMPARE(nameSeenWithId, u"Text Editor"_s);
        workspace.bringToFront(ours);
        QCOMPARE(tracker.snapshot(), u"org.gnome.TextEditor"_s);
        QCOMPARE(tracker.liveFrontmost(), ours);
        workspace.bringToFront(u"org.gnome.TextEditor"_s);
        // One for each time the editor came forward. Going to ours in between emits nothing, and
        // coming back is announced again although the remembered ID is the same.
        QCOMPARE(ids.count(), 2);
        // A window naming no application changes nothing, not even the live value.
        workspace.addApplication({QString(), {}, 9, 9});
        emit workspace.applicationActivated(RunningApplication{});
        QCOMPARE(tracker.liveFrontmost(), u"org.gnome.TextEditor"_s);

        workspace.bringToFront(u"nameless"_s);
        QCOMPARE(tracker.snapshot(), u"nameless"_s);
        // An application without a name gives no display name at all, not an empty string.
        QVERIFY(!tracker.hostDisplayName());
        // The observer follows the same rule as the signal: the editor appears twice, and neither
        // ours nor the activation without an ID appears.
        QCOMPARE(told, (QStringList{u"org.gnome.TextEditor"_s, u"org.gnome.TextEditor"_s, u"nameless"_s}));
    }

    // Covers the state right after construction, with nothing in front and with an application
    // already there.
    void trackerStartsFromTheFrontmostApplication()
    {
        RecordingEventLog log;
        RecordingFaultReporter faults;
        ScriptedWorkspace empty;
        FocusedAppService none(empty, ours, log, faults);
        QCOMPARE(none.liveFrontmost(), QString());
        QVERIFY(!none.hostApplicationID());

        ScriptedWorkspace workspace;
        workspace.addApplication({u"firefox"_s, u"Firefox"_s, 2, 2});
        workspace.bringToFront(u"firefox"_s);
        // Built after Firefox came to the front, so its values can only come from asking the
        // workspace at construction; no activation follows.
        FocusedAppService tracker(workspace, ours, log, faults);
        QCOMPARE(tracker.snapshot(), u"firefox"_s);
        QCOMPARE(tracker.hostDisplayName(), u"Firefox"_s);
    }

    void scannerListsDesktopEntries()
    {
        QTemporaryDir root;
        const QString user = root.filePath(u"user/applications"_s);
        const QString system = root.filePath(u"system/applications"_s);
        // The same file name in both folders makes one ID. The user folder is passed first, so its
        // copy must win.
        writeEntry(user, u"org.example.Editor.desktop"_s, application(u"Editor (mine)"_s));
        writeEntry(system, u"org.example.Editor.desktop"_s, application(u"Editor (system)"_s));
        writeEntry(system, u"zeta.desktop"_s, application(u"alpha"_s));
        writeEntry(system, u"b.desktop"_s, application(u"Alpha"_s));
        writeEntry(system, u"helper.desktop"_s, application(u"Helper"_s, u"NoDisplay=true\n"_s));
        // Hidden in the earlier folder also masks the visible copy of the same ID in the system
        // folder, so "removed" must not be listed at all.
        writeEntry(user, u"removed.desktop"_s, application(u"Removed"_s, u"Hidden=true\n"_s));
        writeEntry(system, u"removed.desktop"_s, application(u"Removed"_s));
        writeEntry(system, u"link.desktop"_s, u"[Desktop Entry]\nType=Link\nName=Site\nURL=https://example.com\n"_s);
        writeEntry(system, u"broken.desktop"_s, u"no group here\n"_s);
        // The suffix is matched by case, so this one is left out; the dot file and the entry in
        // the subfolder below are left out too.
        writeEntry(system, u"upper.DESKTOP"_s, application(u"Upper"_s));
        writeEntry(system, u".hidden.desktop"_s, application(u"Dot"_s));
        writeEntry(system + u"/sub"_s, u"nested.desktop"_s, application(u"Nested"_s));
        // Has no Name line and is still listed, with its ID as the display name.
        writeEntry(system, u"unnamed.desktop"_s, u"[Desktop Entry]\nType=Application\nExec=x\n"_s);

        // The third folder does not exist, which must not disturb the other two.
        InstalledAppsScanner scanner({user, system, root.filePath(u"missing"_s)});
        QSignalSpy changed(&scanner, &InstalledAppsScanner::appsChanged);
        scanner.refresh();
        QStringList listed;
        for (const auto &app : scanner.apps())
            listed.append(app.applicationID + u'=' + app.displayName);
        // Sorted by name without regard to case: a plain character comparison would put "alpha"
        // after "Editor (mine)".
        QCOMPARE(listed, (QStringList{u"b=Alpha"_s, u"zeta=alpha"_s, u"org.example.Editor=Editor (mine)"_s,
                                      u"unnamed=unnamed"_s}));
        QCOMPARE(scanner.apps().at(2).bundleURL, user + u"/org.example.Editor.desktop"_s);
        QVERIFY(!scanner.isLoading());
        scanner.refresh();
        // Each refresh announces itself, even the second one, which finds the same list.
        QCOMPARE(changed.count(), 2);
    }

    void backgroundScanPublishesTheSameListWithIcons()
    {
        QTemporaryDir root;
        const QString folder = root.filePath(u"applications"_s);
        writeEntry(folder, u"org.example.Editor.desktop"_s, application(u"Editor"_s, u"Icon=accessories-text-editor\n"_s));
        writeEntry(folder, u"paint.desktop"_s, application(u"Paint"_s, u"Icon=/opt/paint/icon.png\n"_s));
        InstalledAppsScanner scanner({folder});
        QSignalSpy changed(&scanner, &InstalledAppsScanner::appsChanged);
        scanner.refreshInBackground();
        // Still loading, since the event loop has not run since the call; QTRY_COMPARE below runs
        // it until the list is published.
        QVERIFY(scanner.isLoading());
        QTRY_COMPARE(changed.count(), 1);
        QVERIFY(!scanner.isLoading());
        // The background result must equal a direct scan of the same folder, in content and order.
        QCOMPARE(scanner.apps(), InstalledAppsScanner::scan({folder}, QString()));
        QCOMPARE(scanner.apps().at(0).icon, u"accessories-text-editor"_s);
        QCOMPARE(scanner.apps().at(1).icon, u"/opt/paint/icon.png"_s);

        // Two scans in a row: the later one's list is the one that stays, published once.
        writeEntry(folder, u"zz.desktop"_s, application(u"Zeta"_s));
        // The direct refresh overtakes the background scan just started and has all three entries
        // ready at once, without waiting for the event loop.
        scanner.refreshInBackground();
        scanner.refresh();
        QCOMPARE(scanner.apps().size(), 3);
        writeEntry(folder, u"zzz.desktop"_s, application(u"Zeta 2"_s));
        scanner.refreshInBackground();
        QTRY_COMPARE(scanner.apps().size(), 4);
        QTRY_VERIFY(!scanner.isLoading());
        // One from the first background scan, one from the direct refresh and one from the last
        // background scan. The overtaken scan adds none; had it published, this would be 4.
        QCOMPARE(changed.count(), 3);
    }

    // An empty expected name stands for "no entry found".
    void oneEntryIsFoundByItsID_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("the user's own copy wins") << u"org.example.Editor"_s << u"Editor (mine)"_s;
        QTest::newRow("a system entry") << u"org.example.Mail"_s << u"Mail"_s;
        // NoDisplay keeps an entry out of the scanner's list, but looking it up by ID still finds
        // it.
        QTest::newRow("kept out of menus, still installed") << u"helper"_s << u"Helper"_s;
        // The lookup must stop at the user's hidden copy and not fall through to the system one.
        QTest::newRow("hidden by the user") << u"removed"_s << QString();
        QTest::newRow("not an application") << u"link"_s << QString();
        QTest::newRow("not installed") << u"org.example.Missing"_s << QString();
        QTest::newRow("reaching into another folder") << u"../user/applications/org.example.Editor"_s << QString();
    }
    void oneEntryIsFoundByItsID()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        QTemporaryDir root;
        const QString user = root.filePath(u"user/applications"_s);
        const QString system = root.filePath(u"system/applications"_s);
        writeEntry(user, u"org.example.Editor.desktop"_s, application(u"Editor (mine)"_s));
        writeEntry(system, u"org.example.Editor.desktop"_s, application(u"Editor (system)"_s));
        writeEntry(system, u"org.example.Mail.desktop"_s, application(u"Mail"_s));
        writeEntry(system, u"helper.desktop"_s, application(u"Helper"_s, u"NoDisplay=true\n"_s));
        writeEntry(user, u"removed.desktop"_s, application(u"Removed"_s, u"Hidden=true\n"_s));
        writeEntry(system, u"removed.desktop"_s, application(u"Removed"_s));
        writeEntry(system, u"link.desktop"_s, u"[Desktop Entry]\nType=Link\nName=Site\nURL=https://example.com\n"_s);
        const auto entry = DesktopApplications::find({user, system}, id, QString());
        QCOMPARE(entry ? entry->name : QString(), name);
    }

    void scannerReadsTheDesktopsOwnFolders()
    {
        QTemporaryDir root;
        const QByteArray savedHome = qgetenv("XDG_DATA_HOME");
        const QByteArray savedDirs = qgetenv("XDG_DATA_DIRS");
        // Both variables must be set before the scanner is built, as it is given no folders and
        // has to find them from the environment.
        qputenv("XDG_DATA_HOME", root.filePath(u"home"_s).toUtf8());
        qputenv("XDG_DATA_DIRS", root.filePath(u"system"_s).toUtf8());
        writeEntry(root.filePath(u"home/applications"_s), u"org.example.Notes.desktop"_s, application(u"Notes"_s));
        writeEntry(root.filePath(u"system/applications"_s), u"org.example.Mail.desktop"_s, application(u"Mail"_s));
        InstalledAppsScanner scanner;
        scanner.refresh();
        // Put back before the checks: a failing QCOMPARE returns at once and would leave later
        // tests looking at the temporary folders.
        qputenv("XDG_DATA_HOME", savedHome);
        qputenv("XDG_DATA_DIRS", savedDirs);
        // Exactly two shows that "applications" under both roots was read and nothing else was;
        // they come sorted by name, Mail before Notes.
        QCOMPARE(scanner.apps().size(), 2);
        QCOMPARE(scanner.apps().at(0).applicationID, u"org.example.Mail"_s);
        QCOMPARE(scanner.apps().at(1).displayName, u"Notes"_s);
    }

    void windowsMatchTheirDesktopEntries_data()
    {
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QString>("windowClass");
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("id");
        // The class equals the entry's StartupWMClass. The executable "x" fits no Exec line, so it
        // cannot be what matches.
        QTest::newRow("declared window class") << u"main"_s << u"Telegram"_s << u"x"_s << u"org.telegram.desktop"_s;
        // The class differs from the ID only in case, and the result keeps the spelling of the
        // file name.
        QTest::newRow("id as class, any case") << u"gnome-terminal-server"_s << u"Org.Gnome.Terminal"_s << u"x"_s
                                              << u"org.gnome.Terminal"_s;
        QTest::newRow("program of the Exec line") << u"code"_s << u"Code"_s << u"code-bin"_s << u"com.visualstudio.code"_s;
        // With no matching entry the result is still a usable ID, not an empty one.
        QTest::newRow("nothing matches: the window's own name") << u"unknown"_s << u"Unknown"_s << u"unknown"_s
                                                                << u"unknown"_s;
    }
    void windowsMatchTheirDesktopEntries()
    {
        QFETCH(QString, instance);
        QFETCH(QString, windowClass);
        QFETCH(QString, executable);
        QTemporaryDir root;
        // Only the last ".desktop" is the suffix, so the ID is "org.telegram.desktop".
        writeEntry(root.path(), u"org.telegram.desktop.desktop"_s,
                   application(u"Telegram"_s, u"StartupWMClass=Telegram\nName[de]=Telegramm\n"_s));
        writeEntry(root.path(), u"org.gnome.Terminal.desktop"_s, application(u"Terminal"_s));
        // Written out in full because application() fixes the Exec line. The quotes, the folder
        // and the arguments must all be dropped to get "code-bin".
        writeEntry(root.path(), u"com.visualstudio.code.desktop"_s,
                   u"[Desktop Entry]\nType=Application\nName=Code\nExec=\"/usr/share/code/code-bin\" --unity %F\n"_s);
        // With "de_DE" the name comes from Name[de], the language without its country, which gives
        // "Telegramm" below.
        const auto entries = DesktopApplications::scan({root.path()}, u"de_DE"_s);
        const auto match = WindowApplication::resolve(entries, WindowClues{QString(), instance, windowClass, executable});
        QTEST(match.applicationID, "id");
        if (match.applicationID == u"org.telegram.desktop"_s)
            QCOMPARE(match.displayName, u"Telegramm"_s);
    }

    void safetyListsBlockLinuxEquivalents_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("blocked");
        QTest::newRow("design id") << u"com.apple.Terminal"_s << true;
        QTest::newRow("GNOME terminal") << u"org.gnome.Terminal"_s << true;
        QTest::newRow("kitty") << u"kitty"_s << true;
        QTest::newRow("pinentry") << u"pinentry-gnome3"_s << true;
        QTest::newRow("keyring prompter") << u"gcr-prompter"_s << true;
        QTest::newRow("KeePassXC") << u"org.keepassxc.KeePassXC"_s << true;
        QTest::newRow("settings") << u"gnome-control-center"_s << true;
        QTest::newRow("editor") << u"org.gnome.TextEditor"_s << false;
        // IDs are compared exactly here, unlike the window classes above, which match in any case.
        QTest::newRow("case differs") << u"ORG.GNOME.TERMINAL"_s << false;
    }
    void safetyListsBlockLinuxEquivalents()
    {
        QFETCH(QString, id);
        QTEST(ApplicationEquivalents::isSystemAuthenticationApplication(id), "blocked");
    }

    // A Linux ID with a known counterpart becomes the design ID, and one without comes back
    // unchanged. The other direction gives several IDs, so the test looks for one among them.
    void equivalentsMapBothWays()
    {
        QCOMPARE(ApplicationEquivalents::designID(u"slack"_s), u"com.tinyspeck.slackmacgap"_s);
        QCOMPARE(ApplicationEquivalents::designID(u"org.example.App"_s), u"org.example.App"_s);
        QVERIFY(ApplicationEquivalents::linuxIDs(u"org.mozilla.firefox"_s).contains(u"firefox"_s));
        QVERIFY(ApplicationEquivalents::settingsApplications().contains(u"org.gnome.Settings"_s));
        // A lower bound of 20, so the list can grow without touching this test.
        QCOMPARE(ApplicationEquivalents::systemAuthenticationApplications().size() > 19, true);
    }
};

// Runs on a QCoreApplication, so no display is needed; code that needs a GUI application cannot be
// tested here.
QTEST_GUILESS_MAIN(TestApplications)
#include "tst_applications.moc"
