// The enrolment archive: replacing, adding to, adopting and clearing a user's recordings, reading
// them back, a write failing on the way, user ids that must not leave the archive, and the
// private modes of biometric files.
#include "Voice/Listening/Speaker/EnrollmentAudioStore.h"

#include "support/FailingArchiveWriter.h"
#include "support/FileModes.h"
#include "support/PrivateUserFolders.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(content);
    return file.fileName();
}

QJsonObject manifestOf(const QString &folder)
{
    QFile file(folder + u"/manifest.json"_s);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Every file of `folder` by name, with its bytes.
QMap<QString, QByteArray> contentsOf(const QString &folder)
{
    QMap<QString, QByteArray> contents;
    for (const QFileInfo &entry : QDir(folder).entryInfoList(QDir::Files)) {
        QFile file(entry.absoluteFilePath());
        if (file.open(QIODevice::ReadOnly))
            contents.insert(entry.fileName(), file.readAll());
    }
    return contents;
}

// Writes as the disk does, but a new archive can never take its place, as when the rename is
// refused.
class NoPlaceWriter final : public ArchiveFileWriter
{
public:
    bool rename(const QString &folder, const QString &from, const QString &to) override
    {
        return !from.startsWith(u".incoming-"_s) && ArchiveFileWriter::rename(folder, from, to);
    }
};

QStringList namesOf(const QStringList &paths)
{
    QStringList names;
    for (const QString &path : paths)
        names.append(QFileInfo(path).fileName());
    return names;
}
}

class TestEnrollmentAudioStore : public QObject
{
    Q_OBJECT

    // Made first, so the test's settings and stores go into it from the start.
    PrivateUserFolders m_userFolders;

private:
    QTemporaryDir m_sources;
    QStringList m_samples;

