/*
 * Drives a real recorder against scripted hardware and a manual clock, then checks its state, its
 * WAV files, its log and the leases it takes on the ambient listener. A typical test starts a
 * recording, pushes 0.1 s cycles, stops or cancels, waits for the file to close and then advances
 * the clock past the delayed hand-back of the microphone. Closing and deleting files happens apart
 * from the stop itself, so file checks come after `awaitFileClosed` or `awaitFinalization`. Time
 * moves only when a test moves it, which makes the delays exact to the millisecond.
 */
#include "support/ManualClock.h"
#include "Platform/Audio/AudioPcmBuffer.h"
#include "Platform/AudioFiles/WAVStreamWriter.h"
#include "Voice/Shared/RecorderSettings.h"

#include "support/AudioFixtures.h"
#include "RecorderWorld.h"
#include "support/FileSizeLimit.h"
#include "support/HeapInUse.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <map>

using namespace Qt::StringLiterals;
using Kind = AudioRecorderState::Kind;

namespace
{
// The file's frame count as libsndfile sees it; -1 when it refuses the file.
qint64 framesOf(const QString &path)
{
    // libsndfile expects a zeroed info block when it opens an ordinary file for reading, and fills
    // it in on success.
    SF_INFO info{};
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return -1;
    sf_close(file);
    return info.frames;
}

// A folder that does not exist also gives an empty list, so tests may ask before anything was
// recorded.
QStringList wavFiles(const QString &folder)
{
    return QDir(folder).entryList({u"*.wav"_s}, QDir::Files);
}
}

// Slots that need a recorder build their own RecorderWorld, so settings, logs, clock and
// recordings do not leak from one test into the next.
class AudioRecorderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recordsTheLoudestChannelToAValidWav();
    void stateTableOfStartStopCancel();
    void cancelAfterStopDeletesTheReturnedFile();
    void finishedRecordingsGiveBackTheirFileBlocks();
    void cancelWhileAStartWaitsCallsTheStartOff();
    void aCalledOffStartLeavesTheNextRecordingItsEngine();
    void silenceAutoStop_data();
    void silenceAutoStop();
    void lengthCapHandsOnAValidFile();
    void maxDuration_data();
    void maxDuration();
    void settingsAreHeldToTheirRanges();
    void microphoneHandBack_data();
    void microphoneHandBack();
    void newRecordingWithinTheHandBackKeepsItsClassifier();
    void aClassifierFoundRunningIsLeftRunning();
    void classifierStatisticsCoverTheRecording();
    void failingDisk_data();
    void failingDisk();
    void writeFailureRacingTheStopDropsTheFile();
    void recordingsFolderThatCannotBeMadeLeavesTheAmbientAlone();
    void speechVerdicts_data();
    void speechVerdicts();
    void monoExtractionAndLevels_data();
    void monoExtractionAndLevels();
    void unusableInputFormatFailsTheStartCleanly();
    void pinChangesDuringARecordingWaitForTheNextStart();
};

