// The island store without a window: state resolution by priority, change-only publication, the
// pipeline label from the debug events, the health signals, satellites and badges, and the answer
// session with its history, cache and editor.
#include "IslandWorld.h"

#include "Apps/Services/TonePresetLocalization.h"
#include "Core/DeliveryDrop.h"
#include "DynamicIsland/IslandThrottle.h"
#include "Models/DebugEvent.h"
#include "Voice/Roads/Pipeline/DebugAudioRetentionService.h"
#include "support/PrivateRuntimeFolder.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

namespace
{
// The setups of satellitesFollowTheState. The rows carry them as int and the test casts them back
// for its switch, which has no default, so a new value needs its own case there as well as a row.
enum class Scenario { listening, thinking, answer, pasteFailed, error, hovered, notRecognized, editor };

// Part of several expectations: satellite ids are built as "app." plus this id, the drop id ends
// with it, and the badge test expects its last part, TextEditor, as the caption when the
// application has no name.
const QString editorID = u"org.gnome.TextEditor"_s;
}

// Qt Test runs the private slots as tests and feeds a slot from the one of the same name ending in
// _data. A test makes its own IslandWorld, sets what the store must find at start, calls build(),
// then drives phases, events and the manual clock and reads the store back. Time passes only when
// a test advances the clock, so limits can be checked to the millisecond.
class IslandStoreTest : public QObject
{
    Q_OBJECT

    static DebugEvent event(const IslandWorld &world, EventKind kind, const QString &message,
                            const QString &payload = {}, qint64 ageMs = 0)
    {
        // Stamped by the world's manual clock, not by real time. A positive ageMs dates the event
        // back, which lets a test deliver an event that is older than the close of the run it
        // belongs to.
        return DebugEvent(QUuid::createUuid(), world.clock.now().addMSecs(-ageMs), EventKinds::rawValue(kind), message,
                          payload, QString());
    }
    static void log(IslandWorld &world, EventKind kind, const QString &message, const QString &payload = {})
    {
        // Hands the event straight to the store and settles, so the next line of a test can read
        // the result. eachStepEventSetsItsLabel uses the other way in, debugEventLogged.
        world.store->absorbDebugEvent(event(world, kind, message, payload));
        world.settle();
    }
    // A pasted result in the editor, seeded with the tone "casual" in English.
    static void showPastedResult(IslandWorld &world, const QString &transcript = u"raw words"_s,
                                 const QString &polished = u"Polished words."_s)
    {
        // Tone, language and delivery status go in before the phase, because the result phase is
        // what seeds the answer session from them. Set afterwards, they would come too late for
        // the first history steps and cache keys. The blanks around the language are deliberate
        // input: the cache keys are expected to end in "|en".
        world.appState.setLastPolishToneKey(u"casual"_s);
        world.appState.setLastDetectedLanguage(u" en "_s);
        world.appState.setLastDeliveryStatus(AppState::DeliveryStatus::pastedIntoField);
        world.setPhase(DictationPhase::result(transcript, polished));
    }

private Q_SLOTS:
    void resolvesTheStateByPriority_data()
    {
        // A row gives the inputs and the state that must win over the others. The flags name
        // switches that the test turns on in a fixed order. An empty text means that the text is
        // not compared, not that it must be empty.
        QTest::addColumn<DictationPhase>("phase");
        QTest::addColumn<DictationReadiness>("readiness");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("flags");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");

        const auto keyboard = int(AlwaysListenMode::Keyboard);
        const auto alwaysOn = int(AlwaysListenMode::AlwaysOn);
        const auto ready = DictationReadiness::ready();
        const auto idle = DictationPhase::idle();
        const auto listening = DictationPhase::listening(2.5, 0.4f);
        const auto micDenied = DictationReadiness::unavailable(BlockReason::MicDenied);
        const auto clipboardResult = DictationPhase::result(u"raw"_s, u"Polished."_s);
        const QString stuckText = IslandStore::micStuckMessage();

        QTest::newRow("resting keyboard") << idle << ready << keyboard << QStringList() << u"idle"_s << QString();
        QTest::newRow("always-on armed") << idle << ready << alwaysOn << QStringList() << u"alwaysOnArmed"_s << QString();
        QTest::newRow("always-on paused") << idle << ready << alwaysOn << QStringList{u"paused"_s} << u"idle"_s << QString();
        QTest::newRow("hover") << idle << ready << alwaysOn << QStringList{u"hover"_s} << u"hovered"_s << QString();
        // Three claims compete here: the armed always-on mode, the hover and the suspension. The
        // suspension wins and brings its own text, while the same hover without it gives "hovered"
        // in the row above.
        QTest::newRow("safety suspended") << idle << ready << alwaysOn << QStringList{u"suspended"_s, u"hover"_s}
                                          << u"paused"_s << u"HEADSET · SAFE MIC"_s;
        // Suppression hides a running recording but not the hover: with the pointer over the
        // island the key is "hovered", without it, in the next row, "idle".
        QTest::newRow("suppressed, hovered") << listening << ready << keyboard
                                             << QStringList{u"suppressed"_s, u"hover"_s} << u"hovered"_s << QString();
        QTest::newRow("suppressed") << listening << ready << keyboard << QStringList{u"suppressed"_s} << u"idle"_s
                                    << QString();
        QTest::newRow("signed out while listening") << listening << ready << keyboard << QStringList{u"signedOut"_s}
                                                    << u"idle"_s << QString();
        // The expected text is built from the label function, so the row keeps holding when the
        // wording of the reason changes. What it fixes is the upper case.
        QTest::newRow("readiness unavailable") << idle << micDenied << keyboard << QStringList() << u"paused"_s
                                               << shortLabel(BlockReason::MicDenied).toUpper();
        QTest::newRow("readiness failed") << idle << DictationReadiness::failed(u"svc"_s, u"Classifier died"_s, true)
                                          << keyboard << QStringList() << u"error"_s << u"Classifier died"_s;
        QTest::newRow("readiness warming") << idle << DictationReadiness::warming(WarmingReason::AudioEngineStartup)
                                           << keyboard << QStringList() << u"warming"_s << QString();
        // The same blocked microphone as in "readiness unavailable", but with a recording running:
        // the phase wins, so a readiness change in the middle of a dictation does not take the
        // listening island away.
        QTest::newRow("readiness ignored while listening") << listening << micDenied << keyboard << QStringList()
                                                           << u"listening"_s << QString();
        QTest::newRow("always-on warming") << idle << ready << alwaysOn << QStringList{u"warming"_s} << u"warming"_s
                                           << QString();
        QTest::newRow("always-on capture") << idle << ready << alwaysOn << QStringList{u"capturing"_s}
                                           << u"listening"_s << QString();
        QTest::newRow("hotkey recording") << listening << ready << keyboard << QStringList() << u"listening"_s
                                          << QString();
        QTest::newRow("processing") << DictationPhase::processing() << ready << keyboard << QStringList()
                                    << u"thinking"_s << u"Polishing"_s;
        QTest::newRow("error phase") << DictationPhase::error(u"Nothing heard"_s) << ready << keyboard << QStringList()
                                     << u"error"_s << u"Nothing heard"_s;
        // The user still has to paste this text by hand, so it must stay visible. It outranks a
        // blocked microphone here and an always-on capture in the next row, though each of them
        // would set the state if the phase were idle.
        QTest::newRow("clipboard result over a readiness problem")
            << clipboardResult << micDenied << keyboard << QStringList{u"clipboard"_s} << u"pasteFailed"_s
            << u"Polished."_s;
        QTest::newRow("clipboard result over a capture")
            << clipboardResult << ready << alwaysOn << QStringList{u"clipboard"_s, u"capturing"_s} << u"pasteFailed"_s
            << u"Polished."_s;
        // A try-out inside Nolvar pasted nothing by design: its result is no paste failure.
        QTest::newRow("try-out result") << clipboardResult << ready << keyboard << QStringList{u"tryOut"_s}
                                        << u"answer"_s << u"Polished."_s;
        // The delivery status alone does not make a paste failure. With clipboardOnly but no
        // polished text the state is the plain answer.
        QTest::newRow("clipboard result without text")
            << DictationPhase::result(u"raw"_s, QString()) << ready << keyboard << QStringList{u"clipboard"_s}
            << u"answer"_s << QString();
        // Together the five stuck rows place this error in the order: above the armed mode and the
        // hover, below a recording, a blocked readiness and a signed-out user. The error stays
        // pending in the lower cases and shows when nothing stronger is left.
        QTest::newRow("stuck microphone at rest") << idle << ready << alwaysOn << QStringList{u"stuck"_s} << u"error"_s
                                                  << stuckText;
        QTest::newRow("stuck microphone while hovered") << idle << ready << keyboard
                                                        << QStringList{u"stuck"_s, u"hover"_s} << u"error"_s << stuckText;
        QTest::newRow("stuck microphone while recording") << listening << ready << keyboard << QStringList{u"stuck"_s}
                                                          << u"listening"_s << QString();
        QTest::newRow("stuck microphone, readiness blocks") << idle << micDenied << keyboard << QStringList{u"stuck"_s}
                                                            << u"paused"_s << shortLabel(BlockReason::MicDenied).toUpper();
        QTest::newRow("stuck microphone, signed out") << idle << ready << keyboard
                                                      << QStringList{u"stuck"_s, u"signedOut"_s} << u"idle"_s
                                                      << QString();
    }
    void resolvesTheStateByPriority()
    {
        QFETCH(DictationPhase, phase);
        QFETCH(DictationReadiness, readiness);
        QFETCH(int, mode);
        QFETCH(QStringList, flags);
        QFETCH(QString, key);
        QFETCH(QString, text);

        // The order of the setup matters. The store must exist before it can be hovered, and the
        // delivery status must be in place before the result phase arrives, since the same phase
        // gives "answer" or "pasteFailed" depending on it.
        IslandWorld world;
        world.build();
        if (flags.contains(u"stuck"_s))
            world.setStuck(true);
        // Plain fields, written here without their signals. They come before the mode, the
        // readiness and the phase, so the changes that follow find them already set.
        world.modes.paused = flags.contains(u"paused"_s);
        world.modes.suspended = flags.contains(u"suspended"_s);
        world.setMode(AlwaysListenMode(mode));
        if (flags.contains(u"clipboard"_s))
            world.appState.setLastDeliveryStatus(AppState::DeliveryStatus::clipboardOnly);
        if (flags.contains(u"tryOut"_s))
            world.appState.setLastDeliveryStatus(AppState::DeliveryStatus::keptInApp);
        world.continuous.setWarming(flags.contains(u"warming"_s));
        world.continuous.setCapturing(flags.contains(u"capturing"_s));
        world.appState.setDictationPanelSuppressed(flags.contains(u"suppressed"_s));
        world.appState.setDictationReadiness(readiness);
        world.setPhase(phase);
        // hoverEnter only starts the wait. The hover counts once hoverEnterMs has passed, so
        // without the advance the hovered rows would still show the state underneath.
        if (flags.contains(u"hover"_s)) {
            world.store->hoverEnter();
            world.advance(IslandStore::hoverEnterMs);
        }
        // Signing out comes last, on top of a state already reached. The row "signed out while
        // listening" therefore checks that a recording on show is taken down, not merely that none
        // appears.
        if (flags.contains(u"signedOut"_s))
            world.setSignedIn(false);

        QCOMPARE(world.key(), key);
        // Rows without a text check the key alone, so a state may carry a text that its row does
        // not mention.
        if (!text.isEmpty())
            QCOMPARE(world.store->state().text(), text);
    }