    QString userFolder(const QString &name) const { return EnrollmentAudioStore::rootDirectory() + u'/' + name; }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_userFolders.isValid());
        QStandardPaths::setTestModeEnabled(true);
        for (const QString &name : {u"first.wav"_s, u"second.wav"_s, u"third.wav"_s})
            m_samples.append(writeFile(m_sources, name, name.toUtf8()));
    }

    void init() { QDir(EnrollmentAudioStore::rootDirectory()).removeRecursively(); }

    void archivingReplacesTheUsersRecordingsPrivately()
    {
        const UsualUmask umask;
        const auto folder = EnrollmentAudioStore::archive(m_samples, u"u1"_s);
        QVERIFY(folder);
        QCOMPARE(*folder, userFolder(u"u1"_s));
        QCOMPARE(namesOf(EnrollmentAudioStore::archivedSamples(u"u1"_s)),
                 (QStringList{u"sample_00.wav"_s, u"sample_01.wav"_s, u"sample_02.wav"_s}));
        QFile copy(*folder + u"/sample_01.wav"_s);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), QByteArray("second.wav"));
        const QJsonObject manifest = manifestOf(*folder);
        QCOMPARE(manifest.value(u"sampleCount"_s).toInt(), 3);
        QCOMPARE(manifest.value(u"schemaVersion"_s).toInt(), 1);
        QCOMPARE(manifest.value(u"userId"_s).toString(), u"u1"_s);
        QCOMPARE(manifest.value(u"originalFilenames"_s).toArray(),
                 (QJsonArray{u"first.wav"_s, u"second.wav"_s, u"third.wav"_s}));
        QVERIFY(QDateTime::fromString(manifest.value(u"createdAt"_s).toString(), Qt::ISODate).isValid());

        // Biometric data: nobody else may list or read it.
        QCOMPARE(fileMode(EnrollmentAudioStore::rootDirectory()), mode_t(0700));
        QCOMPARE(fileMode(*folder), mode_t(0700));
        for (const QString &name : {u"sample_00.wav"_s, u"manifest.json"_s})
            QCOMPARE(fileMode(*folder + u'/' + name), mode_t(0600));

        QVERIFY(EnrollmentAudioStore::archive(m_samples.mid(0, 2), u"u1"_s));
        QCOMPARE(EnrollmentAudioStore::archivedSamples(u"u1"_s).size(), 2);
    }

    // A recording that is a symbolic link was not made here: it is not read back through.
    void aLinkAmongTheRecordingsIsNotReadThrough()
    {
        const auto folder = EnrollmentAudioStore::archive(m_samples, u"u1"_s);
        QVERIFY(folder);
        QVERIFY(QFile::link(m_samples[0], *folder + u"/sample_09.wav"_s));
        QCOMPARE(namesOf(EnrollmentAudioStore::archivedSamples(u"u1"_s)),
                 (QStringList{u"sample_00.wav"_s, u"sample_01.wav"_s, u"sample_02.wav"_s}));
    }

    void failedArchivesLeaveNothingHalfDone()
    {
        QVERIFY(EnrollmentAudioStore::archive(m_samples, u"u1"_s));
        QVERIFY(!EnrollmentAudioStore::archive({}, u"u1"_s));
        QCOMPARE(EnrollmentAudioStore::archivedSamples(u"u1"_s).size(), 3);

        QVERIFY(!EnrollmentAudioStore::archive({m_samples[0], m_sources.filePath(u"missing.wav"_s)}, u"u2"_s));
        QVERIFY(!QFileInfo::exists(userFolder(u"u2"_s)));
    }

    void appendingKeepsTheOldRecordingsFirst()
    {
        QVERIFY(EnrollmentAudioStore::archive(m_samples.mid(1, 2), u"u1"_s));
        const auto folder = EnrollmentAudioStore::appendToArchive(m_samples.mid(0, 1), u"u1"_s);
        QVERIFY(folder);
        const QMap<QString, QByteArray> contents = contentsOf(*folder);
        QCOMPARE(contents.value(u"sample_00.wav"_s), QByteArray("second.wav"));
        QCOMPARE(contents.value(u"sample_01.wav"_s), QByteArray("third.wav"));
        QCOMPARE(contents.value(u"sample_02.wav"_s), QByteArray("first.wav"));
        QCOMPARE(manifestOf(*folder).value(u"sampleCount"_s).toInt(), 3);
        // Nobody's archive but the user's is left in the root.
        QCOMPARE(QDir(EnrollmentAudioStore::rootDirectory()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{u"u1"_s});
    }

    // A full disk on any write of a new archive, replacing the old one or adding to it, leaves the
    // old archive exactly as it was and nothing of the new one.
    void aFailedWriteKeepsTheOldArchive_data()
    {
        QTest::addColumn<bool>("appending");
        QTest::addColumn<int>("failingWrite");
        QTest::newRow("replacing, the first copy") << false << 1;
        QTest::newRow("replacing, the manifest") << false << 3;
        QTest::newRow("appending, an old recording's copy") << true << 2;
        QTest::newRow("appending, a new recording's copy") << true << 4;
        QTest::newRow("appending, the manifest") << true << 6;
    }

    void aFailedWriteKeepsTheOldArchive()
    {
        QFETCH(bool, appending);
        QFETCH(int, failingWrite);
        QVERIFY(EnrollmentAudioStore::archive(m_samples, u"u1"_s));
        const QMap<QString, QByteArray> before = contentsOf(userFolder(u"u1"_s));
        QCOMPARE(before.size(), 4);

        FailingArchiveWriter writer(failingWrite);
        const QStringList added = m_samples.mid(0, 2);
        const auto folder = appending ? EnrollmentAudioStore::appendToArchive(added, u"u1"_s, writer)
                                      : EnrollmentAudioStore::archive(added, u"u1"_s, writer);
        QVERIFY(!folder);
        QCOMPARE(writer.writes(), failingWrite);
        QCOMPARE(contentsOf(userFolder(u"u1"_s)), before);
        QCOMPARE(EnrollmentAudioStore::archivedSamples(u"u1"_s).size(), 3);
        QCOMPARE(QDir(EnrollmentAudioStore::rootDirectory()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{u"u1"_s});
    }

    // The new archive is whole but cannot take the old one's place: the old one is back in its
    // place at once, every recording as it was, and nothing is left aside.
    void aNewArchiveWithoutAPlaceGivesTheOldOneBack()
    {
        QVERIFY(EnrollmentAudioStore::archive(m_samples, u"u1"_s));
        const QMap<QString, QByteArray> before = contentsOf(userFolder(u"u1"_s));
        NoPlaceWriter writer;
        QVERIFY(!EnrollmentAudioStore::archive(m_samples.mid(0, 1), u"u1"_s, writer));
        QVERIFY(!EnrollmentAudioStore::appendToArchive(m_samples.mid(0, 1), u"u1"_s, writer));
        // Read straight from the folder: a later look of the store would recover it anyway.
        QCOMPARE(contentsOf(userFolder(u"u1"_s)), before);
        QCOMPARE(
            QDir(EnrollmentAudioStore::rootDirectory()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{u"u1"_s});
    }

    // A link planted where the store removes folders of its own is removed itself: the folder it
    // leads to, outside the archive, keeps everything.
    void linksInTheArchiveAreNeverFollowed_data()
    {
        QTest::addColumn<QString>("linkName");
        QTest::addColumn<bool>("withArchive");
        QTest::addColumn<bool>("clearing");
        QTest::newRow("an old archive left aside, beside the archive") << u".previous-u1"_s << true << false;
        QTest::newRow("an old archive left aside, no archive") << u".previous-u1"_s << false << false;
        QTest::newRow("an unfinished new archive") << u".incoming-planted"_s << true << false;
        QTest::newRow("inside the archive being cleared") << u"u1/planted"_s << true << true;
    }

    void linksInTheArchiveAreNeverFollowed()
    {
        QFETCH(QString, linkName);
        QFETCH(bool, withArchive);
        QFETCH(bool, clearing);
        const QTemporaryDir outside;
        const QString kept = writeFile(outside, u"someone-elses.wav"_s, "kept");
        if (withArchive)
            QVERIFY(EnrollmentAudioStore::archive(m_samples, u"u1"_s));
        const QString root = EnrollmentAudioStore::rootDirectory();
        QVERIFY(QFile::link(outside.path(), root + u'/' + linkName));

        if (clearing)
            EnrollmentAudioStore::clearArchive(u"u1"_s);
        else
            QVERIFY(EnrollmentAudioStore::archive(m_samples.mid(0, 2), u"u1"_s));

        QVERIFY(QFileInfo::exists(kept));
        QVERIFY(!QFileInfo(root + u'/' + linkName).isSymLink());
        QCOMPARE(EnrollmentAudioStore::archivedSamples(u"u1"_s).size(), clearing ? 0 : 2);
    }

    // The process ended in the middle of a replacement: before the new archive took its place
    // the old one is found again, after it the old one is cleared away, and copies of a new
    // archive never finished go before the next.
    void aReplacementCutShortLosesNothing()
    {
        const QString root = EnrollmentAudioStore::rootDirectory();
        QVERIFY(EnrollmentAudioStore::archive(m_samples, u"u1"_s));
        QVERIFY(QDir(root).rename(u"u1"_s, u".previous-u1"_s));
        QVERIFY(QDir(root).mkdir(u".incoming-cut-short"_s));
        QCOMPARE(EnrollmentAudioStore::archivedSamples(u"u1"_s).size(), 3);

        QVERIFY(EnrollmentAudioStore::archive(m_samples, u"u2"_s));
        QVERIFY(QDir(root).mkdir(u".previous-u2"_s));
        QVERIFY(EnrollmentAudioStore::appendToArchive(m_samples.mid(0, 1), u"u2"_s));
        QCOMPARE(EnrollmentAudioStore::archivedSamples(u"u2"_s).size(), 4);
        QCOMPARE(QDir(root).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{u"u1"_s, u"u2"_s}));
    }

    void anonymousAndEmptyIds()
    {
        QVERIFY(EnrollmentAudioStore::archive(m_samples, std::nullopt));
        QCOMPARE(manifestOf(userFolder(u"_anonymous"_s)).value(u"userId"_s).toString(), u"_anonymous"_s);
        QVERIFY(EnrollmentAudioStore::archive(m_samples, u""_s));
        QCOMPARE(manifestOf(userFolder(u"_anonymous"_s)).value(u"userId"_s).toString(), u""_s);
        QVERIFY(EnrollmentAudioStore::hasArchive(std::nullopt));

        QVERIFY(!EnrollmentAudioStore::hasArchive(u"nobody"_s));
        QVERIFY(QFileInfo(userFolder(u"nobody"_s)).isDir());
    }

    void adoptionFollowsTheAccountOnce()
    {
        QVERIFY(EnrollmentAudioStore::archive(m_samples, std::nullopt));
        QVERIFY(!EnrollmentAudioStore::adoptArchive(std::nullopt, u""_s));
        QVERIFY(EnrollmentAudioStore::adoptArchive(std::nullopt, u"u1"_s));
        QCOMPARE(EnrollmentAudioStore::archivedSamples(u"u1"_s).size(), 3);
        QVERIFY(!EnrollmentAudioStore::hasArchive(std::nullopt));
        QVERIFY(!EnrollmentAudioStore::adoptArchive(std::nullopt, u"u1"_s));

        // A user who already has an archive keeps it.
        QVERIFY(EnrollmentAudioStore::archive(m_samples.mid(0, 1), std::nullopt));
        QVERIFY(!EnrollmentAudioStore::adoptArchive(std::nullopt, u"u1"_s));
        QCOMPARE(EnrollmentAudioStore::archivedSamples(u"u1"_s).size(), 3);

        EnrollmentAudioStore::clearArchive(u"u1"_s);
        QVERIFY(EnrollmentAudioStore::archivedSamples(u"u1"_s).isEmpty());
        QVERIFY(!EnrollmentAudioStore::hasArchive(u"u1"_s));
    }

    void readingBackTrustsTheFolderNotTheManifest()
    {
        const auto folder = EnrollmentAudioStore::archive(m_samples.mid(0, 2), u"u1"_s);
        QVERIFY(folder);
        QVERIFY(QFile::copy(m_samples[2], *folder + u"/SAMPLE_X.WAV"_s));
        QVERIFY(QFile::copy(m_samples[2], *folder + u"/notes.txt"_s));
        QCOMPARE(namesOf(EnrollmentAudioStore::archivedSamples(u"u1"_s)),
                 (QStringList{u"SAMPLE_X.WAV"_s, u"sample_00.wav"_s, u"sample_01.wav"_s}));

        QJsonObject manifest = manifestOf(*folder);
        manifest.insert(u"schemaVersion"_s, 2);
        QFile file(*folder + u"/manifest.json"_s);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(manifest).toJson());
        file.close();
        QVERIFY(EnrollmentAudioStore::archivedSamples(u"u1"_s).isEmpty());
    }

    void idsThatAreNotAFolderName_data()
    {
        QTest::addColumn<QString>("userId");
        QTest::newRow("slash") << u"a/b"_s;
        QTest::newRow("up") << u".."_s;
        QTest::newRow("here") << u"."_s;
    }

    void idsThatAreNotAFolderName()
    {
        QFETCH(QString, userId);
        QVERIFY(EnrollmentAudioStore::archive(m_samples, std::nullopt));
        QVERIFY(!EnrollmentAudioStore::archive(m_samples, userId));
        QVERIFY(!EnrollmentAudioStore::hasArchive(userId));
        QVERIFY(EnrollmentAudioStore::archivedSamples(userId).isEmpty());
        QVERIFY(!EnrollmentAudioStore::adoptArchive(std::nullopt, userId));
        EnrollmentAudioStore::clearArchive(userId);
        // Nothing outside the archive was touched, and the anonymous archive is still there.
        QVERIFY(EnrollmentAudioStore::hasArchive(std::nullopt));
        QVERIFY(QFileInfo(EnrollmentAudioStore::rootDirectory()).isDir());
        QVERIFY(!QFileInfo::exists(userFolder(u"a"_s)));
    }
};

QTEST_GUILESS_MAIN(TestEnrollmentAudioStore)
#include "tst_enrollment_audio_store.moc"