// The left channel carries near-silence and the right one the tone, so comparing the file with
// `pushed` shows which channel was kept and that no sample was lost or altered. 15 cycles are
// 72000 frames, or 288000 bytes of 32-bit floats against a block of 262144.
void AudioRecorderTest::recordsTheLoudestChannelToAValidWav()
{
    RecorderWorld world;
    QCOMPARE(world.startFast(), std::nullopt);
    QCOMPARE(world.recorder.state().kind(), Kind::recording);
    QCOMPARE(world.recorder.sampleRate(), 48000);
    // Exactly one lease call: the ambient listener is suspended once and, while the recording
    // runs, not resumed.
    QCOMPARE(world.ambient.leaseCalls, QStringList{u"suspend:fast hotkey recorder needs exclusive input"_s});

    // Past one 256 KiB block, so a block write and the final flush both reach the file.
    for (int i = 0; i < 15; ++i)
        world.pushCycle(0.5f);
    QVERIFY(world.recorder.audioLevel() > 0.8f);
    QCOMPARE(world.recorder.elapsedSeconds(), 1.5);

    const auto stopped = world.recorder.stop();
    QVERIFY(stopped);
    QCOMPARE(stopped.value().durationSeconds, 1.5);
    QCOMPARE(world.recorder.state(), AudioRecorderState::stopped(stopped.value().path, 1.5));
    QCOMPARE(world.recorder.audioLevel(), 0.0f);
    // The stop returns before the file is known to be complete, so the file must not be read until
    // this wait is over.
    QCOMPARE(world.awaitFileClosed(), std::nullopt);

    const QString path = stopped.value().path;
    QCOMPARE(QFileInfo(path).dir().path(), world.folder);
    QVERIFY(QFileInfo(path).fileName().endsWith(u".wav"_s));
    QCOMPARE(framesOf(path), qint64(world.pushed.size()));
    int rate = 0;
    const auto samples = AudioFixtures::readFile(path, &rate);
    QCOMPARE(rate, 48000);
    QVERIFY(samples == world.pushed);
    // Neither the group nor other users may read a recording.
    QCOMPARE(QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

    // A second stop hands back the same recording and starts nothing new.
    const auto again = world.recorder.stop();
    QVERIFY(again);
    QCOMPARE(again.value(), stopped.value());
}

// Walks through the calls that are refused in a given state and checks that a refusal leaves state
// and ambient listener as they were.
void AudioRecorderTest::stateTableOfStartStopCancel()
{
    RecorderWorld world;
    QCOMPARE(world.recorder.stop().error().kind(), AudioRecorderError::Kind::noActiveSession);

    world.permissions.microphone = MicrophonePermissionState::Denied;
    QCOMPARE(world.startFast()->description(), u"Microphone permission denied."_s);
    QCOMPARE(world.recorder.state().kind(), Kind::idle);
    // The permission is checked before the ambient listener is disturbed, so a denied start has
    // nothing to undo.
    QVERIFY(world.ambient.leaseCalls.isEmpty());

    world.permissions.microphone = MicrophonePermissionState::Authorized;
    QCOMPARE(world.startFast(), std::nullopt);
    // The refused second start must not end the recording already running.
    QCOMPARE(world.startFast()->kind(), AudioRecorderError::Kind::alreadyRecording);
    QCOMPARE(world.recorder.state().kind(), Kind::recording);

    // Stop right after the start: the file holds the header alone, the length is wall-clock time.
    world.clock.advance(300);
    const auto stopped = world.recorder.stop();
    QCOMPARE(stopped.value().durationSeconds, 0.3);
    QCOMPARE(world.awaitFileClosed(), std::nullopt);
    // 44 bytes is the WAV header with no sample data. The next check returns 0 rather than -1, so
    // even an empty recording is a file that libsndfile opens.
    QCOMPARE(QFileInfo(stopped.value().path).size(), 44);
    QCOMPARE(framesOf(stopped.value().path), 0);

    // Cancel while idle deletes nothing and resumes nothing.
    RecorderWorld idle;
    idle.recorder.cancel();
    idle.awaitFinalization();
    idle.clock.advance(1000);
    QCOMPARE(idle.recorder.state().kind(), Kind::idle);
    QVERIFY(idle.ambient.leaseCalls.isEmpty());
    QCOMPARE(idle.recorder.stop().error().kind(), AudioRecorderError::Kind::noActiveSession);
}

// The owner may still discard a recording after the stop has handed out its path. The cancel then
// removes the file, clears the meter count and forgets the result, so a later stop has nothing to
// return.
void AudioRecorderTest::cancelAfterStopDeletesTheReturnedFile()
{
    RecorderWorld world;
    QCOMPARE(world.startFast(), std::nullopt);
    world.pushCycle(0.3f);
    const auto stopped = world.recorder.stop();
    world.recorder.cancel();
    world.awaitFinalization();
    QVERIFY(!QFile::exists(stopped.value().path));
    QCOMPARE(world.recorder.state().kind(), Kind::idle);
    QCOMPARE(world.recorder.meterSampleCount(), 0);
    QCOMPARE(world.recorder.stop().error().kind(), AudioRecorderError::Kind::noActiveSession);
}

// A recorder records for as long as the application runs: what a recording's file took (the
// writer's block of a quarter of a mebibyte and more) goes once its file is closed, not at the end.
void AudioRecorderTest::finishedRecordingsGiveBackTheirFileBlocks()
{
    RecorderWorld world;
    const auto record = [&world] {
        QCOMPARE(world.startFast(), std::nullopt);
        for (int cycle = 0; cycle < 3; ++cycle)
            world.pushCycle(0.5f);
        QVERIFY(world.recorder.stop());
        QCOMPARE(world.awaitFileClosed(), std::nullopt);
        world.awaitFinalization();
        // Past the hand-back of the microphone and the old engine's disposal.
        for (int step = 0; step < 20; ++step) {
            world.clock.advance(1000);
            RecorderWorld::pump();
        }
        // What the test itself keeps of each recording.
        world.pushed.clear();
        // Clearing a vector keeps its capacity, which would otherwise count as memory held by the
        // recorder.
        world.pushed.shrink_to_fit();
        world.log.clear();
    };
    // The first one also fills what the recorder keeps for good.
    record();
    const qint64 before = heapInUse();
    constexpr int recordings = 8;
    // A failed QCOMPARE inside the lambda returns from the lambda alone, so the loop has to look
    // at the test's status to stop.
    for (int recording = 0; recording < recordings && !QTest::currentTestFailed(); ++recording)
        record();
    const qint64 kept = heapInUse() - before;
    // Eight recordings together must keep less than one writer block. If each kept its block, the
    // total would be eight times the limit.
    QVERIFY2(kept < qint64(WAVStreamWriter::BlockBytes),
             qPrintable(u"%1 recordings kept %2 bytes"_s.arg(recordings).arg(kept)));
}

void AudioRecorderTest::cancelWhileAStartWaitsCallsTheStartOff()
{
    RecorderWorld world;
    QCOMPARE(world.startFast(), std::nullopt);
    world.pushCycle(0.5f);
    QVERIFY(world.recorder.stop());
    // The next start waits for the stopped file to close; the owner gives up meanwhile.
    auto start = world.recorder.startFastHotkey(false);
    QCOMPARE(world.recorder.state().kind(), Kind::preparing);
    world.recorder.cancel();
    const auto refused = QCoro::waitFor(std::move(start));
    // The abandoned start must report an error, so its caller cannot take it for a running
    // recording.
    QVERIFY(refused);
    QCOMPARE(world.recorder.state().kind(), Kind::idle);

    // Nothing records behind the owner's back, and the microphone goes back.
    world.awaitFinalization();
    world.clock.advance(1000);
    world.pushCycle(0.5f);
    QCOMPARE(world.recorder.state().kind(), Kind::idle);
    QCOMPARE(world.recorder.meterSampleCount(), 0);
    QCOMPARE(world.ambient.exclusiveSuspensions, 0);
    // The list is empty although one recording had been stopped properly: the cancel discards that
    // earlier file as well as the pending start.
    QVERIFY(wavFiles(world.folder).isEmpty());
}

// The called-off start wakes only once the next start records: it leaves that recording's
// engine in place, so everything the next start hears is in its file.
void AudioRecorderTest::aCalledOffStartLeavesTheNextRecordingItsEngine()
{
    RecorderWorld world;
    QCOMPARE(world.startFast(), std::nullopt);
    world.pushCycle(0.5f);
    QVERIFY(world.recorder.stop());
    // Held unawaited on purpose, so that its outcome is collected only after the following start
    // has begun to record.
    auto calledOff = world.recorder.startFastHotkey(false);
    world.recorder.cancel();
    QCOMPARE(world.startFast(), std::nullopt);
    // Taken while the new recording runs. An unchanged count after the cancelled start has
    // finished shows that it did not put another engine in place.
    const int engines = world.engines.created;
    world.pushCycle(0.5f);
    QVERIFY(QCoro::waitFor(std::move(calledOff)));
    QCOMPARE(world.engines.created, engines);
    world.pushCycle(0.5f);

    const auto stopped = world.recorder.stop();
    QVERIFY(stopped);
    QCOMPARE(world.awaitFileClosed(), std::nullopt);
    // Two cycles of 4800 frames, 9600 in all. The cycle pushed before the first stop belongs to
    // the earlier file, and a swapped engine would have lost the last one.
    QCOMPARE(framesOf(stopped.value().path), qint64(2 * RecorderWorld::cycleFrames));
}

void AudioRecorderTest::silenceAutoStop_data()
{
    // One letter per 0.1 s cycle: v voiced, s silent, z digital zero; q and b a hair above and below
    // the -42 dBFS voiced floor.
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("firesAfterCycle"); // 1-based; 0: never

    // The run starts with the first silent cycle; the event comes on the first one 2.0 s later.
    QTest::newRow("voiced then silence") << u"v"_s + QString(25, u's') << true << 22;
    // The second voiced cycle is number 17, so the run begins again at 18 and fires at 18 + 20 =
    // 38.
    QTest::newRow("a voiced cycle restarts the run")
        << u"v"_s + QString(15, u's') + u"v"_s + QString(25, u's') << true << 38;
    QTest::newRow("just above the voiced floor restarts the run")
        << u"v"_s + QString(15, u's') + u"q"_s + QString(25, u's') << true << 38;
    // Cycle 17 is not silent, yet it stays below the floor, so the run counted from cycle 2 goes
    // on and still fires at 22.
    QTest::newRow("just below the voiced floor continues the run")
        << u"v"_s + QString(15, u's') + u"b"_s + QString(25, u's') << true << 22;
    // Four seconds of zeros are twice the usual wait, but a recording that has heard nothing
    // voiced yet is not ended for silence.
    QTest::newRow("silent from the start never fires") << QString(40, u'z') << true << 0;
    QTest::newRow("switched off") << u"v"_s + QString(30, u's') << false << 0;
}

void AudioRecorderTest::silenceAutoStop()
{
    QFETCH(QString, script);
    QFETCH(bool, enabled);
    QFETCH(int, firesAfterCycle);

    RecorderWorld world;
    world.recorder.setSilenceAutoStopEnabled(enabled);
    QCOMPARE(world.startFast(), std::nullopt);
    // A sine's RMS is its amplitude / sqrt 2: v is -6 dBFS, q -41.1, b -42.3, and s -54 dBFS is
    // below the -42 voiced floor yet audible.
    const std::map<QChar, float> amplitude{{u'v', 0.7f}, {u'q', 0.0125f}, {u'b', 0.0109f}, {u's', 0.003f}, {u'z', 0.0f}};
    int firedAt = 0;
    // The script runs on past the first event, so that a second announcement of the same silence
    // would be caught.
    for (int i = 0; i < script.size(); ++i) {
        world.pushCycle(amplitude.at(script.at(i)));
        if (firedAt == 0 && !world.silenceAutoStops.isEmpty())
            firedAt = i + 1;
    }
    QCOMPARE(firedAt, firesAfterCycle);
    QVERIFY(world.silenceAutoStops.size() <= 1);
    // Silence only announces; the owner stops.
    QCOMPARE(world.recorder.state().kind(), Kind::recording);
    QCOMPARE(world.recorder.everAudible(), script.contains(u'v'));
}

// Reaching the maximum length ends the recording without a call to `stop`. The owner is told
// through the same signal as for silence and then collects the file with an ordinary stop.
void AudioRecorderTest::lengthCapHandsOnAValidFile()
{
    RecorderWorld world;
    world.recorder.setMaxDurationOverrideSec(60.0);
    QCOMPARE(world.startFast(), std::nullopt);
    for (int i = 0; i < 15; ++i)
        world.pushCycle(0.5f);
    // The 15 cycles already moved the clock by 1.5 s, so this brings it to exactly 60 s.
    world.clock.advance(60'000 - 1'500);

    QCOMPARE(world.recorder.state().kind(), Kind::stopped);
    QCOMPARE(world.recorder.state().durationSeconds(), 60.0);
    QCOMPARE(world.silenceAutoStops.size(), 1);
    // The microphone goes back at once, not after the stop's delay.
    QCOMPARE(world.ambient.exclusiveSuspensions, 0);

    // The owner's stop returns the capped file, and the file is whole once awaited: its header
    // counts every frame.
    const auto stopped = world.recorder.stop();
    QVERIFY(stopped);
    QCOMPARE(stopped.value().durationSeconds, 60.0);
    QCOMPARE(world.awaitFileClosed(), std::nullopt);
    // Only 1.5 s of audio was pushed, so the file holds 72000 frames while the reported duration,
    // taken from the clock, is 60 s.
    QCOMPARE(framesOf(stopped.value().path), qint64(world.pushed.size()));

    // Late buffers of the capped recording change nothing.
    world.hardware.pushCycle(world.builtInMic, QList<float>(200, 0.5f), 2);
    RecorderWorld::pump();
    QCOMPARE(world.recorder.meterSampleCount(), 15);
}

// An invalid QVariant leaves the setting unset, and an override of 0 means there is none.
void AudioRecorderTest::maxDuration_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<double>("override");
    QTest::addColumn<double>("expected");

    QTest::newRow("absent") << QVariant() << 0.0 << 600.0;
    // Zero counts as unset and gives the default of 600, whereas 30 in the next row is a real
    // value and is raised to the floor of 60.
    QTest::newRow("zero") << QVariant(0) << 0.0 << 600.0;
    QTest::newRow("below the floor") << QVariant(30) << 0.0 << 60.0;
    QTest::newRow("inside") << QVariant(240) << 0.0 << 240.0;
    QTest::newRow("above the ceiling") << QVariant(9999) << 0.0 << 600.0;
    QTest::newRow("positive override wins") << QVariant(240) << 90.0 << 90.0;
}