    // Offers at the given milliseconds, each a value; what goes, when, over an 80 ms window.
    void levelStreamsGoAtMostOnceAWindowTheLatestKept_data()
    {
        // A QPoint serves as a pair here: x is the time in milliseconds from the start, y the
        // value.
        QTest::addColumn<QList<QPoint>>("offers");
        QTest::addColumn<QList<QPoint>>("delivered");
        QTest::newRow("a lone value, at once") << QList<QPoint>{{0, 1}} << QList<QPoint>{{0, 1}};
        // The last offer comes at 280, exactly 80 ms after the one at 200, and still goes at once:
        // a window is over at its last millisecond, not one later.
        QTest::newRow("a stream no faster than the window, as it comes")
            << QList<QPoint>{{0, 1}, {100, 2}, {200, 3}, {280, 4}}
            << QList<QPoint>{{0, 1}, {100, 2}, {200, 3}, {280, 4}};
        // 1 goes at 0 and opens a window up to 80. 2 waits from 10 on, 3 replaces it at 30, and at
        // 80 only 3 is delivered; 2 is lost on purpose.
        QTest::newRow("a burst: the first at once, the latest at the window's end")
            << QList<QPoint>{{0, 1}, {10, 2}, {30, 3}} << QList<QPoint>{{0, 1}, {80, 3}};
        // 2 waits from 10 and goes at 80. That delivery opens a window of its own up to 160, so 3,
        // offered at 100, has to wait until 160 instead of going at once.
        QTest::newRow("a window's end opens the next")
            << QList<QPoint>{{0, 1}, {10, 2}, {100, 3}} << QList<QPoint>{{0, 1}, {80, 2}, {160, 3}};
    }
    void levelStreamsGoAtMostOnceAWindowTheLatestKept()
    {
        QFETCH(QList<QPoint>, offers);
        ManualClock clock;
        QObject context;
        IslandThrottle throttle(clock, &context, 80);
        const qint64 start = clock.monotonicMs();
        QList<QPoint> delivered;
        for (const QPoint &offer : offers) {
            // Offers are timed from the start, while the clock moves by steps, so each step is the
            // distance still to go: offers at 0, 10 and 30 advance it by 0, 10 and 20. A step may
            // cross the end of a window. Going from 10 to 100 must still deliver at 80, which the
            // recorded time proves.
            clock.advance(start + offer.x() - clock.monotonicMs());
            // The value is copied into the callback, because a held offer runs during a later
            // advance, when the loop variable already stands for another offer. The time is read
            // inside the callback to record the delivery, not the offer.
            throttle.offer([&clock, &delivered, start, value = offer.y()] {
                delivered << QPoint(int(clock.monotonicMs() - start), value);
            });
        }
        // Long enough to let a held value out, and to show that nothing is delivered twice or
        // after the expected list.
        clock.advance(1000);
        QTEST(delivered, "delivered");
    }

    // A quiet room's level comes ten times a second: each reaches the armed line as it is heard,
    // not a window later.
    void anArmedPillShowsALevelAsItIsHeard()
    {
        IslandWorld world;
        world.build();
        world.setMode(AlwaysListenMode::AlwaysOn);
        QCOMPARE(world.key(), u"alwaysOnArmed"_s);
        // The level is read right after the signal, with no time passing in between, so a value
        // held back for a window would fail. The levels go up and then down, so keeping the
        // highest one would fail too.
        for (const float level : {0.2f, 0.3f, 0.1f}) {
            world.advance(100);
            Q_EMIT world.ambient.audioLevelChanged(level);
            world.settle();
            QCOMPARE(world.store->levels().armedLevel(), level);
        }
    }

    void equalRecomputationsPublishNothing()
    {
        IslandWorld world;
        world.bringToFront(editorID, u"Text Editor"_s);
        world.build();
        world.store->hoverEnter();
        world.advance(IslandStore::hoverEnterMs);
        QCOMPARE(world.key(), u"hovered"_s);
        // Makes sure there are satellites to republish. With empty lists the zero counts below
        // would prove little.
        QCOMPARE(world.leftIds().size(), 2);

        QSignalSpy state(world.store.get(), &IslandStore::stateChanged);
        QSignalSpy left(world.store.get(), &IslandStore::leftSatellitesChanged);
        QSignalSpy right(world.store.get(), &IslandStore::rightSatellitesChanged);
        QSignalSpy card(world.store.get(), &IslandStore::answerCardVisibleChanged);
        // From here on inputs change or are announced again while the outcome stays the same:
        // still hovered, with the same satellites. Even the step from ready to degraded readiness
        // counts, because it alters nothing that the island shows. The store has to compare its
        // new result with the old one before it signals.
        Q_EMIT world.modes.effectiveModeChanged();
        world.store->inputDeviceChanged();
        world.appState.setDictationReadiness(DictationReadiness::ready());
        world.appState.setDictationReadiness(DictationReadiness::degraded(u"slow"_s));
        world.store->hoverEnter();
        world.advance(IslandStore::hoverEnterMs);
        // A language pinned as the empty string is no pin at all.
        world.appState.setCurrentLanguageOverride(u""_s);
        world.settle();
        QCOMPARE(state.count(), 0);
        QCOMPARE(left.count(), 0);
        QCOMPARE(right.count(), 0);
        QCOMPARE(card.count(), 0);

        // A recording publishes its state once; the ticks move only the meters.
        world.store->hoverExit();
        // Leaving the hover is a real change of state and is published. The spy is cleared after
        // it, so the count below belongs to the recording alone.
        world.advance(IslandStore::hoverExitMs);
        state.clear();
        QSignalSpy elapsed(&world.store->levels(), &IslandLevelStore::listeningElapsedChanged);
        // The 30 ticks run from 0.1 s to 3.0 s. The state is published once, on entering the
        // recording, and the elapsed time signals three times, which fits one signal for each full
        // second reached instead of one for each tick.
        for (int tick = 1; tick <= 30; ++tick)
            world.setPhase(DictationPhase::listening(tick * 0.1, 0.3f));
        QCOMPARE(world.key(), u"listening"_s);
        QCOMPARE(state.count(), 1);
        QCOMPARE(elapsed.count(), 3);
    }

