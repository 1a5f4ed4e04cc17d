/*
 * Stores failed dictation events as rows, runs a retry on each and compares what comes out: the
 * returned error, the editor's text, the logged events and the stored dictations. The payload
 * builders make the three common row shapes, and RetryWorld supplies the doubles, the scripted
 * backend replies and the run call. An empty result from run means the retry succeeded, which is
 * why success reads as QVERIFY(!w->run(...)). Several tests turn an event logged by one retry back
 * into a row and run that, so the payload the service writes must be one it can read.
 */
#include "Models/KeyboardDictation.h"
#include "Models/Snippet.h"
#include "TextDelivery/DeliverySettings.h"
#include "Voice/Roads/Pipeline/DebugAudioRetentionService.h"
#include "Voice/Roads/Templates/PromptTemplateAttributionStore.h"
#include "Voice/Roads/Templates/PromptTemplateInstaller.h"
#include "RetryWorld.h"
#include "support/PrivateRuntimeFolder.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
// The file at the given path must still exist when the row is checked, since a row whose recording
// is gone is not offered. The duration 2400 and the hint en are looked for again further down, in
// the row a failed retry leaves and in the transcription request.
QVariantMap transcribePayload(const QString &path)
{
    return {{u"retry_action"_s, u"transcribe"_s}, {u"audio_path"_s, path}, {u"duration_ms"_s, qint64(2400)},
            {u"language_hint"_s, u"en"_s}, {u"error"_s, u"timed out"_s}};
}

// Targets the editor with the formal tone and no Enter. Tests add or replace single keys with
// insert, which overwrites a value already there, as the closed-host test does with the host.
QVariantMap polishPayload(const QString &transcript)
{
    return {{u"retry_action"_s, u"polish"_s}, {u"transcript"_s, transcript}, {u"tone"_s, u"formal"_s},
            {u"host"_s, DeliveryFixture::editor}, {u"voice_profile_json"_s, u"{}"_s}, {u"auto_enter"_s, false}};
}

// With both defaults the text goes to the editor and no key follows. An empty host is a valid
// argument and means that no window is named.
QVariantMap pastePayload(const QString &text, const QString &host = DeliveryFixture::editor,
                         const QString &postAction = u"none"_s)
{
    return {{u"retry_action"_s, u"paste"_s}, {u"text"_s, text}, {u"host"_s, host}, {u"post_action"_s, postAction}};
}
}

// Holds one world per test row, so scripted replies, stored rows and logged events from one case
// cannot reach the next.
class TestRetryService : public QObject
{
    Q_OBJECT

    std::unique_ptr<RetryWorld> w;

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row. When the start
    // fails here, the test body is not run.
    void init()
    {
        // The old world is already gone at this point because cleanup reset it, so two worlds do
        // not exist side by side.
        w = std::make_unique<RetryWorld>();
        QVERIFY(w->start());
    }
    // Runs also after a test that returned early from a failed check, so the world is torn down in
    // that case too.
    void cleanup() { w.reset(); }

    // A row without a retry, or whose recording is gone, is not offered and changes nothing.
    void rowsWithoutARunnableRetryAreNotOffered_data()
    {
        QTest::addColumn<QVariantMap>("payload");
        QTest::addColumn<bool>("deleteRecording");
        QTest::newRow("no retry") << QVariantMap{{u"step"_s, u"x"_s}} << false;
        // The empty payload is a marker: the recording's path is known only once the world exists,
        // so the test body fills in a transcription payload for it.
        QTest::newRow("recording gone") << QVariantMap{} << true;
        // The body adds the path of an existing recording, so the missing hands-free road is the
        // one thing that keeps this row from being offered.
        QTest::newRow("owner-voice bypass, no hands-free road")
            << QVariantMap{{u"retry_action"_s, u"bypass_speaker_gate"_s}} << false;
    }
    void rowsWithoutARunnableRetryAreNotOffered()
    {
        QFETCH(QVariantMap, payload);
        QFETCH(bool, deleteRecording);
        const QString path = w->keptRecording();
        if (payload.isEmpty())
            payload = transcribePayload(path);
        if (payload.value(u"retry_action"_s) == u"bypass_speaker_gate"_s)
            payload.insert(u"audio_path"_s, path);
        // The row is stored while the recording still exists and the file is removed afterwards,
        // as happens when a recording disappears between the failure and the retry.
        const auto row = w->storedRow(EventKind::error, payload);
        if (deleteRecording)
            QFile::remove(path);
        QVERIFY(!w->retry->canRetry(*row));
        // Emptied just before the run, so the empty log below shows that a refused retry writes no
        // event.
        w->eventLog.clear();
        // The bypass row is left out because running it gives a different error, the unavailable
        // coordinator, which has its own test below.
        if (payload.value(u"retry_action"_s) != u"bypass_speaker_gate"_s) {
            const auto error = w->run(*row);
            QVERIFY(error);
            QCOMPARE(error->errorDescription(), u"This event isn’t retryable."_s);
            QVERIFY(w->eventLog.entries().isEmpty());
        }
        QVERIFY(w->requestedSchemas.isEmpty());
    }

