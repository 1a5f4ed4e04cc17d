/*
 * Drives the actions of the island's answer state through the callbacks of the store and checks
 * what reaches the text field, the dictation phase, the polish history, the recorded requests and
 * the logged steps. Before a test body runs, a new world is built and shows an answer with a raw
 * and a polished text. A test then scripts the backend, menu or field if it needs to, calls a
 * store callback, and waits with rewritesEnd() before comparing. Checks placed between the
 * callback and that wait pin down what happens synchronously.
 */
#include "IslandActionsWorld.h"
#include "DynamicIsland/Actions/IslandEscapeKey.h"
#include "support/ScriptedHotkeyGrabber.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// The field starts as earlier + polished, so a rewrite has to swap the polished part and leave the
// earlier text in front of it. A scripted rewrite is recognisable by its prefix: "formal: hello
// world" came from a stream for that tone, "Batch: hello world" from a batch request.
const QString transcript = u"hello world"_s;
const QString polished = u"Hello world."_s;
const QString earlier = u"Earlier text. "_s;
}

// Qt Test calls init() and cleanup() around each test function and again for each data row, so no
// cache, history or saved setting carries over from one row to the next.
class TestIslandAnswerActions : public QObject
{
    Q_OBJECT

    std::unique_ptr<IslandActionsWorld> w;

    QString hostID() const { return QString::fromLatin1(IslandActionsWorld::host); }
    // Builds what the polish editor would hand over on apply, already at the tone step. The three
    // parameters are what the tests vary; texts and host match the answer that init() shows.
    PolishEditDraft draft(PolishIntensity intensity, PolishStyleSource source, const QString &tone) const
    {
        PolishEditDraft draft;
        draft.step = PolishEditStep::tone;
        draft.intensity = intensity;
        draft.polishStyleSource = source;
        draft.toneKey = tone;
        // A sample made of nothing but spaces. The test that saves a tone draft checks that no
        // sampleMessages key reaches the backend.
        draft.sampleMessages = {u"  "_s};
        draft.originalPolished = polished;
        draft.rawTranscript = transcript;
        draft.hostBundleID = hostID();
        return draft;
    }

private Q_SLOTS:
    // A failing QVERIFY returns from init(), and Qt Test then skips the test function, so the
    // tests can rely on the answer being on show.
    void init()
    {
        w = std::make_unique<IslandActionsWorld>();
        QVERIFY(w->buildActions());
        w->showAnswer(transcript, polished);
        QVERIFY(w->store->state().is(IslandState::Kind::answer));
    }
    void cleanup() { w.reset(); }

    void toneChipStreamsARepolishIntoTheField()
    {
        w->store->onAnswerToneRetone(u"formal"_s);
        // Checked before the event loop runs again: the processing phase is entered inside the
        // callback itself, not when the first streamed text arrives.
        QVERIFY(w->appState.dictationPhase().is(DictationPhase::Kind::processing));
        QVERIFY(w->rewritesEnd());
        // The result is built on the raw transcript, not on the polished "Hello world." that it
        // replaces in the field.
        QCOMPARE(w->field, earlier + u"formal: hello world"_s);
        QCOMPARE(w->appState.dictationPhase(), DictationPhase::result(transcript, u"formal: hello world"_s));
        QCOMPARE(w->historyTexts(), (QStringList{transcript, polished, u"formal: hello world"_s}));
        QCOMPARE(w->appState.lastPolishToneKey(), u"formal"_s);
        QCOMPARE(w->store->lastAppliedChipToneKey(), u"formal"_s);
        QCOMPARE(w->streamInputs.size(), 1);
        QCOMPARE(w->streamInputs.first().value(u"tone"_s).toString(), u"formal"_s);
        QCOMPARE(w->withStep(u"answer_chip_retone_stream_complete"_s).size(), 1);
    }

