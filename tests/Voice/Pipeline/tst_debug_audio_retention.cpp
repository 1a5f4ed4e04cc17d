// Copies of recordings kept after their session: only when asked to, inside the private folder
// whatever the host id holds, and never over an existing file.
#include "support/ManualClock.h"
#include "Core/RuntimeFolder.h"
#include "Core/SettingsStore.h"
#include "Voice/Pipeline/DebugAudioRetentionService.h"
#include "Voice/Pipeline/PipelineSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestDebugAudioRetention : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Writes the same file afresh at each call, so every row has a source to copy. The twelve
    // bytes are no playable sound; they only have to come back unchanged.
    [[nodiscard]] QUrl recording() const
    {
        const QString path = m_dir.filePath(u"recording.wav"_s);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("RIFF....WAVE");
        return QUrl::fromLocalFile(path);
    }

private Q_SLOTS:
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
        SettingsStore settings(m_dir.filePath(u"nolvar.conf"_s));
        settings.set(PipelineSettings::keepDebugAudio, keepSetting);
        ManualClock clock;
        DebugAudioRetentionService retention(settings, clock);

        // Either the stored setting or the force flag is enough for a copy. Only the row with
        // neither expects none, and it ends below because it has no path to check.
        const std::optional<QString> copy = retention.archive(recording(), u"org.gnome.TextEditor"_s, force);
        QCOMPARE(copy.has_value(), copied);
        if (!copied)
            return;
        // The name begins with the manual clock's time, which makes it predictable, and then the
        // host. What follows the last dash is left open.
        QVERIFY(QFileInfo(*copy).fileName().startsWith(u"20260115-090000-000-org.gnome.TextEditor-"_s));
        QFile file(*copy);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("RIFF....WAVE"));
        // A recording is private: neither the group nor others may read the copy.
        QCOMPARE(file.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFileDevice::Permissions());
        // QFile closes the open file before it removes it.
        file.remove();
    }

    // Host ids come from other programs' windows: none of them leads the copy out of its folder.
    void hostCannotLeaveTheFolder_data()
    {
        QTest::addColumn<QString>("host");
        // Joined to the folder unchanged, this would climb three levels up. The other rows try a
        // leading slash, a name that is itself the parent folder, and no name at all.
        QTest::newRow("parent folders") << u"../../../etc/evil"_s;
        QTest::newRow("absolute path") << u"/tmp/evil"_s;
        QTest::newRow("hidden name") << u".."_s;
        QTest::newRow("empty") << QString();
    }
    void hostCannotLeaveTheFolder()
    {
        QFETCH(QString, host);
        SettingsStore settings(m_dir.filePath(u"nolvar.conf"_s));
        ManualClock clock;
        DebugAudioRetentionService retention(settings, clock);
        const QString folder = RuntimeFolder::subfolder(QString::fromLatin1(DebugAudioRetentionService::retryFolder));

        const std::optional<QString> copy = retention.keepForRetry(recording(), host);
        // An awkward host is not refused: the copy must still be made, under a name that stays
        // inside.
        QVERIFY(copy.has_value());
        // Compares the direct parent of the copy, so a host that opened a subfolder of the retry
        // folder would fail as well.
        QCOMPARE(QFileInfo(*copy).absolutePath(), QDir(folder).absolutePath());
        QFile::remove(*copy);
    }

    // A source that is gone gives an empty result, not a path to a copy that does not exist. The
    // file is never written by any test here.
    void missingRecording()
    {
        SettingsStore settings(m_dir.filePath(u"nolvar.conf"_s));
        ManualClock clock;
        DebugAudioRetentionService retention(settings, clock);
        QVERIFY(!retention.keepForRetry(QUrl::fromLocalFile(m_dir.filePath(u"gone.wav"_s)), u"slack"_s));
    }
};

QTEST_GUILESS_MAIN(TestDebugAudioRetention)
#include "tst_debug_audio_retention.moc"
