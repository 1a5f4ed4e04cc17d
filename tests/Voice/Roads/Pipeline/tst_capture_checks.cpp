// What happens to a finished recording: empty and too-quiet clips are dropped with the right
// message, silent-classifier clips are kept for diagnosis only when a classifier exists, the
// normaliser runs in memory or on disk by length, and a demoted session's checks leave the
// current session's phase alone.
#include "support/PipelineFixture.h"
#include "Core/BusinessConfig.h"
#include "Core/RuntimeFolder.h"
#include "Voice/Roads/Pipeline/MicConflictSnapshot.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

class TestCaptureChecks : public QObject
{
    Q_OBJECT

    std::unique_ptr<PipelineFixture> f;

    void recordAndRelease(double seconds) { QVERIFY(f->recordAndRelease(seconds)); }

    [[nodiscard]] int archivedFiles() const
    {
        return QDir(RuntimeFolder::subfolder(QString::fromLatin1(DebugAudioRetentionService::archiveFolder)))
            .entryList(QDir::Files)
            .size();
    }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<PipelineFixture>();
        QVERIFY(f->start());
    }
    void cleanup() { f.reset(); }

    // Dropped when shorter than 0.3 s, or when neither the recorder's meter nor the classifier
    // heard speech.
    void emptyClips_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<float>("mean");
        QTest::addColumn<bool>("nonTrivial");
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<bool>("saysNoSpeech");
        QTest::addColumn<bool>("backedEmpty");
        QTest::addColumn<QString>("frontmost");
        const QString editor = QString::fromLatin1(PipelineFixture::kHost);

        QTest::newRow("0.3 s of speech") << 0.3 << 3 << 0.8f << true << false << false << false << editor;
        QTest::newRow("0.25 s of speech") << 0.25 << 3 << 0.8f << true << true << false << false << editor;
        QTest::newRow("classifier hears no speech, meter neither") << 2.0 << 3 << 0.1f << false << true << true << true
            << editor;
        QTest::newRow("no classifier ticks, meter silent") << 2.0 << 0 << 0.0f << false << true << false << false
            << editor;
        QTest::newRow("classifier doubts, meter heard speech") << 2.0 << 3 << 0.1f << true << false << true << false
            << editor;
        QTest::newRow("classifier hears speech, meter silent") << 2.0 << 3 << 0.3f << false << false << false << false
            << editor;
        QTest::newRow("nothing heard, browser in front") << 2.0 << 0 << 0.0f << false << true << false << false
                                                         << u"google-chrome"_s;
    }
    void emptyClips()
    {
        QFETCH(double, seconds);
        QFETCH(int, ticks);
        QFETCH(float, mean);
        QFETCH(bool, nonTrivial);
        QFETCH(bool, dropped);
        QFETCH(bool, saysNoSpeech);
        QFETCH(bool, backedEmpty);
        QFETCH(QString, frontmost);
        f->recorder.classifierTicks = ticks;
        f->workspace.bringToFront(frontmost);
        f->recorder.confidenceMean = mean;
        f->recorder.nonTrivialSpeech = nonTrivial;
        recordAndRelease(seconds);

        const auto drops = f->withMessage(u"Dictation dropped: clip appears empty"_s);
        QCOMPARE(drops.size(), dropped ? 1 : 0);
        if (!dropped) {
            QVERIFY(f->waitForDeliveries(1));
            return;
        }
        const QVariantMap payload = drops.first().payload;
        QCOMPARE(payload.value(u"classifier_says_no_speech"_s).toBool(), saysNoSpeech);
        QCOMPARE(payload.value(u"classifier_backed_empty"_s).toBool(), backedEmpty);
        QVERIFY(!payload.contains(u"step"_s));
        QCOMPARE(payload.value(u"frontmost_app"_s).toString(), frontmost);
        // A known microphone holder in front is named instead of the plain no-speech text.
        const QString message = frontmost == QString::fromLatin1(PipelineFixture::kHost)
            ? u"Didn’t catch any speech — try again."_s
            : u"No audio from mic — Google Chrome may be using it. Try quitting it."_s;
        QCOMPARE(f->phase(), DictationPhase::error(message));
        QVERIFY(!QFile::exists(f->recorder.lastFile()));
        f->ai.clock.advance(VoicePipeline::errorFadeMs);
        QCOMPARE(f->phase(), DictationPhase::idle());
        QCOMPARE(f->ai.backend.count("POST", u"/v2/ai"_s), 0);
    }

    // The floor: the setting clamped to -65..-35, else -50 (-55 on Bluetooth input); a level
    // equal to the floor passes. The message names a known microphone holder in front.
    void transcriptionFloor_data()
    {
        QTest::addColumn<qint64>("floorSetting");
        QTest::addColumn<bool>("bluetooth");
        QTest::addColumn<double>("level");
        QTest::addColumn<QString>("frontmost");
        QTest::addColumn<QString>("message");
        const QString editor = QString::fromLatin1(PipelineFixture::kHost);
        const QString noSpeech = u"Didn’t catch any speech — try again."_s;

        QTest::newRow("at the default floor") << qint64(0) << false << -50.0 << editor << QString();
        QTest::newRow("0.1 dB below it") << qint64(0) << false << -50.1 << editor << noSpeech;
        QTest::newRow("Bluetooth floor") << qint64(0) << true << -54.0 << editor << QString();
        QTest::newRow("-70 reads as -65") << qint64(-70) << false << -64.0 << editor << QString();
        QTest::newRow("-20 reads as -35") << qint64(-20) << true << -36.0 << editor << noSpeech;
        QTest::newRow("silent mic") << qint64(0) << false << -80.0 << editor
                                    << u"No audio from mic — check your desktop’s sound settings → Input."_s;
        QTest::newRow("silent mic, browser in front")
            << qint64(0) << false << -80.0 << u"google-chrome"_s
            << u"No audio from mic — Google Chrome may be using it. Try quitting it."_s;
        QTest::newRow("quiet, browser in front") << qint64(0) << false << -60.0 << u"google-chrome"_s << noSpeech;
    }
    void transcriptionFloor()
    {
        QFETCH(qint64, floorSetting);
        QFETCH(bool, bluetooth);
        QFETCH(double, level);
        QFETCH(QString, frontmost);
        QFETCH(QString, message);
        if (floorSetting != 0)
            f->settings.set(BusinessConfig::RmsRejectFloorSettings::setting, floorSetting);
        f->bluetooth = bluetooth;
        f->normalizer.level = level;
        // The session's host is fixed at start; the application in front at the drop only picks the text.
        QVERIFY(f->startSession());
        PipelineFixture::settle();
        f->workspace.bringToFront(frontmost);
        f->ai.clock.advance(1850);
        f->pipeline->stop(VoicePipeline::StopTrigger::manual);
        f->ai.clock.advance(VoicePipeline::manualHandoffMs);
        PipelineFixture::settle();

        if (message.isEmpty()) {
            QVERIFY(f->waitForDeliveries(1));
            QCOMPARE(f->delivery.delivered.first().dictation.host, QString::fromLatin1(PipelineFixture::kHost));
            return;
        }
        QCOMPARE(f->phase(), DictationPhase::error(message));
        const auto drops = f->withMessage(u"Dictation dropped: speech RMS"_s);
        QCOMPARE(drops.size(), 1);
        QCOMPARE(drops.first().payload.value(u"frontmost_app"_s).toString(), frontmost);
        QCOMPARE(drops.first().payload.value(u"is_bluetooth"_s).toBool(), bluetooth);
        QVERIFY(!QFile::exists(f->recorder.lastFile()));
    }

    // A 4 s clip the meter heard but the classifier never scored is kept for diagnosis, and only
    // when a classifier was fed that clip: without one, or with one that was not running for a
    // hotkey capture, every clip has 0 ticks.
    void classifierSilentClipsKept_data()
    {
        QTest::addColumn<bool>("classifier");
        QTest::addColumn<bool>("listened");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<bool>("kept");
        QTest::newRow("4.0 s, classifier fed the clip") << true << true << 4.0 << true;
        QTest::newRow("3.99 s, classifier fed the clip") << true << true << 3.99 << false;
        QTest::newRow("classifier not fed this clip") << true << false << 6.0 << false;
        QTest::newRow("no classifier") << false << false << 6.0 << false;
    }
    void classifierSilentClipsKept()
    {
        QFETCH(bool, classifier);
        QFETCH(bool, listened);
        QFETCH(double, seconds);
        QFETCH(bool, kept);
        f->peers.classifierAvailable = classifier;
        f->recorder.classifierListened = listened;
        f->recorder.classifierTicks = 0;
        f->recorder.nonTrivialSpeech = true;
        const int before = archivedFiles();
        recordAndRelease(seconds);

        QCOMPARE(archivedFiles() - before, kept ? 1 : 0);
        QCOMPARE(f->withStep(u"classifier_silent_capture"_s).size(), kept ? 1 : 0);
        // Not a drop: the clip goes on.
        QVERIFY(f->waitForDeliveries(1));
    }

    // Clips under 20 s are measured in memory; longer ones get a normalised copy, which the flow
    // deletes with the recording.
    void normalisationByLength_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<bool>("fileJob");
        QTest::newRow("19.99 s") << 19.99 << false;
        QTest::newRow("20 s") << 20.0 << true;
    }
    void normalisationByLength()
    {
        QFETCH(double, seconds);
        QFETCH(bool, fileJob);
        recordAndRelease(seconds);
        QVERIFY(f->waitForDeliveries(1));
        QCOMPARE(f->normalizer.fileJobs, fileJob ? 1 : 0);
        QCOMPARE(f->normalizer.inMemoryJobs, fileJob ? 0 : 1);
        if (fileJob)
            QVERIFY(!QFile::exists(f->normalizer.lastCopy));
        QVERIFY(!QFile::exists(f->recorder.lastFile()));
    }

    // A recorder that cannot stop ends the session in the error phase with its own text.
    void recorderStopFailure()
    {
        VoicePipeline::StartRequest request;
        request.armEndWordWatcher = true;
        QVERIFY(f->startSession(request));
        PipelineFixture::settle();
        f->recorder.stopFailure = CaptureFailure(u"CaptureError.noActiveSession"_s, u"No active recording session."_s);
        f->pipeline->stop(VoicePipeline::StopTrigger::manual);
        f->ai.clock.advance(VoicePipeline::manualHandoffMs);

        QCOMPARE(f->phase(), DictationPhase::error(u"No active recording session."_s));
        QCOMPARE(f->faults.signatures(), QStringList{u"voice.recorder_stop_failed"_s});
        QCOMPARE(f->endWords.stops, 1);
        QCOMPARE(f->withMessage(u"Dictation recorder stop failed: "_s).size(), 1);
        f->ai.clock.advance(VoicePipeline::errorFadeMs);
        QCOMPARE(f->phase(), DictationPhase::idle());
    }

    // A failed transcription is reported for retry with its own copy of the recording.
    void failedTranscriptionOffersRetry()
    {
        f->answerTranscriptionsWith(LoopbackBackend::Reply::text(500, "<html>oops</html>"));
        recordAndRelease(2.0);
        QVERIFY(QTest::qWaitFor([&] { return !f->withMessage(u"transcribe failed: "_s).isEmpty(); }, 15000));

        const QVariantMap payload = f->withMessage(u"transcribe failed: "_s).first().payload;
        QCOMPARE(payload.value(u"retry_action"_s).toString(), u"transcribe"_s);
        QCOMPARE(payload.value(u"duration_ms"_s).toLongLong(), 2000);
        const QString copy = payload.value(u"audio_path"_s).toString();
        QVERIFY(copy.contains(QString::fromLatin1(DebugAudioRetentionService::retryFolder)));
        QVERIFY(QFile::exists(copy));
        QVERIFY(f->phase().is(DictationPhase::Kind::error));
        QCOMPARE(f->faults.signatures(), QStringList{u"voice.transcribe_failed"_s});
        QFile::remove(copy);
    }

    // A session cancelled while its recording is checked, or whose pipeline goes meanwhile, leaves
    // neither the recording nor its normalised copy behind: nothing is kept for a retry before the
    // transcription, and nothing is sent.
    void endingDuringChecksLeavesNoFiles_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<bool>("whileFileCloses"); // else while the recorder's statistics finish
        QTest::addColumn<bool>("pipelineGoes");    // else the user cancels
        QTest::newRow("cancel while the file closes") << 2.0 << true << false;
        QTest::newRow("cancel while the statistics finish") << 2.0 << false << false;
        QTest::newRow("cancel with the normalised copy made") << 20.0 << false << false;
        QTest::newRow("pipeline gone with the normalised copy made") << 20.0 << false << true;
    }
    void endingDuringChecksLeavesNoFiles()
    {
        QFETCH(double, seconds);
        QFETCH(bool, whileFileCloses);
        QFETCH(bool, pipelineGoes);
        f->recorder.holdFileClose = whileFileCloses;
        f->recorder.holdFinalization = !whileFileCloses;
        recordAndRelease(seconds);
        const QString recording = f->recorder.lastFile();
        QVERIFY(QFile::exists(recording));
        const bool copyMade = !whileFileCloses && seconds >= VoicePipeline::inMemoryNormalizationLimitSeconds;
        QCOMPARE(QFile::exists(f->normalizer.lastCopy), copyMade);

        if (pipelineGoes)
            f->pipeline.reset();
        else
            f->pipeline->cancel();
        if (whileFileCloses)
            f->recorder.completeFileClose();
        else
            f->recorder.completeFinalization();
        PipelineFixture::settle();

        QVERIFY(!QFile::exists(recording));
        if (copyMade)
            QVERIFY(!QFile::exists(f->normalizer.lastCopy));
        QCOMPARE(f->ai.backend.count("POST", u"/v2/ai"_s), 0);
        if (!pipelineGoes)
            QCOMPARE(f->phase(), DictationPhase::idle());
    }

    // The checks of a session demoted by a newer start report their drop but leave the newer
    // session's phase alone.
    void demotedChecksLeaveCurrentPhase()
    {
        f->recorder.holdFileClose = true;
        f->recorder.nonTrivialSpeech = false;
        f->recorder.classifierTicks = 0;
        recordAndRelease(1.0);
        QVERIFY(f->startSession());
        PipelineFixture::settle();
        f->recorder.completeFileClose();
        PipelineFixture::settle();

        QCOMPARE(f->withMessage(u"Dictation dropped: clip appears empty"_s).size(), 1);
        QVERIFY(f->phase().is(DictationPhase::Kind::listening));
        QVERIFY(f->pipeline->headlessDeliveryTokens().isEmpty());
    }

    // A demoted session whose transcription fails still keeps its recording for retry, but its
    // error never reaches the newer session's phase.
    void demotedFailedTranscriptionLeavesCurrentPhase()
    {
        f->answerTranscriptionsWith(LoopbackBackend::Reply::text(500, "<html>oops</html>").held());
        recordAndRelease(2.0);
        QVERIFY(QTest::qWaitFor([&] { return f->ai.backend.heldCount() == 1; }, 10000));
        QVERIFY(f->startSession());
        PipelineFixture::settle();
        QVERIFY(QTest::qWaitFor(
            [&] {
                f->ai.backend.releaseHeld();
                return !f->withMessage(u"transcribe failed: "_s).isEmpty();
            },
            15000));
        PipelineFixture::settle();

        QVERIFY(f->phase().is(DictationPhase::Kind::listening));
        QVERIFY(f->pipeline->headlessDeliveryTokens().isEmpty());
        const QString copy = f->withMessage(u"transcribe failed: "_s).first().payload.value(u"audio_path"_s).toString();
        QVERIFY(QFile::exists(copy));
        QFile::remove(copy);
    }

    void micConflictSnapshot_data()
    {
        QTest::addColumn<QString>("frontmost");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("grabber");
        const QString ours = QString::fromLatin1(AppIdentity::bundleIdentifier);
        QTest::newRow("nothing in front") << QString() << u"nil"_s << u"another app"_s << false;
        QTest::newRow("ourselves") << ours << ours << u"another app"_s << false;
        QTest::newRow("a browser that holds the mic") << u"google-chrome"_s << u"google-chrome"_s << u"Google Chrome"_s << true;
        QTest::newRow("a nameless call app") << u"us.zoom.Zoom"_s << u"us.zoom.Zoom"_s << u"us.zoom.Zoom"_s << true;
        QTest::newRow("an editor") << u"org.gnome.TextEditor"_s << u"org.gnome.TextEditor"_s << u"Text Editor"_s << false;
    }
    void micConflictSnapshot()
    {
        QFETCH(QString, frontmost);
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(bool, grabber);
        ScriptedWorkspace workspace;
        workspace.addApplication({u"org.gnome.TextEditor"_s, u"Text Editor"_s, 1, 1});
        workspace.addApplication({u"google-chrome"_s, u"Google Chrome"_s, 2, 2});
        workspace.bringToFront(frontmost);
        const MicConflictSnapshot snapshot =
            MicConflictSnapshot::capture(workspace, QString::fromLatin1(AppIdentity::bundleIdentifier));
        QCOMPARE(snapshot.frontmostApplicationID, id);
        QCOMPARE(snapshot.frontmostName, name);
        QCOMPARE(snapshot.isKnownMicGrabber, grabber);
    }
};

QTEST_GUILESS_MAIN(TestCaptureChecks)
#include "tst_capture_checks.moc"
