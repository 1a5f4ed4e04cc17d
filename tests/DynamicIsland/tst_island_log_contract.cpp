// The pipeline label reads other services' log lines: the cancelled capture of the dictation
// session, the failed paste of the delivery and the clipboard shortcuts' missing key grab. Each
// logger runs for real here and its events reach the store through the event log, cleaning
// included, so a reworded line or a redacted key shows up as a wrong label.
#include "IslandWorld.h"

#include "Diagnostics/DebugLogService.h"
#include "Diagnostics/EventJournal.h"
#include "Platform/Keys/HotkeyGrabber.h"
#include "TextDelivery/NolvarClipboardHotkeyService.h"
#include "TextDelivery/SelectionCapture.h"
#include "Voice/Roads/Delivery/DeliveryWorld.h"
#include "support/PipelineFixture.h"
#include "support/RecordingLoggedEventReporter.h"
#include "support/ScriptedSelectionSource.h"
#include "support/TemporaryStore.h"

#include <QTest>

namespace
{
// A display that refuses every key grab.
class RefusingHotkeyGrabber final : public HotkeyGrabber
{
public:
    bool grab(quint16, quint64) override { return false; }
    void releaseAll() override { }
    void setHandler(Handler) override { }
};

// The island's world with the real event log in front of its store.
struct LoggedIsland : IslandWorld {
    TemporaryStore records;
    RecordingLoggedEventReporter crashReports;
    DebugLogService debugLog{records.container(), clock, settings, nullptr, crashReports};

    LoggedIsland()
    {
        build();
        QObject::connect(&debugLog, &DebugLogService::didLog, store.get(), &IslandStore::debugEventLogged);
    }
    // What another service logged, logged again through the event log the island listens to.
    void replay(const QList<RecordingEventLog::Entry> &entries)
    {
        for (const RecordingEventLog::Entry &entry : entries)
            debugLog.log(entry.kind, entry.message, entry.host, entry.payload);
        settle();
    }
    void openRun()
    {
        setPhase(DictationPhase::processing());
        debugLog.log(EventKind::captureEnd, u"Dictation stopped"_s);
        settle();
        QCOMPARE(store->state().text(), u"Processing"_s);
    }
};
}

class IslandLogContractTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cancelledDictationClosesTheRun()
    {
        LoggedIsland island;
        island.openRun();

        PipelineFixture dictation;
        QVERIFY(dictation.start());
        QVERIFY(dictation.startSession());
        dictation.settle();
        dictation.pipeline->cancel();
        const auto captureEnds = dictation.events.entries(EventKind::captureEnd);
        QVERIFY(!captureEnds.isEmpty());
        island.replay(captureEnds);

        QVERIFY(!island.store->pipelineActive());
        QCOMPARE(island.store->state().text(), u"Polishing"_s);
    }

    // One dictation's own events, in the order it logs them, label by label: the transcription
    // shows while it runs, and a diagnostic gate event of the dictation (here the classifier that
    // heard nothing of a long clip) is no skip. A clip that is dropped is.
    void oneDictationsEventsNameItsSteps_data()
    {
        QTest::addColumn<bool>("meterHeardSpeech");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("delivered") << true
                                   << QStringList{u"Processing"_s, u"Transcribing"_s, u"Polishing"_s};
        QTest::newRow("dropped as empty") << false << QStringList{u"Processing"_s, u"Skipped"_s};
    }
    void oneDictationsEventsNameItsSteps()
    {
        QFETCH(bool, meterHeardSpeech);
        QFETCH(QStringList, labels);
        PipelineFixture dictation;
        QVERIFY(dictation.start());
        dictation.recorder.classifierListened = true;
        dictation.recorder.classifierTicks = 0;
        dictation.recorder.nonTrivialSpeech = meterHeardSpeech;
        QVERIFY(dictation.recordAndRelease(4.5));
        if (meterHeardSpeech) {
            QVERIFY(dictation.waitForDeliveries(1));
            QCOMPARE(dictation.withStep(u"classifier_silent_capture"_s).size(), 1);
        }

        LoggedIsland island;
        island.setPhase(DictationPhase::processing());
        QStringList shown;
        for (const RecordingEventLog::Entry &entry : dictation.events.entries()) {
            // While the transcript is being made, the label says so.
            if (entry.kind == EventKind::transcribe && entry.message.startsWith(u"Dictation transcription completed"_s))
                QCOMPARE(island.store->pipelineLabel(), u"Transcribing"_s);
            island.replay({entry});
            const QString label = island.store->pipelineLabel();
            if (!label.isEmpty() && (shown.isEmpty() || shown.last() != label))
                shown.append(label);
        }
        QCOMPARE(shown, labels);
    }

    void deliveryOutcomeNamesTheLastStep_data()
    {
        QTest::addColumn<bool>("fieldTakesPaste");
        QTest::addColumn<QString>("label");
        QTest::newRow("pasted") << true << u"Pasted"_s;
        QTest::newRow("paste failed") << false << u"Paste failed"_s;
    }
    void deliveryOutcomeNamesTheLastStep()
    {
        QFETCH(bool, fieldTakesPaste);
        QFETCH(QString, label);
        LoggedIsland island;
        island.openRun();

        DeliveryWorld delivery;
        delivery.fieldTakesPaste = fieldTakesPaste;
        delivery.deliver(delivery.dictation(u"lost words"_s));
        QCOMPARE(delivery.outcomes().size(), 1);
        island.replay(delivery.outcomes());

        QCOMPARE(island.store->state().text(), label);
    }

    void missingClipboardGrabLeavesTheRunAlone()
    {
        LoggedIsland island;
        island.openRun();

        DeliveryWorld desktop;
        ScriptedSelectionSource selection;
        RefusingHotkeyGrabber grabber;
        SelectionCapture capture{selection, &desktop.history, desktop.workspace, [] { return true; }};
        NolvarClipboardHotkeyService hotkeys{desktop.history,  desktop.road,      capture,
                                             grabber,          desktop.workspace, [](const QString &) { return true; },
                                             desktop.settings, desktop.clock,     desktop.eventLog};
        hotkeys.start();
        QCOMPARE(desktop.eventLog.steps(), QStringList{u"clipboard_hotkey_event_tap_unavailable"_s});
        island.replay(desktop.eventLog.entries());

        QVERIFY(island.store->pipelineActive());
        QCOMPARE(island.store->state().text(), u"Processing"_s);
    }
};

QTEST_GUILESS_MAIN(IslandLogContractTest)
#include "tst_island_log_contract.moc"