void AudioRecorderTest::maxDuration()
{
    QFETCH(QVariant, stored);
    QFETCH(double, override);
    QFETCH(double, expected);

    RecorderWorld world;
    if (stored.isValid())
        world.settings.setValue(QString::fromLatin1(RecorderSettings::maxDictationSec.key), stored);
    world.recorder.setMaxDurationOverrideSec(override);
    QCOMPARE(world.recorder.maxDuration(), expected);
}

// Out-of-range values are pulled to the nearest limit rather than refused: 10 s becomes 8 s and
// 0.05 s becomes 0.2 s.
void AudioRecorderTest::settingsAreHeldToTheirRanges()
{
    RecorderWorld world;
    world.recorder.setSilenceAutoStopSeconds(10);
    QCOMPARE(world.recorder.silenceAutoStopSeconds(), 8.0);
    world.recorder.setSilenceAutoStopSeconds(0.05);
    QCOMPARE(world.recorder.silenceAutoStopSeconds(), 0.2);

    const QString key = QString::fromLatin1(RecorderSettings::voicedFloorDb.key);
    // The unset case has to come first, because the values stored by later entries stay in the
    // settings. A stored floor may lower the default of -42 down to -70 but not raise it, and text
    // that is no number falls back to -42.
    const QList<std::pair<QVariant, float>> floors{
        {QVariant(), -42.f}, {QVariant(-30), -42.f}, {QVariant(-55), -55.f}, {QVariant(-90), -70.f},
        {QVariant(u"loud"_s), -42.f}};
    for (const auto &[stored, expected] : floors) {
        if (stored.isValid())
            world.settings.setValue(key, stored);
        QCOMPARE(AudioRecorderService::userPreferredVoicedFloorDb(world.settings), expected);
    }
}

