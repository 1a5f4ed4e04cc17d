// Which application a window belongs to, against the desktop entries of a real installation:
// declared GTK ids, window classes, entry ids and programs, and scripts whose process is their
// interpreter.
#include "Platform/Workspace/DesktopApplications.h"
#include "Platform/Workspace/WindowApplication.h"
#include "support/BuildTree.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Scans a fixture folder of desktop entries once, then resolves one set of window clues per row
// against that shared list. Each row holds the four clues, some of them empty, followed by the id
// and display name they must lead to. The rows only read the list, so their order does not matter.
class TestWindowApplication : public QObject
{
    Q_OBJECT

    QList<DesktopEntry> m_entries;

private Q_SLOTS:
    void initTestCase()
    {
        // Every entry, as the workspace reads them: NoDisplay ones such as Python's included.
        m_entries = DesktopApplications::scan({BuildTree::path(NOLVAR_DESKTOP_ENTRY_FIXTURES)}, QString(),
                                              DesktopApplications::Listing::everyApplication);
        // Pins the fixture set: with an entry missing or filtered out, rows could fall through to
        // another clue. A failure here keeps the rows from running at all.
        QCOMPARE(m_entries.size(), 7);
    }

    void windowsAreNamedAfterTheirApplication_data()
    {
        QTest::addColumn<QString>("gtkID");
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QString>("windowClass");
        QTest::addColumn<QString>("process");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");

        QTest::newRow("declared GTK id") << u"org.gnome.TextEditor"_s << u"gnome-text-editor"_s
                                         << u"Gnome-text-editor"_s << u"gnome-text-editor"_s
                                         << u"org.gnome.TextEditor"_s << u"Text Editor"_s;
        QTest::newRow("declared window class") << QString() << u"telegram-desktop"_s << u"TelegramDesktop"_s
                                               << u"telegram-desktop"_s << u"org.telegram.desktop"_s
                                               << u"Telegram Desktop"_s;
        QTest::newRow("window class, other case") << QString() << u"code"_s << u"code"_s << u"code"_s
                                                  << u"code"_s << u"Visual Studio Code"_s;
        // The instance is Navigator, which names no application here; it is the class,
        // firefox-esr, that equals the entry's id.
        QTest::newRow("entry id as instance") << QString() << u"Navigator"_s << u"firefox-esr"_s
                                              << u"firefox-esr"_s << u"firefox-esr"_s << u"Firefox ESR"_s;
        QTest::newRow("entry id as the window's name") << QString() << u"vim"_s << u"Vim"_s << u"vim"_s
                                                       << u"vim"_s << u"Vim"_s;
        // The same window as in the first row but without its GTK id; it must still reach the same
        // entry.
        QTest::newRow("program of the Exec line") << QString() << u"gnome-text-editor"_s << u"Gnome-text-editor"_s
                                                  << u"gnome-text-editor"_s << u"org.gnome.TextEditor"_s
                                                  << u"Text Editor"_s;
        // Neither main nor Main leads to an entry, so the process has to decide.
        QTest::newRow("the process's program") << QString() << u"main"_s << u"Main"_s << u"vim"_s << u"vim"_s
                                               << u"Vim"_s;
        // A script run by Python: the interpreter's own entry is not the script's application.
        QTest::newRow("script: interpreter as instance") << QString() << u"python3.11"_s << u"e2e-notes"_s
                                                         << u"python3.11"_s << u"e2e-notes"_s << u"e2e-notes"_s;
        // No entry supplies a name here: the id is in lower case, while the display name keeps the
        // capital of the window class.
        QTest::newRow("script that names itself") << QString() << u"e2e-notes"_s << u"E2e-notes"_s
                                                  << u"python3.11"_s << u"e2e-notes"_s << u"E2e-notes"_s;
        QTest::newRow("script with a GTK id") << u"org.example.Ledger"_s << u"ledger.py"_s << u"Ledger.py"_s
                                              << u"python3"_s << u"org.example.Ledger"_s << u"Ledger"_s;
        // A GTK id that matches no entry is not returned as the id; instance and class decide,
        // giving unknown and Unknown.
        QTest::newRow("GTK id without an entry") << u"org.example.Unknown"_s << u"unknown"_s << u"Unknown"_s
                                                 << u"python3.11"_s << u"unknown"_s << u"Unknown"_s;
        // Only a window that says nothing else is named after its process.
        QTest::newRow("nothing but the program") << QString() << QString() << QString() << u"e2e-tool"_s
                                                 << u"e2e-tool"_s << u"e2e-tool"_s;
        // With the three window clues empty, even an interpreter's name is used, and as it stands:
        // the display name is python3.11, not one taken from Python's entry.
        QTest::newRow("no class hint, a script") << QString() << QString() << QString() << u"python3.11"_s
                                                 << u"python3.11"_s << u"python3.11"_s;
    }
    void windowsAreNamedAfterTheirApplication()
    {
        QFETCH(QString, gtkID);
        QFETCH(QString, instance);
        QFETCH(QString, windowClass);
        QFETCH(QString, process);
        // The four clues are all QString and are filled in by position, so a swapped pair would
        // still compile.
        const WindowApplication::Identity identity =
            WindowApplication::resolve(m_entries, WindowClues{gtkID, instance, windowClass, process});
        QTEST(identity.applicationID, "id");
        QTEST(identity.displayName, "name");
    }
};

QTEST_GUILESS_MAIN(TestWindowApplication)
#include "tst_window_application.moc"
