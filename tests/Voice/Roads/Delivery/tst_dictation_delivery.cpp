/*
 * Runs finished dictations through the delivery service and checks where the text ended up: in the
 * host's field, on the clipboard, in the history or nowhere. A test that delivers builds its own
 * world, arranges the desktop and settings, lets the manual clock carry the delivery to its end,
 * and then compares the desktop, the app state, the event log, the analytics and the stored
 * records. The session decides much of the outcome: a superseded one either stops midway or, when
 * its token is marked headless, is delivered without touching the new session's state. Two tests
 * call the quit path directly, and the last one checks the word count by itself.
 */
#include "Core/AppIdentity.h"
#include "Diagnostics/DebugLogService.h"
#include "Diagnostics/EventJournal.h"
#include "Models/KeyboardUsageDay.h"
#include "Models/ModelContext.h"
#include "Voice/Roads/Delivery/DictationWordCount.h"
#include "TextDelivery/PasteboardLease.h"
#include "TextDelivery/TargetWindowTracker.h"
#include "Voice/Shared/PipelineSettings.h"
#include "support/RecordingLoggedEventReporter.h"
#include "DeliveryWorld.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestDictationDelivery : public QObject
{
    Q_OBJECT

    static int returnCount(const DeliveryWorld &world)
    {
        // Counts the Return keys posted to the desktop, which is how the tests see whether the
        // action after the paste was carried out. The paste's own keys are not counted.
        int count = 0;
        for (const auto &key : world.keys.posted())
            count += key.virtualKey == VirtualKey::returnKey ? 1 : 0;
        return count;
    }

private Q_SLOTS:
    void pastesIntoTheHostAndKeepsTheRecord()
    {
        DeliveryWorld world;
        // Makes the editor known before the delivery, since the two counts at the end would stay
        // at zero for an unknown application.
        const auto editorContext = world.knownApplication(DeliveryFixture::editor);
        world.deliver(world.dictation(u"Hello  world"_s));

        // The field holds "Hello " beforehand and the paste is added at its end, with the double
        // space in the dictation kept.
        QCOMPARE(world.editorValue(), u"Hello Hello  world"_s);
        QCOMPARE(world.outcomes().size(), 1);
        const auto outcome = world.outcomes().first();
        // The character count takes in both spaces, 5 + 2 + 5 = 12, while the double space still
        // separates just two words.
        QCOMPARE(outcome.message, u"Dictation pasted (2 words, 12 chars)"_s);
        QCOMPARE(outcome.payload.value(u"pasted"_s), true);
        QCOMPARE(outcome.payload.value(u"history_only"_s), false);
        QCOMPARE(outcome.payload.value(u"host_activated"_s), true);
        QCOMPARE(outcome.payload.value(u"post_action"_s), u"none"_s);
        QVERIFY(outcome.payload.contains(u"paste_delivery_status"_s));
        // A retry is offered for a paste that failed, so the key has to be absent here and not
        // merely empty.
        QVERIFY(!outcome.payload.contains(u"retry_action"_s));

        QCOMPARE(world.appState.lastDeliveryStatus(), AppState::DeliveryStatus::pastedIntoField);
        QCOMPARE(world.appState.dictationPhase(), DictationPhase::result(u"raw Hello  world"_s, u"Hello  world"_s));
        QCOMPARE(world.appState.lastPolishToneKey(), u"casual"_s);
        QCOMPARE(world.appState.lastDetectedLanguage(), u"en"_s);
        // A delivery that runs to its end for the current session cancels the watchdog once; the
        // tests of replaced sessions expect zero.
        QCOMPARE(world.session.watchdogCancels, 1);
        // Pasted with no key after it: the result stays on show.
        QVERIFY(world.session.fades.isEmpty());
        QVERIFY(world.faultReporter.captures().isEmpty());

        const auto records = world.storedDictations();
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first()->polishedText(), u"Hello  world"_s);
        QCOMPARE(records.first()->hostApplicationID(), DeliveryFixture::editor);
        QCOMPARE(records.first()->wordCount(), 2);
        QCOMPARE(records.first()->language(), u"en"_s);
        const auto days = world.storedDays();
        QCOMPARE(days.size(), 1);
        QCOMPARE(days.first()->dayKey(), u"2026-03-07"_s);
        // 90 seconds of dictation divided by 60.
        QCOMPARE(days.first()->minutesUsed(), 1.5);
        QCOMPARE(world.analytics.events.size(), 1);
        QCOMPARE(world.analytics.events.first().first, u"dictation_completed"_s);
        // The extra parentheses keep the commas inside the braces from being read as further macro
        // arguments.
        QCOMPARE(world.analytics.events.first().second,
                 (QVariantMap{{u"duration_ms"_s, qint64(90000)}, {u"char_count"_s, qint64(12)}}));
        QCOMPARE(world.analytics.funnel, QStringList{u"first_dictation"_s});
        QCOMPARE(world.analytics.milestones.size(), 1);
        QCOMPARE(world.analytics.milestones.first().first, AppsFlyerProductEvent::firstRealDictation);
        // The milestone carries the same values as the completed event, so a change to one payload
        // has to be made in both.
        QCOMPARE(world.analytics.milestones.first().second, world.analytics.events.first().second);
        // One dictation of two words has been added to the sample of how the user writes in this
        // application.
        QCOMPARE(editorContext->dictationCount(), 1);
        QCOMPARE(editorContext->totalWords(), 2);
    }

    void keepsTheTextInsideTheApp_data()
    {
        // Try-it and superseded vary separately because they switch off different things: a try-it
        // leaves no record, while a superseded real dictation still does.
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("tryIt");
        QTest::addColumn<bool>("superseded");
        QTest::newRow("try-it") << DeliveryFixture::editor << true << false;
        QTest::newRow("empty host") << QString() << false << false;
        QTest::newRow("this application") << QString::fromLatin1(AppIdentity::bundleIdentifier) << false << false;
        QTest::newRow("superseded try-it") << DeliveryFixture::editor << true << true;
        QTest::newRow("superseded, empty host") << QString() << false << true;
    }
    void keepsTheTextInsideTheApp()
    {
        QFETCH(QString, host);
        QFETCH(bool, tryIt);
        QFETCH(bool, superseded);
        DeliveryWorld world;
        // Needed for the tone check near the end: a try-it made during onboarding does set the
        // tone, one made afterwards does not.
        world.settings.set(PipelineSettings::onboardingCompleted, true);
        // Gives the clipboard known content, so that leaving it alone can be told from never
        // having filled it.
        world.pasteboard.writeText(u"the user's clipboard"_s, u"text/x-other"_s, std::nullopt, PasteboardPrivacy::ordinary);
        // Registers the host even when its id is empty, so a count of zero below means the sample
        // was withheld and not that the application was unknown.
        const auto hostContext = world.knownApplication(host);
        FinalizedDictation dictation = world.dictation(u"private words"_s, host);
        dictation.isSandboxedTryIt = tryIt;
        // The token alone is marked headless here and `supersede()` is not called, so this covers
        // the headless path without a newer session in place.
        if (superseded)
            world.session.headless.insert(dictation.sessionToken);
        world.deliver(dictation);

        QCOMPARE(world.controlVCount(), 0);
        // Dictated here, the text waits on the clipboard, as the home page's card promises; a
        // try-it's practice and a superseded session's text leave the clipboard alone.
        const bool copied = !tryIt && !superseded;
        QCOMPARE(world.pasteboard.text(), copied ? u"private words"_s : u"the user's clipboard"_s);
        // History and clipboard go together: both get the text in the "empty host" and "this
        // application" rows, and neither in the other three.
        QCOMPARE(world.historyHas(u"private words"_s), copied);
        QCOMPARE(world.workspace.activationCount(), 0);
        // Text that never went to the host is no sample of how the user writes there.
        QCOMPARE(hostContext->dictationCount(), 0);
        // A try-it is practice: no record, no analytics. Other text stays in the history.
        QCOMPARE(world.storedDictations().size(), tryIt ? 0 : 1);
        // Narrower than the record: "superseded, empty host" stores its dictation but sends no
        // analytics.
        QCOMPARE(world.analytics.events.isEmpty(), tryIt || superseded);
        QCOMPARE(world.analytics.milestones.isEmpty(), tryIt || superseded);
        // A superseded session reports through a single perfStep event and leaves the phase where
        // the world set it. The checks after this block read the panel's state and a paste
        // outcome, so they are for the current session only.
        if (superseded) {
            QCOMPARE(world.appState.dictationPhase(), DictationPhase::processing());
            QVERIFY(world.session.fades.isEmpty());
            const auto headless = world.eventLog.entries(EventKind::perfStep);
            QCOMPARE(headless.size(), 1);
            QCOMPARE(headless.first().payload.value(u"delivered_via"_s), u"history_only"_s);
            return;
        }
        const auto outcome = world.outcomes().first();
        QVERIFY(outcome.message.startsWith(u"Dictation history-only commit ("_s));
        QCOMPARE(outcome.payload.value(u"history_only"_s), true);
        // A try-out, or a dictation into our own window (the home page's try), never left Nolvar:
        // nothing failed to paste.
        const bool ownWindow = host == QLatin1String(AppIdentity::bundleIdentifier);
        // Of the three rows that get here, "try-it" and "this application" count as kept in the
        // app; "empty host" had nowhere to paste and reports the clipboard.
        QCOMPARE(world.appState.lastDeliveryStatus(),
                 tryIt || ownWindow ? AppState::DeliveryStatus::keptInApp : AppState::DeliveryStatus::clipboardOnly);
        QCOMPARE(world.session.fades, QList<qint64>{DictationDeliveryService::fadeDelayMs});
        // A try-it after onboarding leaves the last real dictation's tone alone.
        QCOMPARE(world.appState.lastPolishToneKey().has_value(), !tryIt);
        // The result is handed over once in each of these rows, not just for the try-it.
        QCOMPARE(world.session.sandboxResults.size(), 1);
    }

    void hostNotInFrontGetsTheClipboardAndARetry()
    {
        DeliveryWorld world;
        // With another application in front and activation switched off, the delivery asks for the
        // host, waits on the manual clock and gives up.
        world.workspace.bringToFront(DeliveryFixture::terminal);
        world.workspace.setActivationWorks(false);
        world.deliver(world.dictation(u"for the editor"_s));

        const auto errors = world.eventLog.entries(EventKind::error);
        // The failure is logged twice on purpose: an error event naming the application actually
        // in front, and the paste outcome checked further down.
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().message, u"paste skipped: host org.gnome.TextEditor not foreground after polish"_s);
        QCOMPARE(errors.first().payload.value(u"actual_foreground"_s), DeliveryFixture::terminal);
        QCOMPARE(errors.first().payload.value(u"retry_action"_s), u"paste"_s);
        QCOMPARE(errors.first().payload.value(u"auto_enter"_s), false);
        QCOMPARE(world.controlVCount(), 0);
        // The text is left for a paste by hand, and since no key was posted nothing of it reached
        // the terminal.
        QCOMPARE(world.pasteboard.text(), u"for the editor"_s);
        QVERIFY(world.historyHas(u"for the editor"_s));

        const auto outcome = world.outcomes().first();
        QVERIFY(outcome.message.startsWith(u"Dictation paste failed ("_s));
        QCOMPARE(outcome.payload.value(u"failure_reason"_s), u"target app did not become foreground"_s);
        QCOMPARE(outcome.payload.value(u"host_activated"_s), false);
        // The fault signature includes the host, so the same failure in two applications gives two
        // signatures.
        QCOMPARE(world.faultReporter.signatures(), QStringList{u"voice.paste_failed|org.gnome.TextEditor"_s});
        QCOMPARE(world.appState.lastDeliveryStatus(), AppState::DeliveryStatus::clipboardOnly);
        QVERIFY(world.appState.dictationPhase().is(DictationPhase::Kind::result));
        QCOMPARE(world.session.fades, QList<qint64>{DictationDeliveryService::fadeDelayMs});
        QCOMPARE(world.storedDictations().size(), 1);
    }

    // Half a second after the dictation the user went to another window of the same editor: that
    // choice stands. Nothing is pulled back or typed, no key follows, and the text is on the
    // clipboard with the notice a host not in front gets.
    void aWindowTheUserLeftIsNotPulledBack()
    {
        DeliveryWorld world;
        // Switched on so that a Return sent to the wrong window would show up among the posted
        // keys.
        world.settings.set(DeliverySettings::autoEnterAfterPaste, true);
        constexpr quint64 otherWindow = 3;
        // The same application id as the first window but another process and window, so comparing
        // the id alone would wrongly find the host in front.
        world.workspace.addApplication({DeliveryFixture::editor, u"Text Editor"_s, 300, otherWindow});
        // The other window gets a text field that could take a paste. The refusal therefore has to
        // come from the window and not from a missing field.
        world.accessibility.setFocused(300, {u"AXTextField"_s, {}, {}, QString()});
        TargetWindowTracker tracker(world.workspace);
        FinalizedDictation dictation = world.dictation(u"for the first window"_s);
        // Recorded while the first window is still in front; after the switch below the tracker
        // would pick up the wrong one.
        dictation.window = tracker.record(DeliveryFixture::editor);
        world.clock.advance(500);
        world.workspace.bringWindowToFront(otherWindow);
        world.deliver(dictation);

        QVERIFY(world.keys.posted().isEmpty());
        // No activation is even asked for, unlike a host that is merely behind another
        // application.
        QCOMPARE(world.workspace.activationCount(), 0);
        QCOMPARE(world.workspace.frontmostApplication()->window, otherWindow);
        QCOMPARE(world.pasteboard.text(), u"for the first window"_s);
        QCOMPARE(world.appState.lastDeliveryStatus(), AppState::DeliveryStatus::clipboardOnly);
        QCOMPARE(world.outcomes().first().payload.value(u"failure_reason"_s), u"target app did not become foreground"_s);
    }

    void pasteThatDidNotLandOffersItsRetryFromTheStoredRow()
    {
        DeliveryWorld world;
        // The paste key arrives but the field keeps its old value, which is how delivery learns
        // that the paste did not land.
        world.fieldTakesPaste = false;
        world.settings.set(DeliverySettings::autoEnterAfterPaste, true);
        world.deliver(world.dictation(u"lost words"_s));

        // At least one, because this test does not fix how many times the paste is tried.
        QCOMPARE(world.controlVCount() >= 1, true);
        // Enter after a paste that did not land would send whatever the field held before.
        QCOMPARE(returnCount(world), 0);
        const auto outcome = world.outcomes().first();
        QVERIFY2(outcome.message.startsWith(u"Dictation paste failed ("_s), qPrintable(outcome.message));
        QCOMPARE(outcome.payload.value(u"pasted"_s), false);
        // The resolver had an Enter to send, but the outcome has to report it as not sent and with
        // no delay, matching the zero Return keys above.
        QCOMPARE(outcome.payload.value(u"post_action_sent"_s), false);
        QCOMPARE(outcome.payload.value(u"post_action_delay_ms"_s), qint64(0));
        QCOMPARE(outcome.payload.value(u"retry_action"_s), u"paste"_s);
        QCOMPARE(world.faultReporter.signatures(), QStringList{u"voice.paste_failed|org.gnome.TextEditor"_s});
        QCOMPARE(world.appState.lastDeliveryStatus(), AppState::DeliveryStatus::clipboardOnly);
        QCOMPARE(world.session.fades, QList<qint64>{DictationDeliveryService::fadeDelayMs});

        // The event as the event log stores it: its row brings the text back to the host.
        RecordingLoggedEventReporter crashReports;
        DebugLogService log(world.store.container(), world.clock, world.settings, nullptr, crashReports);
        // Feeds the outcome exactly as delivery logged it, so the test fails if the payload lacks
        // something the stored row needs for its retry.
        log.log(outcome.kind, outcome.message, outcome.host, outcome.payload);
        QCoreApplication::processEvents();
        world.clock.advance(DebugLogService::storeDelayMs);
        // Writes what is pending now, so that `recent` finds the row without another turn of the
        // clock.
        log.flushPendingSaveNow();
        const auto rows = log.recent(5);
        QCOMPARE(rows.size(), 1);
        const auto retry = rows.first()->retryAction();
        // Checks the optional before looking inside it, and returns on failure, so the two
        // `std::get` calls below cannot meet another alternative.
        QVERIFY(retry && std::holds_alternative<DebugEvent::PasteRetry>(*retry));
        QCOMPARE(std::get<DebugEvent::PasteRetry>(*retry).text, u"lost words"_s);
        QCOMPARE(std::get<DebugEvent::PasteRetry>(*retry).host, DeliveryFixture::editor);
    }

    void postActionFollowsThePasteAfterItsDelay()
    {
        DeliveryWorld world;
        world.settings.set(DeliverySettings::autoEnterAfterPaste, true);
        // An old tone is put in place so that its removal can be seen: a delivery that ends with
        // the key sent leaves no tone on show.
        world.appState.setLastPolishToneKey(u"old"_s);
        world.deliver(world.dictation(u"send this"_s));

        QCOMPARE(returnCount(world), 1);
        const auto outcome = world.outcomes().first();
        QCOMPARE(outcome.payload.value(u"post_action"_s), u"enter"_s);
        QCOMPARE(outcome.payload.value(u"post_action_sent"_s), true);
        // Compared with the resolver's own answer, so a change to the default delay does not break
        // the test.
        QCOMPARE(outcome.payload.value(u"post_action_delay_ms"_s), world.postActions.postActionDelayMs(DeliveryFixture::editor));
        QVERIFY(world.eventLog.steps().contains(u"island_post_action_dismiss"_s));
        // The panel went back to rest at once: nothing left to fade.
        QCOMPARE(world.appState.dictationPhase(), DictationPhase::idle());
        QVERIFY(!world.appState.lastPolishToneKey());
        QVERIFY(world.session.fades.isEmpty());
        QCOMPARE(world.storedDictations().size(), 1);
    }

    void newSessionDuringThePostActionDelayStopsDelivery()
    {
        DeliveryWorld world;
        world.settings.set(DeliverySettings::autoEnterAfterPaste, true);
        // A long wait between paste and key, wide enough for the new session to start well inside
        // it.
        world.settings.set(DeliverySettings::postPasteActionDelayMs, qint64(2500));
        bool superseded = false;
        // Driven by hand instead of through `deliver`, because the moment to step in depends on
        // what the field holds and not on a fixed time.
        auto probe = TaskProbe<void>::start(world.session.deliver(world.delivery, world.dictation(u"half done"_s)));
        // Once the paste has landed the delivery waits for the key: a new session starts then.
        for (qint64 elapsed = 0; !probe->finished() && elapsed < 60000; elapsed += 10) {
            // True only between the paste and its key: the text is in the field, while no outcome
            // and no step has been logged yet.
            if (!superseded && world.editorValue().endsWith(u"half done"_s) && world.outcomes().isEmpty()
                && world.eventLog.steps().isEmpty()) {
                // Uses 1000 of the 2500 ms, so the session changes in the middle of the wait and
                // not at its edge.
                world.clock.advance(1000);
                world.session.supersede();
                // Stands for the new session's own panel state, which the old delivery must leave
                // as it is when it wakes.
                world.appState.setDictationPhase(DictationPhase::listening(0, 0));
                superseded = true;
            }
            world.clock.advance(10);
            QCoreApplication::processEvents();
        }
        QVERIFY(probe->finished());
        world.settle();

        QCOMPARE(returnCount(world), 0);
        QCOMPARE(world.eventLog.steps(), QStringList{u"finalize_dictation_cancelled_during_post_action_delay"_s});
        // The dropped delivery still says that its text had been pasted, since nothing takes it
        // back out of the field.
        QCOMPARE(world.eventLog.entries(EventKind::gateDrop).first().payload.value(u"pasted"_s), true);
        QVERIFY(world.outcomes().isEmpty());
        QVERIFY(world.appState.dictationPhase().is(DictationPhase::Kind::listening));
        QVERIFY(!world.appState.lastDeliveryStatus());
        QVERIFY(world.session.fades.isEmpty());
        // Being superseded here without a headless mark means no record is written, even though
        // the paste landed.
        QVERIFY(world.storedDictations().isEmpty());
    }

    // A new session starts while delivery waits on the desktop: what was done stands, nothing
    // after it runs, and the new session's state is left alone.
    void newSessionMidwayStopsDelivery_data()
    {
        // The two rows stop the delivery at its two waits on the desktop; the expected step name
        // tells which wait was cut short.
        QTest::addColumn<bool>("hostBehind");
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("pasted");
        // The host is behind and slow to come forward; it does while the new session starts.
        QTest::newRow("during host activation") << true << u"finalize_dictation_cancelled_during_host_activation"_s
                                                << false;
        QTest::newRow("during the paste") << false << u"finalize_dictation_cancelled_during_paste"_s << true;
    }
    void newSessionMidwayStopsDelivery()
    {
        QFETCH(bool, hostBehind);
        QFETCH(QString, step);
        QFETCH(bool, pasted);
        DeliveryWorld world;
        world.settings.set(DeliverySettings::autoEnterAfterPaste, true);
        if (hostBehind) {
            world.workspace.bringToFront(DeliveryFixture::terminal);
            world.workspace.setActivationWorks(false);
        }
        // Runs on the first turn, before the clock moves, when delivery has already started and is
        // waiting either for the host or for the paste to be confirmed.
        world.deliver(world.dictation(u"stale words"_s), [&world] {
            world.session.supersede();
            world.appState.setDictationPhase(DictationPhase::listening(0, 0));
            // Brings the host forward in the same moment, so the first row cannot stop merely
            // because its host is missing: what ends it is the change of session.
            world.workspace.bringToFront(DeliveryFixture::editor);
        });

        QCOMPARE(world.editorValue().endsWith(u"stale words"_s), pasted);
        QCOMPARE(returnCount(world), 0);
        QCOMPARE(world.eventLog.steps(), QStringList{step});
        const auto drop = world.eventLog.entries(EventKind::gateDrop).first();
        QCOMPARE(drop.message, u"finalizeDictation skipped — pipeline cancelled during delivery"_s);
        QCOMPARE(drop.payload.value(u"pasted"_s), pasted);
        QVERIFY(world.outcomes().isEmpty());
        // Being replaced by a new session is not a failed paste, so no fault is reported.
        QVERIFY(world.faultReporter.captures().isEmpty());
        QVERIFY(world.appState.dictationPhase().is(DictationPhase::Kind::listening));
        QVERIFY(!world.appState.lastDeliveryStatus());
        // By now the watchdog belongs to the new session, and cancelling it from the old delivery
        // would leave that session without one.
        QCOMPARE(world.session.watchdogCancels, 0);
        QVERIFY(world.session.fades.isEmpty());
        QVERIFY(world.storedDictations().isEmpty());
    }

    void supersededSessionIsDeliveredHeadless_data()
    {
        // A headless delivery pastes only when the host is already in front and the field takes
        // the text; the other two rows fall back to the clipboard.
        QTest::addColumn<bool>("hostInFront");
        QTest::addColumn<bool>("fieldTakesPaste");
        QTest::addColumn<QString>("deliveredVia");
        QTest::newRow("host in front") << true << true << u"paste"_s;
        QTest::newRow("host behind") << false << true << u"clipboard"_s;
        QTest::newRow("paste did not land") << true << false << u"clipboard"_s;
    }
    void supersededSessionIsDeliveredHeadless()
    {
        QFETCH(bool, hostInFront);
        QFETCH(bool, fieldTakesPaste);
        QFETCH(QString, deliveredVia);
        DeliveryWorld world;
        world.fieldTakesPaste = fieldTakesPaste;
        if (!hostInFront)
            world.workspace.bringToFront(DeliveryFixture::terminal);
        const FinalizedDictation dictation = world.dictation(u"earlier words"_s);
        // Marked with the token of the dictation built above, then superseded, so delivery meets
        // an old session that is still allowed to finish.
        world.session.headless.insert(dictation.sessionToken);
        world.session.supersede();
        world.deliver(dictation);

        const auto headless = world.eventLog.entries(EventKind::perfStep);
        QCOMPARE(headless.size(), 1);
        QCOMPARE(headless.first().payload.value(u"step"_s), u"finalize_dictation_headless_delivered"_s);
        QCOMPARE(headless.first().payload.value(u"delivered_via"_s), deliveredVia);
        // Checks the reported way against the field itself: the text is there exactly when the
        // event says "paste".
        QCOMPARE(world.editorValue().endsWith(u"earlier words"_s), deliveredVia == u"paste"_s);
        // Polls while running the event loop in real time, so the clipboard text may arrive a
        // little after the delivery has ended.
        if (deliveredVia == u"clipboard"_s)
            QTRY_COMPARE(world.pasteboard.text(), u"earlier words"_s);
        // A superseded session does not pull its host forward, because the user may be working
        // elsewhere by now.
        QCOMPARE(world.workspace.activationCount(), 0);
        // Behind another application no paste is even tried: no key, no refusal, no lease.
        if (!hostInFront) {
            QVERIFY(world.keys.posted().isEmpty());
            QVERIFY(world.eventLog.entries(EventKind::gateDrop).isEmpty());
            QVERIFY(!world.pasteboard.marker(PasteboardLease::markerType()));
            QVERIFY(!world.paste.lease().isActive());
        }
        // The new session's state is left alone; the record is still kept.
        QCOMPARE(world.appState.dictationPhase(), DictationPhase::processing());
        QVERIFY(!world.appState.lastDeliveryStatus());
        QCOMPARE(world.session.watchdogCancels, 0);
        QVERIFY(world.outcomes().isEmpty());
        QCOMPARE(world.storedDictations().size(), 1);
        QVERIFY(world.analytics.events.isEmpty());
    }

    void onboardingTryItsAndRetone_data()
    {
        // The tone and detected language are shown for a try-it only while onboarding is
        // unfinished. The fade is separate: an active retone keeps the result on the panel.
        QTest::addColumn<bool>("onboardingCompleted");
        QTest::addColumn<bool>("retoneActive");
        QTest::addColumn<bool>("toneShown");
        QTest::addColumn<bool>("fades");
        QTest::newRow("try-it during onboarding") << false << false << true << true;
        QTest::newRow("try-it after onboarding") << true << false << false << true;
        QTest::newRow("onboarding retone") << false << true << true << false;
    }
    void onboardingTryItsAndRetone()
    {
        QFETCH(bool, onboardingCompleted);
        QFETCH(bool, retoneActive);
        QFETCH(bool, toneShown);
        QFETCH(bool, fades);
        DeliveryWorld world;
        world.settings.set(PipelineSettings::onboardingCompleted, onboardingCompleted);
        world.appState.setOnboardingRetoneActive(retoneActive);
        FinalizedDictation dictation = world.dictation(u"practice"_s);
        dictation.isSandboxedTryIt = true;
        world.deliver(dictation);
        QCOMPARE(world.appState.lastPolishToneKey().has_value(), toneShown);
        QCOMPARE(world.appState.lastDetectedLanguage().has_value(), toneShown);
        // Inverted because the column says whether a fade is expected, while the check asks
        // whether none was scheduled.
        QCOMPARE(world.session.fades.isEmpty(), !fades);
        QVERIFY(world.storedDictations().isEmpty());
    }

    // The history says where the text went: into the field, or, when the paste was refused, could
    // not go or went into a field that visibly did not take it, onto the clipboard for a paste by
    // hand, marked not delivered and counting no words for the day.
    void theRecordSaysWhereTheTextWent_data()
    {
        // Each situation is a name that the test turns into a desktop setup; a new row needs its
        // own handling there, or it runs as a plain paste.
        QTest::addColumn<QString>("situation");
        QTest::addColumn<bool>("delivered");
        QTest::newRow("pasted") << u"pasted"_s << true;
        QTest::newRow("focused element unreadable") << u"unreadable"_s << false;
        QTest::newRow("the field did not change") << u"unchanged"_s << false;
        QTest::newRow("a password field") << u"password"_s << false;
        QTest::newRow("host not in front") << u"behind"_s << false;
        QTest::newRow("superseded, host not in front") << u"superseded behind"_s << false;
    }
    void theRecordSaysWhereTheTextWent()
    {
        QFETCH(QString, situation);
        QFETCH(bool, delivered);
        DeliveryWorld world;
        // The content a successful paste has to put back afterwards, and a failed one has to
        // replace with the dictation.
        world.pasteboard.userCopiesText(u"the user's own"_s);
        const FinalizedDictation dictation = world.dictation(u"where did it go"_s);
        // An empty snapshot stands for a focused element that tells nothing about itself.
        if (situation == u"unreadable"_s)
            world.accessibility.setFocused(DeliveryFixture::editorPid, FocusedElementSnapshot{});
        world.fieldTakesPaste = situation != u"unchanged"_s;
        if (situation == u"password"_s)
            world.accessibility.setFocused(DeliveryFixture::editorPid,
                                           {u"AXTextField"_s, u"AXSecureTextField"_s, {}, QString()});
        // Matches both "behind" and "superseded behind"; the second also meets the `startsWith`
        // test below and so gets both setups.
        if (situation.endsWith(u"behind"_s)) {
            world.workspace.bringToFront(DeliveryFixture::terminal);
            world.workspace.setActivationWorks(false);
        }
        if (situation.startsWith(u"superseded"_s)) {
            world.session.headless.insert(dictation.sessionToken);
            world.session.supersede();
        }
        world.deliver(dictation);
        // Lets the time pass after which the paste's lease gives the clipboard back. Checked
        // earlier, the "pasted" row could still find the dictation there.
        world.clock.advance(world.paste.lease().restoreDelayMs());

        QCOMPARE(world.pasteboard.text(), delivered ? u"the user's own"_s : u"where did it go"_s);
        const auto records = world.storedDictations();
        QCOMPARE(records.size(), 1);
        QCOMPARE(records.first()->polishedText(), u"where did it go"_s);
        QCOMPARE(records.first()->delivered(), delivered);
        // The exact opposite of delivered in all six rows: a text that did not reach the field is
        // waiting on the clipboard.
        QCOMPARE(records.first()->leftOnClipboard(), !delivered);
        // Only delivered words count for the day, so a failed delivery does not even create the
        // day's row.
        QCOMPARE(world.storedDays().size(), delivered ? 1 : 0);
    }

    // The quit's limit comes while a paste that landed waits for the key after it: the text is in
    // the field, so the record is a delivered one with its words; the key is a step of its own,
    // left undone, and nothing says the dictation was not delivered.
    void aPasteThatLandedIsDeliveredWhenTheQuitCutsItsKeyShort()
    {
        DeliveryWorld world;
        world.settings.set(DeliverySettings::autoEnterAfterPaste, true);
        world.settings.set(DeliverySettings::postPasteActionDelayMs, qint64(2500));
        const FinalizedDictation dictation = world.dictation(u"half done"_s);
        // The hook runs at 1000 ms on the manual clock, after the paste and well before the 2500
        // ms wait for the key is over.
        world.deliver(
            dictation,
            [&world, &dictation] {
                // On failure this returns from the lambda alone: the test is marked failed, but
                // the quit steps are skipped and the delivery runs on.
                QVERIFY(world.editorValue().endsWith(u"half done"_s));
                // Called while the same delivery is still waiting, so it has to see that the paste
                // has landed and keep the record as delivered.
                world.delivery.keepUndeliveredAtQuit(dictation);
                // What the pipeline does at the limit: its session's work is over.
                world.session.supersede();
            },
            1000);

        QCOMPARE(returnCount(world), 0);
        const auto records = world.storedDictations();
        // One record, although both the quit and the delivery it cut short had this dictation in
        // hand.
        QCOMPARE(records.size(), 1);
        QVERIFY(records.first()->delivered());
        QVERIFY(!records.first()->leftOnClipboard());
        QCOMPARE(world.storedDays().size(), 1);
        QCOMPARE(world.outcomes().size(), 1);
        QCOMPARE(world.outcomes().first().message, u"Dictation pasted before quit — the key after it was not sent"_s);
        // In order: the first step is logged by the quit, the second by the delivery when it wakes
        // and finds its session replaced.
        QCOMPARE(world.eventLog.steps(),
                 (QStringList{u"finalize_dictation_post_action_unsent_at_quit"_s,
                              u"finalize_dictation_cancelled_during_post_action_delay"_s}));
    }

    // The application quits before a dictation was delivered: it is kept in the history marked
    // not delivered, with the text it had (none while it was still being transcribed), and adds
    // no day usage; the journal notes a text kept, while a recording's own retry event speaks for
    // one with none. A try-it keeps nothing.
    void aDictationUnfinishedAtQuitIsKeptNotDelivered_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("tryIt");
        QTest::newRow("a text on its way") << u"Book the room"_s << false;
        QTest::newRow("still being transcribed") << QString() << false;
        QTest::newRow("a try-it") << u"Book the room"_s << true;
    }
    void aDictationUnfinishedAtQuitIsKeptNotDelivered()
    {
        QFETCH(QString, text);
        QFETCH(bool, tryIt);
        DeliveryWorld world;
        FinalizedDictation dictation = world.dictation(text);
        // Replaces the "raw " transcript, which would otherwise leave the row still being
        // transcribed with some text.
        dictation.transcript = text;
        dictation.isSandboxedTryIt = tryIt;

        // Called without any delivery having been started, so the field must still hold just
        // "Hello " afterwards.
        world.delivery.keepUndeliveredAtQuit(dictation);
        // Waits for the record writer; reading the store straight after the call could miss the
        // row.
        world.settle();

        const auto records = world.storedDictations();
        const auto noted = world.eventLog.entries(EventKind::paste);
        QCOMPARE(records.size(), tryIt ? 0 : 1);
        // Reads as (try-it or no text) ? 0 : 1, so only the first row leaves a note.
        QCOMPARE(noted.size(), tryIt || text.isEmpty() ? 0 : 1);
        QCOMPARE(world.editorValue(), u"Hello "_s);
        QVERIFY(world.store.container().mainContext().fetch<KeyboardUsageDay>().isEmpty());
        // A try-it has no record, so taking `first()` of the list below would fail.
        if (tryIt)
            return;
        QVERIFY(!records.first()->delivered());
        QCOMPARE(records.first()->polishedText(), text);
        QCOMPARE(records.first()->transcript(), text);
        QCOMPARE(records.first()->hostApplicationID(), DeliveryFixture::editor);
        // Without a text nothing was noted, so the two checks on the note apply to the first row
        // alone.
        if (text.isEmpty())
            return;
        QCOMPARE(noted.first().message, u"Dictation not delivered before quit — kept in history"_s);
        QCOMPARE(noted.first().payload.value(u"step"_s).toString(), u"finalize_dictation_unfinished_at_quit"_s);
    }

    void wordCount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("words");
        // Runs of spaces, also at the ends, make no empty words.
        QTest::newRow("spaces around and between") << u"   two    words  "_s << qint64(2);
        QTest::newRow("no space") << u"one"_s << qint64(1);
        QTest::newRow("empty") << QString() << qint64(0);
        // Only the space character splits: this gives "tab\tjoined" and "line\nbreak", two words,
        // although a reader would see four.
        QTest::newRow("tabs and breaks do not split") << u"tab\tjoined line\nbreak"_s << qint64(2);
    }
    void wordCount()
    {
        QFETCH(QString, text);
        QFETCH(qint64, words);
        QCOMPARE(DictationWordCount::words(text), words);
    }
};

// Runs on a core application without a GUI, which is enough because the desktop, keys and
// clipboard are all scripted.
QTEST_GUILESS_MAIN(TestDictationDelivery)
#include "tst_dictation_delivery.moc"
