// Where the import and export dialogs open: the home folder first, then the folder of the last
// file chosen, also after a restart; a kept folder that is gone falls back to home.
#include "Companion/Library/LibraryFileFolder.h"
#include "Core/SettingsStore.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestLibraryFileFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensAtHomeThenWhereTheLastFileWas()
    {
        QTemporaryDir dir;
        const QString settingsFile = dir.filePath(u"settings.conf"_s);
        const QString chosen = dir.filePath(u"exports"_s);
        QVERIFY(QDir().mkpath(chosen));
        {
            SettingsStore settings(settingsFile);
            LibraryFileFolder folder(&settings);
            QCOMPARE(folder.folder(), QUrl::fromLocalFile(QDir::homePath()));
            QSignalSpy changed(&folder, &LibraryFileFolder::folderChanged);
            folder.remember(QUrl::fromLocalFile(chosen + u"/words.csv"_s));
            QCOMPARE(changed.size(), 1);
            QCOMPARE(folder.folder(), QUrl::fromLocalFile(chosen));
            // A dialog that answers with something other than a local file changes nothing.
            folder.remember(QUrl(u"https://example.org/words.csv"_s));
            QCOMPARE(folder.folder(), QUrl::fromLocalFile(chosen));
        }
        {
            SettingsStore settings(settingsFile);
            QCOMPARE(LibraryFileFolder(&settings).folder(), QUrl::fromLocalFile(chosen));
        }
        QVERIFY(QDir(chosen).removeRecursively());
        SettingsStore settings(settingsFile);
        QCOMPARE(LibraryFileFolder(&settings).folder(), QUrl::fromLocalFile(QDir::homePath()));
    }
};

QTEST_GUILESS_MAIN(TestLibraryFileFolder)
#include "tst_library_file_folder.moc"