    // A variant already obtained is put back without a request and without the thinking state.
    void cachedVariantSendsNoRequest()
    {
        w->store->onAnswerToneRetone(u"formal"_s);
        QVERIFY(w->rewritesEnd());
        int processing = 0;
        // Connected after the first rewrite has ended, so the processing phase of the formal
        // request is not counted and the expected value is 0.
        connect(&w->appState, &AppState::dictationPhaseChanged, this, [&processing](const DictationPhase &phase) {
            processing += phase.is(DictationPhase::Kind::processing) ? 1 : 0;
        });
        // Casual is the tone of the answer shown by init(), so its text is already cached although
        // no request for it was made here. The one recorded stream is still the formal one.
        w->store->onAnswerToneRetone(u"casual"_s);
        QVERIFY(w->rewritesEnd());
        QCOMPARE(w->field, earlier + polished);
        QCOMPARE(w->streamInputs.size(), 1);
        QCOMPARE(processing, 0);
        QCOMPARE(w->withStep(u"answer_chip_retone_cache_hit"_s).size(), 1);

        // The variant shown already: only the highlight moves.
        const qsizetype replacements = w->replacements.size();
        w->store->onAnswerToneRetone(u"casual"_s);
        QVERIFY(w->rewritesEnd());
        QCOMPARE(w->replacements.size(), replacements);
        // Raw, polished, formal, then polished again from the first casual tap make four. The
        // second casual tap adds nothing.
        QCOMPARE(w->historyTexts().size(), 4);
    }

    void revertUndoAndRedoWalkTheHistory()
    {
        w->store->onAnswerRevertToRaw();
        QVERIFY(w->rewritesEnd());
        QCOMPARE(w->field, earlier + transcript);
        QCOMPARE(w->appState.dictationPhase(), DictationPhase::result(transcript, transcript));
        // The raw text has a chip key of its own so that a chip can be highlighted, but it is not
        // a polish tone, which is why the last polish tone becomes empty.
        QCOMPARE(w->store->lastAppliedChipToneKey(), std::optional<QString>(u"__raw__"_s));
        QCOMPARE(w->appState.lastPolishToneKey(), std::nullopt);

        // Stepping takes two calls: the store moves its position and returns the step, then the
        // callback puts that step's text in the field. At an end of the history there may be no
        // step, so the optional is checked before it is dereferenced.
        const std::optional<PolishStep> back = w->store->goBackInPolishHistory();
        QVERIFY(back);
        w->store->onAnswerStepBack(*back);
        QVERIFY(w->rewritesEnd());
        QCOMPARE(w->field, earlier + polished);
        QCOMPARE(w->appState.lastPolishToneKey(), u"casual"_s);

        const std::optional<PolishStep> forward = w->store->goForwardInPolishHistory();
        QVERIFY(forward);
        w->store->onAnswerStepForward(*forward);
        QVERIFY(w->rewritesEnd());
        QCOMPARE(w->field, earlier + transcript);
        // Walking back and forward moves through the entries without appending: the third one
        // comes from the revert.
        QCOMPARE(w->historyTexts(), (QStringList{transcript, polished, transcript}));
    }

    void twoQuickChipsLeaveTheSecondResult()
    {
        w->store->onAnswerToneRetone(u"formal"_s);
        // Tapped before the event loop has run, so the formal request is superseded. Its text
        // reaches neither the field nor the history, and just one replacement is made.
        w->store->onAnswerToneRetone(u"friendly"_s);
        QVERIFY(w->rewritesEnd());
        QCOMPARE(w->field, earlier + u"friendly: hello world"_s);
        QCOMPARE(w->shownText(), u"friendly: hello world"_s);
        QVERIFY(!w->historyTexts().contains(u"formal: hello world"_s));
        QCOMPARE(w->replacements.size(), 1);
    }