// A cancel gives the microphone back after 450 ms and a stop after 850 ms. A sign-out in between
// turns the resume into a logged skip, with its own step name for each of the two.
void AudioRecorderTest::microphoneHandBack_data()
{
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<bool>("signedOut");
    QTest::addColumn<qint64>("delayMs");
    QTest::addColumn<QString>("skipStep");

    QTest::newRow("stop") << false << false << qint64(850) << QString();
    QTest::newRow("cancel") << true << false << qint64(450) << QString();
    QTest::newRow("stop, signed out meanwhile") << false << true << qint64(850)
                                                << u"ambient_resume_skipped_post_sign_out"_s;
    QTest::newRow("cancel, signed out meanwhile") << true << true << qint64(450)
                                                  << u"ambient_resume_skipped_post_sign_out_cancel"_s;
}

void AudioRecorderTest::microphoneHandBack()
{
    QFETCH(bool, cancelled);
    QFETCH(bool, signedOut);
    QFETCH(qint64, delayMs);
    QFETCH(QString, skipStep);

    RecorderWorld world;
    QCOMPARE(world.startFast(), std::nullopt);
    world.pushCycle(0.5f);
    // The start recorded on a fresh engine.
    QCOMPARE(world.engines.created, 2);
    QString path;
    if (cancelled)
        world.recorder.cancel();
    else
        path = world.recorder.stop().value().path;
    world.awaitFinalization();
    if (signedOut)
        world.session.signOut(false);

    // One millisecond short of the delay the suspension must still be held; the next one releases
    // it. This pins the delay exactly instead of merely bounding it.
    world.clock.advance(delayMs - 1);
    QCOMPARE(world.ambient.exclusiveSuspensions, 1);
    world.clock.advance(1);
    // After a sign-out the ambient listener must not start listening again, so its suspension
    // stays in place.
    QCOMPARE(world.ambient.exclusiveSuspensions, signedOut ? 1 : 0);
    QCOMPARE(world.log.steps().contains(skipStep), signedOut);
    QCOMPARE(wavFiles(world.folder).size(), cancelled ? 0 : 1);
    // By now the used engine has been replaced too, rather than reused.
    QCOMPARE(world.engines.created, 3);
}

