#include "Core/PrivateFiles.h"
#include "Core/RuntimeFolder.h"
#include "Core/SettingsStore.h"
#include "Core/SerialQueue.h"
#include "support/FileModes.h"

#include <QDir>
#include <QScopeGuard>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;

class TestRuntimeFolder : public QObject
{
    Q_OBJECT

    QTemporaryDir m_runtime;

private Q_SLOTS:
    void init()
    {
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8());
    }

    void foldersArePrivate()
    {
        const QString root = RuntimeFolder::root();
        QCOMPARE(root, m_runtime.path() + u"/nolvar"_s);
        QCOMPARE(fileMode(root), mode_t(0700));
        const QString recordings = RuntimeFolder::subfolder(u"nolvar-recordings"_s);
        QCOMPARE(fileMode(recordings), mode_t(0700));
        QVERIFY(RuntimeFolder::subfolder(u"../escape"_s).isEmpty());
        QVERIFY(RuntimeFolder::subfolder(u".."_s).isEmpty());
    }

    // Without a session runtime directory the folder is made under the temporary folder with a
    // name nobody could take first (a planted predictable name changes nothing), shared by this
    // user's later copies through the pointer in their cache; none at all when none can be made.
    void withoutARuntimeDirectoryTheFolderIsUniqueAndShared()
    {
        const QTemporaryDir temp;
        const QTemporaryDir cache;
        const QByteArray savedTemp = qgetenv("TMPDIR");
        const QByteArray savedCache = qgetenv("XDG_CACHE_HOME");
        const auto restore = qScopeGuard([&] {
            qputenv("TMPDIR", savedTemp);
            qputenv("XDG_CACHE_HOME", savedCache);
        });
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
        // The link leads to a folder of the test's own: a fault that followed it must never
        // change a folder of the machine's.
        const QTemporaryDir elsewhere;
        const QString predictable = temp.path() + u"/nolvar-"_s + QString::number(::geteuid());
        QVERIFY(::chmod(QFile::encodeName(elsewhere.path()).constData(), 0755) == 0);
        QVERIFY(QFile::link(elsewhere.path(), predictable));
        qunsetenv("XDG_RUNTIME_DIR");

        const QString root = RuntimeFolder::root();
        QVERIFY2(root.startsWith(predictable + u'-'), qPrintable(root));
        QCOMPARE(QFileInfo(root).path(), temp.path());
        QCOMPARE(fileMode(root), mode_t(0700));
        QVERIFY(!RuntimeFolder::subfolder(u"nolvar-recordings"_s).isEmpty());

        // Another copy of this user finds the same folder.
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8());
        QCOMPARE(RuntimeFolder::root(), m_runtime.path() + u"/nolvar"_s);
        qunsetenv("XDG_RUNTIME_DIR");
        QCOMPARE(RuntimeFolder::root(), root);

        // A pointer that leads anywhere else is not followed.
        QVERIFY(RuntimeFolder::writePrivateFile(cache.filePath(u"nolvar/runtime-folder"_s), QFile::encodeName(elsewhere.path())));
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8());
        (void)RuntimeFolder::root();
        qunsetenv("XDG_RUNTIME_DIR");
        const QString remade = RuntimeFolder::root();
        QVERIFY(remade.startsWith(predictable + u'-'));
        QVERIFY(remade != root);

        // Nowhere to make one: no folder, rather than an unsafe one.
        for (const QString &unusable : {temp.filePath(u"missing/deeper"_s), root + u"/not-a-folder"_s}) {
            QVERIFY(unusable.contains(u"missing"_s) || plantFile(unusable, "x", 0600));
            qputenv("TMPDIR", QFile::encodeName(unusable));
            QVERIFY(RuntimeFolder::root().isEmpty());
        }
        QCOMPARE(fileMode(elsewhere.path()), mode_t(0755));
    }

    void aLooseFolderIsTightened()
    {
        const QString root = RuntimeFolder::root();
        const QString loose = root + u"/nolvar-utterances"_s;
        QDir().mkpath(loose);
        ::chmod(QFile::encodeName(loose).constData(), 0777);
        QCOMPARE(RuntimeFolder::subfolder(u"nolvar-utterances"_s), loose);
        QCOMPARE(fileMode(loose), mode_t(0700));
    }

    void filesAre0600AndSymlinksAreRefused()
    {
        const QString root = RuntimeFolder::root();
        const QString path = root + u"/journal.jsonl"_s;
        auto file = RuntimeFolder::openPrivateFile(path, QIODevice::WriteOnly | QIODevice::Append);
        QVERIFY(file);
        file->write("line\n");
        file->close();
        QCOMPARE(fileMode(path), mode_t(0600));

        // A file planted as a link to somewhere else must not be written through.
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(u"victim"_s);
        QFile victim(target);
        QVERIFY(victim.open(QIODevice::WriteOnly));
        victim.write("untouched");
        victim.close();
        const QString planted = root + u"/planted.jsonl"_s;
        QVERIFY(QFile::link(target, planted));
        QString error;
        QVERIFY(!RuntimeFolder::openPrivateFile(planted, QIODevice::WriteOnly | QIODevice::Append, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(victim.open(QIODevice::ReadOnly));
        QCOMPARE(victim.readAll(), QByteArray("untouched"));

        // Same for a folder: a symlinked subfolder is not ours.
        QVERIFY(QFile::link(elsewhere.path(), root + u"/nolvar-debug-audio"_s));
        QVERIFY(RuntimeFolder::subfolder(u"nolvar-debug-audio"_s).isEmpty());
    }

    // Another local user who can write to the parent folder swaps a symlink to one of our other
    // folders in and out of a private folder's place. Whichever moment the swap lands at, the
    // linked folder's mode is never changed: the place is checked and tightened through one open
    // descriptor, never by its path again.
    void aSymlinkSwappedInIsNeverChmodded()
    {
        const QString root = RuntimeFolder::root();
        QTemporaryDir elsewhere;
        const QByteArray victim = QFile::encodeName(elsewhere.path());
        QVERIFY(::chmod(victim.constData(), 0755) == 0);
        const QByteArray place = QFile::encodeName(root + u"/nolvar-swapped"_s);
        const QByteArray link = QFile::encodeName(root + u"/swapped-link"_s);
        QVERIFY(::mkdir(place.constData(), 0700) == 0);
        QVERIFY(::symlink(victim.constData(), link.constData()) == 0);

        std::atomic<bool> stop{false};
        std::atomic<int> swaps{0};
        std::thread swapper([&] {
            while (!stop.load(std::memory_order_relaxed)) {
                if (::renameat2(AT_FDCWD, place.constData(), AT_FDCWD, link.constData(), RENAME_EXCHANGE) == 0)
                    swaps.fetch_add(1, std::memory_order_relaxed);
            }
        });
        // The gap between a check and a change by path is a few microseconds: many rounds find it.
        QElapsedTimer elapsed;
        elapsed.start();
        int refused = 0;
        int made = 0;
        while (elapsed.elapsed() < 1500 && fileMode(elsewhere.path()) == 0755)
            RuntimeFolder::ensurePrivateFolder(QFile::decodeName(place)) ? ++made : ++refused;
        stop = true;
        swapper.join();

        QCOMPARE(fileMode(elsewhere.path()), mode_t(0755));
        // The swap ran all along, and both states of the place were met: the folder made private,
        // the link refused.
        QVERIFY2(swaps > 1000, "the swap did not run");
        QVERIFY(made > 0);
        QVERIFY(refused > 0);
    }

    void anExistingLooseFileIsTightened_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("read") << int(QIODevice::ReadOnly);
        QTest::newRow("append") << int(QIODevice::WriteOnly | QIODevice::Append);
    }

    // A file left world-readable (an older build, a umask of 022) must not stay that way once
    // we touch it, whether we only read it or write to it.
    void anExistingLooseFileIsTightened()
    {
        QFETCH(int, mode);
        const QString path = RuntimeFolder::root() + u"/loose.jsonl"_s;
        QFile::remove(path);
        QFile loose(path);
        QVERIFY(loose.open(QIODevice::WriteOnly));
        loose.write("kept\n");
        loose.close();
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0644) == 0);

        auto file = RuntimeFolder::openPrivateFile(path, QIODevice::OpenMode(mode));
        QVERIFY(file);
        QCOMPARE(fileMode(path), mode_t(0600));
        file->close();
        QVERIFY(loose.open(QIODevice::ReadOnly));
        QCOMPARE(loose.readAll(), QByteArray("kept\n"));
    }

    // An entry of another user is refused and keeps its owner and mode. Root may change any
    // entry, so there only the owner check stops the change: the fixture is made nobody's. (The
    // suite runs as root in CI; as anyone else no fixture of another user can be made.)
    void anotherUsersEntryIsRefusedNeverChanged_data()
    {
        QTest::addColumn<QString>("check");
        QTest::newRow("private file") << u"file"_s;
        QTest::newRow("private folder") << u"folder"_s;
        QTest::newRow("runtime folder") << u"runtime"_s;
        QTest::newRow("runtime file") << u"open"_s;
        QTest::newRow("settings file") << u"settings"_s;
    }

    void anotherUsersEntryIsRefusedNeverChanged()
    {
        QFETCH(QString, check);
        if (::geteuid() != 0)
            QSKIP("only root can give a fixture to another user");
        constexpr uid_t nobody = 65534;
        const QTemporaryDir dir;
        const bool folder = check == u"folder"_s || check == u"runtime"_s;
        const QString path = dir.filePath(u"theirs"_s);
        if (folder)
            QVERIFY(::mkdir(QFile::encodeName(path).constData(), 0755) == 0);
        else
            QVERIFY(plantFile(path, "theirs\n", 0644));
        QVERIFY(::chown(QFile::encodeName(path).constData(), nobody, gid_t(nobody)) == 0);

        if (check == u"file"_s) {
            QCOMPARE(PrivateFiles::makeFilePrivate(path, false), PrivateFiles::Outcome::refused);
        } else if (check == u"folder"_s) {
            QCOMPARE(PrivateFiles::makeFolderPrivate(path), PrivateFiles::Outcome::refused);
        } else if (check == u"runtime"_s) {
            QVERIFY(!RuntimeFolder::ensurePrivateFolder(path));
        } else if (check == u"open"_s) {
            QString error;
            // Truncating included: an open that empties the file before looking whose it is loses it.
            QVERIFY(!RuntimeFolder::openPrivateFile(path, QIODevice::WriteOnly | QIODevice::Truncate, &error));
        } else {
            SettingsStore store(path);
            store.setValue(u"nolvar.clipboard.items.v1"_s, u"a dictated text"_s);
            store.sync();
        }
        QCOMPARE(fileMode(path), mode_t(folder ? 0755 : 0644));
        struct stat info {
        };
        QVERIFY(::lstat(QFile::encodeName(path).constData(), &info) == 0);
        QCOMPARE(info.st_uid, nobody);
        if (!folder) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("theirs\n"));
        }
    }

    void writePrivateFileReplacesWholeContent()
    {
        const QString path = RuntimeFolder::root() + u"/state.json"_s;
        QVERIFY(RuntimeFolder::writePrivateFile(path, "first version, longer"));
        QVERIFY(RuntimeFolder::writePrivateFile(path, "second"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("second"));
        QCOMPARE(fileMode(path), mode_t(0600));
    }

    // A new-only open refuses a file that is already there and leaves it untouched.
    void newOnlyNeverOpensAnExistingFile()
    {
        const QString path = RuntimeFolder::root() + u"/kept.wav"_s;
        QVERIFY(RuntimeFolder::writePrivateFile(path, "first"));
        QString error;
        QVERIFY(!RuntimeFolder::openPrivateFile(path, QIODevice::WriteOnly | QIODevice::NewOnly, &error));
        QVERIFY(!error.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("first"));
    }

    void serialQueueRunsInOrderOffTheMainThread()
    {
        SerialQueue queue(u"app.nolvar.Nolvar.test"_s);
        QList<int> order;
        QThread *seenThread = nullptr;
        for (int i = 0; i < 50; ++i)
            queue.dispatch([&order, &seenThread, i] {
                order << i;
                seenThread = QThread::currentThread();
            });
        queue.waitUntilIdle();
        QCOMPARE(order.size(), 50);
        QVERIFY(std::is_sorted(order.begin(), order.end()));
        QVERIFY(seenThread != QThread::currentThread());
        bool ranSync = false;
        queue.dispatchSync([&] { ranSync = queue.isCurrent(); });
        QVERIFY(ranSync);
    }
};

QTEST_GUILESS_MAIN(TestRuntimeFolder)
#include "tst_runtime_folder.moc"