    // Rewrites wait for each other, and each replaces what the one before it left in the field.
    void rewritesReplaceWhatTheLastOneLeft()
    {
        w->store->onAnswerToneRetone(u"formal"_s);
        QVERIFY(w->rewritesEnd());
        // With replacements held, the casual one starts and stays open: it is the second, after
        // formal. The raw tap has to queue behind it, so the count is still 2 once things settle.
        w->holdReplacements = true;
        w->store->onAnswerToneRetone(u"casual"_s);
        w->store->onAnswerToneRetone(QString::fromLatin1(IslandStore::rawToneKey));
        w->settle();
        QCOMPARE(w->replacements.size(), 2);
        // Cleared before the gate opens, so that the queued raw replacement is not held in its
        // turn.
        w->holdReplacements = false;
        Q_EMIT w->gate.opened();
        QVERIFY(w->rewritesEnd());
        QCOMPARE(w->replacements.size(), 3);
        // The pair is the text to be replaced, then its successor. The raw rewrite looks for the
        // casual text that the second one left, not for the formal text that was in the field when
        // it was tapped.
        QCOMPARE(w->replacements.at(2), (QPair<QString, QString>{polished, transcript}));
        QCOMPARE(w->field, earlier + transcript);
        QCOMPARE(w->shownText(), transcript);
    }

    // The user moved the caret or the focus: the pasted text is left alone and so is the answer.
    void refusedReplacementKeepsTheAnswer_data()
    {
        QTest::addColumn<QString>("tap");
        // The rows take three routes to the same replacement: a streamed request, a variant at
        // hand, and the revert callback. The last value is not a tone key; the test uses it to
        // choose the callback.
        QTest::newRow("streamed tone") << u"formal"_s;
        QTest::newRow("cached variant") << u"__raw__"_s;
        QTest::newRow("revert") << u"revert"_s;
    }
    void refusedReplacementKeepsTheAnswer()
    {
        QFETCH(QString, tap);
        // The polished text no longer occurs in the field, so there is nothing the rewrite could
        // replace.
        w->field = u"The user wrote on."_s;
        if (tap == u"revert")
            w->store->onAnswerRevertToRaw();
        else
            w->store->onAnswerToneRetone(tap);
        QVERIFY(w->rewritesEnd());
        QCOMPARE(w->field, u"The user wrote on."_s);
        QCOMPARE(w->appState.dictationPhase(), DictationPhase::result(transcript, polished));
        QCOMPARE(w->historyTexts(), (QStringList{transcript, polished}));
        QCOMPARE(w->appState.lastPolishToneKey(), u"casual"_s);
        QCOMPARE(w->withStep(u"answer_rewrite_not_replaced"_s).size(), 1);
        // The island shows a notice of its own while the dictation phase keeps the old result, so
        // the answer is not lost.
        QVERIFY(w->store->state().is(IslandState::Kind::notRecognized));
    }

    void failedStreamFallsBackToOneBatchRequest()
    {
        // The stream opens but delivers an error event, which triggers the fallback.
        w->backend.streamReplies = {PipelineFixture::streamOf({PipelineFixture::errorEvent(u"overloaded"_s)})};
        w->store->onAnswerToneRetone(u"formal"_s);
        QVERIFY(w->rewritesEnd());
        // Comparing the whole list proves that one batch request was made and that it was not
        // repeated.
        QCOMPARE(w->backend.requestedSchemas, QStringList{u"message_generation"_s});
        QCOMPARE(w->field, earlier + u"Batch: hello world"_s);
        QCOMPARE(w->withStep(u"answer_chip_retone_stream_failed"_s).size(), 1);
    }

    void failedStreamAndBatchLeaveEverything()
    {
        // A stream that ends without any event counts as failed too. The batch request that
        // follows is scripted to fail as well, so both failure steps are logged and the field is
        // not touched.
        w->backend.streamReplies = {PipelineFixture::streamOf({})};
        w->backend.scripted[u"message_generation"_s] = {LoopbackBackend::Reply::error(500, u"boom"_s, u"down"_s)};
        w->store->onAnswerToneRetone(u"formal"_s);
        QVERIFY(w->rewritesEnd());
        QCOMPARE(w->field, earlier + polished);
        QCOMPARE(w->appState.dictationPhase(), DictationPhase::result(transcript, polished));
        QCOMPARE(w->withStep(u"answer_chip_retone_stream_failed"_s).size(), 1);
        QCOMPARE(w->withStep(u"answer_chip_retone_fallback_failed"_s).size(), 1);
        QVERIFY(w->replacements.isEmpty());
    }