    // No application is in front and nothing was pasted, so the card is the place where the user
    // finds the text. Recomputing must neither hide it nor announce it again.
    void answerOutsideAFieldKeepsItsCardThroughRecomputations()
    {
        IslandWorld world;
        world.build();
        world.setPhase(DictationPhase::result(u"raw"_s, u"Polished."_s));
        QCOMPARE(world.key(), u"answer"_s);
        QCOMPARE(world.store->state().meta(), u"READY · CTRL+V TO PASTE"_s);
        QVERIFY(world.store->answerCardVisible());
        QSignalSpy card(world.store.get(), &IslandStore::answerCardVisibleChanged);
        QSignalSpy state(world.store.get(), &IslandStore::stateChanged);
        Q_EMIT world.modes.effectiveModeChanged();
        world.store->inputDeviceChanged();
        world.settle();
        QCOMPARE(card.count(), 0);
        QCOMPARE(state.count(), 0);
        // The same answer, now marked as pasted into a field, needs no card. The device call makes
        // the store look at its inputs again, and the card must be gone without a settle, with
        // exactly one signal for the change.
        world.appState.setLastDeliveryStatus(AppState::DeliveryStatus::pastedIntoField);
        world.store->inputDeviceChanged();
        QVERIFY(!world.store->answerCardVisible());
        QCOMPARE(card.count(), 1);
    }

