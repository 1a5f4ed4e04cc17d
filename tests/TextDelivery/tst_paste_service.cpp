#include "support/DeliveryFixture.h"
#include "support/DeliveryRoadStack.h"

#include "Platform/Keys/XTestKeyPoster.h"
#include "Platform/Pasteboard/Pasteboard.h"
#include "TextDelivery/PasteVerification.h"
#include "TextDelivery/PasteboardLease.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using Status = PasteDeliveryResult::DeliveryStatus;

namespace
{
// Nothing but text delivery's guarded calls presses a key or writes the clipboard: whatever holds
// the key poster or the clipboard gets neither.
template <typename Poster>
concept PressesKeys = requires(Poster &keys)
{
    keys.postKeyPair(quint16(0), quint64(0), qint64(0));
}
|| requires(Poster &keys)
{
    keys.postSystemKey(SystemKey::brightnessUp);
};
template <typename Clipboard>
concept WritesClipboard = requires(Clipboard &clipboard)
{
    clipboard.writeText(QString(), QString(), std::optional<QString>(), PasteboardPrivacy::ordinary);
}
|| requires(Clipboard &clipboard)
{
    clipboard.restore(PasteboardSnapshot());
};
static_assert(!PressesKeys<KeyPoster> && !PressesKeys<XTestKeyPoster>);
static_assert(!WritesClipboard<Pasteboard>);

// From now on the fixture's clock: `postedAfterMs` takes the time of the first key, and the
// editor's field takes the pasted text.
void timeTheFirstKey(DeliveryFixture &f, qint64 &postedAfterMs)
{
    const qint64 start = f.clock.monotonicMs();
    f.keys.setOnPost([&f, &postedAfterMs, start](const ScriptedKeyPoster::Posted &) {
        if (postedAfterMs < 0)
            postedAfterMs = f.clock.monotonicMs() - start;
        f.setEditorValue(u"Hello "_s + f.pasteboard.text().value_or(QString()));
    });
}

// From now on the editor takes Control+V as a busy application does: the first `lost` presses
// never reach it; each one that does asks for the clipboard (when `asks`: where that can be seen)
// and its field shows the text `lateMs` later. Gives the times at which the field took a text.
std::shared_ptr<QList<qint64>> editorPastesLate(DeliveryFixture &f, qint64 lateMs, bool asks, int lost = 0)
{
    auto landed = std::make_shared<QList<qint64>>();
    auto left = std::make_shared<int>(lost);
    f.keys.setOnPost([&f, lateMs, asks, left, landed](const ScriptedKeyPoster::Posted &key) {
        if (key.virtualKey != VirtualKey::v)
            return;
        if (*left > 0) {
            --*left;
            return;
        }
        if (asks)
            f.pasteboard.programAsksForContents(1);
        const QString text = f.pasteboard.text().value_or(QString());
        f.clock.schedule(lateMs, &f.paste, [&f, text, landed] {
            f.setEditorValue(f.editorValue() + text);
            landed->append(f.clock.monotonicMs());
        });
    });
    return landed;
}

TextDeliveryRequest withReturnAfterIt(const QString &text)
{
    TextDeliveryRequest request;
    request.text = text;
    request.host = DeliveryFixture::editor;
    request.activateHost = false;
    request.postAction = PostAction::enter;
    return request;
}
}