    void emptiedFieldStopsTheRepolish()
    {
        // An empty field means there is no text left to replace, so the tap ends in the idle phase
        // before any request goes out.
        w->setFieldValue(QString());
        w->store->onAnswerToneRetone(u"formal"_s);
        QVERIFY(w->rewritesEnd());
        QVERIFY(w->appState.dictationPhase().is(DictationPhase::Kind::idle));
        QCOMPARE(w->withStep(u"answer_chip_retone_aborted_empty_field"_s).size(), 1);
        QVERIFY(w->streamInputs.isEmpty());
    }

    // Insert puts the answer where the user is, bringing nothing forward and with no key after it;
    // a paste that did not land says so instead of closing in silence.
    void insertAndCopy_data()
    {
        QTest::addColumn<bool>("pasteDelivers");
        QTest::addColumn<DictationPhase>("phaseAfter");
        QTest::newRow("paste lands") << true << DictationPhase::idle();
        QTest::newRow("paste refused") << false << DictationPhase::error(IslandActions::couldNotPasteText());
    }

    void insertAndCopy()
    {
        QFETCH(bool, pasteDelivers);
        QFETCH(DictationPhase, phaseAfter);
        w->pasteDelivers = pasteDelivers;
        // Copy leaves the result phase in place, which is what lets the insert follow on the same
        // answer.
        w->store->onAnswerActionRequested({u"copy"_s, u"Copy"_s, false});
        QCOMPARE(w->calls, QStringList{u"copy:Hello world.|"_s + hostID()});
        QVERIFY(w->appState.dictationPhase().is(DictationPhase::Kind::result));
        w->store->onAnswerActionRequested({u"insert"_s, u"Insert"_s, true});
        // Skips the copy entry recorded first. The recorded paste names the text, the host and its
        // kind.
        QCOMPARE(w->calls.mid(1), QStringList{u"paste:Hello world.|"_s + hostID() + u"|dictation"_s});
        // Polls, because the phase depends on the outcome of the paste, which can arrive after the
        // callback has returned.
        QTRY_COMPARE(w->appState.dictationPhase(), phaseAfter);
        const auto inserted = w->withStep(u"island_answer_insert_delivered"_s);
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(inserted.first().payload.value(u"delivered"_s), pasteDelivers);
    }

    void editorOpensWithTheApplicationsSettings()
    {
        w->store->onAnswerActionRequested({u"adjust"_s, u"Adjust"_s, false});
        // The draft appears once the event loop has turned, so the test waits up to five seconds
        // for it instead of reading it at once.
        QVERIFY(QTest::qWaitFor([&] { return w->store->editingPolishDraft().has_value(); }, 5000));
        QCOMPARE(w->store->editingPolishDraft()->intensity, PolishIntensity::Tidy);
        QCOMPARE(w->store->editingPolishDraft()->toneKey, u"casual"_s);
        QCOMPARE(w->store->editingPolishDraft()->hostBundleID, hostID());
    }

