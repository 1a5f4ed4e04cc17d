// The Voice Lab's test dictation over a real pipeline against the loopback backend: a session of
// the row's own is sandboxed in the mode shown, shows what was heard and polished and leaves the
// polished text on the clipboard without a paste, and its Stop ends it whatever the permissions
// read meanwhile or whatever phase another part shows over it; sessions of other roads drive the labels but leave the row's result alone; leaving cancels only a capture of the row's own; a refused start
// and a missing permission leave nothing behind.
#include "Companion/Settings/VoiceLab/VoiceLabTryItModel.h"
#include "Voice/Roads/Delivery/DictationDeliveryService.h"
#include "support/DeliveryFixture.h"
#include "support/PipelineFixture.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Kind = DictationPhase::Kind;

class TestVoiceLabTryIt : public QObject
{
    Q_OBJECT

    std::unique_ptr<PipelineFixture> f;
    std::unique_ptr<DeliveryFixture> desktop;
    std::unique_ptr<VoiceLabTryItModel> row;

    // Records a second and releases through the row's button (or the pipeline, for a session of
    // another road), then waits for the outcome.
    bool speakAndStop(bool throughTheRow)
    {
        PipelineFixture::settle();
        if (!f->recorder.isRecording())
            return false;
        f->ai.clock.advance(1000);
        if (throughTheRow)
            row->handleTap();
        else
            f->pipeline->stop(VoicePipeline::StopTrigger::manual);
        f->ai.clock.advance(VoicePipeline::manualHandoffMs);
        PipelineFixture::settle();
        return QTest::qWaitFor([&] { return f->phase().is(Kind::result) || f->phase().is(Kind::error); }, 10000);
    }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<PipelineFixture>();
        QVERIFY(f->start());
        desktop = std::make_unique<DeliveryFixture>();
        row = std::make_unique<VoiceLabTryItModel>(&f->appState, f->pipeline.get(), f->permissions.get(),
                                                   &desktop->paste);
    }
    void cleanup()
    {
        row.reset();
        desktop.reset();
        f.reset();
    }

    void ownSessionShowsItsResultOnTheClipboardWithoutAPaste_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("source");
        QTest::newRow("keyboard") << u"keyboard"_s << u"voicelab_test_keyboard"_s;
        QTest::newRow("wake word") << u"wake_word"_s << u"voicelab_test_wakeword"_s;
        QTest::newRow("always on") << u"always_on"_s << u"voicelab_test_alwayson"_s;
    }
    void ownSessionShowsItsResultOnTheClipboardWithoutAPaste()
    {
        QFETCH(QString, mode);
        QFETCH(QString, source);
        row->setModeRaw(mode);
        f->answerTranscripts(u"meet me at noon"_s);
        QCOMPARE(row->stateLabel(), u"READY"_s);
        QCOMPARE(row->buttonLabel(), u"Try in this mode"_s);
        QVERIFY(row->buttonEnabled());

        row->handleTap();
        QVERIFY(row->ownsSession());
        QCOMPARE(f->pipeline->sessionActivationSource(), source);
        QVERIFY(f->pipeline->isSandboxedTryIt());
        PipelineFixture::settle();
        QCOMPARE(row->stateLabel(), u"LISTENING"_s);
        QCOMPARE(row->buttonLabel(), u"Stop"_s);
        QVERIFY(row->listening());
        QVERIFY(speakAndStop(true));

        QVERIFY(f->phase().is(Kind::result));
        QVERIFY(!row->ownsSession());
        QCOMPARE(row->stateLabel(), u"DONE"_s);
        QVERIFY(row->hasResult());
        QCOMPARE(row->heardText(), u"meet me at noon"_s);
        QVERIFY(!f->phase().polished().isEmpty());
        QCOMPARE(row->polishedText(), f->phase().polished());
        QCOMPARE(row->errorText(), QString());

        // The session was handed over as a try-it, which delivery never pastes; the row put the
        // polished text on the clipboard and no key was pressed anywhere.
        QCOMPARE(f->delivery.delivered.size(), 1);
        QVERIFY(f->delivery.delivered.first().dictation.isSandboxedTryIt);
        QVERIFY(!DictationDeliveryService::shouldPasteExternally(f->delivery.delivered.first().dictation.host, true));
        QTRY_COMPARE(desktop->pasteboard.text(), std::optional(f->phase().polished()));
        QVERIFY(desktop->keys.posted().isEmpty());
    }

    // A permission the test needs to start, withdrawn while the row's own test records (or missing
    // for the mode the tab moved to), leaves the pipeline recording: Stop must still end it.
    void ownStopWorksWhateverThePermissionsReadNow_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("change");
        QTest::newRow("accessibility withdrawn") << u"keyboard"_s << u"accessibility"_s;
        QTest::newRow("keyboard access withdrawn") << u"keyboard"_s << u"keyboard access"_s;
        QTest::newRow("speech recognition withdrawn") << u"wake_word"_s << u"speech"_s;
        QTest::newRow("tab moved to a mode that needs more") << u"keyboard"_s << u"tab"_s;
    }
    void ownStopWorksWhateverThePermissionsReadNow()
    {
        QFETCH(QString, mode);
        QFETCH(QString, change);
        row->setModeRaw(mode);
        if (change == u"tab"_s) {
            f->probe.speech = PermissionProbe::SpeechAuthorization::Denied;
            f->permissions->forceRefresh();
            QTRY_VERIFY(!f->permissions->runtimeRequiredPermissionsGranted(AlwaysListenMode::WakeWord));
        }
        f->answerTranscripts(u"still mine to stop"_s);
        QVERIFY(row->buttonEnabled());
        // What the view shows: the button reads its state again only when told to.
        bool shownEnabled = true;
        VoiceLabTryItModel *shown = row.get();
        connect(shown, &VoiceLabTryItModel::phaseChanged, shown,
                [&shownEnabled, shown] { shownEnabled = shown->buttonEnabled(); });
        row->handleTap();
        QVERIFY(row->ownsSession());
        PipelineFixture::settle();
        QVERIFY(f->recorder.isRecording());
        QVERIFY2(shownEnabled, "Stop is shown dimmed for the row's own test");

        if (change == u"tab"_s) {
            row->setModeRaw(u"wake_word"_s);
        } else {
            if (change == u"accessibility"_s) {
                f->probe.accessibility = false;
            } else if (change == u"keyboard access"_s) {
                f->probe.listenPreflight = false;
                f->probe.listenCheck = PermissionProbe::ListenEventAccess::Denied;
            } else {
                f->probe.speech = PermissionProbe::SpeechAuthorization::Denied;
            }
            f->permissions->forceRefresh();
        }
        QTRY_VERIFY(!f->permissions->runtimeRequiredPermissionsGranted(row->mode()));
        PipelineFixture::settle();
        QVERIFY2(f->recorder.isRecording(), "the pipeline needs only the microphone for a test");
        QCOMPARE(row->buttonLabel(), u"Stop"_s);
        QVERIFY(row->buttonEnabled());
        QVERIFY(shownEnabled);
        QVERIFY(!row->missingPermission().isEmpty());

        QVERIFY(speakAndStop(true));
        QVERIFY(f->phase().is(Kind::result));
        QCOMPARE(row->heardText(), u"still mine to stop"_s);
        // Over, the next test waits for the permission again.
        QVERIFY(!row->buttonEnabled());
        row->handleTap();
        QVERIFY(!row->ownsSession());
    }

    // The island shows its own phase over the row's test while the microphone still records (its
    // refusal of an action, its reset for the next dictation): the row keeps its Stop, and the
    // row's Stop, the hotkey's release and the island's close each end that same capture.
    void aPhaseShownOverTheTestLeavesItsStopWorking_data()
    {
        QTest::addColumn<DictationPhase>("shown");
        QTest::addColumn<QString>("end");
        const DictationPhase refusal = DictationPhase::error(u"Nothing to insert yet"_s);
        QTest::newRow("refusal, row's Stop") << refusal << u"row"_s;
        QTest::newRow("reset, row's Stop") << DictationPhase::idle() << u"row"_s;
        QTest::newRow("refusal, hotkey released") << refusal << u"release"_s;
        QTest::newRow("reset, island closed") << DictationPhase::idle() << u"close"_s;
        QTest::newRow("refusal, island closed") << refusal << u"close"_s;
    }
    void aPhaseShownOverTheTestLeavesItsStopWorking()
    {
        QFETCH(DictationPhase, shown);
        QFETCH(QString, end);
        f->answerTranscripts(u"stop means stop"_s);
        row->handleTap();
        PipelineFixture::settle();
        QVERIFY(f->recorder.isRecording());
        f->ai.clock.advance(1000);

        f->appState.setDictationPhase(shown);
        QVERIFY(f->recorder.isRecording());
        QVERIFY(row->ownsSession());
        QCOMPARE(row->buttonLabel(), u"Stop"_s);
        QVERIFY(row->buttonEnabled());
        QVERIFY(row->listening());
        QVERIFY(!row->hasResult() && row->errorText().isEmpty());

        if (end == u"close"_s) {
            f->pipeline->cancel();
            QVERIFY(!f->recorder.isRecording());
            QCOMPARE(f->recorder.cancels, 1);
            QVERIFY(!row->ownsSession());
            QCOMPARE(row->buttonLabel(), u"Try in this mode"_s);
            return;
        }
        if (end == u"row"_s)
            row->handleTap();
        else
            f->pipeline->stop(VoicePipeline::StopTrigger::manual);
        QCOMPARE(f->phase(), DictationPhase::processing());
        f->ai.clock.advance(VoicePipeline::manualHandoffMs);
        QCOMPARE(f->recorder.stops, 1);
        QVERIFY(!f->recorder.isRecording());
        PipelineFixture::settle();
        QTRY_VERIFY(f->phase().is(Kind::result));
        QCOMPARE(row->heardText(), u"stop means stop"_s);
        QVERIFY(!row->ownsSession());
    }

    // A view torn down without its leaving handler still cancels the capture of its own, so no
    // recording runs on that no row can stop.
    void aRowDestroyedWhileListeningCancelsItsCapture()
    {
        row->handleTap();
        PipelineFixture::settle();
        QVERIFY(f->recorder.isRecording());
        row.reset();
        QCOMPARE(f->recorder.cancels, 1);
        QCOMPARE(f->phase(), DictationPhase::idle());
    }

    // A hotkey session drives the labels, is not stopped by the row's button (which is dimmed
    // rather than dead for it) and leaves the row's earlier result in place.
    void otherSessionsShowInTheLabelsButNotInTheResult()
    {
        f->answerTranscripts(u"first from the lab"_s);
        row->handleTap();
        QVERIFY(speakAndStop(true));
        QCOMPARE(row->heardText(), u"first from the lab"_s);
        const auto clipboard = desktop->pasteboard.text();

        f->ai.clock.advance(DictationDeliveryService::fadeDelayMs);
        QTRY_VERIFY(f->phase().is(Kind::idle));
        f->answerTranscripts(u"from the hotkey"_s);
        VoicePipeline::StartRequest hotkey;
        hotkey.activationSource = u"hotkey"_s;
        QVERIFY(f->startSession(hotkey));
        PipelineFixture::settle();
        QCOMPARE(row->stateLabel(), u"LISTENING"_s);
        QVERIFY(!row->ownsSession());
        QCOMPARE(row->buttonLabel(), u"Stop"_s);
        QVERIFY(!row->buttonEnabled());
        row->handleTap();
        PipelineFixture::settle();
        QVERIFY(f->recorder.isRecording());
        row->disappeared();
        QCOMPARE(f->recorder.cancels, 0);

        QVERIFY(speakAndStop(false));
        QVERIFY(f->phase().is(Kind::result));
        QCOMPARE(f->phase().transcript(), u"from the hotkey"_s);
        QCOMPARE(row->stateLabel(), u"DONE"_s);
        QCOMPARE(row->heardText(), u"first from the lab"_s);
        QCOMPARE(desktop->pasteboard.text(), clipboard);
    }

    void leavingWhileListeningCancelsTheRowsOwnCapture()
    {
        row->handleTap();
        PipelineFixture::settle();
        QVERIFY(f->recorder.isRecording());
        row->disappeared();
        QVERIFY(!row->ownsSession());
        QCOMPARE(f->recorder.cancels, 1);
        QCOMPARE(f->phase(), DictationPhase::idle());
        f->ai.clock.advance(VoicePipeline::processingWatchdogMs);
        PipelineFixture::settle();
        QVERIFY(f->delivery.delivered.isEmpty());
        QVERIFY(!row->hasResult());
        QCOMPARE(row->stateLabel(), u"READY"_s);
    }

    // An error of the row's own session shows under the button; the next start the pipeline refuses
    // clears it and owns nothing.
    void ownErrorShowsAndARefusedStartClearsIt()
    {
        f->answerTranscriptionsWith(LoopbackBackend::Reply::error(422, u"unprocessable"_s, u"transcription broke"_s));
        row->handleTap();
        QVERIFY(speakAndStop(true));
        QVERIFY(f->phase().is(Kind::error));
        QCOMPARE(row->stateLabel(), u"FAILED"_s);
        QCOMPARE(row->buttonLabel(), u"Try again"_s);
        QVERIFY(!row->hasResult());
        QVERIFY(!row->errorText().isEmpty());
        QCOMPARE(row->errorText(), f->phase().message());

        f->peers.signedIn = false;
        row->handleTap();
        QVERIFY(!row->ownsSession());
        QCOMPARE(row->errorText(), QString());
        QVERIFY(!row->hasResult());
    }

    void processingIgnoresTheButton()
    {
        row->handleTap();
        PipelineFixture::settle();
        f->ai.clock.advance(1000);
        row->handleTap();
        f->ai.clock.advance(VoicePipeline::manualHandoffMs);
        QVERIFY(f->phase().is(Kind::processing));
        QVERIFY(!row->buttonEnabled());
        QCOMPARE(row->buttonLabel(), u"Working\u2026"_s);
        row->handleTap();
        QVERIFY(row->ownsSession());
        QTRY_VERIFY(f->phase().is(Kind::result));
    }

    // The keyboard test needs no speech recognition; the hands-free ones do, show the permission's
    // row, and start nothing.
    void missingSpeechRecognitionBlocksOnlyTheHandsFreeTests()
    {
        f->probe.speech = PermissionProbe::SpeechAuthorization::Denied;
        f->permissions->forceRefresh();
        QTRY_VERIFY(!f->permissions->runtimeRequiredPermissionsGranted(AlwaysListenMode::WakeWord));

        row->setModeRaw(u"keyboard"_s);
        QVERIFY(row->buttonEnabled());
        QVERIFY(row->missingPermission().isEmpty());

        for (const QString &mode : {u"wake_word"_s, u"always_on"_s}) {
            row->setModeRaw(mode);
            QVERIFY(!row->buttonEnabled());
            QCOMPARE(row->missingPermission().value(u"permission"_s).toInt(), int(Permission::SpeechRecognition));
            row->handleTap();
            QVERIFY(!row->ownsSession());
            QVERIFY(f->phase().is(Kind::idle));
        }
    }
};

QTEST_MAIN(TestVoiceLabTryIt)
#include "tst_voice_lab_try_it.moc"