class TestPasteService : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void confirmedPasteRecordsLeasesAndRestores()
    {
        DeliveryFixture f;
        f.pasteboard.userCopiesText(u"user's own copy"_s);
        const PasteDeliveryResult result = f.pasteText(u"world"_s);

        QCOMPARE(result.deliveryStatus, Status::confirmed);
        QVERIFY(result.shouldTreatAsDelivered());
        QCOMPARE(f.editorValue(), u"Hello world"_s);
        QCOMPARE(f.controlVCount(), 1);
        QCOMPARE(f.keys.posted().first().dwellMs, 45);
        QVERIFY(f.historyHas(u"world"_s));
        QCOMPARE(result.pasteReadyDelayMs, 100);
        QVERIFY(result.pasteboardChangeCountAfterWrite > result.pasteboardChangeCountBefore);
        // Until the restore the clipboard holds our marked text; then the user's copy again.
        QVERIFY(f.pasteboard.marker(PasteboardLease::markerType()).has_value());
        f.clock.advance(1400);
        QCOMPARE(f.pasteboard.text(), u"world"_s);
        f.clock.advance(300);
        QCOMPARE(f.pasteboard.text(), u"user's own copy"_s);
        QVERIFY(!f.paste.lease().isActive());
        const QVariantMap payload = result.diagnosticPayload();
        QCOMPARE(payload.value(u"paste_delivery_status"_s).toString(), u"confirmed"_s);
        QVERIFY(!payload.values().contains(u"world"_s));
    }

    void securitySurfacesRefuseAndKeepNothing_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("secureField");
        QTest::addColumn<bool>("authApplication");
        QTest::newRow("terminal of the original list") << u"com.apple.Terminal"_s << false << true;
        QTest::newRow("Linux terminal") << DeliveryFixture::terminal << false << true;
        QTest::newRow("polkit agent") << u"polkit-gnome-authentication-agent-1"_s << false << true;
        QTest::newRow("password manager") << u"org.keepassxc.KeePassXC"_s << false << true;
        QTest::newRow("password field in the editor") << DeliveryFixture::editor << true << false;
    }
    void securitySurfacesRefuseAndKeepNothing()
    {
        QFETCH(QString, host);
        QFETCH(bool, secureField);
        QFETCH(bool, authApplication);
        DeliveryFixture f;
        if (secureField)
            f.accessibility.setFocused(DeliveryFixture::editorPid, {u"AXTextField"_s, u"AXSecureTextField"_s, {}, {}});
        const PasteDeliveryResult result = f.pasteText(u"hunter2"_s, host);

        QCOMPARE(result.deliveryStatus, Status::notPosted);
        QVERIFY(f.keys.posted().isEmpty());
        QCOMPARE(f.pasteboard.text(), u"hunter2"_s);
        QVERIFY(!f.pasteboard.marker(PasteboardLease::markerType()));
        QVERIFY(!f.historyHas(u"hunter2"_s));
        QCOMPARE(f.eventLog.steps(), QStringList{u"paste_security_blocklist"_s});
        const QVariantMap payload = f.eventLog.entries(EventKind::gateDrop).first().payload;
        QCOMPARE(payload.value(u"is_auth_bundle"_s).toBool(), authApplication);
        QCOMPARE(payload.value(u"is_secure_field"_s).toBool(), secureField);
        QCOMPARE(result.pasteboardChangeCountBefore, result.pasteboardChangeCountAfterWrite);
    }

    // A terminal runs what it is given whatever its name, and a field of which nothing can be
    // read may be a password field: neither gets a key, and the text waits on the clipboard.
    void fieldsThatMustNotBeTypedIntoRefuse_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("refusal");
        QTest::newRow("a terminal under an unlisted name")
            << u"AXTerminal"_s << u"paste_security_blocklist"_s << int(PasteDeliveryResult::Refusal::securitySurface);
        QTest::newRow("nothing read of the focused element")
            << QString() << u"paste_focus_unreadable_refused"_s << int(PasteDeliveryResult::Refusal::focusUnreadable);
    }
    void fieldsThatMustNotBeTypedIntoRefuse()
    {
        QFETCH(QString, role);
        DeliveryFixture f;
        f.accessibility.setFocused(DeliveryFixture::editorPid, role.isEmpty() ? FocusedElementSnapshot{}
                                                                             : FocusedElementSnapshot{role, {}, {}, {}});
        const PasteDeliveryResult result = f.pasteText(u"rm -rf ~"_s);
        QCOMPARE(result.deliveryStatus, Status::notPosted);
        QTEST(int(result.refusal), "refusal");
        QVERIFY(f.keys.posted().isEmpty());
        QCOMPARE(f.pasteboard.text(), u"rm -rf ~"_s);
        QVERIFY(!f.pasteboard.marker(PasteboardLease::markerType()));
        QVERIFY(!f.historyHas(u"rm -rf ~"_s));
        QTEST(f.eventLog.steps().join(u","_s), "step");
    }

    // A field whose application answered nothing at the first reading, as a busy desktop may, is
    // read once more: answering then, it takes the paste; answering nothing again, it is refused.
    void aFieldThatAnswersAtTheSecondReadingTakesThePaste()
    {
        DeliveryFixture f;
        f.accessibility.setFocused(DeliveryFixture::editorPid, FocusedElementSnapshot{});
        f.accessibility.setOnRead([&f] {
            if (f.accessibility.readCount() == 2)
                f.accessibility.setFocused(DeliveryFixture::editorPid, {u"AXTextField"_s, {}, {}, QString()});
        });
        const PasteDeliveryResult result = f.pasteText(u"slow but there"_s);
        QVERIFY(result.deliveryStatus != Status::notPosted);
        QCOMPARE(result.refusal, PasteDeliveryResult::Refusal::none);
        QVERIFY(!f.keys.posted().isEmpty());
    }

    // The paste is for one window: another window of the same application in front (the one the
    // window manager put there when ours closed, say) never takes it.
    void onlyTheWindowThePasteIsForTakesIt_data()
    {
        QTest::addColumn<bool>("closed");
        QTest::newRow("the user went to another window of the application") << false;
        QTest::newRow("the window closed") << true;
    }
    void onlyTheWindowThePasteIsForTakesIt()
    {
        QFETCH(bool, closed);
        DeliveryFixture f;
        constexpr qint64 otherPid = 300;
        constexpr quint64 otherWindow = 3;
        f.workspace.addApplication({DeliveryFixture::editor, u"Text Editor"_s, otherPid, otherWindow});
        f.accessibility.setFocused(otherPid, {u"AXTextField"_s, {}, {}, QString()});
        const TargetWindow began = TargetWindow::of(*f.workspace.frontmostApplication());
        if (closed)
            f.workspace.closeWindow(began.window().window);
        f.workspace.bringWindowToFront(otherWindow);

        const PasteDeliveryResult result = f.finish(f.paste.pasteIntoFocusedField(
            u"draft"_s, DeliveryFixture::editor, NolvarClipboardService::Source::dictation, began));
        QCOMPARE(result.deliveryStatus, Status::notPosted);
        QCOMPARE(result.refusal, PasteDeliveryResult::Refusal::focusDrift);
        QVERIFY(f.keys.posted().isEmpty());
        QCOMPARE(f.pasteboard.text(), u"draft"_s);
        QCOMPARE(f.eventLog.steps(), QStringList{u"paste_target_window_refused"_s});
        QCOMPARE(f.eventLog.entries(EventKind::gateDrop).first().payload.value(u"target_window_gone"_s).toBool(), closed);

        // Its own window back in front, it is pasted there and the key follows it there only.
        if (closed)
            return;
        f.workspace.bringWindowToFront(began.window().window);
        const PasteDeliveryResult pasted = f.finish(f.paste.pasteIntoFocusedField(
            u"draft"_s, DeliveryFixture::editor, NolvarClipboardService::Source::dictation, began));
        QVERIFY(pasted.shouldTreatAsDelivered());
        f.workspace.bringWindowToFront(otherWindow);
        QVERIFY(!f.finish(f.paste.postAction(PostAction::enter, DeliveryFixture::editor, began)));
        QCOMPARE(f.controlVCount(), 1);
        QCOMPARE(f.keys.posted().size(), 1);
    }

    // With no window in front at all (the last one just closed, a desktop switch under way) no
    // window is the one meant: the guard refuses, and no key goes anywhere.
    void nothingInFrontIsNoWindowToTypeInto()
    {
        DeliveryFixture f;
        const TargetWindow began = TargetWindow::of(*f.workspace.frontmostApplication());
        QVERIFY(f.paste.checkTarget(began).holds());
        f.workspace.bringToFront(QString());
        const DeliveryGuard::Check check = f.paste.checkTarget(began);
        QVERIFY(!check.holds());
        QVERIFY(check.frontmostChanged);
        QVERIFY(!f.finish(f.paste.postKeyInto(began, DeliveryFixture::editor, VirtualKey::returnKey, 0, u"step"_s)));
        QVERIFY(f.keys.posted().isEmpty());
    }

    // Dictated text is the user's words, often private: clipboard managers are asked to keep a
    // paste's text out of their history; text the user asked to copy stays ordinary.
    void aPasteAsksClipboardManagersToKeepItsTextOut_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<bool>("hinted");
        QTest::newRow("paste") << u"paste"_s << true;
        QTest::newRow("refused paste left for a manual one") << u"refused"_s << true;
        QTest::newRow("copy") << u"copy"_s << false;
    }
    void aPasteAsksClipboardManagersToKeepItsTextOut()
    {
        QFETCH(QString, road);
        DeliveryFixture f;
        if (road == u"paste"_s) {
            QVERIFY(f.pasteText(u"words"_s).shouldTreatAsDelivered());
        } else if (road == u"refused"_s) {
            f.accessibility.setFocused(DeliveryFixture::editorPid, {u"AXTextField"_s, u"AXSecureTextField"_s, {}, {}});
            f.pasteText(u"words"_s);
        } else {
            f.paste.copyToClipboard(u"words"_s, DeliveryFixture::editor, NolvarClipboardService::Source::dictation);
        }
        QCOMPARE(f.pasteboard.text(), u"words"_s);
        const PasteboardSnapshot::Item item = f.pasteboard.contents().items.first();
        const bool hinted = std::any_of(item.cbegin(), item.cend(), [](const auto &entry) {
            return entry.first == Pasteboard::passwordManagerHintType() && entry.second == "secret";
        });
        QTEST(hinted, "hinted");
    }

    void driftDuringTheWaitRefuses_data()
    {
        QTest::addColumn<bool>("switchApplication");
        QTest::addColumn<bool>("signOut");
        QTest::addColumn<bool>("toPasswordField");
        QTest::addColumn<bool>("toSameApplicationWindow");
        QTest::newRow("another application in front") << true << false << false << false;
        QTest::newRow("signed out meanwhile") << false << true << false << false;
        QTest::newRow("a password field in the same window") << false << false << true << false;
        QTest::newRow("another window of the same application") << false << false << false << true;
    }
    void driftDuringTheWaitRefuses()
    {
        QFETCH(bool, switchApplication);
        QFETCH(bool, signOut);
        QFETCH(bool, toPasswordField);
        QFETCH(bool, toSameApplicationWindow);
        DeliveryFixture f;
        f.workspace.addApplication({DeliveryFixture::editor, u"Text Editor"_s, 300, 3});
        f.accessibility.setFocused(300, {u"AXTextField"_s, {}, {}, QString()});
        auto probe = TaskProbe<PasteDeliveryResult>::start(
            f.paste.pasteIntoFocusedField(u"draft"_s, DeliveryFixture::editor, NolvarClipboardService::Source::dictation));
        f.clock.advance(50);
        if (switchApplication)
            f.workspace.bringToFront(u"firefox"_s);
        if (toPasswordField)
            f.accessibility.setFocused(DeliveryFixture::editorPid, {u"AXTextField"_s, u"AXSecureTextField"_s, {}, {}});
        if (toSameApplicationWindow)
            f.workspace.bringWindowToFront(3);
        f.signedIn = !signOut;
        f.clock.advance(100);
        QVERIFY(probe->finished());
        QCOMPARE(probe->value()->deliveryStatus, Status::notPosted);
        QVERIFY(f.keys.posted().isEmpty());
        QCOMPARE(f.eventLog.steps(), QStringList{u"paste_target_drift_refused"_s});
        // The marked text stays for a manual paste; it never reaches the history.
        QCOMPARE(f.pasteboard.text(), u"draft"_s);
        QVERIFY(f.pasteboard.marker(PasteboardLease::markerType()).has_value());
        QVERIFY(!f.historyHas(u"draft"_s));
    }

    // The field is read within the ready delay that follows our write, and only its kind is asked
    // again right before Control+V: however long a whole read takes, the key goes out the ready
    // delay after the paste began.
    void theReadsOfTheFieldAddNothingToTheWait()
    {
        DeliveryFixture f;
        f.accessibility.setOnRead([&f] { f.clock.advance(30); });
        qint64 postedAfterMs = -1;
        timeTheFirstKey(f, postedAfterMs);
        const PasteDeliveryResult result = f.pasteText(u"world"_s);
        QCOMPARE(result.deliveryStatus, Status::confirmed);
        QCOMPARE(postedAfterMs, result.pasteReadyDelayMs);
    }

    // Each reading of the window in front is a few round trips to the window manager: the text
    // reads it once before the clipboard is written (the delivery road's own reading, when it
    // looked, is that one) and once more right before Control+V, so however long a reading
    // takes, the key goes out that much after the ready delay and no more.
    void theWindowInFrontIsReadOnceBeforeTheWrite_data()
    {
        QTest::addColumn<bool>("throughTheRoad");
        QTest::addColumn<bool>("activateHost");
        QTest::newRow("paste alone") << false << false;
        QTest::newRow("road, window brought forward") << true << true;
        QTest::newRow("road, window left where it is") << true << false;
    }
    void theWindowInFrontIsReadOnceBeforeTheWrite()
    {
        QFETCH(bool, throughTheRoad);
        QFETCH(bool, activateHost);
        constexpr qint64 readingMs = 7;
        DeliveryFixture f;
        DeliveryRoadStack delivery{f.workspace, f.paste, f.settings, f.clock};
        f.workspace.setOnFrontmostRead([&f] { f.clock.advance(readingMs); });
        qint64 postedAfterMs = -1;
        timeTheFirstKey(f, postedAfterMs);
        PasteDeliveryResult result;
        if (throughTheRoad) {
            TextDeliveryRequest request = TextDeliveryRequest::inPlace(u"world"_s, DeliveryFixture::editor,
                                                                       NolvarClipboardService::Source::dictation);
            request.window = TargetWindow::of(*f.workspace.runningApplication(DeliveryFixture::editor));
            request.activateHost = activateHost;
            const TextDeliveryOutcome outcome = f.finish(delivery.road.deliver(request));
            QVERIFY(outcome.paste);
            result = *outcome.paste;
        } else {
            result = f.pasteText(u"world"_s);
        }
        QCOMPARE(result.deliveryStatus, Status::confirmed);
        QCOMPARE(result.frontmostBefore, DeliveryFixture::editor);
        QCOMPARE(f.editorValue(), u"Hello world"_s);
        QCOMPARE(postedAfterMs, readingMs + result.pasteReadyDelayMs + readingMs);
    }

    // Recording writes the settings file on the next pass of the event loop, while the host is
    // asking us for the clipboard it pastes: the history takes the text once the key is out.
    void theHistoryTakesTheTextAfterControlV()
    {
        DeliveryFixture f;
        std::optional<bool> recordedAtThePost;
        f.keys.setOnPost([&](const ScriptedKeyPoster::Posted &) {
            if (!recordedAtThePost)
                recordedAtThePost = f.historyHas(u"world"_s);
        });
        f.pasteText(u"world"_s);
        QCOMPARE(recordedAtThePost, std::optional<bool>(false));
        QVERIFY(f.historyHas(u"world"_s));
    }

    void unchangedEditableFieldGetsOneRetry()
    {
        DeliveryFixture f;
        f.fieldTakesPaste = false;
        const PasteDeliveryResult result = f.pasteText(u"ignored"_s);
        QCOMPARE(f.controlVCount(), 2);
        QCOMPARE(result.retryCount, 1);
        QCOMPARE(result.deliveryStatus, Status::definitiveNoChange);
        QVERIFY(!result.shouldTreatAsDelivered());
    }

    // An application that takes a paste late gets it once: a second Control+V goes only when the
    // field, read again right before it, still does not show the text and the application never
    // asked for the clipboard. One that asked has its text waited for.
    void aLatePasteIsTypedOnce_data()
    {
        QTest::addColumn<qint64>("lateMs");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<int>("lost");
        QTest::addColumn<int>("controlV");
        QTest::addColumn<int>("status");
        QTest::newRow("asks, shows it 0.3 s later") << qint64(300) << true << 0 << 1 << int(Status::confirmed);
        QTest::newRow("asks, shows it 0.7 s later") << qint64(700) << true << 0 << 1 << int(Status::confirmed);
        QTest::newRow("asks, shows it 1.5 s later") << qint64(1500) << true << 0 << 1 << int(Status::confirmed);
        QTest::newRow("asks, shows it 2.5 s later") << qint64(2500) << true << 0 << 1 << int(Status::confirmed);
        // Where the request cannot be seen, the field read on through the retry's wait and once
        // more right before it.
        QTest::newRow("asking unseen, shows it 0.3 s later")
            << qint64(300) << false << 0 << 1 << int(Status::confirmed);
        QTest::newRow("the first key lost") << qint64(100) << true << 1 << 2 << int(Status::confirmed);
        QTest::newRow("asks, never shows it") << qint64(100000) << true << 0 << 1 << int(Status::unknownPosted);
    }
    void aLatePasteIsTypedOnce()
    {
        QFETCH(qint64, lateMs);
        QFETCH(bool, asks);
        QFETCH(int, lost);
        DeliveryFixture f;
        const auto landed = editorPastesLate(f, lateMs, asks, lost);
        const qint64 start = f.clock.monotonicMs();
        const PasteDeliveryResult result = f.pasteText(u"world"_s);
        const qint64 tookMs = f.clock.monotonicMs() - start;
        QTEST(f.controlVCount(), "controlV");
        QTEST(int(result.deliveryStatus), "status");
        QCOMPARE(result.retryCount, lost);
        QVERIFY(result.shouldTreatAsDelivered());
        QCOMPARE(result.clipboardTaken, asks);
        if (result.deliveryStatus == Status::confirmed) {
            QCOMPARE(f.editorValue(), u"Hello world"_s);
            // The paste ends when the text is seen, not seconds after it.
            QVERIFY2(tookMs - (landed->constFirst() - start) <= 60, qPrintable(QString::number(tookMs)));
            QVERIFY(!result.textNotShownYet());
        } else {
            QVERIFY(result.textNotShownYet());
            QVERIFY2(tookMs <= result.pasteReadyDelayMs + PasteService::lateLandingMs + 100,
                     qPrintable(QString::number(tookMs)));
        }
    }

    // A display that stalls right after the first Control+V holds it, and the host's request for
    // the clipboard, until it runs again: the second goes only once the display has caught up
    // and the host still has not asked.
    void aStalledDisplayIsWaitedForBeforeTheSecondKey()
    {
        DeliveryFixture f;
        bool held = true;
        f.keys.setOnPost([&](const ScriptedKeyPoster::Posted &key) {
            if (key.virtualKey == VirtualKey::v && !held)
                f.setEditorValue(f.editorValue() + f.pasteboard.text().value_or(QString()));
        });
        f.pasteboard.setOnCatchUp([&] {
            held = false;
            f.pasteboard.programAsksForContents(1);
            f.clock.schedule(200, &f.paste, [&f] { f.setEditorValue(f.editorValue() + u"world"_s); });
        });
        const PasteDeliveryResult result = f.pasteText(u"world"_s);
        QCOMPARE(f.controlVCount(), 1);
        QCOMPARE(result.deliveryStatus, Status::confirmed);
        QCOMPARE(f.editorValue(), u"Hello world"_s);
    }

    // A field whose value cannot be read tells nothing of a late text: a host that asked for the
    // clipboard is not waited on any longer than one that did not.
    void aFieldThatCannotTellIsNotWaitedOn()
    {
        DeliveryFixture f;
        editorPastesLate(f, 100000, true);
        f.accessibility.setFocused(DeliveryFixture::editorPid, {u"AXTextField"_s, {}, {}, {}});
        const qint64 start = f.clock.monotonicMs();
        const PasteDeliveryResult result = f.pasteText(u"text"_s);
        QCOMPARE(result.deliveryStatus, Status::unknownPosted);
        QVERIFY(result.clipboardTaken);
        QVERIFY(!result.textNotShownYet());
        const qint64 tookMs = f.clock.monotonicMs() - start;
        QVERIFY2(tookMs <= result.pasteReadyDelayMs + result.keyDwellMs + result.pasteRetryDelayMs + 60,
                 qPrintable(QString::number(tookMs)));
    }

    // The key after a paste follows its text: sent once a late text has landed, held back from
    // one the application took but did not show.
    void theKeyAfterALatePasteFollowsItsText_data()
    {
        QTest::addColumn<qint64>("lateMs");
        QTest::addColumn<bool>("sent");
        QTest::newRow("shown 1.5 s later") << qint64(1500) << true;
        QTest::newRow("never shown") << qint64(100000) << false;
    }
    void theKeyAfterALatePasteFollowsItsText()
    {
        QFETCH(qint64, lateMs);
        QFETCH(bool, sent);
        DeliveryFixture f;
        editorPastesLate(f, lateMs, true);
        DeliveryRoadStack delivery{f.workspace, f.paste, f.settings, f.clock};
        const TextDeliveryOutcome outcome = f.finish(delivery.road.deliver(withReturnAfterIt(u"world"_s)));
        QVERIFY(outcome.pasted());
        QCOMPARE(outcome.postActionSent, sent);
        QCOMPARE(outcome.postActionHeldBack, !sent);
        const auto returns = std::count_if(f.keys.posted().cbegin(), f.keys.posted().cend(),
                                           [](const auto &key) { return key.virtualKey == VirtualKey::returnKey; });
        QCOMPARE(returns, sent ? 1 : 0);
        QCOMPARE(outcome.recordPayload().value(u"post_action_held_back"_s).toBool(), !sent);
    }

    // A field that visibly did not take the paste: its text stays on the clipboard for a paste by
    // hand, the user's contents are not brought back over it.
    void anUnchangedFieldLeavesTheTextOnTheClipboard()
    {
        DeliveryFixture f;
        f.fieldTakesPaste = false;
        f.pasteboard.userCopiesText(u"the user's"_s);
        const PasteDeliveryResult result = f.pasteText(u"dictated"_s);
        QCOMPARE(result.deliveryStatus, Status::definitiveNoChange);
        f.clock.advance(10000);
        QCOMPARE(f.pasteboard.text(), std::optional<QString>(u"dictated"_s));
        QCOMPARE(f.pasteboard.marker(PasteboardLease::markerType()), std::nullopt);
    }

    void focusMovingBeforeTheRetrySendsNothing_data()
    {
        QTest::addColumn<bool>("toPasswordField");
        QTest::newRow("another application") << false;
        QTest::newRow("a password field") << true;
    }
    void focusMovingBeforeTheRetrySendsNothing()
    {
        QFETCH(bool, toPasswordField);
        DeliveryFixture f;
        f.fieldTakesPaste = false;
        f.keys.setOnPost([&f, toPasswordField](const ScriptedKeyPoster::Posted &) {
            if (toPasswordField)
                f.accessibility.setFocused(DeliveryFixture::editorPid,
                                           {u"AXTextField"_s, u"AXSecureTextField"_s, {}, u"Hello "_s});
            else
                f.workspace.bringToFront(DeliveryFixture::terminal);
        });
        const PasteDeliveryResult result = f.pasteText(u"ignored"_s);
        QCOMPARE(f.controlVCount(), 1);
        QCOMPARE(result.retryCount, 0);
        QVERIFY(f.eventLog.steps().contains(u"paste_retry_drift_refused"_s));
    }

    void unreadableValueRunsTheWholeWindowWithoutRetry()
    {
        DeliveryFixture f;
        f.fieldTakesPaste = false;
        f.accessibility.setFocused(DeliveryFixture::editorPid, {u"AXTextField"_s, {}, {}, {}});
        const int readsBefore = f.accessibility.readCount();
        const PasteDeliveryResult result = f.pasteText(u"text"_s);
        QCOMPARE(result.deliveryStatus, Status::unknownPosted);
        QCOMPARE(f.controlVCount(), 1);
        // 180 ms polled in steps of at most 40 ms: several reads, not one.
        QVERIFY(f.accessibility.readCount() - readsBefore >= 5);
        QVERIFY(!result.diagnosticPayload().contains(u"paste_ax_after_contains_text"_s));
    }

    void keysThatCannotBePostedLeaveTheTextWithoutLease()
    {
        DeliveryFixture f;
        f.pasteboard.userCopiesText(u"mine"_s);
        f.keys.setCanPost(false);
        const PasteDeliveryResult result = f.pasteText(u"text"_s);
        QCOMPARE(result.deliveryStatus, Status::notPosted);
        QVERIFY(!f.paste.lease().isActive());
        QVERIFY(!f.pasteboard.marker(PasteboardLease::markerType()));
        f.clock.advance(5000);
        QCOMPARE(f.pasteboard.text(), u"text"_s);
    }

    void burstOfPastesRestoresTheUserClipboardOnce()
    {
        DeliveryFixture f;
        f.pasteboard.userCopiesText(u"mine"_s);
        f.pasteText(u"one"_s);
        f.pasteText(u"two"_s);
        QCOMPARE(f.pasteboard.text(), u"two"_s);
        // The first paste's restore comes due first; the clipboard belongs to the second by then.
        f.clock.advance(1500);
        QCOMPARE(f.pasteboard.text(), u"two"_s);
        f.clock.advance(200);
        QCOMPARE(f.pasteboard.text(), u"mine"_s);
        const qint64 afterRestore = f.pasteboard.changeCount();
        f.clock.advance(2000);
        QCOMPARE(f.pasteboard.changeCount(), afterRestore);
    }

    // A copy made between two pastes, before the first one's restore, is the user's clipboard
    // now: the second paste leases from it, and it is what comes back.
    void aCopyBetweenTwoPastesIsWhatComesBack()
    {
        DeliveryFixture f;
        f.pasteboard.userCopiesText(u"mine"_s);
        f.pasteText(u"one"_s);
        f.pasteboard.userCopiesText(u"copied in between"_s);
        f.pasteText(u"two"_s);
        QCOMPARE(f.pasteboard.text(), u"two"_s);
        f.clock.advance(5000);
        QCOMPARE(f.pasteboard.text(), u"copied in between"_s);
        QVERIFY(!f.paste.lease().isActive());
    }

    void userCopyAfterThePasteWins()
    {
        DeliveryFixture f;
        f.pasteboard.userCopiesText(u"old"_s);
        f.pasteText(u"pasted"_s);
        f.pasteboard.userCopiesText(u"newer copy"_s);
        f.clock.advance(2000);
        QCOMPARE(f.pasteboard.text(), u"newer copy"_s);
        QVERIFY(!f.paste.lease().isActive());
    }

    // A quit waits while a paste runs and while one that landed has still to give the user's
    // clipboard back, and is told when that ends. A refused paste whose marked text stays for a
    // paste by hand keeps nothing to give back: it holds no quit.
    void theClipboardHoldsAQuitUntilItComesBack()
    {
        DeliveryFixture f;
        f.pasteboard.userCopiesText(u"mine"_s);
        QSignalSpy ended(&f.paste, &PasteService::clipboardHoldEnded);
        QVERIFY(!f.paste.holdsClipboard());
        auto probe = TaskProbe<PasteDeliveryResult>::start(f.paste.pasteIntoFocusedField(
            u"text"_s, DeliveryFixture::editor, NolvarClipboardService::Source::dictation));
        QVERIFY(!probe->finished());
        QVERIFY(f.paste.holdsClipboard());
        while (!probe->finished())
            f.clock.advance(10);
        QVERIFY(f.paste.holdsClipboard());
        QCOMPARE(ended.count(), 0);
        f.clock.advance(f.paste.lease().restoreDelayMs());
        QCOMPARE(f.pasteboard.text(), u"mine"_s);
        QVERIFY(!f.paste.holdsClipboard());
        QCOMPARE(ended.count(), 1);

        probe = TaskProbe<PasteDeliveryResult>::start(f.paste.pasteIntoFocusedField(
            u"draft"_s, DeliveryFixture::editor, NolvarClipboardService::Source::dictation));
        f.clock.advance(50);
        f.workspace.bringToFront(u"firefox"_s);
        f.clock.advance(100);
        QVERIFY(probe->finished());
        QCOMPARE(probe->value()->refusal, PasteDeliveryResult::Refusal::focusDrift);
        QVERIFY(f.paste.lease().isActive());
        QVERIFY(!f.paste.holdsClipboard());
        QCOMPARE(ended.count(), 2);
    }

    // A quit that waits no longer: the user's clipboard comes back at once from every paste that
    // landed (only where nothing was copied since), and no key goes anywhere afterwards.
    void closingForQuitGivesTheClipboardBackAndSendsNoKey()
    {
        DeliveryFixture f;
        f.pasteboard.userCopiesText(u"mine"_s);
        f.pasteText(u"one"_s);
        f.pasteText(u"two"_s);
        QVERIFY(f.paste.holdsClipboard());
        QSignalSpy ended(&f.paste, &PasteService::clipboardHoldEnded);
        f.paste.closeForQuit();
        QCOMPARE(f.pasteboard.text(), u"mine"_s);
        QVERIFY(!f.paste.holdsClipboard());
        QVERIFY(!f.paste.lease().isActive());
        QCOMPARE(ended.count(), 1);
        const qint64 afterRestore = f.pasteboard.changeCount();
        f.clock.advance(5000);
        QCOMPARE(f.pasteboard.changeCount(), afterRestore);

        const qsizetype keysBefore = f.keys.posted().size();
        const PasteDeliveryResult late = f.pasteText(u"too late"_s);
        QVERIFY(!late.posted);
        QCOMPARE(f.keys.posted().size(), keysBefore);
        QVERIFY(!f.paste.postKeysInto(TargetWindow::of(*f.workspace.frontmostApplication()), VirtualKey::leftArrow, 0,
                                      2, 5, u"test_keys"_s));
        QCOMPARE(f.keys.posted().size(), keysBefore);
    }

    void leaseRestoresEveryTypeAndEmptyClipboards()
    {
        DeliveryFixture f;
        const PasteboardSnapshot rich{{{{u"text/plain"_s, "a"}, {u"text/html"_s, "<b>a</b>"}, {u"image/png"_s, "\x89PNG"}}}};
        f.pasteboard.userCopies(rich);
        f.pasteText(u"x"_s);
        f.clock.advance(1700);
        QCOMPARE(f.pasteboard.contents(), rich);

        f.pasteboard.userCopies({});
        f.settings.set(DeliverySettings::restoreDelayMs, qint64(100));
        f.pasteText(u"y"_s);
        f.clock.advance(450);
        QCOMPARE(f.pasteboard.text(), u"y"_s);
        f.clock.advance(100);
        QVERIFY(f.pasteboard.contents().isEmpty());
    }

    void aRestoreDiesWithItsLease()
    {
        DeliveryFixture f;
        f.pasteboard.userCopiesText(u"mine"_s);
        auto lease = std::make_unique<PasteboardLease>(f.pasteboard, f.settings, f.clock);
        const PasteboardSnapshot snapshot = lease->originalSnapshotForNewLease();
        lease->writeText(u"pasted"_s, u"lease-1"_s);
        lease->scheduleRestore(snapshot, u"lease-1"_s);
        lease.reset();
        f.clock.advance(5000);
        QCOMPARE(f.pasteboard.text(), u"pasted"_s);
    }

    void preserveOffLeavesThePastedText()
    {
        DeliveryFixture f;
        f.settings.set(DeliverySettings::preserveSystemClipboard, false);
        f.pasteboard.userCopiesText(u"mine"_s);
        f.pasteText(u"text"_s);
        QVERIFY(!f.pasteboard.marker(PasteboardLease::markerType()));
        f.clock.advance(5000);
        QCOMPARE(f.pasteboard.text(), u"text"_s);
    }

    void timingsFollowSettingsAndHosts_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<QString>("host");
        QTest::addColumn<qint64>("ready");
        QTest::addColumn<qint64>("retry");
        QTest::addColumn<qint64>("dwell");
        QTest::newRow("built in") << QString() << qint64(0) << u"org.gnome.TextEditor"_s << qint64(100) << qint64(180) << qint64(45);
        QTest::newRow("slow host") << QString() << qint64(0) << u"com.openai.codex"_s << qint64(200) << qint64(450) << qint64(45);
        QTest::newRow("ready capped") << u"nolvar.clipboard.pasteReadyDelayMs"_s << qint64(2000) << QString() << qint64(500) << qint64(180) << qint64(45);
        QTest::newRow("ready small") << u"nolvar.clipboard.pasteReadyDelayMs"_s << qint64(3) << QString() << qint64(3) << qint64(180) << qint64(45);
        QTest::newRow("retry floor") << u"nolvar.clipboard.pasteRetryDelayMs"_s << qint64(10) << QString() << qint64(100) << qint64(50) << qint64(45);
        QTest::newRow("retry cap") << u"nolvar.clipboard.pasteRetryDelayMs"_s << qint64(5000) << QString() << qint64(100) << qint64(750) << qint64(45);
        QTest::newRow("dwell floor") << u"nolvar.clipboard.keyDwellMs"_s << qint64(1) << QString() << qint64(100) << qint64(180) << qint64(5);
        QTest::newRow("dwell cap") << u"nolvar.clipboard.keyDwellMs"_s << qint64(500) << QString() << qint64(100) << qint64(180) << qint64(120);
    }
    void timingsFollowSettingsAndHosts()
    {
        QFETCH(QString, key);
        QFETCH(qint64, stored);
        QFETCH(QString, host);
        DeliveryFixture f;
        if (!key.isEmpty())
            f.settings.setValue(key, stored);
        QTEST(f.paste.pasteReadyDelayMs(host), "ready");
        QTEST(f.paste.pasteRetryDelayMs(host), "retry");
        QTEST(f.paste.keyDwellMs(), "dwell");
    }

    void containmentOfThePastedText_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("contained");
        const QString longText = QString(u'a').repeated(80) + QString(u'b').repeated(120);
        QTest::newRow("as is") << u"say hello there"_s << u"hello"_s << true;
        QTest::newRow("line ending trimmed") << u"Dear team"_s << u"Dear team\r\n"_s << true;
        QTest::newRow("first 80 characters") << longText.left(80) << longText << true;
        QTest::newRow("only 11 characters shown") << longText.left(11) << longText << false;
        QTest::newRow("blank text") << u"anything"_s << u"  \n"_s << false;
        QTest::newRow("absent") << u"other"_s << u"hello"_s << false;
    }
    void containmentOfThePastedText()
    {
        QFETCH(QString, value);
        QFETCH(QString, text);
        QTEST(PasteVerification::valueContainsPastedText(value, text), "contained");
    }

    void nonEditableUnchangedElementEndsAtOnce()
    {
        const FocusedElementSnapshot button{u"AXButton"_s, {}, {}, u"OK"_s};
        QVERIFY(!PasteVerification::shouldRetryPaste(u"x"_s, button, button));
        QCOMPARE(PasteVerification::deliveryStatus(true, button, button, false), Status::unknownPosted);
        QVERIFY(PasteVerification::isProbablyEditableTextElement({u"AXComboBox"_s, {}, {}, {}}));
        QVERIFY(PasteVerification::isProbablyEditableTextElement({u"AXGroup"_s, u"AXSearchTextField"_s, {}, {}}));
    }
};

QTEST_GUILESS_MAIN(TestPasteService)
#include "tst_paste_service.moc"
