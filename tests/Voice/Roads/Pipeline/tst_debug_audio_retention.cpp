// Copies of recordings kept after their session: their names, only when asked to, inside the
// private folders whatever the host id holds, never over an existing file; the retry cache
// trimmed to its three newest at every copy, the archive swept by age and count on the clock.
#include "support/ManualClock.h"
#include "Core/RuntimeFolder.h"
#include "Core/SettingsStore.h"
#include "Voice/Roads/Pipeline/DebugAudioRetentionService.h"
#include "Voice/Shared/PipelineSettings.h"
#include "support/PrivateRuntimeFolder.h"
#include "support/PrivateUserFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace
{
// Dates a file, a folder or (with `link`) a symlink itself.
bool setModified(const QString &path, const QDateTime &modified, bool link = false)
{
    const qint64 ms = modified.toMSecsSinceEpoch();
    const struct timespec times[2] = {{ms / 1000, (ms % 1000) * 1'000'000}, {ms / 1000, (ms % 1000) * 1'000'000}};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, link ? AT_SYMLINK_NOFOLLOW : 0) == 0;
}

bool writeFile(const QString &path, const QByteArray &content, const QDateTime &modified)
{
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return false;
    }
    return setModified(path, modified);
}

QStringList fileNames(const QStringList &paths)
{
    QStringList result;
    for (const QString &path : paths)
        result.append(QFileInfo(path).fileName());
    return result;
}
}

