/*
 * Drives the launch preflight over the scripted rig and checks it from three sides: the event it
 * logs, the folders and files it leaves on disk, and the counters of the fake audio hardware. Each
 * test builds its own PreflightRig, arranges languages, files or settings, and then calls
 * runAtLaunch; the arranging has to come first because a second call on the same rig does nothing.
 * The event payload is read by key and compared either with fixed values or with what the rig's
 * own services report.
 */
#include "Voice/Roads/Preflight/PreflightRig.h"
#include "Voice/Shared/VoiceTuningSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace
{
// The names the event uses, in the order it must list them: the tests compare whole lists, so a
// reordering fails them too.
const QStringList allLabels{u"recordings"_s, u"utterances"_s, u"debug_audio"_s, u"retry_cache"_s};
const QStringList allFolders{u"nolvar-recordings"_s, u"nolvar-utterances"_s, u"nolvar-debug-audio"_s,
                             u"nolvar-retry-cache"_s};

// Permission bits of the entry itself: lstat does not follow a symlink, so a link cannot pass with
// its target's mode. The mask drops the file type, so 040700 reads as 0700. A missing path gives
// -1, which matches no mode.
int modeOf(const QString &path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}
}

class DictationPreflightTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One run per launch: private folders, fresh devices, languages and profile, one event that
    // says what was found; the microphone stays closed, and a second call does nothing.
    void runsOnceAndLogsWhatItFound_data()
    {
        // The row decides both expected ids: without a choice, selected_uid is "system_default"
        // and effective_uid is the built-in microphone; with one, both are the USB microphone.
        QTest::addColumn<bool>("selectUSB");
        QTest::newRow("system default") << false;
        QTest::newRow("a chosen microphone") << true;
    }
    void runsOnceAndLogsWhatItFound()
    {
        QFETCH(bool, selectUSB);
        PreflightRig rig;
        QVERIFY(rig.store.isOpen());
        rig.languages.set({u"de"_s, u"en"_s});
        if (selectUSB)
            rig.audioInput.select(rig.world.uid(rig.world.usbMic), true);
        // Read after the selection, so a resync caused by selecting would not count towards the
        // one expected from the preflight.
        const int resyncsBefore = rig.world.hardware.resyncCount();
        // A device that never answers a format read would hold the launch up if anything here
        // waited for the server.
        rig.world.hardware.setStreamFormatHangs(true);

        rig.preflight.runAtLaunch();

        const auto events = rig.events();
        QCOMPARE(events.size(), 1);
        const auto &event = events.first();
        QCOMPARE(event.kind, EventKind::perfStep);
        QCOMPARE(event.message, u"Dictation preflight completed"_s);
        QVERIFY(event.host.isEmpty());
        const QVariantMap &payload = event.payload;
        // The exact size catches keys added unnoticed: the thirteen checked below plus "step",
        // which events() filters on. A new payload key needs this number raised.
        QCOMPARE(payload.size(), 14);
        // Exactly zero holds as long as nothing moves the rig's clock during the run.
        QCOMPARE(payload.value(u"elapsed_ms"_s).toLongLong(), 0);
        QCOMPARE(payload.value(u"audio_input_device_count"_s).toLongLong(), qint64(rig.audioInput.devices().size()));
        QVERIFY(rig.audioInput.devices().size() >= 2);
        const QString usb = rig.world.uid(rig.world.usbMic);
        QCOMPARE(payload.value(u"selected_uid"_s).toString(), selectUSB ? usb : u"system_default"_s);
        QCOMPARE(payload.value(u"selected_display_name"_s).toString(), rig.audioInput.currentDisplayName());
        QCOMPARE(payload.value(u"effective_uid"_s).toString(), selectUSB ? usb : rig.world.uid(rig.world.builtInMic));
        QCOMPARE(payload.value(u"directories_ready"_s).toStringList(), allLabels);
        QCOMPARE(payload.value(u"spoken_language_count"_s).toLongLong(), 2);
        QCOMPARE(payload.value(u"primary_language"_s).toString(), u"de"_s);
        // Measured in UTF-8 bytes, not QString characters. The check for more than zero stops two
        // empty results from counting as a match.
        QCOMPARE(payload.value(u"profile_json_bytes"_s).toLongLong(),
                 qint64(rig.profile.cachedEncodedStableJSON().toUtf8().size()));
        QVERIFY(payload.value(u"profile_json_bytes"_s).toLongLong() > 0);
        // Counted separately from the spoken languages: it is 1 here although two of those were
        // set.
        QCOMPARE(payload.value(u"profile_enabled_language_count"_s).toLongLong(), 1);
        QCOMPARE(payload.value(u"tone"_s).toString(), u"casual"_s);
        QCOMPARE(payload.value(u"microphone_opened"_s).toBool(), false);
        QVERIFY(!payload.contains(u"directory_failures"_s));
        QCOMPARE(payload.value(u"left_recordings_removed"_s).toInt(), 0);

        for (const QString &name : allFolders)
            QCOMPARE(modeOf(rig.folder(name)), 0700);
        QCOMPARE(rig.world.hardware.resyncCount(), resyncsBefore + 1);
        QCOMPARE(rig.world.hardware.captureProcs(), 0);

        // The repeat must add neither an event nor a resync, so both totals stay where the first
        // call left them.
        rig.preflight.runAtLaunch();
        QCOMPARE(rig.events().size(), 1);
        QCOMPARE(rig.world.hardware.resyncCount(), resyncsBefore + 1);
    }

    // A recording an earlier run left behind (it quit or died with a dictation in flight) is
    // referred to by nothing: it goes at launch. One written since the launch is a dictation's own.
    void recordingsLeftByAnEarlierRunGoAtLaunch()
    {
        PreflightRig rig;
        // Made by hand because the old recordings have to be in place before the preflight runs.
        QVERIFY(QDir().mkpath(rig.folder(u"nolvar-recordings"_s)));
        const QDateTime launchedAt = rig.world.clock.now();
        // Writes a small file and backdates or postdates it. It returns an empty path on failure,
        // since QVERIFY cannot be used inside a lambda that returns a value; the caller checks all
        // three paths.
        const auto recording = [&](const QString &name, const QDateTime &writtenAt) {
            const QString path = rig.folder(u"nolvar-recordings"_s) + u'/' + name;
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write("RIFF") != 4)
                return QString();
            // Closed before the time is set, because a later flush of buffered bytes would move
            // the modification time again.
            file.close();
            QFile touched(path);
            // setFileTime needs an open file, and ReadWrite keeps the content where WriteOnly
            // alone would truncate it.
            if (!touched.open(QIODevice::ReadWrite)
                || !touched.setFileTime(writtenAt, QFileDevice::FileModificationTime))
                return QString();
            return path;
        };
        const QString left = recording(u"left.wav"_s, launchedAt.addSecs(-3600));
        // One second before the launch is already old enough to go, which keeps the limit close to
        // the launch moment. With the hour-old file that makes the two removals expected below.
        const QString alsoLeft = recording(u"also-left.wav"_s, launchedAt.addSecs(-1));
        const QString current = recording(u"current.wav"_s, launchedAt.addSecs(60));
        QVERIFY(!left.isEmpty() && !alsoLeft.isEmpty() && !current.isEmpty());

        rig.preflight.runAtLaunch();

        QVERIFY(!QFile::exists(left));
        QVERIFY(!QFile::exists(alsoLeft));
        QVERIFY(QFile::exists(current));
        QCOMPARE(rig.events().first().payload.value(u"left_recordings_removed"_s).toInt(), 2);
    }

    // A folder that cannot be made private does not stop the others; the event names each failure.
    void directoryFailures_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<QStringList>("ready");
        QTest::addColumn<QStringList>("failures");
        QTest::newRow("all already there") << u"existing"_s << allLabels << QStringList();
        QTest::newRow("a symlink planted") << u"symlink"_s
                                           << QStringList{u"recordings"_s, u"debug_audio"_s, u"retry_cache"_s}
                                           << QStringList{u"utterances: a symbolic link stands in its place"_s};
        QStringList unavailable;
        // Gives one line per label, such as "recordings: the private runtime folder is not
        // available", in the order of allLabels.
        for (const QString &label : allLabels)
            unavailable.append(label + u": the private runtime folder is not available"_s);
        QTest::newRow("no private runtime folder") << u"root"_s << QStringList() << unavailable;
    }
    void directoryFailures()
    {
        QFETCH(QString, obstacle);
        QFETCH(QStringList, ready);
        QFETCH(QStringList, failures);
        PreflightRig rig;
        // The link's target, outside the runtime folder.
        QTemporaryDir elsewhere;
        if (obstacle == u"existing"_s) {
            for (const QString &name : allFolders)
                QVERIFY(QDir().mkpath(rig.folder(name)));
            // Sets the recordings folder to 0705, so the 0700 expected at the end shows that the
            // preflight changed a folder it did not create.
            QVERIFY(QFile::setPermissions(rig.folder(allFolders.first()), QFile::ReadOwner | QFile::WriteOwner
                                                                              | QFile::ExeOwner | QFile::ReadOther
                                                                              | QFile::ExeOther));
        } else if (obstacle == u"symlink"_s) {
            // An empty name yields the parent folder, "<runtime>/nolvar/". It must exist before
            // the link can be placed in it.
            QVERIFY(QDir().mkpath(rig.folder({})));
            QVERIFY(QFile::link(elsewhere.path(), rig.folder(u"nolvar-utterances"_s)));
        } else {
            // Chopping the trailing slash gives the parent's own path, and an ordinary file is
            // created there. No folder can be made below a file, even when the tests run as root
            // and permissions would not stop it.
            QFile blocker(rig.folder({}).chopped(1));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }

        rig.preflight.runAtLaunch();

        const auto events = rig.events();
        QCOMPARE(events.size(), 1);
        const QVariantMap &payload = events.first().payload;
        QCOMPARE(payload.value(u"directories_ready"_s).toStringList(), ready);
        QCOMPARE(payload.value(u"directory_failures"_s).toStringList(), failures);
        // Without failures the key is left out altogether, which an empty list read through
        // value() would not reveal.
        QCOMPARE(payload.contains(u"directory_failures"_s), !failures.isEmpty());
        QCOMPARE(events.first().message, failures.isEmpty() ? u"Dictation preflight completed"_s
                                                            : u"Dictation preflight completed with directory failures"_s);
        // An existing folder is tightened to private; a planted link is refused, not followed.
        if (obstacle == u"existing"_s)
            QCOMPARE(modeOf(rig.folder(allFolders.first())), 0700);
        if (obstacle == u"symlink"_s)
            QVERIFY(QFileInfo(rig.folder(u"nolvar-utterances"_s)).isSymLink());
    }

    // With no spoken languages yet, the desktop's are taken first and then counted.
    void anEmptyLanguageListIsSeededFirst()
    {
        PreflightRig rig;
        QVERIFY(rig.languages.languages().isEmpty());
        // The rig's lambda reads this list when it is called, so filling it after construction
        // still works. The first entry, "fr-CH", becomes the primary language "fr".
        rig.systemLanguages = {u"fr-CH"_s, u"en-GB"_s, u"de"_s};

        rig.preflight.runAtLaunch();

        const QVariantMap payload = rig.events().first().payload;
        // Compared with the service's own list, so this test does not fix how many of the three
        // desktop entries are kept.
        QCOMPARE(payload.value(u"spoken_language_count"_s).toLongLong(), qint64(rig.languages.languages().size()));
        QVERIFY(payload.value(u"spoken_language_count"_s).toLongLong() > 0);
        QCOMPARE(payload.value(u"primary_language"_s).toString(), u"fr"_s);
    }

    // The verifier's tuning values are read afresh at launch.
    void tuningValuesAreReadAfresh()
    {
        PreflightRig rig;
        // Stored before the run, because the preflight is what brings the value into
        // VoiceTuningSettings::current(). That is reached without the rig, so the value is not
        // confined to this test's objects.
        rig.world.settings.setValue(u"nolvar.tuning.hnrLow"_s, 4.5);
        rig.preflight.runAtLaunch();
        QCOMPARE(VoiceTuningSettings::current().hnrLow, 4.5);
    }
};

// Guiless: the tests run on a QCoreApplication and need no display.
QTEST_GUILESS_MAIN(DictationPreflightTest)
#include "tst_dictation_preflight.moc"
