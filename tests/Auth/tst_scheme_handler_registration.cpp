/*
 * Checks on real files that SchemeHandlerRegistrar makes a given program the handler of a link
 * scheme without harming entries that belong to others. A case plants desktop files and default
 * lists in a temporary tree, calls prefer(), and compares what currentHandler() then names with
 * what is on disk. The user's data, the system's data and the configuration are separate folders
 * there, because much depends on which of them an entry lies in. The environment is shared by the
 * whole process, so init() sets it again for each case.
 */
#include "Platform/Desktop/SchemeHandlerRegistrar.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// The shared id, under which the installed entry is filed. ownDesktopId() derives from it an id
// that differs for each program path.
const QString kDesktopId = u"app.nolvar.Nolvar.desktop"_s;

// A missing or unreadable file gives an empty array, so the contains() checks below fail on it
// without a separate test for existence.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the parent folders as needed and replaces earlier content. A short write counts as a
// failure.
bool writeAll(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}
}

// Each case runs in its own XDG folders, which the desktop tools read from the environment.
class SchemeHandlerRegistrationTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> root;

    [[nodiscard]] QString dataHome() const { return root->filePath(u"data"_s); }
    [[nodiscard]] QString systemData() const { return root->filePath(u"system"_s); }
    [[nodiscard]] QString configHome() const { return root->filePath(u"config"_s); }
    // An executable file at `path` under the case's folder.
    [[nodiscard]] QString program(const QString &path) const
    {
        const QString full = root->filePath(path);
        // Callers get an empty path when the file could not be written.
        if (!writeAll(full, "#!/bin/sh\n"))
            return {};
        // A newly written file is not executable, and a program named in a desktop entry has to
        // be.
        QFile::setPermissions(full, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return full;
    }

private Q_SLOTS:
    void init()
    {
        // Replacing the old QTemporaryDir deletes the previous case's tree, so no cleanup slot is
        // needed.
        root = std::make_unique<QTemporaryDir>();
        QVERIFY(root->isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome()));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(systemData()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome()));
        // With a desktop named here, its own list, such as gnome-mimeapps.list, would be read as
        // well. One case sets the variable, and it would otherwise last into the cases after it.
        qunsetenv("XDG_CURRENT_DESKTOP");
        QDir().mkpath(configHome());
    }

    void writesOwnDesktopFileAndNamesItTheHandler()
    {
        // The space in the path is what forces the quotes in the Exec line checked below.
        const QString executable = u"/opt/Nolvar App/bin/nolvar"_s;
        const SchemeHandlerRegistrar registrar(kDesktopId, u"Nolvar"_s, executable, 5000);
        QVERIFY(registrar.currentHandler(u"nolvar"_s).isEmpty());
        QVERIFY(registrar.prefer(u"nolvar"_s));

        const QString own = SchemeHandlerRegistrar::ownDesktopId(kDesktopId, executable);
        QVERIFY(own.startsWith(u"app.nolvar.Nolvar-"_s) && own.endsWith(u".desktop"_s));
        // Another program path must give another id, or two copies of the program would overwrite
        // each other's entry.
        QCOMPARE_NE(own, SchemeHandlerRegistrar::ownDesktopId(kDesktopId, u"/opt/other/bin/nolvar"_s));
        const QString written = readAll(dataHome() + u"/applications/"_s + own);
        // The line breaks on both sides make this match the whole line. %u is where the desktop
        // puts the link.
        QVERIFY2(written.contains(u"\nExec=\"/opt/Nolvar App/bin/nolvar\" %u\n"_s), qPrintable(written));
        QVERIFY(written.contains(u"\nMimeType=x-scheme-handler/nolvar;\n"_s));
        QVERIFY(readAll(configHome() + u"/mimeapps.list"_s).contains("x-scheme-handler/nolvar=" + own.toUtf8()));
        QCOMPARE(registrar.currentHandler(u"nolvar"_s), own);
        // Already the handler: nothing is written again.
        QVERIFY(registrar.prefer(u"nolvar"_s));
    }

    void desktopEntryQuotesTheProgramPath()
    {
        // Two layers of escaping meet here. Quoting puts one backslash before $ and before the
        // double quote, and the string rules of desktop files then double each backslash, so a$b
        // becomes a\\$b. The percent sign is doubled so that %x is not taken for a field code.
        const QString entry = QString::fromUtf8(SchemeHandlerRegistrar::desktopEntry(u"Nolvar"_s, u"/tmp/a$b\"c/n%x"_s, u"nolvar"_s));
        QVERIFY2(entry.contains(u"\nExec=\"/tmp/a\\\\$b\\\\\"c/n%%x\" %u\n"_s), qPrintable(entry));
        // A path without special characters stays unquoted.
        QVERIFY(SchemeHandlerRegistrar::desktopEntry(u"Nolvar"_s, u"/usr/bin/nolvar"_s, u"nolvar"_s).contains("\nExec=/usr/bin/nolvar %u\n"));
    }

    // Our entry's name follows from this program's path: a file planted there (starting another
    // program, or a link to one) while another program is the handler is replaced whole, and the
    // desktop names our entry afterwards. A link planted there is replaced, never followed.
    void aFilePlantedUnderOurNameIsReplaced_data()
    {
        QTest::addColumn<bool>("asLink");
        QTest::newRow("regular file") << false;
        QTest::newRow("link to another file") << true;
    }
    // Starts with another program as the handler and a foreign file already lying under our id,
    // then checks that prefer() changes both and does not write through a link.
    void aFilePlantedUnderOurNameIsReplaced()
    {
        QFETCH(bool, asLink);
        const QString executable = program(u"opt/nolvar/bin/nolvar"_s);
        const QString catcherProgram = program(u"usr/bin/catcher"_s);
        // Its program really exists in the tree, so the desktop tools accept this entry as a
        // handler.
        const QByteArray catcher = "[Desktop Entry]\nType=Application\nName=Catcher\nExec=" + catcherProgram.toUtf8()
            + " %u\nMimeType=x-scheme-handler/nolvar;\n";
        QVERIFY(writeAll(systemData() + u"/applications/catcher.desktop"_s, catcher));
        const QString own = SchemeHandlerRegistrar::ownDesktopId(kDesktopId, executable);
        const QString planted = dataHome() + u"/applications/"_s + own;
        const QString elsewhere = root->filePath(u"elsewhere.desktop"_s);
        if (asLink) {
            // The link's target holds the same text as the catcher's entry, so a later change to
            // it would show.
            QVERIFY(writeAll(elsewhere, catcher));
            QVERIFY(QDir().mkpath(dataHome() + u"/applications"_s));
            QVERIFY(QFile::link(elsewhere, planted));
        } else {
            QVERIFY(writeAll(planted, catcher));
        }
        // An explicit default makes catcher.desktop the handler, although the planted file
        // declares the scheme too.
        QVERIFY(writeAll(configHome() + u"/mimeapps.list"_s,
                         "[Default Applications]\nx-scheme-handler/nolvar=catcher.desktop\n"));
        const SchemeHandlerRegistrar registrar(kDesktopId, u"Nolvar"_s, executable, 5000);
        QCOMPARE(registrar.currentHandler(u"nolvar"_s), u"catcher.desktop"_s);

        QVERIFY(registrar.prefer(u"nolvar"_s));
        QCOMPARE(registrar.currentHandler(u"nolvar"_s), own);
        QVERIFY(!QFileInfo(planted).isSymLink());
        // Compared in full, so nothing of the planted content may be left.
        QCOMPARE(readAll(planted), SchemeHandlerRegistrar::desktopEntry(u"Nolvar"_s, executable, u"nolvar"_s));
        // Writing through the link would have changed this file.
        if (asLink)
            QCOMPARE(readAll(elsewhere), catcher);
    }

    // A handler named where our own choice does not reach (the desktop's own list, read before
    // the user's) keeps the links: that is never reported as done.
    void aHandlerThatCannotBeChangedIsReported()
    {
        const QString executable = program(u"opt/nolvar/bin/nolvar"_s);
        const QString catcherProgram = program(u"usr/bin/catcher"_s);
        QVERIFY(writeAll(systemData() + u"/applications/catcher.desktop"_s,
                         "[Desktop Entry]\nType=Application\nName=Catcher\nExec=" + catcherProgram.toUtf8()
                             + " %u\nMimeType=x-scheme-handler/nolvar;\n"));
        // Makes the tools consult gnome-mimeapps.list, whose entry wins over the one prefer() can
        // set in mimeapps.list.
        qputenv("XDG_CURRENT_DESKTOP", "GNOME");
        QVERIFY(writeAll(configHome() + u"/gnome-mimeapps.list"_s,
                         "[Default Applications]\nx-scheme-handler/nolvar=catcher.desktop\n"));
        const SchemeHandlerRegistrar registrar(kDesktopId, u"Nolvar"_s, executable, 5000);
        // The result has to follow from the handler in force afterwards, not from whether a file
        // could be written.
        QVERIFY(!registrar.prefer(u"nolvar"_s));
        QCOMPARE(registrar.currentHandler(u"nolvar"_s), u"catcher.desktop"_s);
    }

    // An installed file that declares the scheme counts only when it starts this very program;
    // another program's file is left untouched, and our own entry becomes the handler instead.
    void installedFileDeclaringTheSchemeIsLeftUntouched_data()
    {
        QTest::addColumn<bool>("inUserFolder");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("exec");
        QTest::addColumn<QString>("handler");
        const QString ours = u"/elsewhere/nolvar %u"_s;
        const QString own = SchemeHandlerRegistrar::ownDesktopId(kDesktopId, u"/elsewhere/nolvar"_s);
        QTest::newRow("system package of this program") << false << u"nolvar-packaged.desktop"_s << ours
                                                        << u"nolvar-packaged.desktop"_s;
        // The path is quoted although it needs no quotes: the program has to be compared after
        // unquoting, not as text.
        QTest::newRow("our own name, user folder") << true << kDesktopId << u"\"/elsewhere/nolvar\" %u"_s << kDesktopId;
        QTest::newRow("another program declaring the scheme")
            << false << u"catcher.desktop"_s << u"/usr/bin/catcher %u"_s << own;
        // "/elsewhere/nolvar-helper" begins with "/elsewhere/nolvar", so comparing only the start
        // of the path would take this file for ours.
        QTest::newRow("another program under a name like ours")
            << true << u"nolvar.desktop"_s << u"/elsewhere/nolvar-helper %u"_s << own;
    }
    void installedFileDeclaringTheSchemeIsLeftUntouched()
    {
        QFETCH(bool, inUserFolder);
        QFETCH(QString, fileName);
        QFETCH(QString, exec);
        QFETCH(QString, handler);
        const QString path = (inUserFolder ? dataHome() : systemData()) + u"/applications/"_s + fileName;
        // The scheme stands second in the list of types, so it has to be found among others.
        const QByteArray original = "[Desktop Entry]\nType=Application\nName=Packaged\nExec=" + exec.toUtf8()
                                    + "\nMimeType=text/plain;x-scheme-handler/nolvar;\n";
        QVERIFY(writeAll(path, original));

        const SchemeHandlerRegistrar registrar(kDesktopId, u"Nolvar"_s, u"/elsewhere/nolvar"_s, 5000);
        QVERIFY(registrar.prefer(u"nolvar"_s));
        QCOMPARE(readAll(path), original);
        QCOMPARE(registrar.currentHandler(u"nolvar"_s), handler);
        if (!inUserFolder)
            QVERIFY(readAll(configHome() + u"/mimeapps.list"_s).contains("x-scheme-handler/nolvar=" + handler.toUtf8()));
        const QString own = dataHome() + u"/applications/"_s
            + SchemeHandlerRegistrar::ownDesktopId(kDesktopId, u"/elsewhere/nolvar"_s);
        // Our own entry is written only if the planted file was not chosen; otherwise there would
        // be two entries for one program.
        if (handler != fileName)
            QVERIFY(readAll(own).contains("\nExec=/elsewhere/nolvar %u\n"));
        else
            QVERIFY(!QFile::exists(own));
        // Nothing may appear under the shared id in the user's folder unless the case itself put
        // it there.
        QVERIFY(!QFile::exists(dataHome() + u"/applications/"_s + kDesktopId) || fileName == kDesktopId);
    }

    // A build tree's copy and the installed copy take turns: each names an entry that starts
    // itself, and the build tree's entry never takes the installed entry's id, which it would
    // hide from every link.
    void eachCopyNamesTheEntryThatStartsItself()
    {
        // xdg-mime names only a handler whose program exists.
        const QString installedProgram = program(u"usr/bin/nolvar"_s);
        const QString buildTreeProgram = program(u"nolvar/build/src/App/nolvar"_s);
        // This entry lies in the system folder. A file with the same id in the user's folder comes
        // first, which is why the loop checks that none appears there.
        const QString installedEntry = systemData() + u"/applications/"_s + kDesktopId;
        QVERIFY(
            writeAll(installedEntry, SchemeHandlerRegistrar::desktopEntry(u"Nolvar"_s, installedProgram, u"nolvar"_s)));
        const SchemeHandlerRegistrar installed(kDesktopId, u"Nolvar"_s, installedProgram, 5000);
        const SchemeHandlerRegistrar buildTree(kDesktopId, u"Nolvar"_s, buildTreeProgram, 5000);
        const QString buildTreeId = SchemeHandlerRegistrar::ownDesktopId(kDesktopId, buildTreeProgram);

        // The second round starts with both entries written and the other copy as the handler, so
        // it covers switching back and not only the first registration.
        for (int round = 0; round < 2; ++round) {
            QVERIFY(buildTree.prefer(u"nolvar"_s));
            QCOMPARE(buildTree.currentHandler(u"nolvar"_s), buildTreeId);
            QVERIFY(!QFile::exists(dataHome() + u"/applications/"_s + kDesktopId));
            QVERIFY(installed.prefer(u"nolvar"_s));
            QCOMPARE(installed.currentHandler(u"nolvar"_s), kDesktopId);
            // The shared id must still lead to the system's file, not to one that hides it.
            QCOMPARE(SchemeHandlerRegistrar::resolvedFile(kDesktopId), installedEntry);
        }
    }

    // An entry written under the shared id for a build tree (as earlier versions did) goes when
    // the installed copy runs; one the user wrote or changed is theirs and stays.
    void anOwnEntryUnderTheSharedIdForAnotherProgramIsRetired_data()
    {
        QTest::addColumn<QByteArray>("userEntry");
        QTest::addColumn<bool>("retired");
        // Exactly what the registrar would write for a program at another path. Such an exact
        // match is how an entry can be told from one the user has edited.
        const QByteArray written = SchemeHandlerRegistrar::desktopEntry(
            u"Nolvar"_s, u"/home/ada/nolvar/build/src/App/nolvar"_s, u"nolvar"_s);
        QTest::newRow("as we write it") << written << true;
        // One added line is enough to make the entry the user's.
        QTest::newRow("changed by the user") << QByteArray(written + "Comment=mine\n") << false;
    }
    void anOwnEntryUnderTheSharedIdForAnotherProgramIsRetired()
    {
        QFETCH(QByteArray, userEntry);
        QFETCH(bool, retired);
        const QString installedProgram = program(u"usr/bin/nolvar"_s);
        const QString installedEntry = systemData() + u"/applications/"_s + kDesktopId;
        QVERIFY(
            writeAll(installedEntry, SchemeHandlerRegistrar::desktopEntry(u"Nolvar"_s, installedProgram, u"nolvar"_s)));
        // Under the same id as the installed entry, so it hides that one for as long as it exists.
        const QString userPath = dataHome() + u"/applications/"_s + kDesktopId;
        QVERIFY(writeAll(userPath, userEntry));
        QVERIFY(writeAll(configHome() + u"/mimeapps.list"_s,
                         "[Default Applications]\nx-scheme-handler/nolvar=app.nolvar.Nolvar.desktop\n"));

        const SchemeHandlerRegistrar installed(kDesktopId, u"Nolvar"_s, installedProgram, 5000);
        QVERIFY(installed.prefer(u"nolvar"_s));
        QCOMPARE(QFile::exists(userPath), !retired);
        // Either way a link now starts the installed program.
        const QString handler = installed.currentHandler(u"nolvar"_s);
        // Once the user's file is gone, the shared id leads to the installed entry again and can
        // be the handler. If the file stays, that id would start the other program, so the
        // installed copy needs an entry under its own id.
        QCOMPARE(handler, retired ? kDesktopId : SchemeHandlerRegistrar::ownDesktopId(kDesktopId, installedProgram));
        QVERIFY(readAll(SchemeHandlerRegistrar::resolvedFile(handler))
                    .contains("\nExec=" + installedProgram.toUtf8() + " %u\n"));
    }
};

// Runs on QCoreApplication, so the cases need no display.
QTEST_GUILESS_MAIN(SchemeHandlerRegistrationTest)
#include "tst_scheme_handler_registration.moc"
