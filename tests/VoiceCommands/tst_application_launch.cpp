// Opening an installed application by a name in another language: its desktop entry is started
// through GIO (its Exec line leaves a marker), or the running copy is brought forward instead.
#include "support/ManualClock.h"
#include "Platform/Workspace/DesktopApplications.h"
#include "Platform/Workspace/GioApplicationLauncher.h"
#include "VoiceCommands/ApplicationDirectory.h"
#include "VoiceCommands/ShortcutDirectory.h"
#include "support/ScriptedWorkspace.h"

#include <QCoro/QCoroTask>

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The tests share one folder and one marker file, which gains a line for each start of the tool.
// Qt Test runs slots in declaration order, and the first test expects exactly one line, so it has
// to stay ahead of the shortcut rows that add more.
class TestApplicationLaunch : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

    QString marker() const { return m_folder.filePath(u"marker"_s); }
    // A marker that doesn't exist yet counts as zero starts. Counting newlines leaves out a line
    // that is still being written.
    int markerLines() const
    {
        QFile file(marker());
        return file.open(QIODevice::ReadOnly) ? int(file.readAll().count('\n')) : 0;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        const QString script = m_folder.filePath(u"marker-tool.sh"_s);
        QFile program(script);
        QVERIFY(program.open(QIODevice::WriteOnly));
        // Appending keeps a second start visible; overwriting would leave one line however often
        // the tool ran.
        program.write(u"#!/bin/sh\necho started >> '%1'\n"_s.arg(marker()).toUtf8());
        // Closing flushes the script, and Linux refuses to execute a file that is still open for
        // writing.
        program.close();
        QVERIFY(program.setPermissions(program.permissions() | QFile::ExeOwner));
        QVERIFY(QDir().mkpath(m_folder.filePath(u"applications"_s)));
        QFile entry(m_folder.filePath(u"applications/org.example.MarkerTool.desktop"_s));
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.write(u"[Desktop Entry]\nType=Application\nName=Marker Tool\nName[ru]=Маркер\nName[de]=Markierer\n"
                    "Exec=%1\nTerminal=false\n"_s.arg(script).toUtf8());
    }

    void opensByItsRussianNameOrActivatesTheRunningCopy()
    {
        ScriptedWorkspace workspace;
        GioApplicationLauncher launcher;
        ManualClock clock;
        const QStringList folders{m_folder.filePath(u"applications"_s)};
        // Scanned for en_US, the entry has no matching translation, so the plain Name is the title
        // and the Russian name is found among the aliases.
        ApplicationDirectory applications(workspace, launcher, clock,
                                          [folders] { return DesktopApplications::scan(folders, u"en_US"_s); });
        const auto candidates = applications.installedApplicationCandidates(10);
        QCOMPARE(candidates.size(), 1);
        QCOMPARE(candidates.first().title, u"Marker Tool"_s);
        QVERIFY(candidates.first().aliases.contains(u"Маркер"_s));

        QCOMPARE(QCoro::waitFor(applications.openOrActivateApplication(u"Маркер"_s)), std::nullopt);
        // The tool runs as a separate process and may write its line after the task has ended, so
        // the count is polled.
        QTRY_COMPARE(markerLines(), 1);

        // The id equals the desktop file's name without its suffix. That links the two: the
        // running copy is called only Marker Tool, so "маркер" can reach it just through the
        // entry.
        workspace.addApplication({u"org.example.MarkerTool"_s, u"Marker Tool"_s, 4242, 9});
        QCOMPARE(QCoro::waitFor(applications.openOrActivateApplication(u"маркер"_s)), std::nullopt);
        QCOMPARE(workspace.activationCount(), 1);
        // Nothing signals that a process was not started, so a wrongly started one gets 200 ms to
        // leave its line.
        QTest::qWait(200);
        QCOMPARE(markerLines(), 1);
    }

    void anEntryThatCannotStartIsReported()
    {
        ScriptedWorkspace workspace;
        GioApplicationLauncher launcher;
        ManualClock clock;
        // Built by hand because no such file exists: the name is found, and only the launch fails.
        DesktopEntry broken;
        broken.id = u"org.example.Missing"_s;
        broken.filePath = m_folder.filePath(u"applications/missing.desktop"_s);
        broken.name = u"Ghost"_s;
        broken.names = {u"Ghost"_s};
        ApplicationDirectory applications(workspace, launcher, clock, [broken] { return QList<DesktopEntry>{broken}; });
        const auto error = QCoro::waitFor(applications.openOrActivateApplication(u"ghost"_s));
        QVERIFY(error);
        QCOMPARE(error->errorDescription(), u"Couldn’t open Ghost."_s);
    }

    // A shortcut's command starts only a program given by its full path or found on PATH. One
    // that is missing, or a relative path (which would run from whatever folder Nolvar was
    // started in, here one holding the very tool), starts nothing and tells the user by the
    // shortcut's name.
    void aShortcutRunsOnlyAProgramByItsFullPathOrOnThePath_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("starts");
        QTest::newRow("a program on no path") << u"nolvar-no-such-program-q7 --now"_s << false;
        QTest::newRow("a relative path") << u"tools/marker-tool.sh"_s << false;
        QTest::newRow("a relative path in this folder") << u"./marker-tool.sh --now"_s << false;
        // The path exists, and a folder normally carries the execute bit as search permission, so
        // checking that bit alone would accept it.
        QTest::newRow("a full path, not executable") << m_folder.filePath(u"applications"_s) << false;
        QTest::newRow("a full path") << m_folder.filePath(u"marker-tool.sh"_s) << true;
        // The program looked up is sh; the quotes keep the script's path one argument even if it
        // contains spaces.
        QTest::newRow("a name on the path") << u"sh '%1'"_s.arg(m_folder.filePath(u"marker-tool.sh"_s)) << true;
    }
    void aShortcutRunsOnlyAProgramByItsFullPathOrOnThePath()
    {
        QFETCH(QString, command);
        QFETCH(bool, starts);
        QVERIFY(QDir().mkpath(m_folder.filePath(u"tools"_s)));
        // From the second row on the copy already exists and QFile::copy() leaves it alone, so its
        // result isn't checked.
        QFile::copy(m_folder.filePath(u"marker-tool.sh"_s), m_folder.filePath(u"tools/marker-tool.sh"_s));
        const QString before = QDir::currentPath();
        // From here both relative paths name a real, runnable tool, so those rows fail only if
        // relative paths are refused.
        QVERIFY(QDir::setCurrent(m_folder.path()));
        // The working folder belongs to the whole process, and a failed check returns early, so a
        // guard restores it.
        const auto back = qScopeGuard([before] { QDir::setCurrent(before); });
        GioApplicationLauncher launcher;
        ManualClock clock;
        ShortcutDirectory shortcuts(launcher, clock, [command] {
            return QList<DesktopShortcut>{{u"Backup Photos"_s, command}};
        });
        // Earlier tests and rows have already added lines, so only the difference counts.
        const int linesBefore = markerLines();

        const auto error = QCoro::waitFor(shortcuts.runShortcut(u"backup photos"_s));
        if (starts) {
            QVERIFY2(!error, error ? qPrintable(error->errorDescription()) : "");
            QTRY_COMPARE(markerLines(), linesBefore + 1);
            return;
        }
        QVERIFY(error);
        QCOMPARE(error->errorDescription(), u"Couldn’t run shortcut Backup Photos."_s);
        QTest::qWait(200);
        QCOMPARE(markerLines(), linesBefore);
    }
};

QTEST_GUILESS_MAIN(TestApplicationLaunch)
#include "tst_application_launch.moc"
