// The polish and delivery of joined always-on text: the paste into the host with its post-paste
// key and what the user is told, the polish outcomes and their fall-backs, the focus moving
// during the activation or the post-paste delay, the undelivered pastes, and the stored record.
#include "FlushDeliveryWorld.h"
#include "support/MapTranslator.h"

#include "TextDelivery/DeliverySettings.h"
#include "TextDelivery/TargetWindowTracker.h"

using namespace Qt::StringLiterals;

namespace
{
const QString editor = DeliveryFixture::editor;
}

class TestContinuousDelivery : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        w = std::make_unique<FlushDeliveryWorld>();
        QVERIFY(w->startFlush());
    }
    void cleanup() { w.reset(); }

    void joinedTextIsPastedWithItsPostPasteKey()
    {
        w->settings.set(DeliverySettings::postPasteAction, u"enter"_s);
        const auto delivered = w->deliver(FlushDeliveryWorld::batch({{u"hello"_s, 0.80}, {u"big"_s, 0.86}, {u"world"_s, 0.90}}));

        QVERIFY(delivered);
        QCOMPARE(w->editorValue(), u"Hello Polished: hello big world"_s);
        QCOMPARE(w->returnCount(), 1);
        QVERIFY(delivered->pasted && delivered->postActionSent && delivered->clearsError);
        QCOMPARE(delivered->status, u"Pasted into org.gnome.TextEditor and sent: “Polished: hello big world”"_s);
        const auto committed = w->withMessage(u"Pasted (3 stitched) into org.gnome.TextEditor: "_s);
        QCOMPARE(committed.size(), 1);
        const QVariantMap payload = committed.constFirst().payload;
        QCOMPARE(payload.value(u"stitch_count"_s).toInt(), 3);
        QCOMPARE(QString::number(payload.value(u"voice_score"_s).toDouble(), 'f', 2), u"0.85"_s);
        QCOMPARE(payload.value(u"auto_sent"_s).toBool(), true);
        QCOMPARE(payload.value(u"post_action"_s).toString(), u"enter"_s);
        QCOMPARE(payload.value(u"post_action_delay_ms"_s).toLongLong(), w->postActions.postActionDelayMs(editor));
        QCOMPARE(payload.value(u"history_only"_s).toBool(), false);
        QCOMPARE(w->withMessage(u"Post-paste action dispatched"_s).size(), 1);

        const auto stored = w->storedDictations();
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.constFirst()->transcript(), u"hello big world"_s);
        QCOMPARE(stored.constFirst()->polishedText(), u"Polished: hello big world"_s);
        QCOMPARE(stored.constFirst()->hostApplicationID(), editor);
    }

    void polishOutcomes_data()
    {
        QTest::addColumn<bool>("fast");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("line");
        QTest::newRow("polished") << false << 200 << u"Hello, world."_s << 1 << u"Hello, world."_s
                                  << u"polish.done (13 chars)"_s;
        QTest::newRow("fast sends nothing") << true << 0 << QString() << 0 << u"hello world"_s << QString();
        QTest::newRow("blank answer") << false << 200 << u"  \n "_s << 1 << u"hello world"_s
                                      << u"polish returned EMPTY string — falling back to raw transcript"_s;
        QTest::newRow("backend error") << false << 500 << QString() << 1 << u"hello world"_s << u"polish.fail → "_s;
    }
    void polishOutcomes()
    {
        QFETCH(bool, fast);
        QFETCH(int, status);
        QFETCH(QString, answer);
        QFETCH(int, requests);
        QFETCH(QString, text);
        QFETCH(QString, line);
        if (fast)
            w->polish.answer.intensity = PolishIntensity::Fast;
        if (status == 200)
            w->scripted[u"message_generation"_s].append(RetryWorld::result({{u"polishedText"_s, answer}}));
        else if (status == 500)
            w->scripted[u"message_generation"_s].append(RetryWorld::Reply::error(500, u"internal"_s, u"down"_s));

        const auto delivered = w->deliver(FlushDeliveryWorld::batch({{u"hello"_s, 0.9}, {u" world "_s, 0.9}}));

        QVERIFY(delivered && delivered->pasted);
        QCOMPARE(w->editorValue(), u"Hello "_s + text);
        QCOMPARE(w->requestedSchemas.size(), requests);
        QCOMPARE(w->withMessage(u"polish.start"_s).size(), requests);
        if (!line.isEmpty())
            QCOMPARE(w->withMessage(line).size(), 1);
        QCOMPARE(w->storedDictations().size(), 1);
        if (status != 500)
            return;
        // The failure offers the polish again, and the retry works.
        const auto row = w->storedRow(EventKind::error, w->withMessage(line).constFirst().payload);
        const auto action = row->retryAction();
        QVERIFY(action && std::holds_alternative<DebugEvent::PolishRetry>(*action));
        QCOMPARE(std::get<DebugEvent::PolishRetry>(*action).transcript, u"hello world"_s);
        QCOMPARE(std::get<DebugEvent::PolishRetry>(*action).host, editor);
        QVERIFY(!w->run(*row));
        QVERIFY(w->editorValue().endsWith(u"Polished: hello world"_s));
    }

    void aCancelledPolishDeliversNothingButKeepsTheWords()
    {
        auto ticket = std::make_shared<ProcessingTicket>();
        const auto delivered = w->deliver(FlushDeliveryWorld::batch({{u"hello"_s, 0.9}, {u"world"_s, 0.9}}),
                                          [] { return false; }, ticket, [] { return true; },
                                          [ticket] { ticket->cancel(); });

        QVERIFY(!delivered);
        QCOMPARE(w->withMessage(u"polish cancelled — bailing without paste"_s).size(), 1);
        QCOMPARE(w->editorValue(), u"Hello "_s);
        QCOMPARE(w->controlVCount(), 0);
        QVERIFY(w->storedDictations().isEmpty());
        // Recoverable from the clipboard history, with nothing placed on the clipboard itself.
        QVERIFY(w->historyHas(u"hello world"_s));
        QVERIFY(!w->pasteboard.text());
    }

    void aFocusChangeDuringTheActivationCopiesInstead()
    {
        int asked = 0;
        const auto delivered = w->deliver(FlushDeliveryWorld::batch({{u"hello"_s, 0.9}}), [&asked] {
            // Marked for the clipboard once the activation has started.
            return ++asked > 1;
        });

        QVERIFY(delivered && delivered->consumedClipboardOnly && !delivered->pasted);
        QCOMPARE(w->withMessage(u"delivery switched to clipboard while host activation was in flight"_s).size(), 1);
        QCOMPARE(w->controlVCount(), 0);
        QCOMPARE(w->pasteboard.text(), std::optional<QString>(u"Polished: hello"_s));
        QCOMPARE(delivered->status, u"Saved to the clipboard for org.gnome.TextEditor: “Polished: hello”"_s);
        const auto committed = w->withMessage(u"Saved (1 stitched) to history for org.gnome.TextEditor"_s);
        QCOMPARE(committed.size(), 1);
        QCOMPARE(committed.constFirst().payload.value(u"host_activated"_s).toBool(), false);
        QCOMPARE(w->storedDictations().size(), 1);
    }

    void aFocusChangeDuringThePostPasteDelaySendsNoKey()
    {
        w->settings.set(DeliverySettings::postPasteAction, u"enter"_s);
        const auto delivered = w->deliver(
            FlushDeliveryWorld::batch({{u"hello"_s, 0.9}}), [] { return false; }, {},
            [this] { return w->editorValue() != u"Hello "_s; },
            [this] { w->workspace.bringToFront(DeliveryFixture::terminal); });

        QVERIFY(delivered && delivered->pasted && !delivered->postActionSent);
        QCOMPARE(w->returnCount(), 0);
        QCOMPARE(w->withMessage(u"Post-paste action NOT dispatched"_s).size(), 1);
        QCOMPARE(delivered->status, u"Pasted into org.gnome.TextEditor: “Polished: hello”"_s);
    }

    // Spoken in one window of the editor, the utterance is not pulled into another one the user
    // went to meanwhile: it waits on the clipboard, and no key follows.
    void anUtteranceStaysOutOfAnotherWindowOfItsApplication()
    {
        w->settings.set(DeliverySettings::postPasteAction, u"enter"_s);
        constexpr quint64 otherWindow = 3;
        w->workspace.addApplication({editor, u"Text Editor"_s, 300, otherWindow});
        w->accessibility.setFocused(300, {u"AXTextField"_s, {}, {}, QString()});
        FlushBatch batch = FlushDeliveryWorld::batch({{u"hello"_s, 0.9}});
        batch.window = w->focused.targetWindows().record(editor);
        w->workspace.bringWindowToFront(otherWindow);

        const auto delivered = w->deliver(std::move(batch));
        QVERIFY(delivered && !delivered->pasted);
        QVERIFY(w->keys.posted().isEmpty());
        QCOMPARE(w->workspace.activationCount(), 0);
        QCOMPARE(w->pasteboard.text(), std::optional<QString>(u"Polished: hello"_s));
        QVERIFY(delivered->error.has_value());
    }

    void undeliveredPastesTellWhy_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("fieldTakesPaste");
        QTest::addColumn<bool>("accessibility");
        QTest::addColumn<QString>("reason");
        QTest::newRow("field did not change") << editor << false << true
                                              << u"no focused app accepted Ctrl+V (try clicking into a text field)"_s;
        QTest::newRow("accessibility missing")
            << editor << true << false
            << u"Accessibility missing — turn on assistive technologies in your desktop's Accessibility settings"_s;
        QTest::newRow("host gone") << u"org.example.Gone"_s << true << true << u"target app did not become foreground"_s;
    }
    void undeliveredPastesTellWhy()
    {
        QFETCH(QString, host);
        QFETCH(bool, fieldTakesPaste);
        QFETCH(bool, accessibility);
        QFETCH(QString, reason);
        w->fieldTakesPaste = fieldTakesPaste;
        w->accessibilityGranted = accessibility;
        w->accessibilityNow = accessibility;
        w->settings.set(DeliverySettings::postPasteAction, u"enter"_s);

        const auto delivered = w->deliver(FlushDeliveryWorld::batch({{u"hello"_s, 0.9}}, host));

        QVERIFY(delivered && !delivered->pasted && !delivered->clearsError);
        QCOMPARE(delivered->status, u"On the clipboard, not pasted ("_s + reason + u"): “Polished: hello”"_s);
        QCOMPARE(w->returnCount(), 0);
        QCOMPARE(w->withMessage(u"PASTE FAILED into "_s + host).size(), 1);
        QCOMPARE(w->withMessage(u"Continuous deliver: paste landed nowhere"_s).size(), 1);
        QCOMPARE(w->appState.lastDeliveryStatus(), std::optional(AppState::DeliveryStatus::clipboardOnly));
        QCOMPARE(w->appState.dictationPhase(), DictationPhase::result(u"hello"_s, u"Polished: hello"_s));
        QCOMPARE(w->storedDictations().size(), 1);
        const bool hostGone = host != editor;
        QCOMPARE(delivered->error.has_value(), hostGone);
        if (hostGone) {
            QCOMPARE(delivered->error->first, u"Couldn’t deliver dictation"_s);
            QCOMPARE(w->pasteboard.text(), std::optional<QString>(u"Polished: hello"_s));
            const auto failed = w->withMessage(u"activation failed — host org.example.Gone"_s);
            QCOMPARE(failed.size(), 1);
            QCOMPARE(failed.constFirst().payload.value(u"retry_action"_s).toString(), u"paste"_s);
        }
    }

    // The Voice Lab shows the status line: it is said in the interface language.
    void theStatusIsInTheInterfaceLanguage()
    {
        const MapTranslator german(
            {{u"Saved to the clipboard for %1: “%2”"_s, u"In die Zwischenablage gelegt für %1: „%2“"_s},
             {u"an unknown application"_s, u"eine unbekannte Anwendung"_s}});
        const auto delivered = w->deliver(FlushDeliveryWorld::batch({{u"hello"_s, 0.9}}, QString()));

        QVERIFY(delivered);
        QCOMPARE(delivered->status, u"In die Zwischenablage gelegt für eine unbekannte Anwendung: „Polished: hello“"_s);
    }

    void textWithoutAHostGoesToTheClipboard()
    {
        const auto delivered = w->deliver(FlushDeliveryWorld::batch({{u"hello"_s, 0.9}}, QString()));

        QVERIFY(delivered && !delivered->pasted && !delivered->consumedClipboardOnly);
        QCOMPARE(delivered->status, u"Saved to the clipboard for an unknown application: “Polished: hello”"_s);
        QCOMPARE(w->withMessage(u"Saved (1 stitched) to history for (unknown app): Polished: hello"_s).size(), 1);
        QCOMPARE(w->controlVCount(), 0);
        QCOMPARE(w->polish.askedHosts, QStringList{QString()});
        QCOMPARE(w->pasteboard.text(), std::optional<QString>(u"Polished: hello"_s));
    }

private:
    std::unique_ptr<FlushDeliveryWorld> w;
};

QTEST_MAIN(TestContinuousDelivery)
#include "tst_continuous_delivery.moc"
