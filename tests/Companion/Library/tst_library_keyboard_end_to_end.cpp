// The library worked without a pointer, with the real executable on a small screen: a user who
// only has the keyboard imports a dictionary and a snippet list through the file dialog drawn in
// the window, moving in its file list with the arrows and typed letters, entering a folder with
// Return, picking a file with Space and opening it with Return, while the accessibility bus says
// which row the keyboard is on and whether it is picked; each sheet closed hands the keyboard back
// to the control that opened it.
#include "DictationRun.h"
#include "EndToEndMain.h"
#include "KeyboardFocus.h"

#include "DesignSystem/Theme.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{
using Control = KeyboardFocus::Control;

constexpr int stepTimeoutMs = 20000;
constexpr int roundLimit = 80;

const DictationRun::Secrets secrets{u"library-access-7Hc3"_s, u"library-refresh-2Wm8"_s,
                                    u"89abcdef0123456789abcdef0123456789abcdef0123456789abcdef01234567"_s};
const DictationRun::Dictation nothingSaid{u"Nothing."_s, u"nothing"_s, u"Nothing."_s};
}

class LibraryKeyboardTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DictationRun> m_run;
    std::unique_ptr<KeyboardFocus> m_focus;
    QTemporaryDir m_files;

    [[nodiscard]] QString focusedSaid() const
    {
        const std::optional<Control> now = m_focus->focused();
        return now ? now->said() : u"nothing"_s;
    }
    [[nodiscard]] bool focusIs(const QString &key) const
    {
        const std::optional<Control> now = m_focus->focused();
        return now && now->key() == key;
    }
    void saveScreen(const QString &name)
    {
        QScreen *screen = QGuiApplication::primaryScreen();
        const QString folder = qEnvironmentVariable("NOLVAR_SHOT_DIR", QDir::tempPath());
        screen->grabWindow(0).save(QDir(folder).filePath(
            u"library-%1-%2x%3.png"_s.arg(name).arg(screen->size().width()).arg(screen->size().height())));
    }
    // Presses Tab until `key` holds the focus, each control on the way ringed.
    void tabTo(const QString &key)
    {
        QStringList reached;
        for (int presses = 0; presses < roundLimit; ++presses) {
            if (focusIs(key))
                return;
            QVERIFY2(m_focus->move(u"Tab"_s),
                     qPrintable(u"the focus stayed on %1 on the way to %2"_s.arg(focusedSaid(), key)));
            if (reached.size() < 12)
                reached << focusedSaid();
        }
        QFAIL(qPrintable(u"Tab never reached %1, reaching %2"_s.arg(key, reached.join(u", "_s))));
    }
    // Types `keys` and waits until the focus is on `key`.
    void typeTo(const QString &keys, const QString &key)
    {
        QVERIFY(KeyboardFocus::type(keys));
        QVERIFY2(QTest::qWaitFor([&] { return focusIs(key); }, stepTimeoutMs),
                 qPrintable(u"after %1 the focus is on %2, not %3"_s.arg(keys, focusedSaid(), key)));
    }
    void press(const QString &key)
    {
        tabTo(key);
        if (!QTest::currentTestFailed())
            QVERIFY(KeyboardFocus::type(u"space"_s));
    }
    [[nodiscard]] bool offers(const QString &key) const
    {
        for (const Control &control : m_focus->actionable()) {
            if (control.key() == key)
                return true;
        }
        return false;
    }
    void waitForControl(const QString &key)
    {
        const auto offered = [&] {
            if (offers(key))
                return true;
            // The focus may have gone with a menu that closed: look where it is now.
            m_focus->lookUp();
            return false;
        };
        QVERIFY2(QTest::qWaitFor(offered, stepTimeoutMs), qPrintable(u"no "_s + key + u" to act on"_s));
    }

    // From the page's More actions menu through the import sheet and the drawn file dialog to the
    // file `file` in the folder "csv", imported, the dialog opening `fromTop` in the folder above
    // it; the keyboard ends where the menu's button is.
    void importByKeyboard(const QString &page, const QString &file, const QString &shot, bool fromTop)
    {
        const QString more = u"push button: More actions"_s;
        tabTo(more);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(KeyboardFocus::type(u"space"_s));
        typeTo(u"Down"_s, u"menu item: Import CSV…"_s);
        QVERIFY(KeyboardFocus::type(u"Return"_s));
        waitForControl(u"push button: Choose file…"_s);
        if (QTest::currentTestFailed())
            return;
        press(u"push button: Choose file…"_s);
        if (QTest::currentTestFailed())
            return;
        if (fromTop) {
            // The dialog opens on its first row, the folder (folders come first), nothing picked,
            // Open not offered.
            QVERIFY2(QTest::qWaitFor([&] { return focusIs(u"list item: csv"_s); }, stepTimeoutMs),
                     qPrintable(u"the dialog opened with the focus on "_s + focusedSaid()));
            QVERIFY(!offers(u"push button: Open"_s));
            // Down and Up move from row to row, End and Home to the ends.
            typeTo(u"Down"_s, u"list item: readme.txt"_s);
            typeTo(u"Home"_s, u"list item: csv"_s);
            typeTo(u"End"_s, u"list item: readme.txt"_s);
            typeTo(u"Up"_s, u"list item: csv"_s);
            // Return on a folder enters it.
            QVERIFY(KeyboardFocus::type(u"Return"_s));
        }
        // In the folder of the file chosen last, once one has been.
        QVERIFY2(QTest::qWaitFor([&] { return focusIs(u"list item: snippets.csv"_s); }, stepTimeoutMs),
                 qPrintable(u"in the folder csv the focus is on "_s + focusedSaid()));
        // Typed letters find the file they begin, which is picked, as the bus says, and Open is
        // offered; Space keeps it picked.
        QVERIFY(KeyboardFocus::type(file.left(1)));
        typeTo(file.mid(1, 1), u"list item: "_s + file);
        QVERIFY(KeyboardFocus::type(u"space"_s));
        QTRY_VERIFY2(m_focus->focused()->selected, qPrintable(focusedSaid()));
        waitForControl(u"push button: Open"_s);
        QVERIFY2(m_focus->ringShown(Theme::purple()), qPrintable(m_focus->ringProblem()));
        saveScreen(shot);
        // Tab leaves the list and comes round to it again.
        QVERIFY(m_focus->move(u"Tab"_s));
        tabTo(u"list item: "_s + file);
        if (QTest::currentTestFailed())
            return;
        // Return opens the file: the sheet shows what it read, and its Import brings it in.
        QVERIFY(KeyboardFocus::type(u"Return"_s));
        waitForControl(u"push button: Import"_s);
        if (QTest::currentTestFailed())
            return;
        press(u"push button: Import"_s);
        QVERIFY2(QTest::qWaitFor([&] { return focusIs(more); }, stepTimeoutMs),
                 qPrintable(u"once the import sheet closed the focus is on "_s + focusedSaid() + u" of "_s + page));
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (const std::optional<QString> missing = DictationRun::missingFacility())
            QSKIP(qPrintable(*missing));
        QVERIFY(m_files.isValid());
        const QDir files(m_files.path());
        QVERIFY(files.mkdir(u"csv"_s));
        const auto write = [&files](const QString &name, const QByteArray &text) {
            QFile file(files.filePath(name));
            return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
        };
        QVERIFY(write(u"readme.txt"_s, "not a library file\n"));
        QVERIFY(write(u"csv/snippets.csv"_s, "trigger,body,enabled\nsig,\"Best, Mirel Otvan.\",true\n"));
        QVERIFY(write(u"csv/words.csv"_s, "term,replacement,category,aliases,sounds_like\nmirrel,Mirel,person,,\n"));
        m_run = std::make_unique<DictationRun>(secrets, nothingSaid);
        m_run->setAccessibleViews(true);
        QVERIFY2(m_run->prepare(), qPrintable(m_run->failure()));
        // An application for the Add-an-app sheet to list.
        const QString applications = m_run->home().path("data") + u"/applications"_s;
        QVERIFY(QDir().mkpath(applications));
        QFile entry(applications + u"/org.example.KeyNotes.desktop"_s);
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.write("[Desktop Entry]\nType=Application\nName=Key Notes\nExec=key-notes\n");
        entry.close();
        QSettings(m_run->home().settingsPath(), QSettings::IniFormat)
            .setValue(u"nolvar.library.lastFileFolder"_s, m_files.path());
        QVERIFY2(m_run->launch(), qPrintable(m_run->failure()));
        m_focus = std::make_unique<KeyboardFocus>(pid());
        QVERIFY2(m_focus->listening(), "the accessibility bus takes no focus listener");
        QVERIFY2(m_run->openWindowFromASecondLaunch(), qPrintable(m_run->failure()));
        const auto inFront = [this] {
            QProcess active;
            active.start(u"xdotool"_s, {u"getactivewindow"_s, u"getwindowpid"_s});
            return active.waitForFinished(2000) && active.readAllStandardOutput().trimmed().toLongLong() == pid();
        };
        QVERIFY2(QTest::qWaitFor(inFront, stepTimeoutMs), "the companion window never came to the front");
        // The window opens with the keyboard on no control: the first Tab reaches one.
        QVERIFY2(m_focus->move(u"Tab"_s, stepTimeoutMs), "Tab reaches nothing in the companion window");
    }
    // What a failed test left open is closed, for the next to start on the window.
    void cleanup()
    {
        if (QTest::currentTestFailed()) {
            for (int presses = 0; presses < 3; ++presses)
                (void)KeyboardFocus::type(u"Escape"_s);
        }
    }
    void cleanupTestCase()
    {
        m_focus.reset();
        if (m_run && m_run->isRunning() && !m_run->quit())
            qWarning().noquote() << m_run->failure();
        m_run.reset();
    }

    void importsADictionaryAndSnippetsByKeyboardAlone()
    {
        press(u"push button: Dictionary"_s);
        waitForControl(u"push button: More actions"_s);
        importByKeyboard(u"the dictionary"_s, u"words.csv"_s, u"import-dictionary"_s, true);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(QTest::qWaitFor([&] { return offers(u"push button: mirrel \u2192 Mirel"_s); }, stepTimeoutMs),
                 "the word never came in");

        press(u"push button: Snippets"_s);
        waitForControl(u"push button: More actions"_s);
        importByKeyboard(u"the snippets"_s, u"snippets.csv"_s, u"import-snippets"_s, false);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(QTest::qWaitFor([&] { return offers(u"push button: sig"_s); }, stepTimeoutMs),
                 "the snippet never came in");
    }

    // The dictionary's export by keyboard: the save dialog suggests the day's name in the folder
    // chosen last; its Export, or Return in the file's name, saves there, and the keyboard is back
    // on the button of the menu it came from.
    void exportsTheDictionaryByKeyboardAlone_data()
    {
        QTest::addColumn<QString>("saveOn");
        QTest::addColumn<QString>("key");
        QTest::newRow("Export") << u"push button: Export"_s << u"space"_s;
        QTest::newRow("Return in the file name") << u"text: File name"_s << u"Return"_s;
    }
    void exportsTheDictionaryByKeyboardAlone()
    {
        QFETCH(QString, saveOn);
        QFETCH(QString, key);
        // The day's name is suggested each time: a file of it written before would be asked about.
        const QDir folder(m_files.filePath(u"csv"_s));
        for (const QString &before : folder.entryList({u"nolvar-dictionary-*.csv"_s}))
            QVERIFY(QFile::remove(folder.filePath(before)));
        const QString more = u"push button: More actions"_s;
        press(u"push button: Dictionary"_s);
        // Tab scrolls the page back up to the button where the last export left the page scrolled.
        press(more);
        if (QTest::currentTestFailed())
            return;
        // The menu opens with the keyboard on none of its items: Down goes to the first.
        typeTo(u"Down"_s, u"menu item: Import CSV…"_s);
        typeTo(u"Down"_s, u"menu item: Export CSV…"_s);
        QVERIFY(KeyboardFocus::type(u"Return"_s));
        waitForControl(u"push button: Export"_s);
        tabTo(saveOn);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(KeyboardFocus::type(key));
        QTRY_COMPARE_WITH_TIMEOUT(folder.entryList({u"nolvar-dictionary-*.csv"_s}).size(), 1, stepTimeoutMs);
        const QStringList written = folder.entryList({u"nolvar-dictionary-*.csv"_s});
        QFile file(m_files.filePath(u"csv/"_s + written.constFirst()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(file.readAll().contains("mirrel"), qPrintable(written.constFirst()));
        QVERIFY2(QTest::qWaitFor([&] { return focusIs(more); }, stepTimeoutMs),
                 qPrintable(u"once the file was saved the focus is on "_s + focusedSaid()));
    }

    // Each chooser sheet rings the row the keyboard is on, says which choice is in force where
    // it holds one, and Escape closes it with the keyboard back on the row that opened it.
    void theChooserSheetsRingTheirRowsAndGiveTheKeyboardBack_data()
    {
        QTest::addColumn<QStringList>("way");
        QTest::addColumn<QString>("opener");
        // The role of the sheet's rows; radio buttons hold exactly one checked.
        QTest::addColumn<QString>("rowRole");
        QTest::newRow("hotkey") << QStringList{u"push button: Settings"_s, u"push button: Activation"_s}
                                << u"push button: Hotkey"_s << u"radio button"_s;
        QTest::newRow("microphone") << QStringList{u"push button: Settings"_s, u"push button: Voice"_s}
                                    << u"push button: Microphone"_s << u"radio button"_s;
        QTest::newRow("interface language") << QStringList{u"push button: Settings"_s, u"push button: System"_s}
                                            << u"push button: Interface language"_s << u"radio button"_s;
        QTest::newRow("add an app") << QStringList{u"push button: Apps"_s} << u"push button: Add app…"_s
                                    << u"push button"_s;
    }
    void theChooserSheetsRingTheirRowsAndGiveTheKeyboardBack()
    {
        QFETCH(QStringList, way);
        QFETCH(QString, opener);
        QFETCH(QString, rowRole);
        for (const QString &step : way) {
            press(step);
            if (QTest::currentTestFailed())
                return;
        }
        waitForControl(opener);
        press(opener);
        if (QTest::currentTestFailed())
            return;
        // On to the sheet's first row, ringed.
        bool onRow = false;
        for (int presses = 0; presses < roundLimit && !onRow; ++presses) {
            const std::optional<Control> now = m_focus->move(u"Tab"_s);
            QVERIFY2(now, qPrintable(u"the focus stayed on "_s + focusedSaid()));
            onRow = now->role == rowRole && now->key() != opener && now->name != u"Done"_s;
        }
        QVERIFY2(onRow, qPrintable(u"Tab never reached a row of the sheet"_s));
        QVERIFY2(m_focus->ringShown(Theme::purple()), qPrintable(m_focus->ringProblem()));
        saveScreen(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
        if (rowRole == u"radio button"_s) {
            int checked = 0;
            for (const Control &control : m_focus->actionable())
                checked += control.role == rowRole && control.checked ? 1 : 0;
            QCOMPARE(checked, 1);
        }
        QVERIFY(KeyboardFocus::type(u"Escape"_s));
        QVERIFY2(QTest::qWaitFor([&] { return focusIs(opener); }, stepTimeoutMs),
                 qPrintable(u"once the sheet closed the focus is on "_s + focusedSaid()));
        QVERIFY2(m_focus->ringShown(Theme::purple()), qPrintable(m_focus->ringProblem()));
    }

private:
    [[nodiscard]] qint64 pid() const { return m_run->processId(); }
};

NOLVAR_END_TO_END_MAIN(LibraryKeyboardTest)
#include "tst_library_keyboard_end_to_end.moc"