    // A failed transcription, retried, reaches the user like any dictation: polished as the
    // host's settings ask, pasted, stored.
    void transcriptionRetryDeliversAndStores_data()
    {
        // The intensity travels as an int, which Qt Test can store without a metatype for the
        // enum; the test casts it back.
        QTest::addColumn<int>("intensity");
        QTest::addColumn<QString>("delivered");
        // The expected text leaves out what the editor already holds. Polished, hello there
        // becomes Polished: hello there, and the editor ends up with Hello Polished: hello there.
        QTest::newRow("polished") << int(PolishIntensity::Tidy) << u"Polished: hello there"_s;
        QTest::newRow("no polish asked") << int(PolishIntensity::Fast) << u"hello there"_s;
    }
    void transcriptionRetryDeliversAndStores()
    {
        QFETCH(int, intensity);
        QFETCH(QString, delivered);
        w->polish.answer.intensity = PolishIntensity(intensity);
        const auto row = w->storedRow(EventKind::error, transcribePayload(w->keptRecording()));
        QVERIFY(w->retry->canRetry(*row));

        QVERIFY(!w->run(*row));
        QCOMPARE(w->editorValue(), u"Hello "_s + delivered);
        // Transcription comes before polish, so the first request is the one that must carry the
        // hint stored in the payload.
        QCOMPARE(w->requestInputs.first().value(u"language"_s).toString(), u"en"_s);
        // The count is that of the raw transcript: hello there has 5 + 1 + 5 = 11 characters. It
        // stays 11 in the polished row too, although 21 characters are delivered there.
        QCOMPARE(w->withMessage(u"retry.transcribe completed (11 chars)"_s).size(), 1);
        // The host's settings are asked for exactly once, also when the answer is that no polish
        // is wanted.
        QCOMPARE(w->polish.askedHosts, QStringList{DeliveryFixture::editor});
        const auto stored = w->storedDictations();
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.first()->polishedText(), delivered);
        // The message is matched only up to the bracket because the length after it differs
        // between the two rows.
        QVERIFY(w->withMessage(u"Dictation pasted ("_s).size() == 1);
        // The session shows the result: the retry hands it the delivered dictation.
        QCOMPARE(w->session.retriedResults.size(), 1);
        const auto &[shown, outcome] = w->session.retriedResults.first();
        QCOMPARE(shown.transcript, u"hello there"_s);
        QCOMPARE(shown.polished, delivered);
        QVERIFY(!shown.superseded);
        QVERIFY(outcome.ending == DeliveryOutcome::Ending::delivered);
    }

    // While a dictation owns the screen the retried text goes out headless, as a superseded
    // session's does.
    void transcriptionRetryGoesHeadlessDuringADictation()
    {
        // Must be set before the run. The text still reaches the editor and the store as usual;
        // what differs is the superseded mark and the headless ending given to the session.
        w->session.underWay = true;
        const auto row = w->storedRow(EventKind::error, transcribePayload(w->keptRecording()));
        QVERIFY(!w->run(*row));
        QCOMPARE(w->editorValue(), u"Hello Polished: hello there"_s);
        QCOMPARE(w->storedDictations().size(), 1);
        QCOMPARE(w->session.retriedResults.size(), 1);
        QVERIFY(w->session.retriedResults.first().first.superseded);
        QVERIFY(w->session.retriedResults.first().second.ending == DeliveryOutcome::Ending::headless);
    }

    // A retry that fails again leaves a row offering the same retry; a later retry of it succeeds.
    void failedRetriesStayRetryable()
    {
        const QString path = w->keptRecording();
        // One error reply is queued and the first run uses it up, so the second run gets the
        // normal transcription answer.
        w->scripted[u"voice_transcribe"_s].append(RetryWorld::Reply::error(400, u"bad_audio"_s, u"unreadable"_s));
        const auto first = w->storedRow(EventKind::error, transcribePayload(path));
        const auto error = w->run(*first);
        QVERIFY(error && error->kind() == RetryError::Kind::operationFailed);
        QVERIFY(w->withMessage(u"retry.transcribe failed: "_s).size() == 1);
        // A transcription that failed has no text, so no dictation may be stored for it.
        QVERIFY(w->storedDictations().isEmpty());

        // The row is built from the event the service has just logged, not from the test's own
        // payload, so this covers the way from the log back into a retry.
        const auto again = w->storedRowOfLastEvent();
        const auto action = again->retryAction();
        QVERIFY(action && std::holds_alternative<DebugEvent::TranscribeRetry>(*action));
        // The new row names the same recording and the same length as the first one, so repeated
        // failures do not wear the retry down.
        QCOMPARE(std::get<DebugEvent::TranscribeRetry>(*action).audioURL.toLocalFile(), path);
        QCOMPARE(std::get<DebugEvent::TranscribeRetry>(*action).durationMs, 2400);
        QVERIFY(!w->run(*again));
        QCOMPARE(w->storedDictations().size(), 1);

        // The polish of the fresh transcript fails: the text still arrives, and the failure
        // offers the polish again.
        w->eventLog.clear();
        w->scripted[u"message_generation"_s].append(RetryWorld::Reply::error(500, u"internal"_s, u"down"_s));
        // The same row runs a second time after a success, which works only because a successful
        // retry leaves the recording in place. A failed polish does not fail the transcription
        // retry, so no error comes back.
        QVERIFY(!w->run(*again));
        // The editor still holds the text of the earlier paste, so only the last 11 characters,
        // the length of hello there, are compared.
        QCOMPARE(w->editorValue().right(11), u"hello there"_s);
        QCOMPARE(w->faultReporter.signatures().count(u"voice.polish_failed"_s), 1);
        // Picked by its message rather than as the last event, because the text is still pasted
        // after the polish has failed.
        const auto polishRow = w->storedRow(EventKind::error, w->withMessage(u"retry.polish failed: "_s).first().payload);
        const auto polishAction = polishRow->retryAction();
        QVERIFY(polishAction && std::holds_alternative<DebugEvent::PolishRetry>(*polishAction));
        // The row keeps the raw transcript, so the next polish starts from the spoken words.
        QCOMPARE(std::get<DebugEvent::PolishRetry>(*polishAction).transcript, u"hello there"_s);
    }

    // The polish runs again with what the failed one was given, not with fresh defaults.
    void polishRetryPastesThePolishedText()
    {
        QVariantMap payload = polishPayload(u"see you at noon"_s);
        // Together with the formal tone, the history and the requested language must come out in
        // the request. The payload's snake_case keys turn into camelCase there, and the string
        // list into a JSON array.
        payload.insert(u"recent_chat_history"_s, QStringList{u"lunch?"_s});
        payload.insert(u"requested_language_hint"_s, u"de"_s);
        const auto row = w->storedRow(EventKind::error, payload);
        QVERIFY(!w->run(*row));
        QCOMPARE(w->editorValue(), u"Hello Polished: see you at noon"_s);
        // No transcription runs for this row, so the polish is already the first request.
        const QJsonObject sent = w->requestInputs.first();
        QCOMPARE(sent.value(u"tone"_s).toString(), u"formal"_s);
        QCOMPARE(sent.value(u"recentChatHistory"_s).toArray(), QJsonArray{u"lunch?"_s});
        QCOMPARE(sent.value(u"requestedLanguageHint"_s).toString(), u"de"_s);
        // The polish and the paste log one event each, which lets a later failure be pinned on the
        // right step.
        QCOMPARE(w->withMessage(u"retry.polish completed ("_s).size(), 1);
        QCOMPARE(w->withMessage(u"retry.paste → ok ("_s).size(), 1);
    }

    // The host went away: the polish is logged done, the paste fails on its own, retryable.
    void polishRetryWhoseHostIsGoneFailsOnThePaste()
    {
        QVariantMap payload = polishPayload(u"see you at noon"_s);
        // Replaces the editor with an application that this test does not add to the workspace, so
        // it cannot be brought to the front.
        payload.insert(u"host"_s, u"org.example.Closed"_s);
        const auto row = w->storedRow(EventKind::error, payload);
        const auto error = w->run(*row);
        QVERIFY(error && error->kind() == RetryError::Kind::targetAppNotForeground);
        QCOMPARE(error->errorDescription(), u"Couldn’t bring org.example.Closed to the foreground for paste."_s);
        QCOMPARE(w->withMessage(u"retry.polish completed ("_s).size(), 1);
        QVERIFY(w->withMessage(u"retry.polish failed"_s).isEmpty());
        const auto again = w->storedRowOfLastEvent()->retryAction();
        QVERIFY(again && std::holds_alternative<DebugEvent::PasteRetry>(*again));
        // The row left behind carries the polished text, so repeating the paste does not need the
        // polish again.
        QCOMPARE(std::get<DebugEvent::PasteRetry>(*again).text, u"Polished: see you at noon"_s);
    }

    // An undelivered paste says what stopped it, not always the permission.
    void pasteRetryReportsItsRealCause_data()
    {
        // The setup text selects a branch in the test body. A text that matches no branch there
        // falls into the last else and runs as the moved focus, so a new row needs its own branch.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("userText");
        QTest::newRow("field unchanged") << u"field ignores paste"_s
                                         << u"retry.paste → no change in the focused field"_s << u"no_change"_s
                                         << u"The paste was sent but the text field didn’t change."_s;
        QTest::newRow("no permission") << u"no accessibility"_s << u"retry.paste → no accessibility permission"_s
                                       << u"no_accessibility_permission"_s << u"Accessibility permission denied"_s;
        // Permission given, but the desktop takes no synthetic keys: not a permission problem.
        QTest::newRow("keys refused") << u"keys refused"_s << u"retry.paste → keys could not be sent"_s
                                      << u"keys_unavailable"_s << u"Couldn’t send the paste keys to the desktop."_s;
        QTest::newRow("password field") << u"secure field"_s
                                        << u"retry.paste → refused: password or authentication field"_s
                                        << u"secure_field_refused"_s
                                        << u"Nolvar doesn’t paste into password or authentication fields; the text is "
                                           u"on the clipboard."_s;
        // The same window, but its focus moved to a password field before the keys went out.
        QTest::newRow("focus moved to a password field")
            << u"password field takes focus"_s << u"retry.paste → refused: password or authentication field"_s
            << u"secure_field_refused"_s
            << u"Nolvar doesn’t paste into password or authentication fields; the text is on the clipboard."_s;
        QTest::newRow("signed out") << u"signed out"_s << u"retry.paste → not signed in"_s << u"signed_out"_s
                                    << u"Sign in to paste dictations."_s;
        QTest::newRow("focus moved") << u"focus moves"_s << u"retry.paste → focus moved before the paste"_s
                                     << u"focus_drift"_s << u"Another window came to the front before the paste."_s;
    }
    void pasteRetryReportsItsRealCause()
    {
        QFETCH(QString, setup);
        QFETCH(QString, message);
        QFETCH(QString, reason);
        QFETCH(QString, userText);
        // Without a host the paste goes to whatever is in front, so the focus can move under it.
        QString host = DeliveryFixture::editor;
        // Stays empty for the rows whose obstacle exists before the run. The two focus rows fill
        // it, because their change has to happen while the retry is under way.
        std::function<void()> during;
        if (setup == u"field ignores paste"_s)
            w->fieldTakesPaste = false;
        else if (setup == u"no accessibility"_s)
            w->accessibilityGranted = false;
        else if (setup == u"keys refused"_s)
            w->keys.setCanPost(false);
        else if (setup == u"secure field"_s)
            w->accessibility.setFocused(DeliveryFixture::editorPid, {u"AXTextField"_s, u"AXSecureTextField"_s, {}, {}});
        else if (setup == u"password field takes focus"_s)
            during = [this] {
                // The field changes inside the same process, so the process in front gives no sign
                // of it; only the focused element tells.
                w->accessibility.setFocused(DeliveryFixture::editorPid, {u"AXTextField"_s, u"AXSecureTextField"_s, {}, {}});
            };
        else if (setup == u"signed out"_s)
            w->signedIn = false;
        else {
            host.clear();
            during = [this] { w->workspace.bringToFront(DeliveryFixture::terminal); };
        }
        // Enter is requested in every row, so the post_action_sent check below shows that no key
        // follows a paste that was not delivered.
        const auto row = w->storedRow(EventKind::paste, pastePayload(u"lost words"_s, host, u"enter"_s));
        const auto error = w->run(*row, during, 20);
        QVERIFY(error);
        QCOMPARE(error->errorDescription(), userText);
        const auto entries = w->eventLog.entries(EventKind::paste);
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first().message, message);
        QCOMPARE(entries.first().payload.value(u"failure_reason"_s).toString(), reason);
        QCOMPARE(entries.first().payload.value(u"pasted"_s).toBool(), false);
        QCOMPARE(entries.first().payload.value(u"post_action_sent"_s).toBool(), false);
        // This event offers no retry of its own; the row that was run still holds the text.
        QVERIFY(!entries.first().payload.contains(u"retry_action"_s));
        // A refused password field leaves the text where the user is told it is.
        if (reason == u"secure_field_refused"_s)
            QCOMPARE(w->pasteboard.text(), u"lost words"_s);
    }

    void pasteRetrySendsThePostActionAfterItsDelay_data()
    {
        QTest::addColumn<QString>("postAction");
        // The expected number of Return keys doubles as a yes or no for the payload flags: 1 means
        // attempted and sent, 0 means neither.
        QTest::addColumn<int>("returns");
        QTest::newRow("none") << u"none"_s << 0;
        QTest::newRow("enter") << u"enter"_s << 1;
    }
    void pasteRetrySendsThePostActionAfterItsDelay()
    {
        QFETCH(QString, postAction);
        QFETCH(int, returns);
        const auto row = w->storedRow(EventKind::paste, pastePayload(u"found again"_s, DeliveryFixture::editor, postAction));
        QVERIFY(!w->run(*row));
        QCOMPARE(w->editorValue(), u"Hello found again"_s);
        // Only Return is counted, because the paste itself also sends keys.
        int returnKeys = 0;
        for (const auto &key : w->keys.posted())
            returnKeys += key.virtualKey == VirtualKey::returnKey ? 1 : 0;
        QCOMPARE(returnKeys, returns);
        // The number in the message is the length of found again: 5 + 1 + 5 = 11.
        const QVariantMap payload = w->withMessage(u"retry.paste → ok (11 chars)"_s).first().payload;
        QCOMPARE(payload.value(u"auto_enter_attempted"_s).toBool(), returns == 1);
        QCOMPARE(payload.value(u"post_action"_s).toString(), postAction);
        QCOMPARE(payload.value(u"post_action_sent"_s).toBool(), returns == 1);
        // The logged delay is the one set for this host, and 0 when no key was asked for.
        QCOMPARE(payload.value(u"post_action_delay_ms"_s).toLongLong(),
                 returns ? w->postActions.postActionDelayMs(DeliveryFixture::editor) : 0);
        QVERIFY(payload.value(u"retried"_s).toBool());
    }

    // The key after a retried paste goes into the window the paste went to, or nowhere: never into
    // another window of the same application the user went to meanwhile.
    void pasteRetryKeepsItsKeyInTheWindowOfThePaste()
    {
        constexpr quint64 otherWindow = 3;
        // The second window belongs to the same application id as the editor, so a check of the
        // application alone would let the key through.
        w->workspace.addApplication({DeliveryFixture::editor, u"Text Editor"_s, 300, otherWindow});
        // The other window also has an ordinary text field in focus, so nothing in that field
        // itself would stop the Return.
        w->accessibility.setFocused(300, {u"AXTextField"_s, {}, {}, QString()});
        const auto row = w->storedRow(EventKind::paste, pastePayload(u"found again"_s, DeliveryFixture::editor, u"enter"_s));
        // The window changes after the paste has landed, as the editor's value on the next line
        // shows, and before the Return is due.
        QVERIFY(!w->run(*row, [this] { w->workspace.bringWindowToFront(otherWindow); }, 200));
        QCOMPARE(w->editorValue(), u"Hello found again"_s);
        for (const auto &key : w->keys.posted())
            QVERIFY(key.virtualKey != VirtualKey::returnKey);
        const QVariantMap payload = w->withMessage(u"retry.paste → ok (11 chars)"_s).first().payload;
        // Attempted records that Enter was asked for, sent that it went out; here the two differ.
        QVERIFY(payload.value(u"auto_enter_attempted"_s).toBool());
        QVERIFY(!payload.value(u"post_action_sent"_s).toBool());
    }

    // A dropped utterance goes back through hands-free dictation once that road exists.
    void ownerVoiceBypassHandsTheRecordingToTheHandsFreeRoad()
    {
        const QString path = w->keptRecording();
        const auto row = w->storedRow(EventKind::gateDrop,
                                      {{u"retry_action"_s, u"bypass_speaker_gate"_s}, {u"audio_path"_s, path}});
        // The refused run leaves the row as it was, so the same row can be run again and only
        // handsFreeRoad decides the result.
        const auto refused = w->run(*row);
        QCOMPARE(refused->errorDescription(), u"Coordinator unavailable for force-send."_s);

        w->handsFreeRoad = true;
        QVERIFY(w->retry->canRetry(*row));
        QVERIFY(!w->run(*row));
        QCOMPARE(w->forceSender.sent.size(), 1);
        QCOMPARE(w->forceSender.sent.first().first.toLocalFile(), path);
        QCOMPARE(w->forceSender.sent.first().second, DeliveryFixture::editor);
        // The log is not cleared between the two runs, so a count of one also shows that the
        // refused run logged no such event.
        QCOMPARE(w->eventLog.entries(EventKind::voiceMatch).size(), 1);
    }

    // A template snippet said in a retried dictation is counted and reported as template use.
    void templateSnippetsUsedInARetryReachTheUsageReport()
    {
        // The installer writes into the world's own store, which is where the retried dictation
        // looks for its snippets.
        PromptTemplateInstaller installer(w->store.container(), w->templates, w->clock);
        const auto installed = installer.install({u"debug-fix"_s, u"cursor"_s, std::nullopt});
        QVERIFY(installed);
        // The transcript has to contain the words that trigger the installed snippet, or nothing
        // would be expanded; the rest is ordinary dictation.
        w->transcript = u"start debug brief the login page hangs"_s;
        const auto row = w->storedRow(EventKind::error, transcribePayload(w->keptRecording()));
        QVERIFY(!w->run(*row));
        QVERIFY(w->editorValue().contains(u"Task: Fix the bug described in my dictation."_s));
        const auto snippet = w->store.container().mainContext().fetch<Snippet>().first();
        QCOMPARE(snippet->useCount(), 1);
        // Without this flag the test would pass when no usage event was sent, because the
        // comparisons sit inside the loop.
        bool reported = false;
        for (const auto &[event, properties] : w->analytics.events) {
            if (event == u"prompt_template_used"_s) {
                reported = true;
                QCOMPARE(properties.value(u"template_id"_s).toString(), u"debug-fix"_s);
                QCOMPARE(properties.value(u"install_source_app"_s).toString(), u"cursor"_s);
            }
        }
        QVERIFY(reported);
    }

    // The retry cache keeps its three newest copies: a fourth failure pushes the first copy out,
    // and its row is no longer offered while the newer three still are.
    void aCopyPushedOutOfTheRetryCacheIsNoLongerOffered()
    {
        // Declared before the retention service, so it is destroyed after it.
        PrivateRuntimeFolder runtime;
        DebugAudioRetentionService retention(w->settings, w->clock);
        QList<std::shared_ptr<DebugEvent>> rows;
        for (int i = 0; i < 4; ++i) {
            // The clock moves one second per take, which gives the copies different ages and a
            // clear order from take-0, the oldest, to take-3.
            w->clock.advance(1'000);
            const QUrl recording = QUrl::fromLocalFile(w->keptRecording(u"take-%1.wav"_s.arg(i)));
            const std::optional<QString> copy = retention.keepForRetry(recording, DeliveryFixture::editor);
            QVERIFY(copy);
            // The row points at the cached copy and not at the original recording, so whether it
            // is offered depends on what the cache still holds.
            rows.append(w->storedRow(EventKind::error, transcribePayload(*copy)));
        }
        QVERIFY(!w->retry->canRetry(*rows.at(0)));
        for (int i = 1; i < 4; ++i)
            QVERIFY(w->retry->canRetry(*rows.at(i)));
        // Runs the oldest copy that is left, take-1, to show that it can be transcribed and not
        // merely that it is offered.
        QVERIFY(!w->run(*rows.at(1)));
        QCOMPARE(w->storedDictations().size(), 1);
    }
};

// Creates a core application without a GUI, so these tests need no display.
QTEST_GUILESS_MAIN(TestRetryService)
#include "tst_retry_service.moc"
