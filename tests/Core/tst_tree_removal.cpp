#include "Core/TreeRemoval.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <QProcess>

#include <cerrno>
#include <cstring>
#include <optional>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace
{
bool writeFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("kept") == 4;
}

// What even root cannot remove, made at `path` and undone when it goes: empty, with the reason
// why not, when this machine cannot make it.
class Unremovable
{
public:
    enum class Kind { immutableFile, immutableFolder, mountPoint };

    Unremovable(Kind kind, const QString &path, const QString &mountedFolder)
        : m_kind(kind)
        , m_path(path)
    {
        if (kind == Kind::mountPoint) {
            if (!QDir().mkpath(path)) {
                m_whyNot = u"cannot make the folder"_s;
                return;
            }
            // A mount namespace of this thread's own: the bind mount is seen nowhere else.
            if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
                || ::mount(QFile::encodeName(mountedFolder).constData(), QFile::encodeName(path).constData(), nullptr,
                           MS_BIND, nullptr)
                    != 0) {
                m_whyNot = u"no private mount namespace here: %1"_s.arg(QString::fromLocal8Bit(std::strerror(errno)));
                return;
            }
            m_made = true;
            return;
        }
        if (kind == Kind::immutableFile ? !writeFile(path) : !(QDir().mkpath(path) && writeFile(path + u"/x.wav"_s))) {
            m_whyNot = u"cannot make the entry"_s;
            return;
        }
        if (QProcess::execute(u"chattr"_s, {u"+i"_s, path}) != 0) {
            m_whyNot = u"chattr cannot make an entry immutable on this file system"_s;
            return;
        }
        m_made = true;
    }
    ~Unremovable()
    {
        if (!m_made)
            return;
        if (m_kind == Kind::mountPoint)
            ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
        else
            QProcess::execute(u"chattr"_s, {u"-i"_s, m_path});
    }
    Unremovable(const Unremovable &) = delete;
    Unremovable &operator=(const Unremovable &) = delete;

    [[nodiscard]] std::optional<QString> whyNot() const { return m_made ? std::nullopt : std::optional(m_whyNot); }

private:
    Kind m_kind;
    QString m_path;
    QString m_whyNot;
    bool m_made = false;
};
}
Q_DECLARE_METATYPE(Unremovable::Kind)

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

    // One entry that cannot be removed (an immutable file or folder, or a mount point, which even
    // root cannot remove) stops nothing else: every other entry of its folder and of the tree
    // goes, the walk answers that the tree is not gone, and a mounted file system is never
    // entered, so nothing of it is lost.
    void everyOtherEntryGoesWhenOneCannot_data()
    {
        QTest::addColumn<Unremovable::Kind>("kind");
        QTest::addColumn<QString>("at");
        QTest::newRow("an immutable file among others") << Unremovable::Kind::immutableFile << u"b.wav"_s;
        QTest::newRow("an immutable folder deep inside") << Unremovable::Kind::immutableFolder << u"deep/er/held"_s;
        QTest::newRow("a mount point among others") << Unremovable::Kind::mountPoint << u"mounted"_s;
        QTest::newRow("a mount point deep inside") << Unremovable::Kind::mountPoint << u"deep/er/mounted"_s;
    }
    void everyOtherEntryGoesWhenOneCannot()
    {
        QFETCH(Unremovable::Kind, kind);
        QFETCH(QString, at);
        const QTemporaryDir work;
        const QTemporaryDir elsewhere;
        QVERIFY(writeFile(elsewhere.filePath(u"someone-elses.txt"_s)));
        const QString tree = work.filePath(u"tree"_s);
        const QStringList others{u"a.wav"_s,         u"c.wav"_s,      u".hidden"_s,
                                 u"deep/er/x.wav"_s, u"deep/y.wav"_s, u"z/z.wav"_s};
        for (const QString &other : others) {
            QVERIFY(QDir(tree).mkpath(QFileInfo(other).path()));
            QVERIFY(writeFile(tree + u'/' + other));
        }
        QVERIFY(QDir(tree).mkpath(QFileInfo(at).path()));
        const Unremovable blocker(kind, tree + u'/' + at, elsewhere.path());
        if (const auto whyNot = blocker.whyNot())
            QSKIP(qPrintable(*whyNot));

        QVERIFY(!TreeRemoval::removeTree(tree));
        QVERIFY(QFileInfo::exists(tree + u'/' + at));
        for (const QString &other : others)
            QVERIFY2(!QFileInfo::exists(tree + u'/' + other), qPrintable(other));
        QStringList left = QDir(tree).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QCOMPARE(left, QStringList{at.section(u'/', 0, 0)});
        QVERIFY(QFileInfo::exists(elsewhere.filePath(u"someone-elses.txt"_s)));
    }
};

QTEST_GUILESS_MAIN(TestTreeRemoval)
#include "tst_tree_removal.moc"
