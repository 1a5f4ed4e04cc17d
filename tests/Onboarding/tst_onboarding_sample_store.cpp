// The onboarding's voice samples: real files in a private runtime folder of the test's own, the
// voiceprint enrolment played by the test.
#include "OnboardingWorld.h"

#include "support/TaskProbe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// A recording of `seconds` with speech, as the session hands it over.
SandboxRecording recording(const QString &path, double seconds = 2.0, bool speech = true)
{
    // The second field is the activation source. It matters to the reject tests, where a result
    // only takes a sample recorded for the same source.
    return {path, u"hotkey"_s, seconds, speech};
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content = "RIFF....WAVE")
{
    const QString path = dir.filePath(name);
    QFile file(path);
    // WriteOnly truncates, so writing a name twice replaces the earlier content. A failed open or
    // a short write gives an empty path instead of a half-written file.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return {};
    return path;
}

// Captures `count` recordings into the store.
void captureSamples(OnboardingWorld &world, const QTemporaryDir &recordings, int count)
{
    // Names follow the store's current count, so a name can come round again once samples have
    // been dropped. That overwrites the recording, not the store's copy of it, which is a separate
    // file.
    for (int i = 0; i < count; ++i)
        world.samples.capture(recording(writeFile(recordings, u"take-%1.wav"_s.arg(world.samples.sampleCount()))));
}

std::shared_ptr<TaskProbe<bool>> commit(OnboardingWorld &world, int minimum)
{
    // The commit finishes asynchronously: callers poll finished() with QTRY_VERIFY and read
    // value() only after that.
    return TaskProbe<bool>::start(world.samples.commitIfReady(u"onboarding_embedded_voiceprint"_s, minimum));
}
}

