// The join window and the flush of the always-on road: how long utterances wait for each other,
// what postpones and what brings back the flush, the joined batch, the voice-command router's
// answers, the one-host-per-batch rule, the clipboard marks and what a delivery commits.
#include "ContinuousWorld.h"

#include "Voice/Roads/Continuous/ContinuousSettings.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
using Delivered = FlushDelivery::Delivered;
using RouteResult = VoiceCommandRouter::RouteResult;

// Marks a row that must leave the global setting unstored. It has to differ from each number the
// rows do store, and 0 and -5 are among those, so neither could serve as the mark.
constexpr qint64 nothingStored = std::numeric_limits<qint64>::min();

// Builds the outcome of processing by hand for tests that set the end time, duration or language
// themselves. With no second argument, endedAt stays an invalid QDateTime, and the remaining
// fields keep their defaults.
PendingUtterance transcribed(const QString &text, const QDateTime &endedAt = {})
{
    PendingUtterance utterance;
    utterance.text = text;
    utterance.endedAt = endedAt;
    return utterance;
}
}

// Each test builds its own ContinuousWorld, so nothing carries over between tests or rows. The
// usual course is engaged(), speak(), then queue() or drop() for the processing result, then
// moving the test clock and settle() before looking at delivery.calls. The index given to queue()
// and drop() counts spoken utterances from 0, while capture IDs count from 1: the utterance at
// index 1 has capture ID 2.
class TestContinuousFlush : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rows fix the limits of the window. A global value that is absent, 0 or negative gives
    // 600 ms; others are held between 100 and 3000, so 50 becomes 100 and 10000 becomes 3000. An
    // application's own value has the same floor but a cap of 5000, so 4000 stays and 8000 becomes
    // 5000. An override of 0 or -1 falls back to the global value.
    void joinWindow_data()
    {
        QTest::addColumn<qint64>("storedGlobal");
        QTest::addColumn<qint64>("appOverride");
        QTest::addColumn<qint64>("windowMs");
        QTest::newRow("global absent") << nothingStored << qint64(0) << qint64(600);
        QTest::newRow("global 0") << qint64(0) << qint64(0) << qint64(600);
        QTest::newRow("global 50") << qint64(50) << qint64(0) << qint64(100);
        QTest::newRow("global -5") << qint64(-5) << qint64(0) << qint64(600);
        QTest::newRow("global 101") << qint64(101) << qint64(0) << qint64(101);
        QTest::newRow("global 10000") << qint64(10000) << qint64(0) << qint64(3000);
        QTest::newRow("app 50") << nothingStored << qint64(50) << qint64(100);
        QTest::newRow("app 4000 beyond the global cap") << qint64(2000) << qint64(4000) << qint64(4000);
        QTest::newRow("app 8000") << nothingStored << qint64(8000) << qint64(5000);
        QTest::newRow("app -1 uses the global") << qint64(1000) << qint64(-1) << qint64(1000);
    }
    // Tests the window from both sides: nothing is delivered one millisecond before its end, and
    // the text is out at its end. For a 600 ms row that means a step of 599, a check, then a step
    // of 1. A window that is too short fails the first check, one that is too long the second.
    void joinWindow()
    {
        QFETCH(qint64, storedGlobal);
        QFETCH(qint64, appOverride);
        QFETCH(qint64, windowMs);
        ContinuousWorld world;
        if (storedGlobal != nothingStored)
            // As a hand-edited file may hold it, out of the settings pane's range.
            world.settings.setValue(ContinuousSettings::stitchingWindowMs.name(), storedGlobal);
        // Both the global value and the application's record are in place before engaged() and the
        // first speech, so the row's numbers govern the wait.
        PerAppSettings record = PerAppSettings::defaults(editorID, u"Text Editor"_s);
        record.stitchingWindowMsOverride = appOverride;
        world.perApp.save(record);
        LiveContinuousDictationCoordinator &c = world.engaged();
        world.speak(1000);
        world.queue(0, u"hello"_s);

        world.clock.advance(windowMs - 1);
        QVERIFY(world.delivery.calls.isEmpty());
        // A waiting utterance counts as unfinished work, so the coordinator must report itself
        // busy until the flush.
        QVERIFY(c.isCaptureHandoffBusy());
        world.clock.advance(1);
        world.settle();
        QCOMPARE(world.delivery.joinedTexts(), QStringList{u"hello"_s});
        QCOMPARE(c.counters().pendingInBuffer, 0);
    }

    // No setting is stored, so the window is the default 600 ms. Speech that ended 400 ms ago has
    // 600 - 400 = 200 ms left; for speech that ended 1000 ms ago the rest would be negative and
    // counts as 0.
    void delayCountsFromTheLastUtteranceEnd_data()
    {
        QTest::addColumn<qint64>("endedAgoMs");
        QTest::addColumn<qint64>("delayMs");
        QTest::newRow("ended 0.4 s ago") << qint64(400) << qint64(200);
        QTest::newRow("ended 1 s ago") << qint64(1000) << qint64(0);
    }
    // Time spent on processing is part of the window: the wait runs from the moment the speech
    // ended, not from the moment its text arrived.
    void delayCountsFromTheLastUtteranceEnd()
    {
        QFETCH(qint64, endedAgoMs);
        QFETCH(qint64, delayMs);
        ContinuousWorld world;
        world.engaged();
        world.speak(1000);
        // The end time is reckoned back from the test clock, not the system clock, because the
        // remaining delay is measured on the test clock.
        world.processing.queue(0, transcribed(u"hello"_s, world.clock.now().addMSecs(-endedAgoMs)));
        world.settle();

        // With a delay of 0 there is no earlier moment to check, and the step would be -1.
        if (delayMs > 0) {
            world.clock.advance(delayMs - 1);
            QVERIFY(world.delivery.calls.isEmpty());
        }
        world.clock.advance(1);
        world.settle();
        QCOMPARE(world.delivery.calls.size(), 1);
    }

    void aCaptureHoldsTheFlushAndADropBringsItBack()
    {
        ContinuousWorld world;
        LiveContinuousDictationCoordinator &c = world.engaged();
        world.speak(1000);
        world.processing.queue(0, transcribed(u"queued words"_s, world.clock.now()));
        world.settle();
        // Half of the 600 ms window has passed, so the flush is still waiting when the next
        // capture begins.
        world.clock.advance(300);

        // The user speaks again: nothing goes out while the capture runs, however long.
        world.speak(2000);
        QVERIFY(world.delivery.calls.isEmpty());
        // Starting a capture only holds the flush. The rescheduling message belongs to the drop
        // below, so it must not have been logged yet.
        QCOMPARE(world.messagesStartingWith(u"flush.rescheduled"_s), 0);

        // The new utterance is dropped: the queued one goes out at once, its window long past.
        world.drop(1);
        const auto rescheduled = world.withMessage(u"flush.rescheduled after dropped utterance"_s);
        // One drop brings one rescheduling. The count of 1 is the utterance still queued; the
        // dropped one is not in it.
        QCOMPARE(rescheduled.size(), 1);
        QCOMPARE(rescheduled.constFirst().payload.value(u"queue_count"_s).toInt(), 1);
        QCOMPARE(rescheduled.constFirst().host, editorID);
        // A step of 0 is enough, because the rescheduled flush has no delay left. Had the drop
        // started a fresh 600 ms window, nothing would be delivered here.
        world.clock.advance(0);
        world.settle();
        QCOMPARE(world.delivery.joinedTexts(), QStringList{u"queued words"_s});
        QCOMPARE(c.counters().committed, 1);
    }

    // Three utterances end in three states: index 0 is queued, index 1 is dropped and index 2 is
    // still being processed. While index 2 is open, a drop must not restart the flush, or "first"
    // would go out without the words that follow it.
    void aDropWhileOtherWorkRunsSchedulesNothing()
    {
        ContinuousWorld world;
        world.engaged();
        world.speak(1000);
        world.speak(1000);
        world.queue(0, u"first"_s);
        // A third utterance is captured (the timer goes) and is still being processed.
        world.speak(1000);
        world.drop(1);
        QCOMPARE(world.messagesStartingWith(u"flush.rescheduled"_s), 0);
        // Far more than the 600 ms window, so a flush wrongly left running would show up here.
        world.clock.advance(5000);
        world.settle();
        QVERIFY(world.delivery.calls.isEmpty());

        // The live processing brings the flush when it queues its utterance.
        world.queue(2, u"third"_s);
        // Queuing index 2 starts a new wait, and both texts leave in one batch, in the order they
        // were spoken.
        world.clock.advance(600);
        world.settle();
        QCOMPARE(world.delivery.joinedTexts(), QStringList{u"first third"_s});
    }

    // Shows what a blank utterance adds to a batch. It adds no text and no extra space, yet its
    // capture ID, its duration and its place in the stitch count are kept, so three utterances
    // give a count of 3 but only two words.
    void utterancesJoinIntoOneBatch()
    {
        ContinuousWorld world;
        LiveContinuousDictationCoordinator &c = world.engaged();
        for (int i = 0; i < 3; ++i)
            world.speak(800);
        PendingUtterance hello = transcribed(u"hello"_s);
        hello.durationSeconds = 0.8;
        hello.language = u"en"_s;
        PendingUtterance blank = transcribed(u"  "_s);
        blank.durationSeconds = 0.8;
        // The trailing space must vanish in the join: the expected text is "hello world" with a
        // single space between the words and none at the end.
        PendingUtterance world_ = transcribed(u"world "_s);
        world_.durationSeconds = 0.9;
        world.processing.queue(0, hello);
        world.processing.queue(1, blank);
        world.processing.queue(2, world_);
        world.settle();
        world.clock.advance(600);
        world.settle();

        QCOMPARE(world.router.matchedTexts, QStringList{u"hello world"_s});
        QCOMPARE(world.router.foregroundIDs, QStringList{editorID});
        QCOMPARE(world.delivery.calls.size(), 1);
        const FlushBatch &batch = world.delivery.calls.constFirst()->batch;
        QCOMPARE(batch.joined, u"hello world"_s);
        QCOMPARE(batch.stitchCount(), 3);
        QCOMPARE(batch.host, editorID);
        QCOMPARE(batch.captureIDs, (QSet<quint64>{1, 2, 3}));
        // Only the first utterance carries a language; the two without one must not clear it.
        QCOMPARE(batch.language, std::optional<QString>(u"en"_s));
        // 0.8 + 0.8 + 0.9 = 2.5 seconds, the blank utterance included. The comparison allows a
        // tiny difference because these fractions have no exact binary form.
        QVERIFY(qAbs(batch.totalAudioSeconds - 2.5) < 1e-9);
        QVERIFY(batch.externalPaste);
        QVERIFY(!batch.forcedClipboard);
        QCOMPARE(world.withMessage(u"flush.begin queue=3"_s).size(), 1);

        QCOMPARE(c.counters().committed, 1);
        QCOMPARE(c.lastDropReason(), u"✓ pasted into editor"_s);
        QVERIFY(!c.isCaptureHandoffBusy());
    }

    // The answer travels as an int and is cast back to RouteResult::Kind in the test. Only the
    // first row has a summary and only the last a failure text, and the test uses their emptiness
    // to choose its checks.
    void routerAnswers_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("summary");
        QTest::newRow("command ran") << int(RouteResult::Kind::consumedWithText) << QString()
                                     << u"voice command dispatched — skipping polish/paste"_s << u"Opened Firefox"_s;
        QTest::newRow("repeat of the last command") << int(RouteResult::Kind::consumed) << QString()
                                                    << u"voice command deduped (parallel path handled it)"_s
                                                    << QString();
        QTest::newRow("command failed") << int(RouteResult::Kind::notConsumed) << u"no such window"_s
                                        << u"voice command failed → no such window"_s << QString();
    }
    // In all three cases the words were a command, not dictation: nothing is delivered, committed
    // or put in the history. This holds for the failed command too, although its answer is
    // notConsumed; the failure text is what keeps it from being pasted.
    void routerAnswers()
    {
        QFETCH(int, answer);
        QFETCH(QString, failure);
        QFETCH(QString, line);
        QFETCH(QString, summary);
        ContinuousWorld world;
        world.router.matchAnswer = {RouteResult::Kind(answer), summary};
        world.router.failure = failure;
        LiveContinuousDictationCoordinator &c = world.engaged();
        world.speak(900);
        world.queue(0, u"open firefox"_s);
        world.clock.advance(600);
        world.settle();

        QCOMPARE(world.router.matchedTexts, QStringList{u"open firefox"_s});
        QVERIFY(world.delivery.calls.isEmpty());
        const auto logged = world.withMessage(line);
        QCOMPARE(logged.size(), 1);
        // The log carries the length of the transcript: "open firefox" is 4 + 1 + 7 = 12
        // characters.
        QCOMPARE(logged.constFirst().payload.value(u"transcript_chars"_s).toInt(), 12);
        if (!summary.isEmpty())
            QCOMPARE(logged.constFirst().payload.value(u"command_summary"_s).toString(), summary);
        // Only a failed command leaves an error. A repeated command ends silently apart from its
        // log line.
        QCOMPARE(c.lastError().has_value(), !failure.isEmpty());
        if (!failure.isEmpty()) {
            QCOMPARE(c.lastError()->title, u"Voice command failed"_s);
            QCOMPARE(c.lastError()->detail, failure);
        }
        QCOMPARE(c.counters().committed, 0);
        QVERIFY(world.history.items().isEmpty());
        QVERIFY(!c.isCaptureHandoffBusy());
    }

    // Follows two hosts through three deliveries to show that a batch holds words for one host
    // only, and that words for another host are put aside, not lost.
    void anotherHostsUtterancesNeverJoinTheBatch()
    {
        ContinuousWorld world;
        // Deliveries now stay open until finish() is called, which lets the test add utterances
        // while one is under way.
        world.delivery.holds = true;
        LiveContinuousDictationCoordinator &c = world.engaged();
        world.speak(900);
        world.queue(0, u"editor one"_s);

        world.workspace.bringToFront(chatID);
        world.speak(900);
        world.queue(1, u"chat one"_s);
        // The editor's batch went first and waits for its delivery; the chat utterance waits too.
        QCOMPARE(world.delivery.joinedTexts(), QStringList{u"editor one"_s});
        // The chat utterance is kept apart from the pending queue, which is why the queue reads
        // empty although that utterance has not been delivered.
        QVERIFY(c.pendingUtterances().isEmpty());

        // Meanwhile the user says more in the editor.
        world.workspace.bringToFront(editorID);
        world.speak(900);
        world.queue(2, u"editor two"_s);
        // The one entry is "editor two"; the chat utterance is still set aside and not counted.
        QCOMPARE(c.pendingUtterances().size(), 1);

        // The first delivery ends: the editor's new words go out before the chat utterance joins.
        world.delivery.finish(0, world.delivery.answer);
        world.settle();
        QCOMPARE(world.delivery.joinedTexts(), (QStringList{u"editor one"_s, u"editor two"_s}));
        QCOMPARE(world.delivery.calls.at(1)->batch.host, editorID);
        world.delivery.finish(1, world.delivery.answer);
        world.settle();
        // Only after the editor's second delivery does the chat utterance enter the queue, and it
        // then waits out a window of its own before it goes.
        QCOMPARE(c.pendingUtterances().size(), 1);
        QCOMPARE(c.pendingUtterances().constFirst().host, chatID);

        world.clock.advance(600);
        world.settle();
        QCOMPARE(world.delivery.joinedTexts(), (QStringList{u"editor one"_s, u"editor two"_s, u"chat one"_s}));
        QCOMPARE(world.delivery.calls.at(2)->batch.host, chatID);
        world.delivery.finish(2, world.delivery.answer);
        world.settle();
        QCOMPARE(c.counters().committed, 3);
    }

    // Covers a change of application while an utterance waits in the queue: the text may no longer
    // be pasted, so the batch is sent with forcedClipboard set and externalPaste cleared.
    void aFocusChangeSendsTheBatchToTheClipboard()
    {
        ContinuousWorld world;
        world.setOverride(browserID, u"keyboard"_s);
        // The delivery reports that it used up the clipboard mark. That report is what the later
        // check for an empty clipboardOnlyCaptureIDs() rests on.
        world.delivery.answer->consumedClipboardOnly = true;
        LiveContinuousDictationCoordinator &c = world.engaged();
        world.speak(900);
        world.queue(0, u"for the editor"_s);

        world.workspace.bringToFront(browserID);
        c.applyForCurrentFrontmost();
        // The browser's override calls for the always-on mode to end, but a queued utterance is
        // still owed its delivery, so the disable is put off until the flush is done.
        QVERIFY(c.pendingDisableOnCaptureEnd());
        world.clock.advance(600);
        world.settle();

        QCOMPARE(world.delivery.calls.size(), 1);
        const FlushBatch &batch = world.delivery.calls.constFirst()->batch;
        QVERIFY(batch.forcedClipboard);
        QVERIFY(!batch.externalPaste);
        QVERIFY(world.delivery.calls.constFirst()->forcedNow());
        // The router is told of no application: the text will not go to one.
        QCOMPARE(world.router.foregroundIDs, QStringList{QString()});
        QVERIFY(c.clipboardOnlyCaptureIDs().isEmpty());
        // The disable that waited for this utterance has happened.
        QVERIFY(!c.pendingDisableOnCaptureEnd());
        QVERIFY(!c.isEngaged());
    }

    // The batch is already handed over when the mark is set, so its own fields are too early to
    // show it. forcedNow() is asked at the moment of need: it answers false at first and true
    // after the focus change, for the same call.
    void aMarkWhileTheBatchWaitsIsSeenByTheDelivery()
    {
        ContinuousWorld world;
        world.delivery.holds = true;
        LiveContinuousDictationCoordinator &c = world.engaged();
        world.speak(900);
        world.queue(0, u"words"_s);
        world.clock.advance(600);
        world.settle();
        // Kept so that the same delivery can be asked again after the focus change.
        const auto call = world.delivery.calls.constFirst();
        QVERIFY(!call->forcedNow());

        // The user goes on speaking, then moves to another always-on application while the next
        // utterance is processed and the batch is being delivered.
        world.speak(900);
        world.workspace.bringToFront(chatID);
        c.applyForCurrentFrontmost();
        QVERIFY(call->forcedNow());

        world.delivery.finish(0, Delivered{u"✓ saved to clipboard for editor"_s, true, std::nullopt, true, false, false});
        world.settle();
        // The delivered batch's mark is used up; the utterance still processed keeps its own.
        QCOMPARE(c.clipboardOnlyCaptureIDs(), QSet<quint64>{2});
        world.drop(1);
        world.clock.advance(600);
        world.settle();
        // A dropped utterance must take its mark with it, since no delivery will ever come to use
        // it up.
        QVERIFY(c.clipboardOnlyCaptureIDs().isEmpty());
        QVERIFY(!c.isCaptureHandoffBusy());
    }

    void deliveryOutcomesReachTheStatus_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<bool>("failed");
        QTest::newRow("delivered") << false << false;
        QTest::newRow("host not in front") << false << true;
        QTest::newRow("polish cancelled") << true << false;
    }
    // The three outcomes differ in how they treat the status that was there before: a delivery
    // clears the old error, a failed one replaces it, and a cancelled one leaves both the error
    // and the last status line as they were.
    void deliveryOutcomesReachTheStatus()
    {
        QFETCH(bool, cancelled);
        QFETCH(bool, failed);
        ContinuousWorld world;
        LiveContinuousDictationCoordinator &c = world.engaged();
        // Planted beforehand, because without an earlier error "cleared" and "left alone" would
        // look the same.
        c.setLastError(ContinuousPipelineError::Kind::generic, u"Earlier"_s, u"earlier"_s);
        if (cancelled)
            world.delivery.answer.reset();
        else if (failed)
            world.delivery.answer = Delivered{u"⚠ on clipboard, NOT pasted: target app did not become foreground"_s,
                                              false,
                                              std::pair{u"Couldn’t deliver dictation"_s, u"detail"_s},
                                              false,
                                              false,
                                              false};
        world.speak(900);
        world.queue(0, u"words"_s);
        // Read after the utterance is queued and before the flush, so that any difference comes
        // from the delivery alone.
        const QString before = c.lastDropReason();
        world.clock.advance(600);
        world.settle();

        // A delivery that could not paste still counts as committed, because the words reached the
        // clipboard. Only the cancelled one, which gives no answer at all, does not count.
        QCOMPARE(c.counters().committed, cancelled ? 0 : 1);
        QVERIFY(!c.isCaptureHandoffBusy());
        if (cancelled) {
            QCOMPARE(c.lastDropReason(), before);
            QCOMPARE(c.lastError()->title, u"Earlier"_s);
        } else if (failed) {
            QCOMPARE(c.lastError()->title, u"Couldn’t deliver dictation"_s);
            QVERIFY(c.lastDropReason().startsWith(u"⚠ on clipboard, NOT pasted: "_s));
        } else {
            QVERIFY(!c.lastError());
        }
    }

    // Disabling does not wait for the join window: the clock is not moved after disable(), and the
    // queued words still go out.
    void disablingStillDeliversQueuedWords()
    {
        ContinuousWorld world;
        LiveContinuousDictationCoordinator &c = world.engaged();
        world.speak(900);
        world.queue(0, u"last words"_s);

        c.disable();
        QVERIFY(!c.isEngaged());
        world.settle();
        QCOMPARE(world.delivery.joinedTexts(), QStringList{u"last words"_s});
    }

    // The counterpart of the test above: after a sign-out the queued words must not reach any
    // application or the clipboard.
    void signOutDropsTheQueueUndelivered()
    {
        ContinuousWorld world;
        LiveContinuousDictationCoordinator &c = world.engaged();
        world.speak(900);
        world.queue(0, u"private words"_s);

        // The queue has to be emptied before disable(), because disabling delivers whatever is
        // still queued.
        c.clearPendingFlushOnSignOut();
        c.disable();
        // Lets the whole window pass, so that a flush timer left running would be caught as well
        // as a delivery made by disable().
        world.clock.advance(600);
        world.settle();
        QVERIFY(world.delivery.calls.isEmpty());
    }
};

// Runs the tests on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestContinuousFlush)
#include "tst_continuous_flush.moc"