// Two recordings overlap in their after-effects: the first one's delayed hand-back falls due while
// the second is running and must not take away its engine, its classifier or its exclusive use of
// the microphone.
void AudioRecorderTest::newRecordingWithinTheHandBackKeepsItsClassifier()
{
    RecorderWorld world;
    QCOMPARE(QCoro::waitFor(world.recorder.start(0)), std::nullopt);
    world.pushCycle(0.5f);
    QVERIFY(world.recorder.stop());
    world.clock.advance(100);
    // Starts before the 850 ms rebuild: it waits for the file and clean-up, then takes a new engine.
    QCOMPARE(QCoro::waitFor(world.recorder.start(0)), std::nullopt);
    QCOMPARE(world.classifier.starts, 2);
    const int engines = world.engines.created;
    // Goes past the point at which the first stop's 850 ms would have run out.
    world.clock.advance(1000);
    // The stop's own rebuild was called off by the start.
    QCOMPARE(world.engines.created, engines);
    // The first recording's hand-back gave its suspension back but left the new classifier running.
    QCOMPARE(world.classifier.stops, 0);
    QVERIFY(world.classifier.running);
    // The one suspension left is the second recording's own.
    QCOMPARE(world.ambient.exclusiveSuspensions, 1);
    world.pushCycle(0.5f);
    // The count starts afresh with each recording, and the cycle arriving at all shows that the
    // second engine still captures.
    QCOMPARE(world.recorder.meterSampleCount(), 1);
}

// The ambient listener's classifier run serves the recording; stopping, cancelling and the
// hand-back leave it running.
void AudioRecorderTest::aClassifierFoundRunningIsLeftRunning()
{
    // Stop and cancel take different ways out of a recording, so each gets its own world and the
    // same checks.
    for (const bool cancelled : {false, true}) {
        RecorderWorld world;
        world.classifier.running = true;
        QCOMPARE(QCoro::waitFor(world.recorder.start(0)), std::nullopt);
        // The recorder asks for a start even though the classifier is already running. It must
        // remember that it was found running, or the hand-back would end the ambient listener's
        // run too.
        QCOMPARE(world.classifier.starts, 1);
        world.pushCycle(0.5f);
        QVERIFY(world.classifier.pushedBuffers > 0);
        if (cancelled)
            world.recorder.cancel();
        else
            QVERIFY(world.recorder.stop());
        world.awaitFinalization();
        world.clock.advance(1000);
        QCOMPARE(world.classifier.stops, 0);
        QVERIFY(world.classifier.running);
    }
}

