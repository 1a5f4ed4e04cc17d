// The voice enrolment wizard over scripted recorder and voiceprint services and the real spoken
// languages: its steps both ways, the five-line commit with its calibration, archive and analytics,
// the refusal of useless samples, the test score against the threshold, and what leaving it at any
// moment deletes.
#include "Companion/Settings/Enrollment/VoiceEnrollmentFlow.h"
#include "Core/SettingsStore.h"
#include "Voice/Shared/SpokenLanguagesService.h"
#include "support/RecordingEventLog.h"
#include "support/ScriptedVoiceEnrollmentServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>
#include <memory>

using namespace Qt::StringLiterals;
using Step = VoiceEnrollmentFlow::Step;

namespace
{
// Members are built in the order they stand and destroyed in reverse, and the world relies on
// both. `settings` and `services` take their paths from `dir`, `languages` reads `settings`, and
// the wizard comes last because it is handed pointers to the three objects before it and so goes
// first. Moving the wizard up would leave it holding pointers to destroyed objects during
// teardown.
struct EnrolmentWorld {
    QTemporaryDir dir;
    SettingsStore settings{dir.filePath(u"settings.conf"_s)};
    SpokenLanguagesService languages{settings, [] { return QStringList{u"en"_s}; }};
    RecordingEventLog log;
    // Calls a member function while the world is still being built, which works only because `dir`
    // is declared above and `recordingsFolder()` touches nothing else.
    ScriptedVoiceEnrollmentServices services{recordingsFolder()};
    // Held by pointer so that a test can close the wizard early with `reset()` while the services,
    // log and folder live on to be examined.
    std::unique_ptr<VoiceEnrollmentFlow> wizard = std::make_unique<VoiceEnrollmentFlow>(&services, &languages, &log);

    // Creates the folder on each call, which does nothing when it already exists, so it can be
    // used both during construction and later for listing.
    QString recordingsFolder() const
    {
        QDir(dir.path()).mkpath(u"recordings"_s);
        return dir.filePath(u"recordings"_s);
    }
    // Tests compare this with an empty list to show that no recording stayed on disk; subfolders
    // are not counted.
    [[nodiscard]] QStringList filesLeft() const { return QDir(recordingsFolder()).entryList(QDir::Files); }

    // Lists the buttons in their order, so a comparison with it also fails on an extra button, not
    // just on a missing one.
    [[nodiscard]] QStringList actions() const
    {
        QStringList names;
        for (const QVariant &entry : wizard->primaryButtons())
            names.append(entry.toMap().value(u"action"_s).toString());
        return names;
    }
    // Needs at least one primary button: `constFirst()` must not be called on an empty list.
    [[nodiscard]] QString primaryLabel() const
    {
        return wizard->primaryButtons().constFirst().toMap().value(u"label"_s).toString();
    }

    // From the welcome step to the first line of the first of `codes`.
    void startSampling(const QStringList &codes = {u"en"_s})
    {
        // The choice is stored before the wizard appears, so the languages step already has it
        // picked. `codes` must not be empty, since "continue" does not leave that step while
        // nothing is picked.
        languages.set(codes);
        wizard->appear();
        wizard->press(u"start"_s);
        wizard->press(u"continue"_s);
    }
    // Reads one line from start to stop. The event loop runs after each press so that what the
    // start or the stop has queued is delivered before the next press. It checks nothing itself: a
    // refused or held recording shows up only in what the caller examines afterwards.
    void recordLine()
    {
        wizard->press(u"record"_s);
        QCoreApplication::processEvents();
        wizard->press(u"stop"_s);
        QCoreApplication::processEvents();
    }
    // The fifth good line commits by itself, so `recordLines(5)` after `startSampling()` normally
    // ends on the review step, unless the scripted services hold or fail the enrolment.
    void recordLines(int count)
    {
        for (int i = 0; i < count; ++i)
            recordLine();
    }
};
}