    // The island never has the keyboard: Escape is taken from the desktop only while the editor
    // shows, closes it from either step without applying anything, and is given back at once.
    void escapeClosesTheEditorAndIsTakenOnlyWhileItShows_data()
    {
        QTest::addColumn<bool>("onToneStep");
        QTest::newRow("intensity step") << false;
        QTest::newRow("tone step") << true;
    }
    void escapeClosesTheEditorAndIsTakenOnlyWhileItShows()
    {
        QFETCH(bool, onToneStep);
        // Declared before the escape key object, which works on it by reference, so it is
        // destroyed after that object.
        ScriptedHotkeyGrabber grabber;
        IslandEscapeKey escape(*w->store, grabber);
        QVERIFY(grabber.grabbed().isEmpty());
        int applied = 0;
        // Takes the place of the real apply handler, so an unwanted apply would show up as a count
        // and change nothing else.
        w->store->onApplyPolishEditing = [&applied](const PolishEditDraft &) { ++applied; };
        w->store->onAnswerActionRequested({u"adjust"_s, u"Adjust"_s, false});
        QVERIFY(QTest::qWaitFor([&] { return w->store->editingPolishDraft().has_value(); }, 5000));
        const QList<QPair<quint16, quint64>> escapeAlone{{IslandEscapeKey::escapeKey, 0}};
        QCOMPARE(grabber.grabbed(), escapeAlone);
        if (onToneStep)
            w->store->advancePolishEditingStep();
        // Moving to the tone step neither releases the key nor grabs it a second time: the list
        // still holds one pair, Escape with no modifiers.
        QCOMPARE(grabber.grabbed(), escapeAlone);

        grabber.press(IslandEscapeKey::escapeKey, 0);
        QVERIFY(!w->store->editingPolishDraft());
        QCOMPARE(w->key(), u"answer"_s);
        QCOMPARE(applied, 0);
        QVERIFY(grabber.grabbed().isEmpty());
    }

    void editorSavesTheApplicationsChoiceAndReplacesOnce()
    {
        w->store->onApplyPolishEditing(draft(PolishIntensity::Rewrite, PolishStyleSource::Tone, u"formal"_s));
        QVERIFY(w->appState.dictationPhase().is(DictationPhase::Kind::processing));
        QVERIFY(w->rewritesEnd());
        const PerAppSettings saved = w->perApp.settings(hostID());
        QCOMPARE(saved.polishIntensity, PolishIntensity::Rewrite);
        QCOMPARE(saved.polishStyleSource, PolishStyleSource::Tone);
        QCOMPARE(saved.tonePresetOverride, u"formal"_s);
        QCOMPARE(w->replacements.size(), 1);
        // The editor's polish goes through a batch request, unlike a tone chip, which streams
        // first.
        QCOMPARE(w->field, earlier + u"Batch: hello world"_s);
        QCOMPARE(w->shownText(), u"Batch: hello world"_s);
        // The casual answer was cached before, so keeping it would give two entries. Applying new
        // settings drops the variants made under the old ones.
        QCOMPARE(w->store->toneVariantCache().size(), 1);
        QCOMPARE(w->backend.requestInputs.last().value(u"tone"_s).toString(), u"formal"_s);
        QVERIFY(!w->backend.requestInputs.last().contains(u"sampleMessages"_s));
    }

    void editorWithFastNeedsNoRequest()
    {
        w->store->onApplyPolishEditing(draft(PolishIntensity::Fast, PolishStyleSource::Tone, QString()));
        // Fast uses the transcript as it is, so the result stands as soon as the callback returns,
        // with no processing phase in between.
        QVERIFY(w->appState.dictationPhase().is(DictationPhase::Kind::result));
        QVERIFY(w->rewritesEnd());
        QVERIFY(w->backend.requestedSchemas.isEmpty());
        QCOMPARE(w->field, earlier + transcript);
        QCOMPARE(w->perApp.settings(hostID()).polishIntensity, PolishIntensity::Fast);
    }

    // The choice is the user's and is kept; the text in the field and on the island stay.
    void editorWhoseReplacementIsRefusedStillSaves()
    {
        // The polish succeeds here and just the replacement is refused, which is enough for the
        // settings to be saved. When the request itself fails, as in the next test, nothing is
        // saved.
        w->field = u"Something else."_s;
        w->store->onApplyPolishEditing(draft(PolishIntensity::Rewrite, PolishStyleSource::Samples, QString()));
        QVERIFY(w->rewritesEnd());
        QCOMPARE(w->perApp.settings(hostID()).polishStyleSource, PolishStyleSource::Samples);
        QCOMPARE(w->appState.dictationPhase(), DictationPhase::result(transcript, polished));
        QCOMPARE(w->field, u"Something else."_s);
        QCOMPARE(w->historyTexts(), (QStringList{transcript, polished}));
    }