// Only ticks within the recording count. The two inside give a mean of (0.9 + 0.5) / 2 = 0.7 and a
// minimum of 0.5; had the earlier tick of 0 been included, the minimum would be 0 and the mean
// about 0.47.
void AudioRecorderTest::classifierStatisticsCoverTheRecording()
{
    RecorderWorld world;
    const QDateTime begin = world.clock.now();
    QCOMPARE(QCoro::waitFor(world.recorder.start(0)), std::nullopt);
    world.classifier.addTick(begin.addMSecs(-500), 0.0f); // before the recording
    world.classifier.addTick(begin.addMSecs(500), 0.9f);
    world.classifier.addTick(begin.addMSecs(1000), 0.5f);
    // Twelve cycles make the recording 1.2 s long, so the ticks at 0.5 s and 1.0 s both fall
    // inside it.
    for (int i = 0; i < 12; ++i)
        world.pushCycle(0.5f);
    QVERIFY(world.classifier.pushedBuffers > 0);
    QVERIFY(world.recorder.stop());
    QCOMPARE(world.recorder.speechClassifierTickCount(), 2);
    QCOMPARE(world.recorder.speechConfidenceMean(), 0.7f);
    QCOMPARE(world.recorder.speechConfidenceMin(), 0.5f);
    QVERIFY(world.recorder.speechClassifierListened());

    // The fast path does not feed the classifier, so its statistics are empty and say so.
    world.awaitFinalization();
    QCOMPARE(world.startFast(), std::nullopt);
    world.pushCycle(0.5f);
    QVERIFY(world.recorder.stop());
    // The ticks of the first recording must not show up in the second one's statistics.
    QCOMPARE(world.recorder.speechClassifierTickCount(), 0);
    QVERIFY(!world.recorder.speechClassifierListened());
}