class TestDebugAudioRetention : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<PrivateRuntimeFolder> m_runtime;
    std::unique_ptr<SettingsStore> m_settings;
    ManualClock m_clock;
    std::unique_ptr<DebugAudioRetentionService> m_retention;

    // A recording of the session, dated a day before the clock's now unless told otherwise.
    [[nodiscard]] QUrl recording(const QString &name = u"utterance-3F2A.wav"_s)
    {
        const QString path = m_dir.filePath(name);
        writeFile(path, "RIFF....WAVE", m_clock.now().addDays(-1));
        return QUrl::fromLocalFile(path);
    }
    // `count` entries in `folder`, the first `ageSeconds` old, each next one a second younger.
    static void seed(const QString &folder, const QString &prefix, int count, const QDateTime &now, qint64 ageSeconds)
    {
        for (int i = 0; i < count; ++i)
            writeFile(QDir(folder).filePath(u"%1-%2.wav"_s.arg(prefix).arg(i, 2, 10, QLatin1Char('0'))), "1234",
                      now.addSecs(-ageSeconds + i));
    }
    [[nodiscard]] static QStringList entriesOf(const QString &folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

private Q_SLOTS:
    void init()
    {
        m_runtime = std::make_unique<PrivateRuntimeFolder>();
        QVERIFY(m_runtime->isValid());
        m_settings = std::make_unique<SettingsStore>(m_dir.filePath(u"nolvar.conf"_s));
        m_clock.setNow(QDateTime(QDate(2026, 12, 15), QTime(9, 41, 7), Qt::LocalTime));
        m_retention = std::make_unique<DebugAudioRetentionService>(*m_settings, m_clock);
    }
    void cleanup()
    {
        m_retention.reset();
        m_runtime.reset();
    }

    void names_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << u"org.gnome.TextEditor"_s << u"utterance-3F2A.wav"_s
                               << u"2026-12-15T09-41-07__org.gnome.TextEditor__utterance-3F2A.wav"_s;
        QTest::newRow("empty host") << QString() << u"a.wav"_s << u"2026-12-15T09-41-07__unknown__a.wav"_s;
        QTest::newRow("dots only") << u"..."_s << u"a.wav"_s << u"2026-12-15T09-41-07__unknown__a.wav"_s;
        QTest::newRow("slash inside") << u"a/b"_s << u"a.wav"_s << u"2026-12-15T09-41-07__a-b__a.wav"_s;
        QTest::newRow("dots around") << u".com.example."_s << u"a.wav"_s << u"2026-12-15T09-41-07__com.example__a.wav"_s;
        QTest::newRow("slashes at the ends stay as hyphens")
            << u"/com.example/"_s << u"a.wav"_s << u"2026-12-15T09-41-07__-com.example-__a.wav"_s;
        QTest::newRow("other extension") << u"slack"_s << u"take.m4a"_s << u"2026-12-15T09-41-07__slack__take.wav"_s;
        QTest::newRow("way out of the folder") << u"../../etc"_s << u"a.wav"_s << u"2026-12-15T09-41-07__-..-etc__a.wav"_s;
    }
    void names()
    {
        QFETCH(QString, host);
        QFETCH(QString, source);
        QFETCH(QString, name);
        QCOMPARE(DebugAudioRetentionService::fileName(m_clock.now(), host, QUrl::fromLocalFile(m_dir.filePath(source))), name);
    }

    void archiveOnlyWhenAsked_data()
    {
        QTest::addColumn<bool>("keepSetting");
        QTest::addColumn<bool>("force");
        QTest::addColumn<bool>("copied");
        QTest::newRow("neither") << false << false << false;
        QTest::newRow("setting on") << true << false << true;
        QTest::newRow("forced") << false << true << true;
    }
    void archiveOnlyWhenAsked()
    {
        QFETCH(bool, keepSetting);
        QFETCH(bool, force);
        QFETCH(bool, copied);
        m_settings->set(PipelineSettings::keepDebugAudio, keepSetting);
        const QUrl source = recording();

        const std::optional<QString> copy = m_retention->archive(source, u"org.gnome.TextEditor"_s, force);
        QCOMPARE(copy.has_value(), copied);
        QCOMPARE(entriesOf(DebugAudioRetentionService::archiveDirectory()).size(), copied ? 1 : 0);
        QVERIFY(QFile::exists(source.toLocalFile()));
        if (!copied)
            return;
        QCOMPARE(QFileInfo(*copy).absolutePath(), QDir(DebugAudioRetentionService::archiveDirectory()).absolutePath());
        QFile file(*copy);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("RIFF....WAVE"));
        QCOMPARE(file.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), QFileDevice::Permissions());
        QCOMPARE(QFileInfo(DebugAudioRetentionService::archiveDirectory()).permissions()
                     & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther),
                 QFileDevice::Permissions());
        QCOMPARE(m_retention->currentDiskBytes(), qint64(12));
    }

    // The same recording twice within one second: the second copy fails and the first stays.
    void aSecondCopyWithinTheSameSecondFails()
    {
        const QUrl source = recording();
        const std::optional<QString> first = m_retention->archive(source, u"slack"_s, true);
        QVERIFY(first);
        QTest::ignoreMessage(QtWarningMsg, "[Nolvar] DebugAudioRetention archive failed: File exists");
        QVERIFY(!m_retention->archive(source, u"slack"_s, true));
        QCOMPARE(entriesOf(DebugAudioRetentionService::archiveDirectory()), QStringList{QFileInfo(*first).fileName()});
        QVERIFY(!m_retention->keepForRetry(QUrl::fromLocalFile(m_dir.filePath(u"gone.wav"_s)), u"slack"_s));
    }

    // Three entries and a new copy: the oldest goes; two and a new copy: nothing goes. The new
    // copy of a day-old recording is dated now, so it never trims itself away.
    void theRetryCacheKeepsItsThreeNewest_data()
    {
        QTest::addColumn<int>("present");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("three before") << 3 << QStringList{u"old-01.wav"_s, u"old-02.wav"_s};
        QTest::newRow("two before") << 2 << QStringList{u"old-00.wav"_s, u"old-01.wav"_s};
    }
    void theRetryCacheKeepsItsThreeNewest()
    {
        QFETCH(int, present);
        QFETCH(QStringList, left);
        const QString folder = DebugAudioRetentionService::retryCacheDirectory();
        seed(folder, u"old"_s, present, m_clock.now(), 600);
        writeFile(QDir(folder).filePath(u".hidden"_s), "x", m_clock.now().addDays(-30));

        const std::optional<QString> copy = m_retention->keepForRetry(recording(), u"slack"_s);
        QVERIFY(copy);
        QVERIFY(QFile::exists(*copy));
        QCOMPARE(QFileInfo(*copy).lastModified(), m_clock.now());
        QStringList expected = left;
        expected.prepend(QFileInfo(*copy).fileName());
        std::sort(expected.begin() + 1, expected.end(), std::greater<>());
        QCOMPARE(fileNames(m_retention->listRetryCacheEntries()), expected);
        // Hidden files are neither listed nor trimmed.
        QVERIFY(QFile::exists(QDir(folder).filePath(u".hidden"_s)));
    }

    // Even when the clock says the copy is older than what is there, the copy just made stays.
    void theNewCopyAlwaysSurvivesItsTrim()
    {
        const QString folder = DebugAudioRetentionService::retryCacheDirectory();
        seed(folder, u"future"_s, 3, m_clock.now().addDays(1), 0);
        const std::optional<QString> copy = m_retention->keepForRetry(recording(), u"slack"_s);
        QVERIFY(copy);
        QVERIFY(QFile::exists(*copy));
        QCOMPARE(m_retention->listRetryCacheEntries().size(), 3);
    }

    // What a quit keeps for a retry goes to the user's data folder, private to them, so that the
    // logout that empties the runtime folder leaves it for the next session; it is trimmed to its
    // three newest as the retry cache is, and the retry cache itself is left alone.
    void aQuitKeepsItsCopyBeyondTheSession()
    {
        PrivateUserFolders user;
        const QString folder = DebugAudioRetentionService::quitRetryPath();
        QVERIFY(!folder.startsWith(m_runtime->path()));
        QVERIFY(QDir().mkpath(folder));
        seed(folder, u"old"_s, 3, m_clock.now(), 600);

        const std::optional<QString> copy = m_retention->keepForRetryAfterQuit(recording(), u"slack"_s);
        QVERIFY(copy);
        QCOMPARE(QFileInfo(*copy).absolutePath(), QDir(folder).absolutePath());
        QCOMPARE(entriesOf(folder), (QStringList{QFileInfo(*copy).fileName(), u"old-01.wav"_s, u"old-02.wav"_s}));
        QCOMPARE(QFileInfo(folder).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther),
                 QFileDevice::Permissions());
        QCOMPARE(QFileInfo(*copy).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFileDevice::Permissions());
        QVERIFY(m_retention->listRetryCacheEntries().isEmpty());
        m_runtime.reset();
        QVERIFY(QFile::exists(*copy));
    }

    void listingAMissingRetryCacheCreatesIt()
    {
        const QString folder = m_runtime->path() + u"/nolvar/nolvar-retry-cache"_s;
        QVERIFY(!QFileInfo::exists(folder));
        QVERIFY(m_retention->listRetryCacheEntries().isEmpty());
        QVERIFY(QFileInfo(folder).isDir());
    }

    // Each row: entries older than two hours and younger ones; what the sweep leaves.
    void sweeps_data()
    {
        QTest::addColumn<int>("old");
        QTest::addColumn<int>("young");
        QTest::addColumn<int>("removed");
        QTest::newRow("3 old, 22 young: 5 go") << 3 << 22 << 5;
        QTest::newRow("20 young: nothing goes") << 0 << 20 << 0;
        QTest::newRow("21 young: the oldest goes") << 0 << 21 << 1;
        QTest::newRow("only old ones") << 4 << 0 << 4;
    }
    void sweeps()
    {
        QFETCH(int, old);
        QFETCH(int, young);
        QFETCH(int, removed);
        const QString folder = DebugAudioRetentionService::archiveDirectory();
        seed(folder, u"old"_s, old, m_clock.now(), 3 * 3600);
        seed(folder, u"young"_s, young, m_clock.now(), 3600);
        if (removed > 0)
            QTest::ignoreMessage(QtInfoMsg, qPrintable(u"[Nolvar] DebugAudioRetention pruned %1 stale file(s)"_s.arg(removed)));
        m_retention->pruneNow();
        const QStringList left = entriesOf(folder);
        QCOMPARE(left.size(), old + young - removed);
        for (const QString &name : left)
            QVERIFY2(name.startsWith(u"young"_s), qPrintable(name));
        // The oldest young ones went first.
        if (young > 20)
            QCOMPARE(left.first(), u"young-%1.wav"_s.arg(young - 20, 2, 10, QLatin1Char('0')));
    }

    // Exactly two hours old stays; a folder is an entry like a file; hidden files stay; a
    // symlink goes without what it points at.
    void theSweepsEdges()
    {
        const QString folder = DebugAudioRetentionService::archiveDirectory();
        const QDateTime now = m_clock.now();
        writeFile(QDir(folder).filePath(u"exactly-two-hours.wav"_s), "12", now.addSecs(-7200));
        writeFile(QDir(folder).filePath(u".hidden.wav"_s), "12", now.addDays(-9));
        QVERIFY(QDir(folder).mkdir(u"old-folder"_s));
        writeFile(QDir(folder).filePath(u"old-folder/inner.wav"_s), "12", now.addDays(-9));
        QVERIFY(setModified(QDir(folder).filePath(u"old-folder"_s), now.addDays(-9)));
        // A link to an old file outside is judged by its own date, and never followed.
        const QString outside = m_dir.filePath(u"outside.wav"_s);
        writeFile(outside, "kept", now.addDays(-9));
        QVERIFY(QFile::link(outside, QDir(folder).filePath(u"link.wav"_s)));
        QVERIFY(setModified(QDir(folder).filePath(u"link.wav"_s), now, true));
        // Links to a folder outside, inside the old folder and as an old entry of their own, go
        // without anything of that folder.
        const QString outsideFolder = m_dir.filePath(u"outside-folder"_s);
        QVERIFY(QDir().mkpath(outsideFolder));
        QVERIFY(writeFile(outsideFolder + u"/mine.wav"_s, "kept", now));
        QVERIFY(QFile::link(outsideFolder, QDir(folder).filePath(u"old-folder/to-outside"_s)));
        QVERIFY(QFile::link(outsideFolder, QDir(folder).filePath(u"old-link"_s)));
        QVERIFY(setModified(QDir(folder).filePath(u"old-link"_s), now.addDays(-9), true));
        QVERIFY(setModified(QDir(folder).filePath(u"old-folder"_s), now.addDays(-9)));
        // Only the regular file counts: not the hidden one, the folder nor the link.
        QCOMPARE(m_retention->currentDiskBytes(), qint64(2));

        QTest::ignoreMessage(QtInfoMsg, "[Nolvar] DebugAudioRetention pruned 2 stale file(s)");
        m_retention->pruneNow();
        QCOMPARE(entriesOf(folder), (QStringList{u".hidden.wav"_s, u"exactly-two-hours.wav"_s, u"link.wav"_s}));
        QVERIFY(QFile::exists(outside));
        QVERIFY(QFile::exists(outsideFolder + u"/mine.wav"_s));
    }

    // start() sweeps at once and then every half hour of the clock; stop() ends that.
    void theSweepRunsOnTheClock()
    {
        const QString folder = DebugAudioRetentionService::archiveDirectory();
        seed(folder, u"entry"_s, 1, m_clock.now(), 7200 + 1);
        QTest::ignoreMessage(QtInfoMsg, "[Nolvar] DebugAudioRetention pruned 1 stale file(s)");
        m_retention->start();
        m_retention->start();
        QVERIFY(entriesOf(folder).isEmpty());
        QCOMPARE(m_clock.pendingCount(), 1);

        // Past the age limit only by the time the next sweep comes.
        seed(folder, u"entry"_s, 1, m_clock.now(), 7200 - 1800 + 1);
        m_clock.advance(DebugAudioRetentionService::sweepIntervalMs - 1);
        QCOMPARE(entriesOf(folder).size(), 1);
        QTest::ignoreMessage(QtInfoMsg, "[Nolvar] DebugAudioRetention pruned 1 stale file(s)");
        m_clock.advance(1);
        QVERIFY(entriesOf(folder).isEmpty());

        m_retention->stop();
        QCOMPARE(m_clock.pendingCount(), 0);
        seed(folder, u"entry"_s, 1, m_clock.now(), 7200 + 1);
        m_clock.advance(2 * DebugAudioRetentionService::sweepIntervalMs);
        QCOMPARE(entriesOf(folder).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestDebugAudioRetention)
#include "tst_debug_audio_retention.moc"
