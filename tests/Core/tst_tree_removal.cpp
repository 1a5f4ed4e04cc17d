#include "Core/TreeRemoval.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{
bool writeFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("kept") == 4;
}
}

class TestTreeRemoval : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A link anywhere in what is removed goes itself; what it leads to keeps every file. The
    // outside folder holds a file and a subfolder, as a user's own folder would.
    void linksAreRemovedNeverFollowed_data()
    {
        QTest::addColumn<QString>("linkAt");
        QTest::addColumn<bool>("toFolder");
        QTest::newRow("the path itself, to a folder") << u""_s << true;
        QTest::newRow("the path itself, to a file") << u""_s << false;
        QTest::newRow("directly inside, to a folder") << u"link"_s << true;
        QTest::newRow("deep inside, to a folder") << u"a/b/link"_s << true;
        QTest::newRow("deep inside, to a file") << u"a/b/link"_s << false;
    }

    void linksAreRemovedNeverFollowed()
    {
        QFETCH(QString, linkAt);
        QFETCH(bool, toFolder);
        const QTemporaryDir outside;
        QVERIFY(QDir(outside.path()).mkpath(u"inner"_s));
        QVERIFY(writeFile(outside.filePath(u"mine.txt"_s)));
        QVERIFY(writeFile(outside.filePath(u"inner/mine.txt"_s)));
        const QString target = toFolder ? outside.path() : outside.filePath(u"mine.txt"_s);

        const QTemporaryDir work;
        const QString tree = work.filePath(u"tree"_s);
        if (linkAt.isEmpty()) {
            QVERIFY(QFile::link(target, tree));
        } else {
            QVERIFY(QDir(tree).mkpath(QFileInfo(linkAt).path()));
            QVERIFY(writeFile(tree + u"/a.wav"_s));
            QVERIFY(QFile::link(target, tree + u'/' + linkAt));
        }

        QVERIFY(TreeRemoval::removeTree(tree));
        QVERIFY(!QFileInfo(tree).exists());
        QVERIFY(!QFileInfo(tree).isSymLink());
        QVERIFY(QFileInfo::exists(outside.filePath(u"mine.txt"_s)));
        QVERIFY(QFileInfo::exists(outside.filePath(u"inner/mine.txt"_s)));
    }

    // A plain tree goes whole, hidden entries and a dangling link included; a missing path is
    // nothing to remove; a folder that cannot be emptied is reported.
    void plainTreesAndFailures()
    {
        const QTemporaryDir work;
        const QString tree = work.filePath(u"tree"_s);
        QVERIFY(QDir(tree).mkpath(u".hidden/deeper"_s));
        QVERIFY(writeFile(tree + u"/.hidden/deeper/x.wav"_s));
        QVERIFY(writeFile(tree + u"/y.wav"_s));
        QVERIFY(QFile::link(work.filePath(u"nowhere"_s), tree + u"/dangling"_s));
        QVERIFY(TreeRemoval::removeTree(tree));
        QVERIFY(!QFileInfo::exists(tree));

        QVERIFY(TreeRemoval::removeTree(work.filePath(u"never-there"_s)));
        QVERIFY(!TreeRemoval::removeTree(QString()));

        if (::geteuid() == 0)
            QSKIP("root may remove from a read-only folder");
        const QString locked = work.filePath(u"locked"_s);
        QVERIFY(QDir(locked).mkpath(u"inner"_s));
        QVERIFY(writeFile(locked + u"/inner/x.wav"_s));
        QVERIFY(QFile::setPermissions(locked + u"/inner"_s, QFile::ReadOwner | QFile::ExeOwner));
        QVERIFY(!TreeRemoval::removeTree(locked));
        QVERIFY(QFileInfo::exists(locked));
        QVERIFY(QFile::setPermissions(locked + u"/inner"_s, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
};

QTEST_GUILESS_MAIN(TestTreeRemoval)
#include "tst_tree_removal.moc"