    // A failed request keeps the answer and the tone; only a tone draft names the tone shown.
    void editorWhosePolishFails_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("tone");
        QTest::newRow("tone") << int(PolishStyleSource::Tone) << u"formal"_s;
        // The draft carries formal in both rows. With samples as the source that key is not taken
        // over, so casual, the tone of the shown answer, stays.
        QTest::newRow("samples") << int(PolishStyleSource::Samples) << u"casual"_s;
    }
    void editorWhosePolishFails()
    {
        QFETCH(int, source);
        QFETCH(QString, tone);
        w->backend.scripted[u"message_generation"_s] = {LoopbackBackend::Reply::error(500, u"boom"_s, u"down"_s)};
        w->store->onApplyPolishEditing(draft(PolishIntensity::Rewrite, PolishStyleSource(source), u"formal"_s));
        QVERIFY(w->rewritesEnd());
        QCOMPARE(w->appState.dictationPhase(), DictationPhase::result(transcript, polished));
        QCOMPARE(w->appState.lastPolishToneKey(), tone);
        QVERIFY(w->replacements.isEmpty());
        QVERIFY(!w->perApp.isConfigured(hostID()));
        QCOMPARE(w->withStep(u"polish_editor_apply_failed"_s).size(), 1);
    }

    void languageMenuRepolishesInTheChosenLanguage()
    {
        // The spaces and the tab around the code check that a pick is trimmed before it becomes
        // the override.
        w->menuPick = IslandLanguageMenu::Pick(u" de\t"_s);
        w->store->onAnswerLanguagePickerRequested();
        QCOMPARE(w->menuShown.last().kind, IslandLanguageMenu::Entry::Kind::automatic);
        QCOMPARE(w->appState.currentLanguageOverride(), u"de"_s);
        QVERIFY(w->rewritesEnd());
        QCOMPARE(w->streamInputs.size(), 1);
        QCOMPARE(w->streamInputs.last().value(u"requestedLanguageHint"_s).toString(), u"de"_s);
        QCOMPARE(w->streamInputs.last().value(u"tone"_s).toString(), u"casual"_s);
        // Casual was cached from the first answer, yet it is requested again: a change of language
        // bypasses the cache, and the tone is kept.
        QCOMPARE(w->field, earlier + u"casual: hello world"_s);

        // Back to automatic: polished again even though that variant is cached.
        w->menuPick = IslandLanguageMenu::Pick();
        w->store->onAnswerLanguagePickerRequested();
        QCOMPARE(w->appState.currentLanguageOverride(), std::nullopt);
        // Refers to an entry by its position, so adding or reordering menu entries can break this
        // check.
        QVERIFY(w->menuShown.at(3).checked);
        QVERIFY(w->rewritesEnd());
        QCOMPARE(w->streamInputs.size(), 2);
        // For automatic the hint is left out of the request altogether, not sent as an empty
        // string.
        QVERIFY(!w->streamInputs.last().contains(u"requestedLanguageHint"_s));

        // Closed without a pick.
        w->menuPick.reset();
        w->store->onAnswerLanguagePickerRequested();
        QVERIFY(w->rewritesEnd());
        QCOMPARE(w->streamInputs.size(), 2);
    }

    // Dismissing the answer cancels the running re-polish: nothing of it lands.
    void dismissCancelsTheRepolish()
    {
        w->store->onAnswerToneRetone(u"formal"_s);
        // Called before the event loop runs, while the re-polish is still pending. The wait below
        // must still end after the cancellation, and the field keeps the polished text.
        w->store->onDismissResultRequested();
        QVERIFY(w->rewritesEnd());
        QVERIFY(w->appState.dictationPhase().is(DictationPhase::Kind::idle));
        QCOMPARE(w->field, earlier + polished);
        QVERIFY(w->replacements.isEmpty());
    }
};

// Supplies main() with an application object, whose event loop the waits need. The moc output is
// included below because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestIslandAnswerActions)
#include "tst_island_answer_actions.moc"