// Each row makes the disk fill up at another stage of a recording. A cycle takes 19200 bytes in
// the file and blocks are written 262144 bytes at a time, which decides when the limit is met. In
// the last row 20 cycles make 384000 bytes: the first block fits below 300000, and the remainder
// fails when the stop flushes it.
void AudioRecorderTest::failingDisk_data()
{
    QTest::addColumn<qint64>("limitBytes");
    QTest::addColumn<int>("cyclesBeforeLimit");
    QTest::addColumn<int>("cyclesAfterLimit");

    // The header itself cannot be written: the start fails.
    QTest::newRow("full before the start") << qint64(20) << 0 << 0;
    // The first 256 KiB block hits the full disk while recording.
    QTest::newRow("full while recording") << qint64(100'000) << 0 << 15;
    // Everything fits until the last flush at the stop.
    QTest::newRow("full at the stop") << qint64(300'000) << 15 << 5;
}

// The stage of the failure decides who reports it: the start itself, the stop after the recording
// has ended on its own, or the wait for the file after a stop that succeeded.
void AudioRecorderTest::failingDisk()
{
    QFETCH(qint64, limitBytes);
    QFETCH(int, cyclesBeforeLimit);
    QFETCH(int, cyclesAfterLimit);

    RecorderWorld world;
    QVERIFY(QDir().mkpath(world.folder));
    std::optional<AudioRecorderError> failure;
    // No cycles after the limit marks the row in which the start is meant to fail, so the limit is
    // set before the start. In the other rows it comes afterwards, so that the header can still be
    // written.
    if (cyclesAfterLimit == 0) {
        FileSizeLimit disk{rlim_t(limitBytes)};
        failure = world.startFast();
        QVERIFY(failure);
        QCOMPARE(failure->kind(), AudioRecorderError::Kind::startFailed);
        QCOMPARE(world.recorder.state().kind(), Kind::idle);
    } else {
        QCOMPARE(world.startFast(), std::nullopt);
        for (int i = 0; i < cyclesBeforeLimit; ++i)
            world.pushCycle(0.5f);
        FileSizeLimit disk{rlim_t(limitBytes)};
        for (int i = 0; i < cyclesAfterLimit; ++i)
            world.pushCycle(0.5f);
        const bool failsWhileRecording = cyclesBeforeLimit == 0;
        if (failsWhileRecording) {
            // The recording ends on its own, and its owner learns it through the stop.
            QTRY_COMPARE(world.recorder.state().kind(), Kind::failed);
            QCOMPARE(world.silenceAutoStops.size(), 1);
            const auto stopped = world.recorder.stop();
            QVERIFY(!stopped);
            failure = stopped.error();
            // Collecting the error clears the failed state, and the recorder is ready for another
            // start.
            QCOMPARE(world.recorder.state().kind(), Kind::idle);
        } else {
            QVERIFY(world.recorder.stop());
            // The stop has already succeeded when the last flush fails, so only this wait can tell
            // the owner that the file is lost.
            failure = world.awaitFileClosed();
        }
        QVERIFY(failure);
        QCOMPARE(failure->kind(), AudioRecorderError::Kind::writeFailed);
        QVERIFY(failure->description().startsWith(u"Couldn’t save the recording: "_s));
        // A single entry: one failure is reported once, however many writes came after it.
        QCOMPARE(world.faults.signatures(), QStringList{u"audio_recorder.write_failed"_s});
    }
    world.awaitFinalization();
    world.clock.advance(1000);
    // No broken file is left to hand on, and the microphone went back.
    QTRY_VERIFY(wavFiles(world.folder).isEmpty());
    QCOMPARE(world.ambient.exclusiveSuspensions, 0);
}

// Covers the order in which the stop overtakes the news of the write failure. The stop succeeds,
// the wait for the file returns the error, and the notice that arrives late must neither keep the
// file nor report the fault again.
void AudioRecorderTest::writeFailureRacingTheStopDropsTheFile()
{
    RecorderWorld world;
    QCOMPARE(world.startFast(), std::nullopt);
    {
        FileSizeLimit disk{rlim_t(100'000)};
        // A block fails on the writer queue while the main thread is busy: the owner's stop comes
        // before the recorder hears of the failure.
        for (int i = 0; i < 15; ++i)
            world.pushCycle(0.5f, false);
        QVERIFY(world.recorder.stop());
        const auto failure = world.awaitFileClosed();
        QVERIFY(failure);
        QCOMPARE(failure->kind(), AudioRecorderError::Kind::writeFailed);
    }
    // Lets the queued failure notice arrive before the file list and the fault log are read.
    RecorderWorld::pump();
    QVERIFY(wavFiles(world.folder).isEmpty());
    QCOMPARE(world.faults.signatures(), QStringList{u"audio_recorder.write_failed"_s});
}

void AudioRecorderTest::recordingsFolderThatCannotBeMadeLeavesTheAmbientAlone()
{
    RecorderWorld world;
    // An ordinary file under the folder's name keeps the directory from being created.
    QFile blocker(world.folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const auto error = world.startFast();
    QVERIFY(error);
    QCOMPARE(error->kind(), AudioRecorderError::Kind::folderUnavailable);
    QCOMPARE(world.recorder.state().kind(), Kind::idle);
    // The folder is prepared before the microphone is claimed, so this failure causes no suspend
    // and needs no resume.
    QVERIFY(world.ambient.leaseCalls.isEmpty());
}

// The two verdicts are independent. Three loud updates are too few for likely speech but loud
// enough to be non-trivial, while four faint ones are the reverse: enough updates, but too quiet.
void AudioRecorderTest::speechVerdicts_data()
{
    QTest::addColumn<QList<float>>("amplitudes");
    QTest::addColumn<bool>("likely");
    QTest::addColumn<bool>("nonTrivial");

    // Meter levels: 0.5 → 0.90, 0.003 → 0.08, 0.0018 → 0.05 (rounded below 0.05).
    QTest::newRow("three loud updates") << QList<float>{0.5f, 0.5f, 0.5f} << false << true;
    QTest::newRow("four loud updates") << QList<float>{0.5f, 0.5f, 0.5f, 0.5f} << true << true;
    QTest::newRow("four faint updates") << QList<float>{0.003f, 0.003f, 0.003f, 0.003f} << true << false;
    QTest::newRow("peak at the threshold") << QList<float>{0.0014f, 0.0014f, 0.0014f, 0.0014f} << false << false;
}

void AudioRecorderTest::speechVerdicts()
{
    QFETCH(QList<float>, amplitudes);
    QFETCH(bool, likely);
    QFETCH(bool, nonTrivial);

    RecorderWorld world;
    QCOMPARE(world.startFast(), std::nullopt);
    for (const float amplitude : amplitudes)
        world.pushCycle(amplitude);
    QVERIFY(world.recorder.stop());
    QCOMPARE(world.recorder.containsLikelySpeech(), likely);
    QCOMPARE(world.recorder.containsNonTrivialSpeech(), nonTrivial);
}

void AudioRecorderTest::monoExtractionAndLevels_data()
{
    QTest::addColumn<int>("type"); // AudioFormat::SampleType
    QTest::addColumn<bool>("interleaved");
    QTest::addColumn<QList<QList<float>>>("channels");
    QTest::addColumn<int>("expectedChannel"); // -1: nothing comes out
    QTest::addColumn<float>("expectedDb");
    QTest::addColumn<float>("expectedMeter");

    const auto f32 = int(AudioFormat::SampleType::float32);
    const QList<float> zeros(1024, 0.0f);
    const QList<float> half(1024, 0.5f);
    QList<float> speech(1024);
    // Alternating between 0.5 and -0.5 gives the same RMS as the constant signal, so both share
    // their expected values.
    for (int i = 0; i < speech.size(); ++i)
        speech[i] = (i % 2 == 0) ? 0.5f : -0.5f;

    // The logarithm of zero has no finite value, so silence is reported as -160 dB, which the
    // meter shows as 0.
    QTest::newRow("1024 zeros") << f32 << true << QList<QList<float>>{zeros} << 0 << -160.f << 0.f;
    QTest::newRow("constant 0.5") << f32 << true << QList<QList<float>>{half} << 0 << -6.0206f << 0.8997f;
    QTest::newRow("stereo, speech on the right") << f32 << true << QList<QList<float>>{zeros, speech} << 1 << -6.0206f
                                                 << 0.8997f;
    QTest::newRow("planar stereo, speech on the left") << f32 << false << QList<QList<float>>{speech, zeros} << 0
                                                       << -6.0206f << 0.8997f;
    // With no louder channel to prefer, the first one is kept, so silence still yields samples
    // instead of an empty result.
    QTest::newRow("silent stereo keeps channel 0") << f32 << true << QList<QList<float>>{zeros, zeros} << 0 << -160.f
                                                   << 0.f;
    QTest::newRow("integer samples are refused") << int(AudioFormat::SampleType::int16) << true
                                                 << QList<QList<float>>{half} << -1 << 0.f << 0.f;
}

void AudioRecorderTest::monoExtractionAndLevels()
{
    QFETCH(int, type);
    QFETCH(bool, interleaved);
    QFETCH(QList<QList<float>>, channels);
    QFETCH(int, expectedChannel);
    QFETCH(float, expectedDb);
    QFETCH(float, expectedMeter);

    const auto frames = quint32(channels.first().size());
    const auto format = AudioFormat::make(AudioFormat::SampleType(type), 48000, quint32(channels.size()), interleaved);
    auto buffer = AudioPcmBuffer::make(*format, frames);
    QVERIFY(buffer);
    buffer->setFrameLength(frames);
    for (quint32 c = 0; c < quint32(channels.size()); ++c) {
        for (quint32 f = 0; f < frames; ++f)
            buffer->setSampleAt(f, c, channels[c][f]);
    }

    const auto mono = AudioRecorderService::extractMonoSamples(*buffer);
    // A refused format gives an empty vector rather than an error, and the level columns of such a
    // row are not used.
    if (expectedChannel < 0) {
        QVERIFY(mono.empty());
        return;
    }
    // The samples must be those of the chosen channel itself, neither mixed with the other one nor
    // scaled.
    QCOMPARE(mono, std::vector<float>(channels[expectedChannel].begin(), channels[expectedChannel].end()));
    const float db = AudioRecorderService::computeRMSdB(mono);
    QVERIFY(qAbs(db - expectedDb) < 1e-3f);
    QVERIFY(qAbs(AudioRecorderService::normalisePower(db) - expectedMeter) < 1e-3f);
}

// A device whose sample rate cannot be read makes the start fail after the microphone was claimed,
// so the test checks that everything is undone: state, lease and file.
void AudioRecorderTest::unusableInputFormatFailsTheStartCleanly()
{
    RecorderWorld world;
    world.hardware.updateDevice(world.builtInMic, [](auto &device) { device.rateUnreadable = true; });
    // Attached before the start, because the failed state is gone again by the time the start
    // returns.
    QSignalSpy states(&world.recorder, &AudioRecorderService::stateChanged);
    const auto error = world.startFast();
    QVERIFY(error);
    QCOMPARE(error->description(), u"Couldn’t start recording: Input audio format unavailable (0Hz / 0ch)."_s);
    QList<RecordingEventLog::Entry> refusals;
    for (const auto &entry : world.log.entries(EventKind::gateDrop)) {
        if (entry.payload.value(u"step"_s) == u"hotkey_invalid_input_format"_s)
            refusals.append(entry);
    }
    // The refusal is logged once, so a retry within the same start would show up here as a second
    // entry.
    QCOMPARE(refusals.size(), 1);
    QCOMPARE(refusals.first().message, u"Hotkey recorder refused invalid input format at fast hotkey tap"_s);
    QCOMPARE(refusals.first().payload.value(u"stage"_s), u"fast hotkey tap"_s);
    // Published as failed for a moment, then idle again; the microphone went straight back.
    QCOMPARE(states.size(), 3);
    QCOMPARE(states.at(1).first().value<AudioRecorderState>().kind(), Kind::failed);
    QCOMPARE(world.recorder.state().kind(), Kind::idle);
    // The clock has not moved, so the resume follows the failure directly, without the delay used
    // after a stop or cancel.
    QCOMPARE(world.ambient.leaseCalls, (QStringList{u"suspend:fast hotkey recorder needs exclusive input"_s,
                                                    u"resume:fast hotkey recorder start failed"_s}));
    QVERIFY(wavFiles(world.folder).isEmpty());
}

// Choosing another microphone during a recording must not cut it off. Only a pin for the hotkey
// mode concerns the recorder, so the one for the ambient mode leaves no deferral in the log.
void AudioRecorderTest::pinChangesDuringARecordingWaitForTheNextStart()
{
    RecorderWorld world;
    QCOMPARE(world.startFast(), std::nullopt);
    world.log.clear();
    world.devices.setPin(world.uid(world.usbMic), DeviceMode::ambient);
    QVERIFY(!world.log.steps().contains(u"hotkey_pin_change_deferred"_s));
    world.devices.setPin(world.uid(world.usbMic), DeviceMode::hotkey);
    QVERIFY(world.log.steps().contains(u"hotkey_pin_change_deferred"_s));

    // The running recording keeps its microphone; the next one binds the new pin.
    world.pushCycle(0.5f);
    // The cycle went into the built-in microphone, so a counted update shows that the recorder is
    // still listening to it.
    QCOMPARE(world.recorder.meterSampleCount(), 1);
    QVERIFY(world.recorder.stop());
    world.awaitFinalization();
    QCOMPARE(world.startFast(), std::nullopt);
    QCOMPARE(world.hardware.startedCaptures(world.usbMic), 1);
    // The built-in microphone was used by the first recording, so a count of 0 also shows that its
    // capture has ended.
    QCOMPARE(world.hardware.startedCaptures(world.builtInMic), 0);
}

QTEST_GUILESS_MAIN(AudioRecorderTest)
#include "tst_audio_recorder.moc"