// Each test builds its own OnboardingWorld, so no count, result or file carries over from one test
// to the next. Capturing has to be switched on before a recording is offered, which is why nearly
// every test starts with that call.
class TestOnboardingSampleStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void capturesAPrivateCopy_data()
    {
        QTest::addColumn<QString>("recorded");
        QTest::addColumn<QString>("extension");
        QTest::newRow("wav") << u"take.wav"_s << u"wav"_s;
        QTest::newRow("another extension is kept") << u"take.m4a"_s << u"m4a"_s;
        // A recording without an extension is stored as wav, so a sample file always has a suffix.
        QTest::newRow("no extension") << u"take"_s << u"wav"_s;
    }
    void capturesAPrivateCopy()
    {
        QFETCH(QString, recorded);
        QFETCH(QString, extension);
        OnboardingWorld world;
        QTemporaryDir recordings;
        const QString source = writeFile(recordings, recorded, "voice");
        world.samples.setSandboxCaptureEnabled(true);
        world.samples.capture(recording(source));

        QCOMPARE(world.samples.sampleCount(), 1);
        const QFileInfo sample(world.samples.samples().constFirst());
        QCOMPARE(sample.suffix(), extension);
        QCOMPARE(sample.absolutePath(), QDir(world.runtime.path()).filePath(u"nolvar/NolvarOnboardingVoiceprint"_s));
        // Masks out everything but the group and other read and write bits and expects none to
        // remain: the copy of a voice is for its owner only.
        QCOMPARE(sample.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                 QFile::Permissions());
        QFile copy(sample.filePath());
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), QByteArray("voice"));
        // The session's own file stays where it was.
        QVERIFY(QFile::exists(source));
    }

    void takesOnlyWhatCanBeASample_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("completed");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<bool>("speech");
        QTest::addColumn<bool>("kept");
        // One second is long enough; the 0.9 row below marks the other side of that limit.
        QTest::newRow("a second of speech") << true << false << 1.0 << true << true;
        QTest::newRow("capture switched off") << false << false << 3.0 << true << false;
        QTest::newRow("onboarding finished") << true << true << 3.0 << true << false;
        QTest::newRow("under a second") << true << false << 0.9 << true << false;
        QTest::newRow("no speech heard") << true << false << 4.0 << false << false;
    }
    void takesOnlyWhatCanBeASample()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, completed);
        QFETCH(double, seconds);
        QFETCH(bool, speech);
        QFETCH(bool, kept);
        OnboardingWorld world;
        QTemporaryDir recordings;
        world.setCompleted(completed);
        world.samples.setSandboxCaptureEnabled(enabled);
        world.samples.capture(recording(writeFile(recordings, u"take.wav"_s), seconds, speech));
        // The result is handed over in every row, including those whose recording was refused, so
        // the two decisions can be told apart below.
        world.samples.captureResult(u"hello"_s, u"Hello."_s, u"hotkey"_s);
        QCOMPARE(world.samples.sampleCount(), kept ? 1 : 0);
        // A result depends only on the switch and on onboarding being unfinished. The 0.9 second
        // row therefore ends with no sample but with a result waiting.
        QCOMPARE(world.samples.lastResult().has_value(), enabled && !completed);
        // The folder must agree with the count: a refused recording leaves no stray copy behind.
        QCOMPARE(QDir(OnboardingVoiceprintSampleStore::folder()).entryList(QDir::Files).size(), kept ? 1 : 0);
        // Refusing a recording is normal and is not reported; only a copy that fails is, as the
        // next test shows.
        QVERIFY(!world.samples.lastCommitError());
    }

    void aFailedCopyIsSaidAndAddsNothing()
    {
        OnboardingWorld world;
        world.samples.setSandboxCaptureEnabled(true);
        // This recording passes the rules on length and speech, so the missing source file is the
        // only thing that stops it.
        world.samples.capture(recording(u"/nonexistent/take.wav"_s));
        QCOMPARE(world.samples.sampleCount(), 0);
        QVERIFY(world.samples.lastCommitError().has_value());
    }

    void resultsAreTakenNewestFirst()
    {
        OnboardingWorld world;
        world.samples.setSandboxCaptureEnabled(true);
        world.samples.captureResult(u"first"_s, u"First."_s, u"hotkey"_s);
        const QUuid older = world.samples.lastResult()->id;
        // The cleaned text is only spaces, so preferredText() falls back to the transcript,
        // "second".
        world.samples.captureResult(u"second"_s, u"   "_s, u"hotkey"_s);
        QCOMPARE(world.samples.lastResult()->preferredText(), u"second"_s);
        // Consuming an older result by its id must not take the newer one that is waiting in front
        // of it.
        world.samples.consume(older);
        QVERIFY(world.samples.lastResult().has_value());
        world.samples.consume(world.samples.lastResult()->id);
        // Nothing is left, because the older result was already consumed above and does not come
        // back.
        QVERIFY(!world.samples.lastResult());

        world.samples.captureResult(u"third"_s, u" Third. "_s, u"hotkey"_s);
        // The preferred text is trimmed: " Third. " is returned as "Third.".
        QCOMPARE(world.samples.lastResult()->preferredText(), u"Third."_s);
        // Switching on what is already on keeps the waiting result. Switching off, just below,
        // discards it.
        world.samples.setSandboxCaptureEnabled(true);
        QVERIFY(world.samples.lastResult().has_value());
        world.samples.setSandboxCaptureEnabled(false);
        QVERIFY(!world.samples.lastResult());
    }

    // A rejected result takes its own session's sample with it, and nothing else.
    void rejectingAResultDropsItsSessionSample()
    {
        OnboardingWorld world;
        QTemporaryDir recordings;
        world.samples.setSandboxCaptureEnabled(true);
        captureSamples(world, recordings, 1);
        world.samples.captureResult(u"kept"_s, u"Kept."_s, u"hotkey"_s);
        // Consuming settles the result but leaves its sample in the store, so the count starts at
        // one for the steps below.
        world.samples.consume(world.samples.lastResult()->id);
        // A session whose recording was refused has no sample to lose.
        world.samples.capture(recording(writeFile(recordings, u"silent.wav"_s), 2.0, false));
        world.samples.captureResult(QString(), QString(), u"hotkey"_s);
        world.samples.reject(world.samples.lastResult()->id);
        // The rejected result had no sample of its own. The one kept earlier must not be dropped
        // in its place, though it came from the same source.
        QCOMPARE(world.samples.sampleCount(), 1);

        captureSamples(world, recordings, 1);
        const QString dropped = world.samples.samples().constLast();
        world.samples.captureResult(u"heard nothing"_s, QString(), u"hotkey"_s);
        const QUuid rejected = world.samples.lastResult()->id;
        // An id the store does not know changes nothing: both samples stay and the real result is
        // still waiting.
        world.samples.reject(QUuid::createUuid());
        QCOMPARE(world.samples.sampleCount(), 2);
        // The spy is created after the captures, so it counts only the change made by the
        // rejection.
        QSignalSpy samplesChanged(&world.samples, &OnboardingVoiceprintSampleStore::samplesChanged);
        world.samples.reject(rejected);
        QVERIFY(!world.samples.lastResult());
        QCOMPARE(world.samples.sampleCount(), 1);
        QCOMPARE(samplesChanged.size(), 1);
        // Rejecting deletes the file as well as the list entry.
        QVERIFY(!QFileInfo::exists(dropped));
        QVERIFY(QFileInfo::exists(world.samples.samples().constFirst()));

        // A sample recorded for one source is not another source's result.
        captureSamples(world, recordings, 1);
        world.samples.captureResult(u"other"_s, QString(), u"wake_word"_s);
        world.samples.reject(world.samples.lastResult()->id);
        // One sample was left from before and one was just captured; both stay, because that
        // capture came from "hotkey" and the result from "wake_word".
        QCOMPARE(world.samples.sampleCount(), 2);
    }

    void minimumFollowsSkippedLessons()
    {
        OnboardingWorld world;
        QList<int> minimums{world.samples.effectiveMinimumSamples()};
        for (const auto &lesson : {u"a"_s, u"b"_s, u"c"_s, u"d"_s}) {
            world.samples.notePermissionSkippedLesson(lesson);
            minimums << world.samples.effectiveMinimumSamples();
        }
        // The minimum starts at five and falls by one for each skipped lesson, but never below
        // three: the third and fourth skips change nothing.
        QCOMPARE(minimums, (QList<int>{5, 4, 3, 3, 3}));
        // Skips beyond the floor are still remembered. Clearing a and b leaves c and d, so 5 - 2 =
        // 3; clearing c leaves only d, so 5 - 1 = 4.
        world.samples.clearPermissionSkip(u"a"_s);
        world.samples.clearPermissionSkip(u"b"_s);
        QCOMPARE(world.samples.effectiveMinimumSamples(), 3);
        world.samples.clearPermissionSkip(u"c"_s);
        QCOMPARE(world.samples.effectiveMinimumSamples(), 4);
    }

    // The number needed is the smaller of the minimum asked for and three. Asking for five with
    // two held therefore lacks 3 - 2 = 1, while asking for one needs just one.
    void commitNeedsAtMostThreeSamples_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("held");
        QTest::addColumn<int>("missing");
        QTest::newRow("five asked, three held") << 5 << 3 << 0;
        QTest::newRow("five asked, two held") << 5 << 2 << 1;
        QTest::newRow("five asked, none held") << 5 << 0 << 3;
        QTest::newRow("one asked, one held") << 1 << 1 << 0;
    }
    void commitNeedsAtMostThreeSamples()
    {
        QFETCH(int, minimum);
        QFETCH(int, held);
        QFETCH(int, missing);
        OnboardingWorld world;
        QTemporaryDir recordings;
        world.samples.setSandboxCaptureEnabled(true);
        captureSamples(world, recordings, held);
        const auto probe = commit(world, minimum);
        QTRY_VERIFY(probe->finished());
        QCOMPARE(*probe->value(), missing == 0);
        if (missing > 0) {
            QCOMPARE(world.samples.lastCommitError(),
                     u"Record %1 more voice samples before saving your voiceprint."_s.arg(missing));
            // A commit that falls short never reaches the enrolment, and it keeps what was
            // recorded so that the user only has to add the missing samples.
            QVERIFY(world.enrolment.enrolled.isEmpty());
            QCOMPARE(world.samples.sampleCount(), held);
        } else {
            QCOMPARE(world.enrolment.enrolled.size(), 1);
            // All held samples go into a single enrolment call.
            QCOMPARE(world.enrolment.enrolled.constFirst().size(), held);
        }
    }

    void aCommitMakesTheVoiceprintAndTidiesUp()
    {
        OnboardingWorld world;
        world.userId = u"user-7"_s;
        QTemporaryDir recordings;
        world.samples.setSandboxCaptureEnabled(true);
        captureSamples(world, recordings, 3);
        // The list is copied before the commit, because a successful commit empties the store and
        // the paths are still needed for the checks below.
        const QStringList files = world.samples.samples();
        QSignalSpy committing(&world.samples, &OnboardingVoiceprintSampleStore::isCommittingChanged);

        const auto probe = commit(world, 5);
        // QTRY_VERIFY runs the event loop while it waits; a plain QVERIFY would give the commit no
        // chance to finish.
        QTRY_VERIFY(probe->finished());
        QVERIFY(*probe->value());
        // Enrolment, calibration and archiving each run once, with the same files in the same
        // order.
        QCOMPARE(world.enrolment.enrolled, QList<QStringList>{files});
        QCOMPARE(world.enrolment.calibrated, QList<QStringList>{files});
        QCOMPARE(world.enrolment.archived, QList<QStringList>{files});
        QCOMPARE(world.enrolment.archivedFor, QStringList{u"user-7"_s});
        QCOMPARE(world.analytics.events.constLast().first, u"enrollment_completed"_s);
        QCOMPARE(world.analytics.events.constLast().second,
                 (QVariantMap{{u"sample_count"_s, 3}, {u"language_count"_s, 1}, {u"source"_s, u"onboarding_embedded_voiceprint"_s}}));
        QCOMPARE(world.samples.sampleCount(), 0);
        for (const QString &file : files)
            QVERIFY(!QFile::exists(file));
        // One change when the commit starts and one when it ends.
        QCOMPARE(committing.size(), 2);
        QVERIFY(!world.samples.isCommitting());
    }

    void aFailedEnrolmentKeepsTheSamples()
    {
        OnboardingWorld world;
        QTemporaryDir recordings;
        world.samples.setSandboxCaptureEnabled(true);
        captureSamples(world, recordings, 3);
        world.enrolment.failure = u"A recording could not be read."_s;
        const auto probe = commit(world, 3);
        QTRY_VERIFY(probe->finished());
        QVERIFY(!*probe->value());
        QCOMPARE(world.samples.lastCommitError(), u"A recording could not be read."_s);
        // The samples and their files both survive the failure, so the user can try again without
        // recording anew.
        QCOMPARE(world.samples.sampleCount(), 3);
        for (const QString &file : world.samples.samples())
            QVERIFY(QFile::exists(file));
        // A failed enrolment ends the commit: nothing is calibrated and no completion event is
        // sent.
        QVERIFY(world.enrolment.calibrated.isEmpty());
        QVERIFY(world.analytics.events.isEmpty());
        QVERIFY(!world.samples.isCommitting());
    }

    void capturesDuringACommitStayForTheNext()
    {
        OnboardingWorld world;
        QTemporaryDir recordings;
        world.samples.setSandboxCaptureEnabled(true);
        captureSamples(world, recordings, 3);
        const QStringList committed = world.samples.samples();
        world.samples.captureResult(u"hi"_s, u"Hi."_s, u"hotkey"_s);
        // The scripted enrolment now stops partway until release(). Waiting for its counter to
        // reach one makes sure the commit is really inside the enrolment before the test goes on.
        world.enrolment.hold = true;
        const auto first = commit(world, 3);
        QTRY_COMPARE(world.enrolment.waiting, 1);
        QVERIFY(world.samples.isCommitting());

        // A second commit while the first runs is refused without a word.
        const auto second = commit(world, 1);
        QTRY_VERIFY(second->finished());
        QVERIFY(!*second->value());
        QVERIFY(!world.samples.lastCommitError());
        QCOMPARE(world.enrolment.enrolled.size(), 1);

        captureSamples(world, recordings, 1);
        const QString late = world.samples.samples().constLast();
        world.enrolment.release();
        QTRY_VERIFY(first->finished());
        QVERIFY(*first->value());
        // The first commit works on the samples it started with; the late capture is not added to
        // it.
        QCOMPARE(world.enrolment.enrolled.constFirst(), committed);
        // Tidying up removes just the committed samples. Clearing the whole list would lose a
        // recording that is in no voiceprint.
        QCOMPARE(world.samples.samples(), QStringList{late});
        QVERIFY(QFile::exists(late));
        // The result no step has taken yet is not the commit's business.
        QVERIFY(world.samples.lastResult().has_value());
    }

    void resetRemovesOnlyItsOwnFiles()
    {
        OnboardingWorld world;
        QTemporaryDir recordings;
        world.samples.setSandboxCaptureEnabled(true);
        captureSamples(world, recordings, 2);
        world.samples.captureResult(u"hi"_s, u"Hi."_s, u"hotkey"_s);
        world.samples.notePermissionSkippedLesson(u"wake"_s);
        // Looked up after the two captures, so the folder already exists for the files planted in
        // it below.
        const QDir folder(OnboardingVoiceprintSampleStore::folder());
        // A sample of an earlier run, a file that is not a sample, and a planted symlink named
        // like a sample that points at a file outside.
        const QString earlier = folder.filePath(u"0F8C6A42-1D7B-4E5A-9C3E-2B4D6F8A0C1E.wav"_s);
        // Opening for writing creates an empty file, and the temporary QFile closes it again at
        // the end of the statement.
        QVERIFY(QFile(earlier).open(QIODevice::WriteOnly));
        const QString foreign = folder.filePath(u"notes.txt"_s);
        QVERIFY(QFile(foreign).open(QIODevice::WriteOnly));
        const QString outside = writeFile(recordings, u"precious.wav"_s);
        const QString planted = folder.filePath(u"11111111-2222-3333-4444-555555555555.wav"_s);
        // The first argument is the target and the second the link, so the entry inside the folder
        // points out of it.
        QVERIFY(QFile::link(outside, planted));

        world.samples.reset();
        QCOMPARE(world.samples.sampleCount(), 0);
        QVERIFY(!world.samples.lastResult());
        QVERIFY(world.samples.permissionSkippedLessonIDs().isEmpty());
        QVERIFY(!world.samples.acceptsSandboxCaptures());
        // The store never captured this file, so the reset has to find it by looking in the
        // folder, not only in its own list.
        QVERIFY(!QFile::exists(earlier));
        QVERIFY(QFile::exists(foreign));
        // The link itself is examined here and its target separately in the next check, as
        // QFile::exists() follows links.
        QVERIFY(QFileInfo(planted).isSymLink());
        QVERIFY(QFile::exists(outside));
        // Switched off by the reset: a capture now is not taken.
        captureSamples(world, recordings, 1);
        QCOMPARE(world.samples.sampleCount(), 0);
    }

    void resetDuringACommitLetsItFinish()
    {
        OnboardingWorld world;
        QTemporaryDir recordings;
        world.samples.setSandboxCaptureEnabled(true);
        captureSamples(world, recordings, 3);
        world.enrolment.hold = true;
        const auto probe = commit(world, 3);
        QTRY_COMPARE(world.enrolment.waiting, 1);
        world.samples.reset();
        // A reset empties the store but does not cancel the enrolment under way, so the store
        // still reports that it is committing.
        QVERIFY(world.samples.isCommitting());
        world.enrolment.release();
        QTRY_VERIFY(probe->finished());
        QVERIFY(!world.samples.isCommitting());
        // The commit ends after the reset and must cope with its samples already being gone,
        // without bringing any back.
        QCOMPARE(world.samples.sampleCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestOnboardingSampleStore)
#include "tst_onboarding_sample_store.moc"
