// The always-on coordinator: engagement and its blocks, the voiced gate and the capture's length
// checks, silence hysteresis, the hand-over to the clipboard when the focus leaves, the other-flow
// pause, the in-flight cap, warming, the utterance folder's clean-up, the sign-out stop and the
// low input level warning.
#include "ContinuousWorld.h"

#include "Core/AppIdentity.h"
#include "Platform/Onnx/SpeakerModelFolder.h"
#include "Voice/Shared/SilencePauseSettings.h"
#include "Voice/Shared/VoiceTuningSettings.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class TestContinuousDictation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void engagementNeedsVoiceprintAndModel_data()
    {
        QTest::addColumn<bool>("enrolled");
        QTest::addColumn<bool>("model");
        QTest::addColumn<bool>("engages");
        QTest::addColumn<int>("errorKind");
        QTest::addColumn<QString>("blockLine");
        using K = ContinuousPipelineError::Kind;
        QTest::newRow("voiceprint and model") << true << true << true << -1 << QString();
        QTest::newRow("no voiceprint") << false << true << false << int(K::voiceprintMissing)
                                       << u"Continuous mode blocked: voiceprint missing"_s;
        QTest::newRow("no speaker model") << true << false << false << int(K::speakerModelUnavailable)
                                          << u"Continuous mode blocked: speaker model missing"_s;
    }
    void engagementNeedsVoiceprintAndModel()
    {
        QFETCH(bool, enrolled);
        QFETCH(bool, model);
        QFETCH(bool, engages);
        QFETCH(int, errorKind);
        QFETCH(QString, blockLine);
        ContinuousWorld world;
        world.verifier.setEnrolled(enrolled);
        world.verifier.modelAvailable = model;
        LiveContinuousDictationCoordinator &c = world.make();

        c.reevaluateMode();
        c.applyForCurrentFrontmost();
        world.settle();

        QVERIFY(c.masterEnabled());
        QCOMPARE(c.isEngaged(), engages);
        QCOMPARE(world.holdsAlwaysOn(), engages);
        if (engages) {
            QVERIFY(!c.lastError());
            return;
        }
        QVERIFY(c.lastError());
        QCOMPARE(int(c.lastError()->kind), errorKind);
        QVERIFY(c.lastDropReason().endsWith(u"continuous mode blocked"_s));
        // The way out names a place that exists on this desktop.
        if (!model) {
            QVERIFY2(c.lastError()->detail.contains(SpeakerModelFolder::shownPath()),
                     qPrintable(c.lastError()->detail));
            QVERIFY(!c.lastError()->detail.contains(u"Reinstall"_s));
        }
        if (!enrolled)
            QVERIFY(c.lastError()->detail.contains(u"Voice → Voice profile"_s));
        // Asked twice, told once.
        QCOMPARE(world.messagesStartingWith(blockLine), 1);
        // A voiced stretch opens nothing.
        world.ambient.publishActivity(AmbientListenerService::Activity::voiced);
        QVERIFY(world.ambient.captures.isEmpty());
    }

    void capturesByLength_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QString>("dropReason");
        QTest::newRow("0.19 s") << qint64(190) << false << u"too short (0.19s)"_s;
        QTest::newRow("0.2 s") << qint64(200) << true << QString();
        QTest::newRow("620 s") << qint64(620'000) << true << QString();
        QTest::newRow("620.4 s") << qint64(620'400) << false << u"too long (620.4s · VAD missed silence?)"_s;
    }
    void capturesByLength()
    {
        QFETCH(qint64, ms);
        QFETCH(bool, kept);
        QFETCH(QString, dropReason);
        ContinuousWorld world;
        LiveContinuousDictationCoordinator &c = world.engaged();

        const qint64 startMs = world.clock.monotonicMs();
        const QString path = world.speak(ms);

        const auto &capture = world.ambient.captures.constLast();
        QCOMPARE(capture.preRollMs, 1800);
        QVERIFY(capture.preserveActivityState);
        QCOMPARE(QFileInfo(path).dir().dirName(), u"nolvar-utterances"_s);
        QCOMPARE(c.counters().captureStarts, 1);
        QCOMPARE(c.counters().captureFinishes, 1);
        QCOMPARE(c.counters().droppedTooShort, kept ? 0 : 1);
        QCOMPARE(world.processing.calls.size(), kept ? 1 : 0);
        QCOMPARE(c.lastDropReason(), dropReason);
        QVERIFY(!c.isCapturing());
        if (!kept) {
            QVERIFY(!QFile::exists(path));
            QVERIFY(!c.isCaptureHandoffBusy());
            return;
        }
        const KeptUtterance &utterance = world.processing.calls.constFirst()->utterance;
        QCOMPARE(utterance.audioPath, path);
        QCOMPARE(utterance.durationSeconds, double(ms) / 1000.0);
        QCOMPARE(utterance.host, editorID);
        QCOMPARE(utterance.captureID, quint64(1));
        // The span the owner check takes a speculative embedding from: the file, pre-roll included.
        QVERIFY(utterance.captureSpan);
        QCOMPARE(utterance.captureSpan->startMs, startMs - 1800);
        QCOMPARE(utterance.captureSpan->endMs, startMs + ms);
        QVERIFY(c.isCaptureHandoffBusy());
        world.drop(0);
        QVERIFY(!QFile::exists(path));
        QVERIFY(!c.isCaptureHandoffBusy());
        QCOMPARE(c.inflightTaskCount(), 0);
    }

    // What the processing answers about a dropped utterance is what the coordinator shows: its
    // counter, its status line, its failure (stamped when shown) and the owner-voice reading.
    void aDroppedUtterancesReportIsPublished_data()
    {
        QTest::addColumn<bool>("atTheEndOfTheCapture");
        QTest::addColumn<int>("drop");
        QTest::newRow("screened as the capture ends") << true << int(UtteranceReport::Drop::notOwner);
        QTest::newRow("dropped by the processing") << false << int(UtteranceReport::Drop::transcribeFail);
    }
    void aDroppedUtterancesReportIsPublished()
    {
        QFETCH(bool, atTheEndOfTheCapture);
        QFETCH(int, drop);
        UtteranceReport report;
        report.drop = UtteranceReport::Drop(drop);
        report.status = u"dropped for a reason"_s;
        report.error = ContinuousPipelineError{u"Title"_s, u"Detail"_s, {}, ContinuousPipelineError::Kind::generic};
        report.voice = UtteranceReport::Voice{0.42, false};
        ContinuousWorld world;
        LiveContinuousDictationCoordinator &c = world.engaged();
        if (atTheEndOfTheCapture)
            world.processing.earlyDrop = report;

        const QString path = world.speak(2000);
        if (!atTheEndOfTheCapture) {
            QCOMPARE(world.processing.calls.size(), 1);
            QCOMPARE(c.lastDropReason(), QString());
            world.drop(0, report);
        } else {
            QVERIFY(world.processing.calls.isEmpty());
        }

        const auto &counters = c.counters();
        QCOMPARE(counters.droppedNotOwner + counters.droppedTranscribeFail + counters.droppedEmpty
                     + counters.droppedNotEnrolled,
                 1);
        QCOMPARE(atTheEndOfTheCapture ? counters.droppedNotOwner : counters.droppedTranscribeFail, 1);
        QCOMPARE(c.lastDropReason(), u"dropped for a reason"_s);
        QVERIFY(c.lastError());
        QCOMPARE(c.lastError()->title, u"Title"_s);
        QCOMPARE(c.lastError()->occurredAt, world.clock.now());
        QCOMPARE(qRound(c.lastVoiceConfidence() * 100), 42);
        QVERIFY(!c.lastVoicePassed());
        QVERIFY(!QFile::exists(path));
        QCOMPARE(c.inflightTaskCount(), 0);
        QVERIFY(c.pendingUtterances().isEmpty());
    }

    void voicedGate()
    {
        ContinuousWorld world;
        LiveContinuousDictationCoordinator &c = world.engaged();
        QSignalSpy capturing(&c, &ContinuousDictationCoordinator::capturingChanged);

        // A second onset during a capture only counts.
        world.ambient.publishActivity(AmbientListenerService::Activity::voiced);
        world.ambient.publishActivity(AmbientListenerService::Activity::voiced);
        QCOMPARE(c.counters().voicedEvents, 2);
        QCOMPARE(c.counters().captureStarts, 1);
        QVERIFY(c.isCapturing());
        QCOMPARE(capturing.size(), 1);

        // Another dictation takes over: the capture closes unprocessed and onsets are ignored.
        world.appState.setDictationPhase(DictationPhase::listening(0.1, 0.2));
        QVERIFY(c.isPausedForOtherFlow());
        QVERIFY(!c.isCapturing());
        world.ambient.publishActivity(AmbientListenerService::Activity::voiced);
        QCOMPARE(c.counters().voicedEvents, 2);
        QCOMPARE(world.ambient.captures.size(), 1);

        // Back to idle: listening resumes.
        world.appState.setDictationPhase(DictationPhase::idle());
        world.ambient.publishActivity(AmbientListenerService::Activity::voiced);
        QCOMPARE(world.ambient.captures.size(), 2);
        const auto gates = world.withStep(u"always_on_voiced_gate"_s);
        QCOMPARE(gates.size(), 4);
        QCOMPARE(gates.at(2).payload.value(u"will_start"_s), QVariant(false));
        QVERIFY(gates.at(2).message.startsWith(u"always_on voiced gate: BLOCKED"_s));
    }

    void silenceHysteresis_data()
    {
        QTest::addColumn<qint64>("perApp");
        QTest::addColumn<QVariant>("global");
        QTest::addColumn<int>("used");
        QTest::newRow("per app 12000, unclamped") << qint64(12000) << QVariant(qint64(3000)) << 12000;
        QTest::newRow("global 12000") << qint64(0) << QVariant(qint64(12000)) << 8000;
        QTest::newRow("global 50") << qint64(0) << QVariant(qint64(50)) << 200;
        QTest::newRow("global 0") << qint64(0) << QVariant(qint64(0)) << 2000;
        QTest::newRow("global absent") << qint64(0) << QVariant() << 2000;
        QTest::newRow("global 1500") << qint64(0) << QVariant(qint64(1500)) << 1500;
    }
    void silenceHysteresis()
    {
        QFETCH(qint64, perApp);
        QFETCH(QVariant, global);
        QFETCH(int, used);
        ContinuousWorld world;
        if (perApp > 0) {
            PerAppSettings record = PerAppSettings::defaults(editorID, editorID);
            record.silenceHysteresisMsOverride = perApp;
            world.perApp.save(record);
        }
        if (global.isValid())
            world.settings.setValue(SilencePauseSettings::silenceHysteresisMs.name(), global);
        world.engaged();

        world.ambient.publishActivity(AmbientListenerService::Activity::voiced);
        QCOMPARE(world.ambient.silenceOverrideMs, used);
    }

    void leavingMidUtteranceDefersToClipboard()
    {
        ContinuousWorld world;
        world.setOverride(browserID, u"keyboard"_s);
        LiveContinuousDictationCoordinator &c = world.engaged();
        world.ambient.publishActivity(AmbientListenerService::Activity::voiced);
        const QString path = world.writeCaptureFile();

        world.workspace.bringToFront(browserID);
        c.hardDisableForCurrentRoute(u"effective route is keyboard"_s);

        QVERIFY(c.isEngaged());
        QVERIFY(c.pendingDisableOnCaptureEnd());
        QCOMPARE(c.clipboardOnlyCaptureIDs(), QSet<quint64>{1});
        QVERIFY(world.holdsAlwaysOn());
        QCOMPARE(world.withStep(u"deferred_disable"_s).size(), 1);
        // A new onset opens nothing while the disable waits.
        world.clock.advance(800);
        world.ambient.publishActivity(AmbientListenerService::Activity::silent);
        world.ambient.publishActivity(AmbientListenerService::Activity::voiced);
        QCOMPARE(world.ambient.captures.size(), 1);

        // The capture's end gives the microphone up; the utterance still goes through processing.
        QVERIFY(!world.holdsAlwaysOn());
        QCOMPARE(world.processing.calls.size(), 1);
        QVERIFY(c.isEngaged());
        world.queue(0, u"hello there"_s);
        QCOMPARE(c.pendingUtterances().size(), 1);
        QVERIFY(c.pendingUtterances().constFirst().forceClipboardDelivery);
        QVERIFY(!QFile::exists(path));
    }

    void returningBeforeTheEndRestores()
    {
        ContinuousWorld world;
        world.setOverride(browserID, u"keyboard"_s);
        LiveContinuousDictationCoordinator &c = world.engaged();
        world.ambient.publishActivity(AmbientListenerService::Activity::voiced);
        world.writeCaptureFile();
        world.workspace.bringToFront(browserID);
        c.applyForCurrentFrontmost();
        QVERIFY(c.pendingDisableOnCaptureEnd());

        world.workspace.bringToFront(editorID);
        c.applyForCurrentFrontmost();

        QVERIFY(!c.pendingDisableOnCaptureEnd());
        QVERIFY(c.clipboardOnlyCaptureIDs().isEmpty());
        QCOMPARE(world.withStep(u"deferred_disable_cancelled"_s).constFirst().payload.value(u"delivery"_s),
                 QVariant(u"original_host"_s));
        world.clock.advance(900);
        world.ambient.publishActivity(AmbientListenerService::Activity::silent);
        QVERIFY(world.holdsAlwaysOn());
        world.queue(0, u"back again"_s);
        QVERIFY(!c.pendingUtterances().constFirst().forceClipboardDelivery);
        QVERIFY(c.isEngaged());
    }

    void switchingToAnotherAlwaysOnHostMarksOnlyTheCapture()
    {
        ContinuousWorld world;
        LiveContinuousDictationCoordinator &c = world.engaged();
        world.ambient.publishActivity(AmbientListenerService::Activity::voiced);
        world.writeCaptureFile();

        world.workspace.bringToFront(chatID);
        c.applyForCurrentFrontmost();

        QVERIFY(!c.pendingDisableOnCaptureEnd());
        QCOMPARE(c.clipboardOnlyCaptureIDs(), QSet<quint64>{1});
        QCOMPARE(world.withStep(u"always_on_host_switched_mid_utterance"_s).size(), 1);
        QVERIFY(world.holdsAlwaysOn());
    }

    void idleRouteChangeDisablesAtOnce()
    {
        ContinuousWorld world;
        world.setOverride(browserID, u"keyboard"_s);
        LiveContinuousDictationCoordinator &c = world.engaged();
        QSignalSpy engaged(&c, &ContinuousDictationCoordinator::engagedChanged);

        world.workspace.bringToFront(browserID);
        c.applyForCurrentFrontmost();

        QVERIFY(!c.isEngaged());
        QVERIFY(!world.holdsAlwaysOn());
        QCOMPARE(engaged.size(), 1);
        QVERIFY(c.masterEnabled());
        world.ambient.publishActivity(AmbientListenerService::Activity::voiced);
        QVERIFY(world.ambient.captures.isEmpty());
    }

    // Nolvar's own window in front pauses always-on: it leaves the microphone and says why, until
    // another application comes forward. An onboarding that lets the window listen keeps it engaged.
    void nolvarsOwnWindowPausesAlwaysOn()
    {
        ContinuousWorld world;
        LiveContinuousDictationCoordinator &c = world.engaged();
        QSignalSpy paused(&c, &ContinuousDictationCoordinator::pausedForSelfWindowChanged);
        const QString own = QString::fromLatin1(AppIdentity::bundleIdentifier);

        world.workspace.bringToFront(own);
        c.reevaluateMode();
        QVERIFY(c.isPausedForSelfWindow());
        QCOMPARE(paused.size(), 1);
        QVERIFY(!c.isEngaged());
        QVERIFY(!world.holdsAlwaysOn());
        QVERIFY(c.masterEnabled());
        world.ambient.publishActivity(AmbientListenerService::Activity::voiced);
        QVERIFY(world.ambient.captures.isEmpty());

        world.workspace.bringToFront(editorID);
        c.reevaluateMode();
        world.settle();
        QVERIFY(!c.isPausedForSelfWindow());
        QCOMPARE(paused.size(), 2);
        QVERIFY(c.isEngaged());
        QVERIFY(world.holdsAlwaysOn());

        const QUuid owner = QUuid::createUuid();
        QVERIFY(world.resolver.setOnboardingContext({owner, own, AlwaysListenMode::AlwaysOn, false}));
        world.workspace.bringToFront(own);
        c.reevaluateMode();
        QVERIFY(!c.isPausedForSelfWindow());
        QVERIFY(c.isEngaged());

        // Leaving always-on altogether ends the pause with it.
        QVERIFY(world.resolver.clearOnboardingContext(owner));
        c.reevaluateMode();
        QVERIFY(c.isPausedForSelfWindow());
        c.masterDisable();
        QVERIFY(!c.isPausedForSelfWindow());
    }

    void otherFlowMovesQueueToClipboardHistory()
    {
        ContinuousWorld world;
        LiveContinuousDictationCoordinator &c = world.engaged();
        world.speak(1500);
        world.queue(0, u"first thought"_s);
        world.speak(900);
        world.queue(1, u"second thought"_s);
        QCOMPARE(c.counters().pendingInBuffer, 2);

        world.appState.setDictationPhase(DictationPhase::processing());

        QVERIFY(c.pendingUtterances().isEmpty());
        QCOMPARE(c.counters().pendingInBuffer, 0);
        QCOMPARE(world.history.items().size(), 2);
        QCOMPARE(world.history.items().at(0).text, u"second thought"_s);
        QCOMPARE(world.history.items().at(1).text, u"first thought"_s);
        QCOMPARE(world.history.items().at(1).hostApplicationID, editorID);
    }

    void inflightCapCancelsTheOldest()
    {
        ContinuousWorld world;
        LiveContinuousDictationCoordinator &c = world.engaged();
        for (int i = 0; i < 21; ++i)
            world.speak(400);

        QCOMPARE(world.processing.calls.size(), 21);
        QCOMPARE(c.inflightTaskCount(), 20);
        QVERIFY(world.processing.calls.at(0)->ticket->isCancelled());
        QVERIFY(!world.processing.calls.at(1)->ticket->isCancelled());
        const auto overflow = world.withMessage(u"inflightTasks overflow"_s);
        QCOMPARE(overflow.size(), 1);
        QCOMPARE(overflow.constFirst().payload.value(u"current_count"_s).toInt(), 20);

        // A cancelled task still ends and gives its capture number back; what it produced is not queued.
        world.queue(0, u"too late"_s);
        QVERIFY(c.pendingUtterances().isEmpty());
        QVERIFY(!c.activeCaptureIDsSnapshot().contains(1));
        QVERIFY(c.activeCaptureIDsSnapshot().contains(2));
    }

    void warmingAndItsWatchdog()
    {
        ContinuousWorld world;
        world.ambient.setState(AmbientListenerState::idle());
        world.ambient.startTaskInFlight = true;
        LiveContinuousDictationCoordinator &c = world.make();
        QSignalSpy warming(&c, &ContinuousDictationCoordinator::warmingChanged);

        c.reevaluateMode();
        world.settle();
        QVERIFY(c.isWarming());
        QCOMPARE(world.messagesStartingWith(u"Continuous WARMING entered: continuous coordinator enabled"_s), 1);

        world.clock.advance(5999);
        QCOMPARE(world.messagesStartingWith(u"Continuous WARMING still active"_s), 0);
        world.clock.advance(1);
        QCOMPARE(world.messagesStartingWith(u"Continuous WARMING still active after 6s"_s), 1);
        world.clock.advance(9000);
        QCOMPARE(world.messagesStartingWith(u"Continuous WARMING still active after 15s"_s), 1);
        world.clock.advance(60'000);
        QCOMPARE(world.messagesStartingWith(u"Continuous WARMING still active"_s), 2);

        world.ambient.setState(AmbientListenerState::listening());
        QVERIFY(!c.isWarming());
        QCOMPARE(warming.size(), 2);
        const auto cleared = world.withMessage(u"Continuous WARMING cleared: ambient state listening"_s);
        QCOMPARE(cleared.size(), 1);
        QCOMPARE(cleared.constFirst().payload.value(u"previous_warming_age_ms"_s).toLongLong(), 75'000);
    }

    void warmingClearedEarlyLogsNoWatchdog()
    {
        ContinuousWorld world;
        world.ambient.setState(AmbientListenerState::idle());
        world.ambient.startTaskInFlight = true;
        LiveContinuousDictationCoordinator &c = world.make();
        c.reevaluateMode();
        world.settle();
        world.clock.advance(2000);
        world.ambient.setState(AmbientListenerState::listening());
        world.clock.advance(20'000);
        QVERIFY(!c.isWarming());
        QCOMPARE(world.messagesStartingWith(u"Continuous WARMING still active"_s), 0);
    }

    void ambientErrorSurfacesAndClears()
    {
        ContinuousWorld world;
        LiveContinuousDictationCoordinator &c = world.engaged();
        world.ambient.setState(AmbientListenerState::error(u"device vanished"_s));
        QCOMPARE(int(c.lastError()->kind), int(ContinuousPipelineError::Kind::ambientMicFailed));
        QCOMPARE(c.lastError()->detail, u"device vanished"_s);
        world.ambient.setState(AmbientListenerState::listening());
        QVERIFY(!c.lastError());
    }

    void cleanupKeepsFilesAtTheCutoff()
    {
        PrivateRuntimeFolder runtime;
        const QString folder = LiveContinuousDictationCoordinator::utteranceFolder();
        QVERIFY(!folder.isEmpty());
        // Whole seconds, which every file system keeps exactly.
        const QDateTime now = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch(), Qt::UTC);
        const QDateTime cutoff = now.addSecs(-4 * 3600);
        const auto make = [&](const QString &name, qint64 bytes, const QDateTime &modified) {
            QFile file(folder + u'/' + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(bytes, 'x'));
            // Dated once every byte is on disk, so no late write moves the date on.
            QVERIFY(file.flush());
            QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
        };
        make(u"at-cutoff.wav"_s, 10, cutoff);
        make(u"older.wav"_s, 1'500'000, cutoff.addSecs(-1));
        make(u"oldest.wav"_s, 600'000, cutoff.addDays(-1));
        make(u"fresh.wav"_s, 10, now);
        // A link to a stale file elsewhere is neither followed nor removed.
        QTemporaryDir outside;
        QFile target(outside.path() + u"/keep.wav"_s);
        QVERIFY(target.open(QIODevice::WriteOnly));
        target.write("x");
        QVERIFY(target.flush());
        QVERIFY(target.setFileTime(cutoff.addDays(-2), QFileDevice::FileModificationTime));
        target.close();
        QVERIFY(QFile::link(target.fileName(), folder + u"/link.wav"_s));

        const auto result = LiveContinuousDictationCoordinator::cleanupStaleUtterances(folder, now, 4.0);

        QCOMPARE(result.deletedCount, 2);
        QCOMPARE(result.freedBytes, 2'100'000);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::System, QDir::Name),
                 (QStringList{u"at-cutoff.wav"_s, u"fresh.wav"_s, u"link.wav"_s}));
        QVERIFY(target.exists());
        // A missing folder deletes nothing.
        QCOMPARE(LiveContinuousDictationCoordinator::cleanupStaleUtterances(folder + u"/none"_s, now, 4.0).deletedCount,
                 0);
    }

    void signOutMidCaptureLeavesNothing()
    {
        ContinuousWorld world;
        LiveContinuousDictationCoordinator &c = world.engaged();
        world.speak(700);
        world.queue(0, u"queued words"_s);
        const QString earlier = world.speak(600);
        world.ambient.publishActivity(AmbientListenerService::Activity::voiced);
        const QString current = world.writeCaptureFile();

        c.cancelCurrentCapture();
        c.clearPendingFlushOnSignOut();
        c.disable();
        world.queue(1, u"never delivered"_s);
        world.settle();

        QVERIFY(!c.isEngaged());
        QVERIFY(!c.isCapturing());
        QVERIFY(!world.holdsAlwaysOn());
        QVERIFY(c.pendingUtterances().isEmpty());
        QCOMPARE(c.counters().pendingInBuffer, 0);
        QVERIFY(!QFile::exists(current));
        QVERIFY(!QFile::exists(earlier));
        QVERIFY(!c.isCaptureHandoffBusy());
        QVERIFY(world.history.items().isEmpty());
        QCOMPARE(world.withStep(u"pending_utterances_dropped_on_sign_out"_s).constFirst().payload.value(u"count"_s),
                 QVariant(1));
        // Not a pause for another flow: nothing is kept in the history on sign-out.
        world.ambient.publishActivity(AmbientListenerService::Activity::voiced);
        QCOMPARE(world.ambient.captures.size(), 3);
    }

    void secondaryStreamStartsOnSpeechOnset()
    {
        ContinuousWorld world;
        world.settings.set(VoiceTuningSettings::dualStreamRawAudio, true);
        world.engaged();

        world.ambient.publishActivity(AmbientListenerService::Activity::voiced);

        // The onset that wakes the stream records without it.
        QCOMPARE(world.withStep(u"dual_stream_lazy_start_speech_onset"_s).size(), 1);
        QCOMPARE(world.withStep(u"secondary_background_vpio_skipped"_s).size(), 1);
        world.settle();
        QCOMPARE(world.secondary.starts, 1);

        // Not on a Bluetooth input.
        ContinuousWorld headset;
        headset.settings.set(VoiceTuningSettings::dualStreamRawAudio, true);
        headset.audio.hardware.setDefaultInput(headset.audio.headset);
        headset.engaged();
        headset.ambient.publishActivity(AmbientListenerService::Activity::voiced);
        headset.settle();
        QCOMPARE(headset.secondary.starts, 0);
    }

    void masterDisableStopsEverything()
    {
        ContinuousWorld world;
        world.secondary.running = true;
        LiveContinuousDictationCoordinator &c = world.engaged();
        QVERIFY(world.holdsAlwaysOn());

        c.masterDisable();
        world.settle();

        QVERIFY(!c.masterEnabled());
        QVERIFY(!c.isEngaged());
        QVERIFY(!world.holdsAlwaysOn());
        QVERIFY(world.secondary.stopReasons.contains(u"continuous master disabled"_s));
        c.applyForCurrentFrontmost();
        QVERIFY(!c.isEngaged());
    }

    void lowInputVolume_data()
    {
        QTest::addColumn<float>("volume");
        QTest::addColumn<QString>("title");
        QTest::newRow("10 %") << 0.1f << u"Mic input is too quiet (10%)"_s;
        QTest::newRow("24.9 %") << 0.249f << u"Mic input is too quiet (24%)"_s;
        QTest::newRow("25 %") << 0.25f << QString();
    }
    void lowInputVolume()
    {
        QFETCH(float, volume);
        QFETCH(QString, title);
        ContinuousWorld world;
        QVERIFY(world.audio.hardware.setVolumeScalar(world.audio.builtInMic, AudioScope::input, volume).ok());
        LiveContinuousDictationCoordinator &c = world.make();

        c.checkAndWarnLowInputVolume();

        QCOMPARE(c.lastError().has_value(), !title.isEmpty());
        if (c.lastError()) {
            QCOMPARE(c.lastError()->title, title);
            QVERIFY(c.lastError()->detail.contains(u"raise the input level to ~75%"_s));
        }
    }
};

QTEST_GUILESS_MAIN(TestContinuousDictation)
#include "tst_continuous_dictation.moc"