    // The stop of the thinking island aborts a dictation still on its way; once its text is in
    // the field, or dropped for good, there is nothing left to abort, in the processing phase
    // and after it, for as long as the closing label shows.
    void thinkingOffersAStopOnlyWhileTheTextIsOnItsWay_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("payload");
        QTest::addColumn<bool>("stop");
        // The key comes from the constant in DeliveryDrop, so this row follows the code when the
        // name changes. eachStepEventSetsItsLabel spells the payload out and so pins the name
        // itself.
        const QString endsDelivery = u"{\"%1\":true}"_s.arg(DeliveryDrop::endsDeliveryKey());
        QTest::newRow("transcribing") << int(EventKind::transcribe) << u"Whisper transcribed"_s << QString() << true;
        QTest::newRow("polishing") << int(EventKind::polish) << u"Polish done"_s << QString() << true;
        QTest::newRow("stitching") << int(EventKind::stitch) << u"Stitched"_s << QString() << true;
        // This row and "skipped" have the same event kind. What takes the stop away is the flag in
        // the payload, not the kind: a gate may report something about a dictation that goes on.
        QTest::newRow("a gate note") << int(EventKind::gateDrop) << u"Gate note"_s << QString() << true;
        QTest::newRow("pasted") << int(EventKind::paste) << u"Dictation pasted (2 words, 14 chars)"_s << QString()
                                << false;
        // A failed paste ends the road just as a successful one does, so the stop goes in both
        // cases.
        QTest::newRow("paste failed") << int(EventKind::paste) << u"Paste failed"_s << QString() << false;
        QTest::newRow("skipped") << int(EventKind::gateDrop) << u"Dropped"_s << endsDelivery << false;
    }
    void thinkingOffersAStopOnlyWhileTheTextIsOnItsWay()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        QFETCH(QString, payload);
        QFETCH(bool, stop);
        IslandWorld world;
        world.bringToFront(editorID, u"Text Editor"_s);
        world.build();
        world.setPhase(DictationPhase::processing());
        log(world, EventKind::captureEnd, u"Dictation stopped"_s);
        // The stop must be there before the event under test, or its absence afterwards would say
        // nothing about that event.
        QCOMPARE(world.rightIds(), QStringList{u"thinking.stop"_s});
        log(world, EventKind(kind), message, payload);
        QVERIFY(world.store->state().is(IslandState::Kind::thinking));
        QCOMPARE(world.rightIds(), stop ? QStringList{u"thinking.stop"_s} : QStringList());
        // Only the right side depends on the delivery. The badge of the target application stays
        // in both cases.
        QCOMPARE(world.leftIds(), QStringList{u"app."_s + editorID});
        if (stop)
            return;
        // The answer came and went within the closing label's time: the label is back, still
        // without a stop.
        showPastedResult(world);
        // No time passes between the closing event and this reset, so the closing label is still
        // due. The phase is at rest again, and it is the label that brings the thinking state
        // back. The stop must be withheld by the ended delivery, not merely by the phase.
        world.appState.resetDictationPanel();
        world.settle();
        QVERIFY(world.store->state().is(IslandState::Kind::thinking));
        QVERIFY(world.rightIds().isEmpty());
        // The next dictation is on its way again, and may be stopped.
        world.setPhase(DictationPhase::processing());
        log(world, EventKind::captureEnd, u"Dictation stopped"_s);
        QCOMPARE(world.rightIds(), QStringList{u"thinking.stop"_s});
    }

    void pipelineLabelFollowsTheEventStream()
    {
        IslandWorld world;
        world.build();
        world.setPhase(DictationPhase::processing());
        const auto label = [&world] { return world.store->state().text(); };
        // With no run open, the processing phase has a text of its own, "Polishing". The same word
        // later also comes from the polish step, so pipelineActive tells the two apart.
        QCOMPARE(label(), u"Polishing"_s);

        // Steps move only a run that a capture end opened.
        log(world, EventKind::transcribe, u"Whisper transcribing"_s);
        QVERIFY(!world.store->pipelineActive());
        log(world, EventKind::captureEnd, u"Dictation stopped"_s);
        QCOMPARE(label(), u"Processing"_s);
        log(world, EventKind::transcribe, u"Whisper transcribed"_s);
        QCOMPARE(label(), u"Transcribing"_s);
        log(world, EventKind::polish, u"Polish done"_s);
        QCOMPARE(label(), u"Polishing"_s);
        QVERIFY(world.store->pipelineActive());
        log(world, EventKind::paste, u"Dictation pasted (2 words, 14 chars)"_s);
        QCOMPARE(label(), u"Pasted"_s);
        // "Pasted" stands for 1500 ms: still there at 1499, gone at 1500. Since the phase is still
        // processing, the island falls back to the default text of that phase and not to rest.
        world.advance(1499);
        QCOMPARE(label(), u"Pasted"_s);
        world.advance(1);
        QVERIFY(!world.store->pipelineActive());
        QCOMPARE(label(), u"Polishing"_s);

        log(world, EventKind::captureEnd, u"Dictation stopped"_s);
        // The kind is the same as for a successful paste, so the outcome is read from the message.
        // The failure stands longer, 1800 ms against 1500.
        log(world, EventKind::paste, u"Paste LANDED NOWHERE"_s);
        QCOMPARE(label(), u"Paste failed"_s);
        world.advance(1799);
        QCOMPARE(label(), u"Paste failed"_s);
        world.advance(1);
        QCOMPARE(label(), u"Polishing"_s);

        // A run of the always-on road while the phase rests; a cancel closes it at once, and what
        // the closed run still logs is ignored.
        world.setPhase(DictationPhase::idle());
        // This capture end carries a capture_id and opens a run although the phase is idle and the
        // mode is keyboard. The bare "Dictation stopped" further down has none and opens nothing.
        log(world, EventKind::captureEnd, u"Utterance captured"_s, u"{\"capture_id\":\"c1\"}"_s);
        QCOMPARE(world.key(), u"thinking"_s);
        QCOMPARE(label(), u"Processing"_s);
        log(world, EventKind::captureEnd, u"Dictation cancelled by user"_s, u"{\"cancelled\":true,\"capture_id\":\"c1\"}"_s);
        QCOMPARE(world.key(), u"idle"_s);
        // The clock moves on 5 ms and the event is dated 10 ms back, so its stamp lies 5 ms before
        // the cancel. By its time it belongs to the closed run, and it must not open a new one
        // although it is a capture end with an id.
        world.advance(5);
        world.store->absorbDebugEvent(event(world, EventKind::captureEnd, u"late"_s, u"{\"capture_id\":\"c1\"}"_s, 10));
        world.settle();
        QCOMPARE(world.key(), u"idle"_s);
        // Outside a run, a capture end in keyboard mode opens nothing.
        log(world, EventKind::captureEnd, u"Dictation stopped"_s);
        QCOMPARE(world.key(), u"idle"_s);

        // A label no step moves for 30 s is cleared, once, with a log line; each step restarts the wait.
        log(world, EventKind::captureEnd, u"Utterance captured"_s, u"{\"capture_id\":\"c2\"}"_s);
        // At the second check 58,999 ms have passed since the capture end but only 29,999 since
        // the last step, so the label still stands. One more millisecond completes 30 s without a
        // step and the label is cleared.
        world.advance(29'000);
        log(world, EventKind::transcribe, u"Whisper transcribed"_s);
        world.advance(29'999);
        QCOMPARE(label(), u"Transcribing"_s);
        world.advance(1);
        QCOMPARE(world.key(), u"idle"_s);
        // A single entry in the whole test: labels that ran out on time and the cancelled run
        // leave no such line, only the watchdog does. It records the label that was stuck, which
        // tells where the run stopped.
        const auto cleared = world.eventLog.entries(EventKind::perfStep);
        QCOMPARE(cleared.size(), 1);
        QCOMPARE(cleared.first().payload.value(u"step"_s), u"island_pipeline_ui_watchdog_clear"_s);
        QCOMPARE(cleared.first().payload.value(u"label"_s), u"Transcribing"_s);
    }

    void eachStepEventSetsItsLabel_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QString>("label");
        // 0 means that the row makes no claim about when the label goes. It does not mean that the
        // label goes at once.
        QTest::addColumn<int>("clearsAfterMs");
        QTest::newRow("a drop that ends the delivery") << int(EventKind::gateDrop) << u"Utterance dropped"_s
                                                       << u"{\"audio_seconds\":2,\"ends_delivery\":true}"_s
                                                       << u"Skipped"_s << 1200;
        // The same kind as the row above but without the ending flag, so the label stays at
        // "Processing", where the capture end put it.
        QTest::newRow("a gate event of a dictation that goes on")
            << int(EventKind::gateDrop) << u"Silent-classifier capture"_s
            << u"{\"step\":\"classifier_silent_capture\"}"_s << u"Processing"_s << 0;
        QTest::newRow("missing clipboard grab") << int(EventKind::gateDrop) << u"x"_s
                                                << u"{\"step\":\"clipboard_hotkey_event_tap_unavailable\"}"_s
                                                << u"Processing"_s << 0;
        QTest::newRow("voice match") << int(EventKind::voiceMatch) << u"Owner voice"_s << QString()
                                     << u"Verifying voice"_s << 0;
        QTest::newRow("stitch") << int(EventKind::stitch) << u"Stitched"_s << QString() << u"Stitching"_s << 1200;
        // An error takes the label away altogether instead of naming a step. The expected label is
        // empty.
        QTest::newRow("error") << int(EventKind::error) << u"Transcription failed"_s << QString() << QString() << 0;
        QTest::newRow("not a pipeline step") << int(EventKind::wakeWord) << u"Wake"_s << QString() << u"Processing"_s
                                             << 0;
    }
    void eachStepEventSetsItsLabel()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        QFETCH(QString, payload);
        QFETCH(QString, label);
        QFETCH(int, clearsAfterMs);
        IslandWorld world;
        world.build();
        log(world, EventKind::captureEnd, u"Utterance captured"_s, u"{\"capture_id\":\"c1\"}"_s);
        // Goes in through debugEventLogged, with a shared event as the log hands it out, so this
        // way into the store is covered as well as absorbDebugEvent.
        world.store->debugEventLogged(std::make_shared<const DebugEvent>(
            QUuid::createUuid(), world.clock.now(), EventKinds::rawValue(EventKind(kind)), message, payload, QString()));
        world.settle();
        // Compared with the label itself and not with the text of the state. An empty label leaves
        // no run to show, so the text of the state could not tell the error row apart.
        QCOMPARE(world.store->pipelineLabel(), label);
        if (clearsAfterMs > 0) {
            world.advance(clearsAfterMs - 1);
            QCOMPARE(world.store->pipelineLabel(), label);
            // The phase was never set to processing here, so once the label runs out nothing holds
            // the thinking state and the island goes to idle.
            world.advance(1);
            QCOMPARE(world.key(), u"idle"_s);
        }
    }

    void alwaysOnCaptureEndShowsProcessingWhileIdle()
    {
        IslandWorld world;
        world.build();
        world.setMode(AlwaysListenMode::AlwaysOn);
        world.continuous.setCapturing(true);
        world.settle();
        QCOMPARE(world.key(), u"listening"_s);
        QCOMPARE(world.store->state().elapsed(), 1.8);
        // No debug event is logged in this test. The end of the capture alone must bridge the gap
        // until the first step reports, or the island would fall back to the armed line in
        // between.
        world.continuous.setCapturing(false);
        world.settle();
        QCOMPARE(world.key(), u"thinking"_s);
        QCOMPARE(world.store->state().text(), u"Processing"_s);
        // No step ever follows, so the watchdog clears the label. The island returns to the state
        // of its mode, which is armed here and not idle.
        world.advance(IslandStore::pipelineWatchdogMs);
        QCOMPARE(world.key(), u"alwaysOnArmed"_s);
    }

    void classifierOffForThirtySecondsOffersARestart()
    {
        IslandWorld world;
        int restarts = 0;
        world.build();
        // Callbacks are set after build(), since the store they belong to does not exist before
        // it.
        world.store->onManualClassifierRestartRequested = [&restarts] { ++restarts; };
        world.setMode(AlwaysListenMode::AlwaysOn);
        world.setGate(SpeechGateSource::rmsFallback);
        world.advance(15'000);
        // Another dead source does not start the period again.
        world.setGate(SpeechGateSource::off);
        // 15,000 ms on the fallback plus 14,999 ms off make 29,999, one short of the limit. If the
        // change of source had restarted the count, the next millisecond would not reach it.
        world.advance(14'999);
        QVERIFY(!world.store->classifierDegraded());
        QVERIFY(world.leftIds().isEmpty());
        world.advance(1);
        QVERIFY(world.store->classifierDegraded());
        // A lost classifier is no error state. The island stays armed and only gains a satellite,
        // because listening goes on without it.
        QCOMPARE(world.key(), u"alwaysOnArmed"_s);
        QCOMPARE(world.leftIds(), QStringList{u"speechGate.restart"_s});

        world.satellite(u"speechGate.restart"_s)->onTap();
        world.settle();
        QCOMPARE(restarts, 1);
        QCOMPARE(world.satellite(u"speechGate.restart"_s)->caption, u"wait…"_s);
        // After the tap the satellite stays in place but has no action until
        // classifierRestartSettleMs has passed, so repeated taps cannot pile up restarts while one
        // is under way.
        QVERIFY(!world.satellite(u"speechGate.restart"_s)->onTap);
        world.advance(IslandStore::classifierRestartSettleMs);
        QVERIFY(world.satellite(u"speechGate.restart"_s)->onTap);

        // Recovery needs no waiting period. The flag and the satellite are gone as soon as the
        // live source is back.
        world.setGate(SpeechGateSource::soundClassifier);
        QVERIFY(!world.store->classifierDegraded());
        QVERIFY(world.leftIds().isEmpty());
    }

    void classifierIsNotTrackedWhereNoLiveGateIsExpected_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::newRow("working gate within the period") << u"recovered"_s;
        QTest::newRow("keyboard mode") << u"keyboard"_s;
        QTest::newRow("paused") << u"paused"_s;
        QTest::newRow("route suspended") << u"suspended"_s;
    }
    void classifierIsNotTrackedWhereNoLiveGateIsExpected()
    {
        QFETCH(QString, condition);
        IslandWorld world;
        world.build();
        world.setMode(AlwaysListenMode::AlwaysOn);
        world.setGate(SpeechGateSource::rmsFallback);
        // The condition sets in one second before the limit. A count that went on through it, or
        // was only held up and not dropped, would have plenty of time to run out in the 60 s
        // below.
        world.advance(29'000);
        if (condition == u"recovered"_s) {
            world.setGate(SpeechGateSource::soundClassifier);
        } else if (condition == u"keyboard"_s) {
            world.setMode(AlwaysListenMode::Keyboard);
        } else if (condition == u"paused"_s) {
            world.modes.paused = true;
            // The test changes a plain field, so it has to send the signal itself. For the
            // suspended route in the next branch, the device call has the store read the value
            // again.
            Q_EMIT world.modes.pausedChanged();
        } else {
            world.modes.suspended = true;
            world.store->inputDeviceChanged();
        }
        world.advance(60'000);
        QVERIFY(!world.store->classifierDegraded());
    }

    void ambientMicrophoneOffForFourSecondsShowsTheStuckError_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("signed in") << QString() << true;
        QTest::newRow("signed out") << u"signedOut"_s << false;
        QTest::newRow("readiness unavailable") << u"unavailable"_s << false;
        QTest::newRow("keyboard mode") << u"keyboard"_s << false;
    }
    void ambientMicrophoneOffForFourSecondsShowsTheStuckError()
    {
        QFETCH(QString, condition);
        QFETCH(bool, confirmed);
        IslandWorld world;
        world.build();
        // The ambient microphone is expected to run in wake word mode but not in keyboard mode, so
        // the same silence is a fault in one and normal in the other. The conditions are set
        // before the microphone goes off, so they hold for the whole wait.
        world.setMode(condition == u"keyboard"_s ? AlwaysListenMode::Keyboard : AlwaysListenMode::WakeWord);
        if (condition == u"signedOut"_s)
            world.setSignedIn(false);
        if (condition == u"unavailable"_s)
            world.appState.setDictationReadiness(DictationReadiness::unavailable(BlockReason::Offline));
        world.appState.setAmbientListening(false);
        world.settle();
        world.advance(3'999);
        QVERIFY(!world.store->ambientOffConfirmed());
        world.advance(1);
        QCOMPARE(world.store->ambientOffConfirmed(), confirmed);
        if (!confirmed) {
            // The rows that are not confirmed end in different states, depending on their
            // condition, so the check is only that none of them shows the error.
            QVERIFY(world.key() != u"error"_s);
            return;
        }
        QCOMPARE(world.key(), u"error"_s);
        QCOMPARE(world.store->state().text(), IslandStore::micStuckMessage());
        QCOMPARE(world.rightIds(), (QStringList{u"error.dismiss"_s, u"error.restartMic"_s}));

        // Hover does not lift it; a recording does.
        world.store->hoverEnter();
        world.advance(IslandStore::hoverEnterMs);
        QCOMPARE(world.key(), u"error"_s);
        // The recording hides the error without clearing it: back at idle, with no new failure
        // reported, the error is there again.
        world.setPhase(DictationPhase::listening(0.5, 0.2f));
        QCOMPARE(world.key(), u"listening"_s);
        world.setPhase(DictationPhase::idle());
        QCOMPARE(world.key(), u"error"_s);

        // The error's action asks for a microphone restart; the restart satellite also dismisses.
        int restarts = 0;
        int dismissals = 0;
        world.store->onMicRestartRequested = [&restarts] { ++restarts; };
        world.store->onDismissResultRequested = [&dismissals] { ++dismissals; };
        // Both actions run before the counts are read. One dismissal in total means that the
        // satellite dismisses and the plain error action does not.
        world.store->requestErrorAction();
        world.satellite(u"error.restartMic"_s)->onTap();
        QCOMPARE(restarts, 1);
        QCOMPARE(world.micRestarts, 1);
        QCOMPARE(dismissals, 1);

        // Live audio clears both flags at once.
        world.micLive = true;
        world.ambientLevel(0.2f);
        QVERIFY(!world.store->ambientOffConfirmed());
        QVERIFY(!world.store->awaitingMicRecapture());
        QCOMPARE(world.key(), u"hovered"_s);
    }

    void stuckMicrophoneHoldsUntilLiveAudio()
    {
        IslandWorld world;
        world.build();
        // Unlike the ambient check, this flag needs no waiting time: the error shows at once.
        world.setStuck(true);
        QCOMPARE(world.key(), u"error"_s);
        world.setPhase(DictationPhase::processing());
        QCOMPARE(world.key(), u"thinking"_s);
        world.setPhase(DictationPhase::idle());
        QCOMPARE(world.key(), u"error"_s);
        // The watchdog letting go is not live audio yet.
        world.setStuck(false);
        QCOMPARE(world.key(), u"error"_s);
        // Clearing takes two things together: a microphone that is live and a level that arrives
        // while it is. This level comes with the microphone still dead, so the error must stay.
        // The next one, after micLive is set, lifts it.
        world.ambientLevel(0.2f);
        QCOMPARE(world.key(), u"error"_s);
        world.micLive = true;
        world.ambientLevel(0.3f);
        QCOMPARE(world.key(), u"idle"_s);
    }

    void noiseSuppressingSourceShowsTheAdvisoryOncePerCooldown()
    {
        IslandWorld world;
        world.build();
        MicModeSnapshot isolation;
        isolation.systemMode = SystemMicMode::voiceIsolation;
        MicModeSnapshot standard;
        standard.systemMode = SystemMicMode::standard;
        const auto deliver = [&world](const MicModeSnapshot &snapshot) {
            world.store->micModeSnapshotDelivered(snapshot);
            world.settle();
        };

        // While recording it is neither shown nor queued.
        world.setPhase(DictationPhase::listening(0.2, 0.1f));
        // An advisory that was only put off would appear when the recording ends two lines below,
        // where the state has to be idle.
        deliver(isolation);
        QCOMPARE(world.key(), u"listening"_s);
        world.setPhase(DictationPhase::idle());
        QCOMPARE(world.key(), u"idle"_s);

        // A normal snapshot goes before each suppressing one, so the second is a change of the
        // source and not a repeat of what the store already knows.
        deliver(standard);
        deliver(isolation);
        QCOMPARE(world.key(), u"micAdvisory"_s);
        QCOMPARE(world.store->state().actionLabel(), u"Open Settings"_s);
        QVERIFY(world.leftIds().isEmpty() && world.rightIds().isEmpty());
        world.advance(IslandStore::micAdvisoryFadeMs);
        QCOMPARE(world.key(), u"idle"_s);
        const auto dismissed = world.eventLog.entries(EventKind::perfStep);
        QCOMPARE(dismissed.size(), 1);
        QCOMPARE(dismissed.first().payload.value(u"reason"_s), u"auto_fade"_s);

        // The source changes again right after the fade, within the cooldown, and the advisory
        // stays away. The cooldown is given in seconds and the clock counts in milliseconds, hence
        // the factor below.
        deliver(standard);
        deliver(isolation);
        QCOMPARE(world.key(), u"idle"_s);
        world.advance(IslandStore::micAdvisoryCooldownSeconds * 1000);
        deliver(standard);
        deliver(isolation);
        QCOMPARE(world.key(), u"micAdvisory"_s);
        // The source going back to normal takes it away without a cooldown.
        deliver(standard);
        QCOMPARE(world.key(), u"idle"_s);
        // Shown again with no time passing, which proves that showing the advisory does not by
        // itself hold back the next one. The fade above did start a cooldown; the withdrawal by
        // the source does not.
        deliver(isolation);
        QCOMPARE(world.key(), u"micAdvisory"_s);
        world.store->userDismissMicAdvisory();
        QCOMPARE(world.key(), u"idle"_s);
        QCOMPARE(world.eventLog.entries(EventKind::perfStep).last().payload.value(u"reason"_s), u"user_tap"_s);
    }

    void freshRetryCacheRecordingIsOfferedForAMinute()
    {
        PrivateRuntimeFolder runtime;
        QVERIFY(runtime.isValid());
        IslandWorld world;
        // Shares the manual clock with the store, so the minute during which a recording is
        // offered can be run through with advance().
        DebugAudioRetentionService retention(world.settings, world.clock);
        QFile source(world.dir.filePath(u"utterance-1.wav"_s));
        QVERIFY(source.open(QIODevice::WriteOnly));
        source.write("RIFF....WAVE");
        source.close();
        const std::optional<QString> kept =
            retention.keepForRetry(QUrl::fromLocalFile(source.fileName()), editorID);
        QVERIFY(kept);
        const QString folder = DebugAudioRetentionService::retryCacheDirectory();

        // Planted beside it and newer: a link to another file and a file named unlike the cache's own.
        QFile elsewhere(world.dir.filePath(u"secret.wav"_s));
        QVERIFY(elsewhere.open(QIODevice::WriteOnly));
        elsewhere.close();
        // The link has a name of the cache's pattern, so the name alone would let it pass; it has
        // to be turned down for being a link. notes.wav is the reverse case: a regular file with a
        // foreign name.
        const QString link = QDir(folder).filePath(u"2026-01-15T09-00-30__org.evil__secret.wav"_s);
        QVERIFY(QFile::link(elsewhere.fileName(), link));
        QFile foreign(QDir(folder).filePath(u"notes.wav"_s));
        QVERIFY(foreign.open(QIODevice::WriteOnly));
        // Both times are set ten seconds ahead, so a choice of the newest entry would fall on one
        // of them. Setting a file time needs an open file: one of the two was closed above and is
        // opened again, the other is still open. The time goes on the target of the link, which is
        // what a lookup through the link reports.
        for (QFile *file : {&elsewhere, &foreign}) {
            if (!file->isOpen())
                QVERIFY(file->open(QIODevice::ReadWrite));
            QVERIFY(file->setFileTime(world.clock.now().addSecs(10), QFileDevice::FileModificationTime));
            file->close();
        }
        // Whatever the folder holds is offered to the store.
        world.retryEntries = [folder] {
            QStringList paths;
            // QDir::System also lists links whose target is missing, so the list holds back
            // nothing that a selection in the store would have to refuse.
            for (const QFileInfo &entry : QDir(folder).entryInfoList(QDir::Files | QDir::System))
                paths.append(entry.filePath());
            return paths;
        };

        // Built only now, with the cache filled and the list in place, because the offer is
        // expected right after the start, without waiting for a poll.
        world.build();
        // The id joins the path and the host. Another recording or another host thus gives another
        // satellite, and the tap can tell which recording is meant.
        const QString dropID = u"recover.drop."_s + *kept + u"."_s + editorID;
        QCOMPARE(world.rightIds(), QStringList{dropID});
        QCOMPARE(world.store->recoverableDropHost(), editorID);
        // Still offered at 57 s and gone at 60 s. The file itself stays in the cache; it is only
        // too old to offer.
        world.advance(57'000);
        QCOMPARE(world.rightIds(), QStringList{dropID});
        world.advance(3'000);
        QVERIFY(world.rightIds().isEmpty());

        // A new drop, acted on once, is never offered again while it stays in the cache.
        world.clock.advance(1000);
        // Kept without an application. The host then appears as "unknown", both in the id and in
        // what the recovery callback receives.
        const std::optional<QString> next = retention.keepForRetry(QUrl::fromLocalFile(source.fileName()), QString());
        QVERIFY(next);
        // A recording that arrives while the store is running is found by its poll, so one poll
        // interval has to pass first.
        world.advance(IslandStore::dropPollMs);
        QCOMPARE(world.rightIds(), QStringList{u"recover.drop."_s + *next + u".unknown"_s});
        QStringList recovered;
        world.store->onRecoverDropRequested = [&recovered](const QString &path, const QString &host) {
            recovered << path << host;
        };
        world.store->rightSatellites().first().onTap();
        QCOMPARE(recovered, (QStringList{*next, u"unknown"_s}));
        world.advance(IslandStore::dropPollMs);
        QVERIFY(world.rightIds().isEmpty());
        // The file is still there, so the offer is missing because the store remembers the drop it
        // acted on, not because the cache was emptied.
        QVERIFY(QFileInfo::exists(*next));
    }

    void satellitesFollowTheState_data()
    {
        // The lists are compared in order, since the order is the position on the island. Moving a
        // satellite fails here just as removing one does.
        QTest::addColumn<int>("scenario");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QStringList>("right");
        const QString app = u"app."_s + editorID;
        QTest::newRow("listening") << int(Scenario::listening) << QStringList{app, u"listening.rec"_s}
                                   << QStringList{u"listening.cancel"_s, u"listening.send"_s};
        QTest::newRow("thinking") << int(Scenario::thinking) << QStringList{app} << QStringList{u"thinking.stop"_s};
        QTest::newRow("answer") << int(Scenario::answer)
                                << QStringList{u"answer.languagePicker"_s, u"answer.adjust"_s, u"answer.back"_s}
                                << QStringList{u"answer.forward"_s, u"answer.dismiss"_s, u"answer.again"_s};
        QTest::newRow("paste failed") << int(Scenario::pasteFailed) << QStringList{u"pasteFailed.copy"_s}
                                      << QStringList{u"pasteFailed.paste"_s, u"pasteFailed.dismiss"_s};
        // Failed readiness adds the fix to the two satellites that a stuck microphone also has:
        // ambientMicrophoneOffForFourSecondsShowsTheStuckError expects only dismiss and
        // restartMic.
        QTest::newRow("error with a fix") << int(Scenario::error) << QStringList{app, u"error.alert"_s}
                                          << QStringList{u"error.dismiss"_s, u"error.restartMic"_s, u"readiness.fix"_s};
        QTest::newRow("hovered") << int(Scenario::hovered) << QStringList{app, u"hovered.context"_s}
                                 << QStringList{u"hovered.paste-last"_s, u"hovered.swap"_s};
        QTest::newRow("not recognized") << int(Scenario::notRecognized) << QStringList{app} << QStringList();
        QTest::newRow("editor") << int(Scenario::editor) << QStringList{u"editingPolish.back"_s}
                                << QStringList{u"editingPolish.forward"_s};
    }
    void satellitesFollowTheState()
    {
        QFETCH(int, scenario);
        QFETCH(QStringList, left);
        QFETCH(QStringList, right);
        IslandWorld world;
        world.bringToFront(editorID, u"Text Editor"_s);
        world.build();
        switch (Scenario(scenario)) {
        case Scenario::listening:
            world.setPhase(DictationPhase::listening(1, 0.1f));
            break;
        case Scenario::thinking:
            world.setPhase(DictationPhase::processing());
            break;
        case Scenario::answer:
            showPastedResult(world);
            break;
        case Scenario::pasteFailed:
            // The status has to be there before the result, or the phase would first show a plain
            // answer.
            world.appState.setLastDeliveryStatus(AppState::DeliveryStatus::clipboardOnly);
            world.setPhase(DictationPhase::result(u"raw"_s, u"Polished."_s));
            break;
        case Scenario::error:
            world.appState.setDictationReadiness(DictationReadiness::failed(u"svc"_s, u"Down"_s, true));
            world.settle();
            break;
        case Scenario::hovered:
            world.store->hoverEnter();
            world.advance(IslandStore::hoverEnterMs);
            break;
        case Scenario::notRecognized:
            world.store->flashNotRecognized(u"Voice not recognized"_s);
            break;
        case Scenario::editor:
            world.store->beginPolishEditing(u"Hi."_s, u"hi"_s, editorID, PolishIntensity::Clean, u"casual"_s);
            break;
        }
        world.settle();
        QCOMPARE(world.leftIds(), left);
        QCOMPARE(world.rightIds(), right);
        // Every state but the short notice offers an action on its right.
        QCOMPARE(std::any_of(world.store->rightSatellites().cbegin(), world.store->rightSatellites().cend(),
                             [](const Satellite &s) { return bool(s.onTap); }),
                 !right.isEmpty());
    }

    void applicationBadges_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<QString>("caption");
        // Also what a screen reader names the badge by.
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("known by its own id")
            << u"com.apple.Safari"_s << u"Safari"_s << u"S"_s << u"Safari"_s << u"Active app: Safari"_s;
        QTest::newRow("known through its Linux id")
            << u"slack"_s << u"Slack"_s << u"#"_s << u"Slack"_s << u"Active app: Slack"_s;
        // Without a name the badge is made from the id: org.gnome.TextEditor gives TextEditor, and
        // its first letter the badge.
        QTest::newRow("unknown") << editorID << u""_s << u"T"_s << u"TextEditor"_s << u"Active app: TextEditor"_s;
        // The name has 20 characters. The caption keeps the first 13 and an ellipsis, 14 in all,
        // while the tooltip carries the full name.
        QTest::newRow("long name") << u"org.example.mailApp"_s << u"Mail Application Pro"_s << u"M"_s
                                   << u"Mail Applicat…"_s << u"Active app: Mail Application Pro"_s;
        // With nothing in front the island shows its own badge, under the fixed id app.nolvar and
        // without a caption.
        QTest::newRow("nothing in front") << QString() << QString() << u"N"_s << QString() << u"Nolvar"_s;
    }
    void applicationBadges()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(QString, badge);
        QFETCH(QString, caption);
        QFETCH(QString, tooltip);
        IslandWorld world;
        // The application comes to the front before the store is built, so the store must take up
        // the current one at its start and not merely wait for a change.
        if (!id.isEmpty())
            world.bringToFront(id, name);
        world.build();
        world.store->hoverEnter();
        world.advance(IslandStore::hoverEnterMs);
        const Satellite &app = world.store->leftSatellites().first();
        QCOMPARE(app.id, id.isEmpty() ? u"app.nolvar"_s : u"app."_s + id);
        QCOMPARE(app.kind.type, Satellite::Kind::Type::app);
        QCOMPARE(app.kind.text, badge);
        // A caption that is absent and one that is empty count as the same here; the last row
        // relies on it.
        QCOMPARE(app.caption.value_or(QString()), caption);
        QCOMPARE(app.tooltip.value_or(QString()), tooltip);
        QVERIFY(!app.onTap);
    }

    // A try on the home page or in the Voice Lab runs in our own window and pastes nowhere: the
    // island neither names the application the user left as its target nor says it pasted there,
    // and leaves the page's own result uncovered.
    void aTryInsideNolvarClaimsNoPaste()
    {
        IslandWorld world;
        world.bringToFront(editorID, u"Text Editor"_s);
        world.build();
        // The editor was in front first and is the application the user left. The badge must
        // follow our own window instead of holding on to the editor as the target.
        world.bringToFront(u"app.nolvar.Nolvar"_s, u"Nolvar"_s);
        world.setPhase(DictationPhase::listening(1, 0.2f));
        const Satellite &badge = world.store->leftSatellites().first();
        QCOMPARE(badge.id, u"app.nolvar"_s);
        QVERIFY(!badge.tooltip.value_or(QString()).contains(u"Text Editor"_s));

        world.appState.setLastDeliveryStatus(AppState::DeliveryStatus::keptInApp);
        world.setPhase(DictationPhase::result(u"raw words"_s, u"Polished words."_s));
        QCOMPARE(world.key(), u"answer"_s);
        QCOMPARE(world.store->state().meta(), u"READY · CTRL+V TO PASTE"_s);
        // The same state and the same meta line as in
        // answerOutsideAFieldKeepsItsCardThroughRecomputations, where the card is shown. Only the
        // status keptInApp makes the difference.
        QVERIFY(!world.store->answerCardVisible());
    }

    void resultSeedsTheAnswerSession()
    {
        IslandWorld world;
        world.bringToFront(editorID, u"Text Editor"_s);
        world.build();
        showPastedResult(world);
        QCOMPARE(world.key(), u"answer"_s);
        QCOMPARE(world.store->state().meta(), u"PASTED IN TEXT EDITOR · CTRL+SPACE AGAIN"_s);
        QVERIFY(!world.store->answerCardVisible());
        // A result starts the history with two steps: the raw transcript under the reserved key
        // __raw__, then the polished text under the tone that made it. The cursor at 1 points to
        // the polished one, so one step back is already possible.
        const QList<PolishStep> seeded{{PolishStyleSource::Tone, u"__raw__"_s, u"raw words"_s},
                                       {PolishStyleSource::Tone, u"casual"_s, u"Polished words."_s}};
        QCOMPARE(world.store->polishHistory(), seeded);
        QCOMPARE(world.store->historyCursor(), 1);
        QCOMPARE(world.store->lastAppliedChipToneKey(), u"casual"_s);
        // The language was set as " en " and is asked for as "en". Both the writing and the
        // reading side must trim it, or the same text would sit under two keys; the lookup with "
        // en" further down checks the reading side.
        QCOMPARE(world.store->cachedStyleVariant(PolishStyleSource::Tone, u"__raw__"_s, u"en"_s), u"raw words"_s);
        QCOMPARE(world.store->toneVariantCache().keys(), (QStringList{u"tone:__raw__|en"_s, u"tone:casual|en"_s}));

        // A re-polish comes back with the same transcript: nothing is seeded again.
        world.store->cacheStyleVariant(u"Formal words."_s, PolishStyleSource::Tone, u"formal"_s, u"en"_s);
        // The transcript decides whether an answer is a new one. It is the same here, so the
        // history and its cursor survive the second result and the user can still step back past
        // the re-polish.
        world.setPhase(DictationPhase::processing());
        world.setPhase(DictationPhase::result(u"raw words"_s, u"Formal words."_s));
        QCOMPARE(world.store->polishHistory(), seeded);
        QCOMPARE(world.store->cachedStyleVariant(PolishStyleSource::Tone, u"formal"_s, u" en"_s), u"Formal words."_s);

        // Leaving the application that took the answer dismisses it, once.
        int dismissals = 0;
        world.store->onDismissResultRequested = [&dismissals] { ++dismissals; };
        world.bringToFront(u"org.gnome.Terminal"_s, u"Terminal"_s);
        // The answer was pasted into the editor, so it has no use in another application. The
        // store only asks for the dismissal through the callback.
        QCOMPARE(dismissals, 1);
    }

    void seedingFollowsStyleAndDelivery()
    {
        IslandWorld world;
        world.bringToFront(editorID, u"Text Editor"_s);
        // Saved before the result arrives, because the style of the application in front decides
        // how the polished text is filed.
        PerAppSettings samples = PerAppSettings::defaults(editorID, u"Text Editor"_s);
        samples.polishStyleSource = PolishStyleSource::Samples;
        samples.sampleMessages = {u"hey!"_s};
        world.perApp.save(samples);
        world.build();
        world.appState.setLastPolishToneKey(u"casual"_s);
        world.appState.setLastDeliveryStatus(AppState::DeliveryStatus::clipboardOnly);
        // Transcript and result are equal, so a second history step would be an undo that changes
        // nothing, and only the raw step is kept. The cache still takes both variants. Its keys
        // end in a bare "|" because no language was set, and the samples key has no tone.
        world.setPhase(DictationPhase::result(u"same"_s, u"same"_s));
        QCOMPARE(world.key(), u"pasteFailed"_s);
        QCOMPARE(world.store->polishHistory(), (QList<PolishStep>{{PolishStyleSource::Tone, u"__raw__"_s, u"same"_s}}));
        QCOMPARE(world.store->toneVariantCache().keys(), (QStringList{u"samples:|"_s, u"tone:__raw__|"_s}));
        QCOMPARE(world.store->lastAppliedChipStyleSource(), PolishStyleSource::Samples);
        QVERIFY(world.store->editingPolishHasSamples());
        // Not pasted anywhere: switching application dismisses nothing.
        int dismissals = 0;
        world.store->onDismissResultRequested = [&dismissals] { ++dismissals; };
        world.bringToFront(u"org.gnome.Terminal"_s, u"Terminal"_s);
        QCOMPARE(dismissals, 0);

        world.setPhase(DictationPhase::idle());
        // With an empty transcript there is no raw step to go back to, so the polished text is the
        // whole history and the cursor is at 0. The new result also replaces the earlier session
        // instead of adding to it.
        world.setPhase(DictationPhase::result(QString(), u"only polished"_s));
        // The terminal now in front has no style of its own: the result is a tone step.
        QCOMPARE(world.store->polishHistory(),
                 (QList<PolishStep>{{PolishStyleSource::Tone, u"casual"_s, u"only polished"_s}}));
        QCOMPARE(world.store->historyCursor(), 0);
    }

    void historyKeepsTheRawStepFirstAndMovesItsCursor()
    {
        IslandWorld world;
        world.bringToFront(editorID, u"Text Editor"_s);
        world.build();
        showPastedResult(world);
        // Makes steps that differ in key and text, so the checks below can tell which ones were
        // kept.
        const auto step = [](int n) { return PolishStep{PolishStyleSource::Tone, u"t%1"_s.arg(n), u"text %1"_s.arg(n)}; };

        // Undo goes back to the raw transcript and highlights its chip; the satellites follow.
        QList<PolishStep> back;
        world.store->onAnswerStepBack = [&back](const PolishStep &s) { back.append(s); };
        QVERIFY(world.satellite(u"answer.back"_s)->onTap);
        QVERIFY(!world.satellite(u"answer.forward"_s)->onTap);
        // The store moves its cursor and passes the step on through the callback; it is up to the
        // receiver to put the text in place. At the first step the back satellite stays visible
        // but loses its action.
        world.satellite(u"answer.back"_s)->onTap();
        QCOMPARE(back.size(), 1);
        QCOMPARE(back.first().toneKey, u"__raw__"_s);
        QCOMPARE(world.store->lastAppliedChipToneKey(), u"__raw__"_s);
        QVERIFY(!world.satellite(u"answer.back"_s)->onTap);
        QVERIFY(world.satellite(u"answer.forward"_s)->onTap);
        // At either end the move is refused with false and the cursor stays where it is, which the
        // successful step forward after it confirms.
        QVERIFY(!world.store->goBackInPolishHistory());
        QVERIFY(world.store->goForwardInPolishHistory());
        QVERIFY(!world.store->goForwardInPolishHistory());

        // An equal step changes nothing; a new step after two undos drops the two newer ones.
        QSignalSpy left(world.store.get(), &IslandStore::leftSatellitesChanged);
        world.store->appendPolishStep(world.store->polishHistory().last());
        QCOMPARE(left.count(), 0);
        world.store->appendPolishStep(step(1));
        world.store->appendPolishStep(step(2));
        world.store->appendPolishStep(step(3));
        QCOMPARE(world.store->polishHistory().size(), 5);
        // The cursor goes from 4 to 2, onto t1. Adding t4 there cuts off t2 and t3, which leaves
        // raw, casual, t1 and t4: four steps with the cursor at 3.
        world.store->goBackInPolishHistory();
        world.store->goBackInPolishHistory();
        world.store->appendPolishStep(step(4));
        QCOMPARE(world.store->polishHistory().size(), 4);
        QCOMPARE(world.store->historyCursor(), 3);
        QCOMPARE(world.store->polishHistory().last(), step(4));

        // 100 more steps, t5 to t104, would make 104. The limit keeps 100 and drops the oldest
        // after the raw one: casual, t1, t4 and t5. So t6 is now second, and the raw transcript
        // can still be reached however long the session gets.
        for (int n = 5; n < 105; ++n)
            world.store->appendPolishStep(step(n));
        QCOMPARE(world.store->polishHistory().size(), IslandStore::polishHistoryLimit);
        QCOMPARE(world.store->polishHistory().first().toneKey, u"__raw__"_s);
        QCOMPARE(world.store->polishHistory().at(1), step(6));
        QCOMPARE(world.store->polishHistory().last(), step(104));
        QCOMPARE(world.store->historyCursor(), IslandStore::polishHistoryLimit - 1);
    }

    void editorStepsThroughIntensityAndTone()
    {
        IslandWorld world;
        world.bringToFront(editorID, u"Text Editor"_s);
        world.build();
        showPastedResult(world);
        QList<PolishEditDraft> applied;
        world.store->onApplyPolishEditing = [&applied](const PolishEditDraft &draft) { applied.append(draft); };

        world.store->beginPolishEditing(u"Polished words."_s, u"raw words"_s, editorID, PolishIntensity::Tidy, u"casual"_s);
        QCOMPARE(world.key(), u"editingPolish.intensity"_s);
        QSignalSpy state(world.store.get(), &IslandStore::stateChanged);
        // The style source lives in the draft and changes nothing in the island's state, so
        // neither call may publish one.
        world.store->setEditingPolishStyleSource(PolishStyleSource::Samples);
        world.store->setEditingPolishStyleSource(PolishStyleSource::CustomPrompt);
        QCOMPARE(state.count(), 0);
        world.store->setEditingPolishIntensity(PolishIntensity::Rewrite);
        world.store->advancePolishEditingStep();
        QCOMPARE(world.key(), u"editingPolish.tone"_s);
        world.store->setEditingPolishToneKey(u"formal"_s);
        world.store->retreatPolishEditingStep();
        QCOMPARE(world.key(), u"editingPolish.intensity"_s);
        // Cancelling from the first page applies nothing.
        world.satellite(u"editingPolish.back"_s)->onTap();
        QCOMPARE(world.key(), u"answer"_s);
        QVERIFY(applied.isEmpty());

        world.store->beginPolishEditing(u"Polished words."_s, u"raw words"_s, editorID, PolishIntensity::Tidy, u"casual"_s);
        world.store->advancePolishEditingStep();
        world.store->setEditingPolishToneKey(u"formal"_s);
        // On the last page "forward" applies the draft. The intensity is Tidy, as given at this
        // opening, so the Rewrite picked in the cancelled round did not leak into the new draft.
        world.satellite(u"editingPolish.forward"_s)->onTap();
        QCOMPARE(applied.size(), 1);
        QCOMPARE(applied.first().toneKey, u"formal"_s);
        QCOMPARE(applied.first().intensity, PolishIntensity::Tidy);
        QCOMPARE(applied.first().hostBundleID, editorID);
        QVERIFY(!world.store->editingPolishDraft());
        QCOMPARE(world.key(), u"answer"_s);
    }

    // A dictation started while the polish editor is open closes it: the island shows the new
    // recording and then its polish, whichever step the editor was on, and applies nothing.
    void aNewDictationClosesThePolishEditor_data()
    {
        QTest::addColumn<bool>("onToneStep");
        QTest::newRow("intensity step") << false;
        QTest::newRow("tone step") << true;
    }
    void aNewDictationClosesThePolishEditor()
    {
        QFETCH(bool, onToneStep);
        IslandWorld world;
        world.bringToFront(editorID, u"Text Editor"_s);
        world.build();
        showPastedResult(world);
        int applied = 0;
        world.store->onApplyPolishEditing = [&applied](const PolishEditDraft &) { ++applied; };
        world.store->beginPolishEditing(u"Polished words."_s, u"raw words"_s, editorID, PolishIntensity::Tidy,
                                        u"casual"_s);
        if (onToneStep)
            world.store->advancePolishEditingStep();
        QVERIFY(world.key().startsWith(u"editingPolish."_s));

        // The recording has to end the draft, not only cover it. Otherwise the editor would come
        // back over the processing phase below.
        world.setPhase(DictationPhase::listening(1, 0.4f));
        QCOMPARE(world.key(), u"listening"_s);
        QVERIFY(!world.store->editingPolishDraft());
        world.setPhase(DictationPhase::processing());
        QCOMPARE(world.key(), u"thinking"_s);
        QCOMPARE(applied, 0);
    }

    void tonesAreLoadedOnceAndNamedInTheInterfaceLanguage()
    {
        IslandWorld world;
        // Static, so the loader below needs no captures. A coroutine lambda reads its captures
        // from the closure object, which may be gone by the time the coroutine goes on. Statics
        // outlive the test, hence the reset right after.
        static int loads = 0;
        static QList<UnifiedTone> catalog;
        loads = 0;
        catalog = {};
        world.tones = [](QString) -> QCoro::Task<QList<UnifiedTone>> {
            ++loads;
            co_return catalog;
        };
        world.bringToFront(editorID, u"Text Editor"_s);
        world.build();
        // Nothing to offer yet: the next answer asks again.
        showPastedResult(world, u"first"_s);
        // The first load came back empty. An empty list must not count as loaded, or the tones
        // would be missing for the rest of the session.
        QVERIFY(world.store->editingPolishTones().isEmpty());
        catalog = {{u"casual"_s, u"catalog name"_s, u"catalog caption"_s, UnifiedTone::Kind::builtin},
                   {u"mine"_s, u"Pirate"_s, u"Arr"_s, UnifiedTone::Kind::custom}};
        world.setPhase(DictationPhase::idle());
        showPastedResult(world, u"second"_s);
        // A second transcript starts a new answer and with it the second load. This one has tones,
        // so opening the editor at the end of the test uses them and the count stays at 2.
        QCOMPARE(loads, 2);
        const QList<LocalizedTone> tones = world.store->editingPolishTones();
        QCOMPARE(tones.size(), 2);
        // A built-in tone is shown under its localized name, and the check after it makes sure
        // this is not just the fallback name coming back. A custom tone keeps the name and the
        // description it was given.
        QCOMPARE(tones.at(0).display, TonePresetLocalization::displayName(u"casual"_s, u"catalog name"_s));
        QVERIFY(tones.at(0).display != u"catalog name"_s);
        QCOMPARE(tones.at(1).display, u"Pirate"_s);
        QCOMPARE(tones.at(1).description, u"Arr"_s);
        world.store->beginPolishEditing(u"x"_s, u"y"_s, editorID, PolishIntensity::Clean, u"casual"_s);
        QCOMPARE(loads, 2);
    }

    void modePillsFollowTheApplicationsOverride_data()
    {
        QTest::addColumn<QString>("override");
        QTest::addColumn<QStringList>("selected");
        QTest::newRow("follows the global mode") << QString() << QStringList{u"global"_s};
        QTest::newRow("legacy continuous") << u"continuous"_s << QStringList{u"always_on"_s};
        QTest::newRow("wake word") << u"wake_word"_s << QStringList{u"wake_word"_s};
        // An unknown value marks no pill. It does not pass for the global mode, which would claim
        // that the application has no override.
        QTest::newRow("unknown") << u"sometimes"_s << QStringList();
    }
    void modePillsFollowTheApplicationsOverride()
    {
        QFETCH(QString, override);
        QFETCH(QStringList, selected);
        IslandWorld world;
        PerAppSettings record = PerAppSettings::defaults(editorID, u"Text Editor"_s);
        record.alwaysListenModeOverride = override;
        world.perApp.save(record);
        world.bringToFront(editorID, u"Text Editor"_s);
        world.build();
        QStringList ids;
        QStringList chosen;
        for (const IslandModeOption &option : world.store->modeOptions()) {
            ids.append(option.id);
            if (option.isSelected)
                chosen.append(option.id);
        }
        // The four options and their order are the same whatever the override is; only the mark
        // moves.
        QCOMPARE(ids, (QStringList{u"global"_s, u"always_on"_s, u"wake_word"_s, u"keyboard"_s}));
        QCOMPARE(chosen, selected);
    }

    void notRecognizedFlashHoldsForItsTime()
    {
        IslandWorld world;
        world.build();
        world.store->flashNotRecognized(u"Voice not recognized"_s);
        QCOMPARE(world.key(), u"notRecognized"_s);
        // Recomputations while the phase rests leave it up.
        Q_EMIT world.modes.effectiveModeChanged();
        world.store->inputDeviceChanged();
        world.advance(1'000);
        QCOMPARE(world.key(), u"notRecognized"_s);
        // A second flash replaces the message and restarts the wait.
        world.store->flashNotRecognized(u"Say it again"_s);
        // The second flash came at 1000 ms, so it stands until 2500 ms after the first. If the
        // first wait were still running, the island would be idle at 1500 ms, long before this
        // check.
        world.advance(1'499);
        QCOMPARE(world.store->state().text(), u"Say it again"_s);
        world.advance(1);
        QCOMPARE(world.key(), u"idle"_s);

        world.store->flashNotRecognized(u"Voice not recognized"_s);
        // A recording does not wait for the notice to run out; it replaces it at once.
        world.setPhase(DictationPhase::listening(0.1, 0.1f));
        QCOMPARE(world.key(), u"listening"_s);
    }

    void hoverIntentWaitsBeforeChanging()
    {
        IslandWorld world;
        world.build();
        QSignalSpy state(world.store.get(), &IslandStore::stateChanged);
        world.store->hoverEnter();
        // One millisecond short of the 100 ms. Leaving must cancel the pending hover, so that a
        // pointer merely passing over publishes nothing, not even after a further second.
        world.advance(99);
        world.store->hoverExit();
        world.advance(1'000);
        QCOMPARE(state.count(), 0);
        world.store->hoverEnter();
        world.advance(100);
        QCOMPARE(world.key(), u"hovered"_s);
        world.store->hoverExit();
        // The same on the way out: coming back at 199 of 200 ms cancels the exit. The single
        // signal counted at the end is the one entry, with no flicker between.
        world.advance(199);
        world.store->hoverEnter();
        world.advance(1'000);
        QCOMPARE(world.key(), u"hovered"_s);
        QCOMPARE(state.count(), 1);
    }

    void sessionEndReturnsToRest()
    {
        IslandWorld world;
        world.bringToFront(editorID, u"Text Editor"_s);
        world.build();
        showPastedResult(world);
        world.store->beginPolishEditing(u"Polished words."_s, u"raw words"_s, editorID, PolishIntensity::Tidy, u"casual"_s);
        // An open editor, a pasted answer and a stuck microphone at once, so the reset has
        // something of each kind to clear.
        world.setStuck(true);
        world.store->resetForSessionEnd();
        QCOMPARE(world.key(), u"idle"_s);
        QVERIFY(!world.store->editingPolishDraft());
        QVERIFY(world.store->polishHistory().isEmpty());
        QVERIFY(world.store->toneVariantCache().isEmpty());
        // -1 stands for no history at all; 0 would point at a first step.
        QCOMPARE(world.store->historyCursor(), -1);
        QVERIFY(world.leftIds().isEmpty() && world.rightIds().isEmpty());
        QCOMPARE(world.store->answerActions(), IslandStore::defaultAnswerActions());
        // The microphone flag survives it.
        QVERIFY(world.store->awaitingMicRecapture());
    }
};

// Runs on a plain core application without a GUI, so the test needs no display. The include after
// it is required because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(IslandStoreTest)
#include "tst_island_store.moc"
