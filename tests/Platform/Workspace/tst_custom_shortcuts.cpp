// The desktop's custom shortcuts read from a private settings store (the desktop's own schemas,
// GSettings' key-file backend in the test's folders), and a shortcut's command started through GIO.
#include "Platform/Workspace/GioApplicationLauncher.h"
#include "Platform/Workspace/GnomeCustomShortcuts.h"
#include "support/BuildTree.h"

#include <QCoro/QCoroTask>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
const QByteArray kEntries = "/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/";

bool writeAll(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}
}

class TestCustomShortcuts : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

private Q_SLOTS:
    // Before anything of GIO runs: the schema source and the backend are chosen once a process.
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        const QString schemas = m_folder.filePath(u"schemas"_s);
        QVERIFY(QDir().mkpath(schemas));
        QVERIFY(QFile::copy(BuildTree::path(NOLVAR_GSETTINGS_FIXTURES)
                                + u"/org.gnome.settings-daemon.plugins.media-keys.gschema.xml"_s,
                            schemas + u"/org.gnome.settings-daemon.plugins.media-keys.gschema.xml"_s));
        QCOMPARE(QProcess::execute(u"glib-compile-schemas"_s, {schemas}), 0);
        qputenv("GSETTINGS_SCHEMA_DIR", QFile::encodeName(schemas));
        qputenv("GSETTINGS_BACKEND", "keyfile");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_folder.filePath(u"config"_s)));
        // In the desktop's order; an entry without a command and one under a path GSettings would
        // refuse are left out, and the command is kept as stored, quotes and all.
        const QByteArray keyfile = "[org/gnome/settings-daemon/plugins/media-keys]\n"
                                   "custom-keybindings=['"
            + kEntries + "custom1/', '" + kEntries + "custom0/', '" + kEntries + "unfinished/', 'not a path', '"
            + kEntries
            + "custom2/']\n"
              "\n[org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/custom0]\n"
              "name='Backup Photos'\ncommand='deja-dup --backup'\nbinding='<Super>b'\n"
              "\n[org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/custom1]\n"
              "name='Open Notes'\ncommand='gnome-text-editor \"/home/ada/My Notes.txt\"'\n"
              "\n[org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/unfinished]\n"
              "name='Half made'\n"
              "\n[org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/custom2]\n"
              "name='  Screenshot Area '\ncommand='gnome-screenshot -a'\n";
        QVERIFY(writeAll(m_folder.filePath(u"config/glib-2.0/settings/keyfile"_s), keyfile));
    }

    void listsNamedShortcutsWithTheirCommands()
    {
        QCOMPARE(GnomeCustomShortcuts::read(),
                 (QList<DesktopShortcut>{{u"Open Notes"_s, u"gnome-text-editor \"/home/ada/My Notes.txt\""_s},
                                         {u"Backup Photos"_s, u"deja-dup --backup"_s},
                                         {u"Screenshot Area"_s, u"gnome-screenshot -a"_s}}));
    }

    // The stored line is split into arguments by GIO, never read by a shell: quotes group, and a
    // redirection is only an argument.
    void aCommandRunsWithItsOwnArgumentsAndNoShell()
    {
        const QString folder = m_folder.filePath(u"ran"_s);
        QVERIFY(QDir().mkpath(folder));
        GioApplicationLauncher launcher;
        const QString line = u"touch \"%1/with space\" %1/plain"_s.arg(folder);
        auto started = launcher.launchCommand(u"Touch"_s, line);
        QVERIFY(QCoro::waitFor(started));
        QTRY_VERIFY(QFile::exists(folder + u"/with space"_s) && QFile::exists(folder + u"/plain"_s));

        auto redirected = launcher.launchCommand(
            u"Echo"_s, u"sh -c 'echo ran > %1/by-shell' ignored > %1/redirected"_s.arg(folder));
        QVERIFY(QCoro::waitFor(redirected));
        QTRY_VERIFY(QFile::exists(folder + u"/by-shell"_s));
        QVERIFY(!QFile::exists(folder + u"/redirected"_s));

        auto unreadable = launcher.launchCommand(u"Broken"_s, u"touch \"unclosed"_s);
        QVERIFY(!QCoro::waitFor(unreadable));
    }
};

QTEST_GUILESS_MAIN(TestCustomShortcuts)
#include "tst_custom_shortcuts.moc"
