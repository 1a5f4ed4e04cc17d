#include "Platform/Desktop/SchemeHandlerRegistrar.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
const QString kDesktopId = u"app.nolvar.Nolvar.desktop"_s;

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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

private Q_SLOTS:
    void init()
    {
        root = std::make_unique<QTemporaryDir>();
        QVERIFY(root->isValid());
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome()));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(systemData()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome()));
        qunsetenv("XDG_CURRENT_DESKTOP");
        QDir().mkpath(configHome());
    }

    void writesOwnDesktopFileAndNamesItTheHandler()
    {
        const QString executable = u"/opt/Nolvar App/bin/nolvar"_s;
        const SchemeHandlerRegistrar registrar(kDesktopId, u"Nolvar"_s, executable, 5000);
        QVERIFY(registrar.currentHandler(u"nolvar"_s).isEmpty());
        QVERIFY(registrar.prefer(u"nolvar"_s));

        const QString written = readAll(dataHome() + u"/applications/"_s + kDesktopId);
        QVERIFY2(written.contains(u"\nExec=\"/opt/Nolvar App/bin/nolvar\" %u\n"_s), qPrintable(written));
        QVERIFY(written.contains(u"\nMimeType=x-scheme-handler/nolvar;\n"_s));
        QVERIFY(readAll(configHome() + u"/mimeapps.list"_s).contains("x-scheme-handler/nolvar=app.nolvar.Nolvar.desktop"));
        QCOMPARE(registrar.currentHandler(u"nolvar"_s), kDesktopId);
        // Already the handler: nothing is written again.
        QVERIFY(registrar.prefer(u"nolvar"_s));
    }

    void desktopEntryQuotesTheProgramPath()
    {
        const QString entry = QString::fromUtf8(SchemeHandlerRegistrar::desktopEntry(u"Nolvar"_s, u"/tmp/a$b\"c/n%x"_s, u"nolvar"_s));
        QVERIFY2(entry.contains(u"\nExec=\"/tmp/a\\\\$b\\\\\"c/n%%x\" %u\n"_s), qPrintable(entry));
        QVERIFY(SchemeHandlerRegistrar::desktopEntry(u"Nolvar"_s, u"/usr/bin/nolvar"_s, u"nolvar"_s).contains("\nExec=/usr/bin/nolvar %u\n"));
    }

    // A file of our name that someone else put there is theirs, even when it does not declare the scheme.
    void fileOfOurNameWithoutTheSchemeIsNotOverwritten()
    {
        const QString path = dataHome() + u"/applications/"_s + kDesktopId;
        const QByteArray original = "[Desktop Entry]\nType=Application\nName=Mine\nExec=/usr/bin/true\n";
        QVERIFY(writeAll(path, original));
        const SchemeHandlerRegistrar registrar(kDesktopId, u"Nolvar"_s, u"/elsewhere/nolvar"_s, 5000);
        QVERIFY(!registrar.prefer(u"nolvar"_s));
        QCOMPARE(readAll(path), original);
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
        QTest::newRow("system package of this program") << false << u"nolvar-packaged.desktop"_s << ours
                                                        << u"nolvar-packaged.desktop"_s;
        QTest::newRow("our own name, user folder") << true << kDesktopId << u"\"/elsewhere/nolvar\" %u"_s << kDesktopId;
        QTest::newRow("another program declaring the scheme") << false << u"catcher.desktop"_s << u"/usr/bin/catcher %u"_s
                                                               << kDesktopId;
        QTest::newRow("another program under a name like ours") << true << u"nolvar.desktop"_s
                                                                 << u"/elsewhere/nolvar-helper %u"_s << kDesktopId;
    }
    void installedFileDeclaringTheSchemeIsLeftUntouched()
    {
        QFETCH(bool, inUserFolder);
        QFETCH(QString, fileName);
        QFETCH(QString, exec);
        QFETCH(QString, handler);
        const QString path = (inUserFolder ? dataHome() : systemData()) + u"/applications/"_s + fileName;
        const QByteArray original = "[Desktop Entry]\nType=Application\nName=Packaged\nExec=" + exec.toUtf8()
                                    + "\nMimeType=text/plain;x-scheme-handler/nolvar;\n";
        QVERIFY(writeAll(path, original));

        const SchemeHandlerRegistrar registrar(kDesktopId, u"Nolvar"_s, u"/elsewhere/nolvar"_s, 5000);
        QVERIFY(registrar.prefer(u"nolvar"_s));
        QCOMPARE(readAll(path), original);
        QCOMPARE(registrar.currentHandler(u"nolvar"_s), handler);
        if (!inUserFolder)
            QVERIFY(readAll(configHome() + u"/mimeapps.list"_s).contains("x-scheme-handler/nolvar=" + handler.toUtf8()));
        const QString own = dataHome() + u"/applications/"_s + kDesktopId;
        if (handler == kDesktopId && fileName != kDesktopId)
            QVERIFY(readAll(own).contains("\nExec=/elsewhere/nolvar %u\n"));
        else if (fileName != kDesktopId)
            QVERIFY(!QFile::exists(own));
    }
};

QTEST_GUILESS_MAIN(SchemeHandlerRegistrationTest)
#include "tst_scheme_handler_registration.moc"