// Each test that drives a wizard builds its own `EnrolmentWorld`, and Qt Test calls a slot once
// per row of its `_data` partner, so no row sees files or templates from another.
class TestVoiceEnrollment : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fiveLinesMakeOneCommit()
    {
        EnrolmentWorld world;
        world.services.userId = u"user-42_A"_s;
        // The fractions are chosen to tell truncation from rounding in the text checked at the
        // end: -38.6 must read -38, where rounding would give -39.
        MicCalibrationService::CalibrationResult calibration;
        calibration.recommendedVoicedFloorDb = -38.6f;
        calibration.measuredNoiseFloorDb = -61.2f;
        calibration.measuredSpeechBandDb = -20.4f;
        world.services.calibration = calibration;
        // Two languages in an order that is not alphabetical: the list must keep it, and the lines
        // are read in the first one.
        world.startSampling({u"ru"_s, u"en"_s});
        QCOMPARE(world.languages.languages(), (QStringList{u"ru"_s, u"en"_s}));
        QCOMPARE(world.wizard->language(), u"ru"_s);

        // After four lines the index, counted from 0, is 4 and the counter, counted from 1, shows
        // the fifth line as current. Nothing may be enrolled until that line is recorded.
        world.recordLines(4);
        QCOMPARE(world.wizard->promptIndex(), 4);
        QCOMPARE(world.wizard->counterText(), u"5 / 5"_s);
        QVERIFY(world.services.enrolments.isEmpty());
        world.recordLine();

        QCOMPARE(world.services.enrolments.size(), 1);
        QCOMPARE(world.services.enrolments[0].files.size(), 5);
        QVERIFY(!world.services.enrolments[0].appending);
        // Calibration must run once, over exactly the files that went into the voiceprint. Those
        // files are deleted by the end of the commit.
        QCOMPARE(world.services.calibrated, QList<QStringList>{world.services.enrolments[0].files});
        QCOMPARE(world.services.archives.size(), 1);
        QCOMPARE(world.services.archives[0].userId, std::optional<QString>(u"user-42_A"_s));
        QCOMPARE(world.services.tracked.size(), 1);
        QCOMPARE(world.services.tracked[0].first, u"enrollment_completed"_s);
        QCOMPARE(world.services.tracked[0].second.value(u"sample_count"_s).toInt(), 5);
        QCOMPARE(world.services.tracked[0].second.value(u"language_count"_s).toInt(), 2);
        QCOMPARE(world.filesLeft(), QStringList());
        // The pending samples are emptied by the commit, while the committed count keeps the 5 for
        // the review step.
        QCOMPARE(world.wizard->sampleCount(), 0);
        QCOMPARE(world.wizard->step(), Step::review);
        QCOMPARE(world.wizard->committedSampleCount(), 5);
        QCOMPARE(world.wizard->calibrationText(), u"Threshold set to -38 dB · noise -61 dB · speech -20 dB"_s);
        QCOMPARE(world.wizard->pickedChips().size(), 2);
    }

    // After the first commit of a wizard, a line recorded again adds to the voiceprint and the
    // archive instead of shrinking both to that one recording.
    void laterCommitsAppend_data()
    {
        // The count of stored templates decides the welcome label: 12 offers to enrol again, 0
        // offers a first start. Both rows must then go through the same two commits.
        QTest::addColumn<int>("templatesBefore");
        QTest::addColumn<QString>("welcomeLabel");
        QTest::newRow("re-enrol") << 12 << u"Re-enroll"_s;
        QTest::newRow("first enrolment") << 0 << u"Get started"_s;
    }
    void laterCommitsAppend()
    {
        QFETCH(int, templatesBefore);
        QFETCH(QString, welcomeLabel);
        EnrolmentWorld world;
        world.services.templates = templatesBefore;
        world.wizard->appear();
        QCOMPARE(world.primaryLabel(), welcomeLabel);
        world.startSampling();
        // Only an owner who already has templates gets the replacing first commit.
        QCOMPARE(world.wizard->replaceExistingOnCommit(), templatesBefore > 0);
        world.recordLines(5);
        QCOMPARE(world.wizard->step(), Step::review);

        // Going back from review lands on the last line, index 4, not on the first. Recording it
        // commits at once, with that single file, because the earlier samples were consumed by the
        // first commit.
        world.wizard->stepBack();
        QCOMPARE(world.wizard->step(), Step::sampling);
        QCOMPARE(world.wizard->promptIndex(), 4);
        world.recordLine();

        QCOMPARE(world.services.enrolments.size(), 2);
        QVERIFY(!world.services.enrolments[0].appending);
        QVERIFY(world.services.enrolments[1].appending);
        QCOMPARE(world.services.enrolments[1].files.size(), 1);
        // Five templates from the first commit plus one from the second. The row that began with
        // 12 also ends at 6, not 18, which shows that the first commit replaced the old ones and
        // the second added to the new.
        QCOMPARE(world.services.templates, 6);
        QCOMPARE(world.services.archives.size(), 2);
        QVERIFY(!world.services.archives[0].appending);
        QVERIFY(world.services.archives[1].appending);
        // Counts the latest commit alone, so it is 1 although the voiceprint now holds 6
        // templates.
        QCOMPARE(world.wizard->committedSampleCount(), 1);
    }

    void refusesUselessSamples_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<bool>("audible");
        QTest::addColumn<QString>("error");
        // Each row breaks one condition only: the short takes are audible, and the silent one is
        // long enough. With 0.999 refused here and 1.0 accepted at the end of the test, the limit
        // lies at one full second, inclusive.
        QTest::newRow("too short") << 0.6 << true << u"too short"_s;
        QTest::newRow("silent") << 2.0 << false << u"couldn’t hear you"_s;
        QTest::newRow("just under a second") << 0.999 << true << u"too short"_s;
    }
    void refusesUselessSamples()
    {
        QFETCH(double, seconds);
        QFETCH(bool, audible);
        QFETCH(QString, error);
        EnrolmentWorld world;
        world.startSampling();
        // One good line goes first, so that the checks can tell a refused take, which leaves
        // index, count and files at 1, from one that wipes or advances the progress.
        world.recordLine();
        world.services.nextSeconds = seconds;
        world.services.nextAudible = audible;
        world.recordLine();

        QVERIFY2(world.wizard->error().contains(error), qPrintable(world.wizard->error()));
        QCOMPARE(world.wizard->promptIndex(), 1);
        QCOMPARE(world.wizard->sampleCount(), 1);
        // The one file left belongs to the good line; the refused recording is deleted straight
        // away.
        QCOMPARE(world.filesLeft().size(), 1);
        QVERIFY(!world.wizard->isRecording());
        QCOMPARE(world.actions(), QStringList{u"record"_s});

        // Read again properly, the line counts and the error goes with the next start.
        world.services.nextSeconds = 1.0;
        world.services.nextAudible = true;
        world.recordLine();
        QCOMPARE(world.wizard->error(), QString());
        QCOMPARE(world.wizard->promptIndex(), 2);
        QCOMPARE(world.wizard->sampleCount(), 2);
    }

    void testPhraseAgainstThreshold_data()
    {
        QTest::addColumn<std::optional<double>>("score");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<bool>("passed");
        // 0.749 is 74.9 percent and is shown as 74%, never rounded up. That way 0.7399 reads 73%
        // beside a threshold of 74%, instead of a failing score that seems to reach it.
        QTest::newRow("just above, shown truncated") << std::optional<double>(0.749) << u"74%"_s << true;
        // The threshold is inclusive: a score equal to it passes.
        QTest::newRow("exactly the threshold") << std::optional<double>(0.74) << u"74%"_s << true;
        QTest::newRow("just below") << std::optional<double>(0.7399) << u"73%"_s << false;
        QTest::newRow("negative") << std::optional<double>(-0.12) << u"-12%"_s << false;
        QTest::newRow("no result scores 0") << std::optional<double>() << u"0%"_s << false;
        // Values that are not finite have no percentage, so a dash is shown, but the verdict still
        // follows the comparison: not-a-number is never at or above the threshold, whereas
        // infinity is.
        QTest::newRow("not a number") << std::optional<double>(std::numeric_limits<double>::quiet_NaN()) << u"—"_s
                                      << false;
        QTest::newRow("infinite") << std::optional<double>(std::numeric_limits<double>::infinity()) << u"—"_s << true;
    }
    void testPhraseAgainstThreshold()
    {
        QFETCH(std::optional<double>, score);
        QFETCH(QString, percent);
        QFETCH(bool, passed);
        EnrolmentWorld world;
        world.startSampling();
        world.recordLines(5);
        // Opens the test step without recording; the recorder starts only with "startTest".
        world.wizard->press(u"test"_s);
        QCOMPARE(world.actions(), QStringList{u"startTest"_s});
        world.services.scores = {score};
        world.wizard->press(u"startTest"_s);
        QCoreApplication::processEvents();
        QCOMPARE(world.actions(), QStringList{u"stopTest"_s});
        world.wizard->press(u"stopTest"_s);
        QCoreApplication::processEvents();

        QVERIFY(world.wizard->hasTestScore());
        QCOMPARE(world.wizard->testPercentText(), percent);
        QCOMPARE(world.wizard->testPassed(), passed);
        QCOMPARE(world.wizard->thresholdText(), u"threshold 74%"_s);
        QCOMPARE(world.services.scored.size(), 1);
        QCOMPARE(world.filesLeft(), QStringList());
        // The same two buttons follow a pass and a failure, so a low score does not keep the user
        // from finishing.
        QCOMPARE(world.actions(), (QStringList{u"testAgain"_s, u"finish"_s}));

        // Back keeps the score; "Test again" clears it and records at once.
        world.wizard->stepBack();
        world.wizard->press(u"test"_s);
        QVERIFY(world.wizard->hasTestScore());
        world.wizard->press(u"testAgain"_s);
        QCoreApplication::processEvents();
        QVERIFY(!world.wizard->hasTestScore());
        QVERIFY(world.wizard->isRecording());
    }

    // Closing mid-recording, mid-stop or mid-start leaves no file behind, and what was still
    // under way afterwards does not reach the closed wizard (AddressSanitizer catches that).
    void closingDeletesEverything_data()
    {
        QTest::addColumn<QString>("moment");
        QTest::newRow("recording") << u"recording"_s;
        QTest::newRow("file still closing") << u"closing"_s;
        QTest::newRow("recorder still starting") << u"starting"_s;
    }
    void closingDeletesEverything()
    {
        QFETCH(QString, moment);
        EnrolmentWorld world;
        world.startSampling();
        world.recordLines(2);
        QCOMPARE(world.filesLeft().size(), 2);
        // The holds are set only after two complete lines, so they catch the third recording alone
        // and there are two finished files to delete as well.
        world.services.holdStarts = moment == u"starting";
        world.services.holdFinish = moment == u"closing";
        world.wizard->press(u"record"_s);
        QCoreApplication::processEvents();
        if (moment == u"closing") {
            world.wizard->press(u"stop"_s);
            QCoreApplication::processEvents();
            // Until the file is closed the wizard still counts as recording, even though stop was
            // pressed.
            QVERIFY(world.wizard->isRecording());
        }

        // The order matters: the wizard is destroyed first and only then are the held replies
        // released, so they arrive with no wizard to receive them. Releasing first would merely
        // finish the recording in the ordinary way.
        world.wizard.reset();
        world.services.release();
        QCoreApplication::processEvents();

        QCOMPARE(world.filesLeft(), QStringList());
        QVERIFY(!world.services.recording);
        QVERIFY(world.services.enrolments.isEmpty());
    }

    // A commit running when the wizard closes still builds, archives, reports and cleans up; one
    // that then fails leaves none of the owner's recordings behind either.
    void closingDuringCommitLetsItFinish_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("the commit succeeds") << false;
        QTest::newRow("the commit fails") << true;
    }
    void closingDuringCommitLetsItFinish()
    {
        QFETCH(bool, fails);
        EnrolmentWorld world;
        // Must be set before the fifth line, because that line starts the commit.
        world.services.holdEnrolment = true;
        if (fails)
            world.services.enrolFailure = u"Couldn’t decode audio at recording_3.wav."_s;
        world.startSampling();
        world.recordLines(5);
        QCOMPARE(world.actions(), QStringList{u"saving"_s});
        // The button shown while saving does nothing when pressed: there is still one enrolment,
        // not two.
        world.wizard->press(u"saving"_s);
        QCOMPARE(world.services.enrolments.size(), 1);
        QCOMPARE(world.filesLeft().size(), 5);

        world.wizard.reset();
        // Unlike closing during a recording, closing during a commit must leave the five files in
        // place, since the running enrolment still needs them. They go once it has ended, whether
        // it succeeded or failed.
        QCOMPARE(world.filesLeft().size(), 5);
        world.services.release();
        QCoreApplication::processEvents();

        QCOMPARE(world.services.templates, fails ? 0 : 5);
        QCOMPARE(world.services.archives.size(), fails ? 0 : 1);
        QCOMPARE(world.services.tracked.size(), fails ? 0 : 1);
        QCOMPARE(world.filesLeft(), QStringList());
    }

    void commitFailureKeepsSamplesForTheNextAttempt()
    {
        EnrolmentWorld world;
        world.services.enrolFailure = u"Need at least one enrollment sample."_s;
        world.startSampling();
        world.recordLines(5);
        // A failed commit stays on the last line with the service's reason shown and the five
        // samples kept, and neither archives nor reports anything.
        QCOMPARE(world.wizard->step(), Step::sampling);
        QCOMPARE(world.wizard->promptIndex(), 4);
        QCOMPARE(world.wizard->error(), u"Need at least one enrollment sample."_s);
        QVERIFY(!world.wizard->isCommitting());
        QCOMPARE(world.wizard->sampleCount(), 5);
        QVERIFY(world.services.archives.isEmpty() && world.services.tracked.isEmpty());

        world.services.enrolFailure.reset();
        world.recordLine();
        QCOMPARE(world.services.enrolments.size(), 2);
        // The five kept samples and the new one go in together, which makes 6. The attempt does
        // not append, as no earlier commit of this wizard has succeeded.
        QCOMPARE(world.services.enrolments[1].files.size(), 6);
        QVERIFY(!world.services.enrolments[1].appending);
        QCOMPARE(world.wizard->step(), Step::review);
        QCOMPARE(world.filesLeft(), QStringList());
    }

    // Without a speaker model the wizard says so, and where one goes, before a single line is read.
    // The folder reads as the user knows it, from "~", without the home folder's own path.
    void withoutSpeakerModelNothingIsRecorded()
    {
        const QByteArray keptDataHome = qgetenv("XDG_DATA_HOME");
        // A failed check returns from the test function at once, so the variable is put back by a
        // scope guard rather than by a last statement, and later tests keep their environment.
        const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", keptDataHome); });
        // Points the data folder below the home folder whatever the surrounding environment says;
        // otherwise there would be no home path to shorten to "~".
        qputenv("XDG_DATA_HOME", QFile::encodeName(QDir::homePath() + u"/.local/share"_s));
        EnrolmentWorld world;
        world.services.modelAvailable = false;
        world.wizard->appear();
        world.wizard->press(u"start"_s);

        // Starting skips both the languages and the sampling steps. Going back therefore returns
        // directly to the welcome step and clears the unavailable state, so the user can try
        // again.
        QCOMPARE(world.wizard->step(), Step::review);
        QVERIFY(world.wizard->voiceprintUnavailable());
        const QString lead = world.wizard->reviewLead();
        QVERIFY2(lead.contains(u"speaker model"_s) && lead.contains(u"~/.local/share/nolvar/models"_s),
                 qPrintable(lead));
        QVERIFY2(!lead.contains(QDir::homePath()), qPrintable(lead));
        QVERIFY(!lead.contains(u"Reinstall"_s));
        QCOMPARE(world.services.starts, 0);
        QCOMPARE(world.actions(), QStringList{u"done"_s});
        world.wizard->stepBack();
        QCOMPARE(world.wizard->step(), Step::welcome);
        QVERIFY(!world.wizard->voiceprintUnavailable());

        world.wizard->press(u"start"_s);
        // Attached just before "done" is pressed, so the one signal counted comes from that press.
        QSignalSpy finished(world.wizard.get(), &VoiceEnrollmentFlow::finished);
        world.wizard->press(u"done"_s);
        QCOMPARE(finished.size(), 1);
    }

    // A model that goes while the lines are read: the recordings cannot be used, and none is kept.
    void aSpeakerModelGoneBeforeTheCommitKeepsNothing()
    {
        EnrolmentWorld world;
        world.startSampling();
        world.recordLines(4);
        // The model was there at the start, so this shows that its presence is checked again when
        // the fifth line would commit. The wizard then ends as it does without a model at the
        // start, with "done" as its only action.
        world.services.modelAvailable = false;
        world.recordLine();

        QCOMPARE(world.wizard->step(), Step::review);
        QVERIFY(world.wizard->voiceprintUnavailable());
        QVERIFY(world.services.enrolments.isEmpty());
        QVERIFY(world.services.archives.isEmpty() && world.services.tracked.isEmpty());
        QCOMPARE(world.filesLeft(), QStringList());
        QCOMPARE(world.actions(), QStringList{u"done"_s});
    }

    void archivesOnlyUnderSafeUserIds_data()
    {
        QTest::addColumn<std::optional<QString>>("userId");
        QTest::addColumn<bool>("archived");
        // The accepted id mixes digits, ASCII letters, a hyphen and an underscore. Having no id is
        // not an error either: the recordings are still archived. A dot, a slash or a non-ASCII
        // letter rules the archive out.
        QTest::newRow("signed in") << std::optional<QString>(u"000123abc-def_9"_s) << true;
        QTest::newRow("signed out") << std::optional<QString>() << true;
        QTest::newRow("climbs out") << std::optional<QString>(u"../elsewhere"_s) << false;
        QTest::newRow("dotted") << std::optional<QString>(u"001.abc"_s) << false;
        QTest::newRow("slash") << std::optional<QString>(u"a/b"_s) << false;
        QTest::newRow("non-ASCII letters") << std::optional<QString>(u"usér"_s) << false;
    }
    void archivesOnlyUnderSafeUserIds()
    {
        QFETCH(std::optional<QString>, userId);
        QFETCH(bool, archived);
        EnrolmentWorld world;
        world.services.userId = userId;
        world.startSampling();
        world.recordLines(5);

        QCOMPARE(world.services.archives.size(), archived ? 1 : 0);
        // A refused id is not passed over silently: it leaves exactly one error in the log.
        QCOMPARE(world.log.entries(EventKind::error).size(), archived ? 0 : 1);
        // The rest of the commit goes on either way.
        QCOMPARE(world.services.tracked.size(), 1);
        QCOMPARE(world.wizard->step(), Step::review);
        QCOMPARE(world.filesLeft(), QStringList());
    }

    void stepsBothWays()
    {
        EnrolmentWorld world;
        world.languages.set({});
        world.wizard->appear();
        QCOMPARE(world.wizard->progressIndex(), 0);
        QCOMPARE(world.wizard->leading(), u"cancel"_s);
        world.wizard->press(u"start"_s);
        QCOMPARE(world.wizard->step(), Step::languages);

        // Nothing picked: the button is off and says why.
        QCOMPARE(world.primaryLabel(), u"Pick at least one language"_s);
        // Pressing the disabled button must change nothing. Below, "de" is toggled on and off
        // again, which leaves "pt" as the only pick.
        world.wizard->press(u"continue"_s);
        QCOMPARE(world.wizard->step(), Step::languages);
        world.wizard->toggleLanguage(u"de"_s);
        world.wizard->toggleLanguage(u"pt"_s);
        world.wizard->toggleLanguage(u"de"_s);
        QCOMPARE(world.wizard->pickedLanguages(), QStringList{u"pt"_s});
        world.wizard->press(u"continue"_s);
        QCOMPARE(world.wizard->step(), Step::sampling);
        QCOMPARE(world.wizard->language(), u"pt"_s);
        // A language without a script of its own reads the English lines.
        QCOMPARE(world.wizard->samplingLine().value(u"sentence"_s),
                 VoiceEnrollmentFlow(nullptr, nullptr, nullptr).samplingLine().value(u"sentence"_s));

        // Three lines move the index to 3 and one step back makes it 2. While a recording runs,
        // stepping back is ignored, so the index stays at 2.
        world.recordLines(3);
        world.wizard->stepBack();
        QCOMPARE(world.wizard->promptIndex(), 2);
        world.wizard->press(u"record"_s);
        QCoreApplication::processEvents();
        world.wizard->stepBack();
        QCOMPARE(world.wizard->promptIndex(), 2);
        world.wizard->press(u"stop"_s);
        QCoreApplication::processEvents();
        // Reading a line again adds a sample instead of replacing the earlier one: three lines and
        // one repeat make 4.
        QCOMPARE(world.wizard->sampleCount(), 4);
        // The repeat moved the index on to 3, so it takes four steps back to leave sampling: 2, 1,
        // 0, then the languages step. The samples survive the way back.
        world.wizard->stepBack();
        world.wizard->stepBack();
        world.wizard->stepBack();
        world.wizard->stepBack();
        QCOMPARE(world.wizard->step(), Step::languages);
        QCOMPARE(world.wizard->sampleCount(), 4);
        world.wizard->stepBack();
        QCOMPARE(world.wizard->step(), Step::welcome);
    }

    void startFailureShowsTheRecordersReason()
    {
        EnrolmentWorld world;
        world.startSampling();
        world.services.startFailure = u"Already recording."_s;
        world.wizard->press(u"record"_s);
        QCoreApplication::processEvents();
        QCOMPARE(world.wizard->error(), u"Already recording."_s);
        // A start that fails leaves the wizard ready: "record" is offered again, with no need to
        // press stop.
        QVERIFY(!world.wizard->isRecording());
        QCOMPARE(world.actions(), QStringList{u"record"_s});
    }

    void figures_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("expected");
        // The texts are computed while the table is filled, through static functions that need no
        // wizard, so the test itself only compares strings.
        QTest::newRow("percent truncates") << VoiceEnrollmentFlow::percentText(0.7499) << u"74%"_s;
        QTest::newRow("percent of a huge value") << VoiceEnrollmentFlow::percentText(1e300) << u"—"_s;
        // Whole numbers are cut toward zero, so -42.7 becomes -42 and not -43. Elapsed time
        // differs: it is rounded to one decimal, so 12.96 becomes 13.0.
        QTest::newRow("negative dB") << VoiceEnrollmentFlow::wholeNumberText(-42.7) << u"-42"_s;
        QTest::newRow("dB not a number") << VoiceEnrollmentFlow::wholeNumberText(std::nan("")) << u"—"_s;
        QTest::newRow("elapsed rounds down") << VoiceEnrollmentFlow::elapsedText(3.04) << u"3.0s"_s;
        QTest::newRow("elapsed rounds up") << VoiceEnrollmentFlow::elapsedText(12.96) << u"13.0s"_s;
    }
    void figures()
    {
        QFETCH(QString, shown);
        QFETCH(QString, expected);
        QCOMPARE(shown, expected);
    }
};

// Runs the tests under a `QCoreApplication`, which gives the helpers an event loop to process
// without needing a display.
QTEST_GUILESS_MAIN(TestVoiceEnrollment)
#include "tst_voice_enrollment.moc"
