#include "Core/AppIdentity.h"
#include "support/ManualClock.h"
#include "Core/SettingsStore.h"
#include "Platform/Accessibility/AtspiFocusedElementReader.h"
#include "Platform/Keys/XTestKeyPoster.h"
#include "Platform/Pasteboard/QtPasteboard.h"
#include "Platform/Workspace/X11Workspace.h"
#include "Platform/X11/X11Connection.h"
#include "TextDelivery/DeliverySettings.h"
#include "TextDelivery/FocusedAppService.h"
#include "TextDelivery/HostActivation.h"
#include "TextDelivery/NolvarClipboardService.h"
#include "TextDelivery/PasteService.h"
#include "support/RecordingEventLog.h"
#include "support/RecordingFaultReporter.h"
#include "support/DeliveryTarget.h"
#include "support/GtkTargetWindows.h"

#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <csignal>

using namespace Qt::StringLiterals;

class TestX11Delivery : public QObject, GtkTargetWindows
{
    Q_OBJECT

    QString idOf(qint64 pid)
    {
        const auto front = m_workspace->frontmostApplication();
        return front && front->processID == pid ? front->applicationID : QString();
    }
    PasteDeliveryResult paste(const QString &text, const QString &host)
    {
        return QCoro::waitFor(m_paste->pasteIntoFocusedField(text, host, NolvarClipboardService::Source::dictation));
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X display");
        QVERIFY(openDisplay(History::kept));
    }

    void pasteArrivesRestoresAndRefuses()
    {
        Target target(u"nolvar-target-one"_s);
        QVERIFY(target.waitForLine(u"ready"_s));
        QVERIFY(waitForFrontmost(target.pid()));
        const QString host = idOf(target.pid());
        QCOMPARE(host, u"nolvar-target-one"_s);
        // The window registers with the accessibility bus a moment after it maps.
        QTRY_VERIFY_WITH_TIMEOUT(m_accessibility->focusedElement(target.pid()).role.has_value(), 5000);

        m_pasteboard->writeText(u"the user's clipboard"_s, u"text/x-other"_s, std::nullopt, PasteboardPrivacy::ordinary);
        const qint64 before = m_pasteboard->changeCount();
        const QString text = u"Grüße — exact text, 42 ✓"_s;
        const PasteDeliveryResult result = paste(text, host);
        QVERIFY(result.posted);
        QVERIFY(result.pasteboardChangeCountBefore >= before);
        QVERIFY(result.pasteboardChangeCountAfterWrite > result.pasteboardChangeCountBefore);
        QVERIFY2(target.waitForLine(u"plain:"_s + text), qPrintable(target.lines.join(u" | "_s)));
        QVERIFY(result.shouldTreatAsDelivered());
        QCOMPARE(result.focusedBefore.role.value_or(u"(none)"_s), u"AXTextField"_s);
        // The lease ends with the user's clipboard back.
        QTRY_COMPARE_WITH_TIMEOUT(m_pasteboard->text(), u"the user's clipboard"_s, 3000);

        // Enter follows when asked, into the host still in front.
        QVERIFY(QCoro::waitFor(m_paste->postAction(PostAction::enter, host)));
        QVERIFY(target.waitForLine(u"enter"_s));

        // A password field refuses; its text stays out of the history.
        target.send("focus password");
        QTRY_VERIFY(m_accessibility->focusedElement(target.pid()).isSecureTextField());
        // Neither its text nor its caret is read: even the caret would tell the password's length.
        const FocusedElementSnapshot secure = m_accessibility->focusedElement(target.pid());
        QCOMPARE(secure.value, std::nullopt);
        QCOMPARE(secure.caretOffset, std::nullopt);
        const PasteDeliveryResult refused = paste(u"hunter2-secret"_s, host);
        QCOMPARE(refused.deliveryStatus, PasteDeliveryResult::DeliveryStatus::notPosted);
        QVERIFY(!target.waitForLine(u"password:hunter2-secret"_s, 300));
        QCOMPARE(m_pasteboard->text(), u"hunter2-secret"_s);
        for (const auto &item : m_history->items())
            QVERIFY(item.text != u"hunter2-secret"_s);
        QVERIFY(m_history->latest());
        QCOMPARE(m_history->latest()->text, text);
    }

    // What the paste reads right after Control+V, from a window that cannot answer just then (it
    // waits for our clipboard; here it is stopped): unknown, and soon - never an empty value that
    // would pass for a field the paste did not change.
    void aWindowThatDoesNotAnswerIsReadBrieflyAsUnknown()
    {
        Target target(u"nolvar-target-silent"_s);
        QVERIFY(target.waitForLine(u"ready"_s));
        QVERIFY(waitForFrontmost(target.pid()));
        QTRY_VERIFY_WITH_TIMEOUT(m_accessibility->focusedElement(target.pid()).value.has_value(), 5000);
        const FocusedElementSnapshot answered = m_accessibility->focusedElementBriefly(target.pid());
        QCOMPARE(answered.role.value_or(u"(none)"_s), u"AXTextField"_s);
        QCOMPARE(answered.value.value_or(u"(none)"_s), QString());

        FocusedElementSnapshot unanswered;
        qint64 readMs = 0;
        {
            QCOMPARE(::kill(pid_t(target.pid()), SIGSTOP), 0);
            const auto resume = qScopeGuard([&] { ::kill(pid_t(target.pid()), SIGCONT); });
            QElapsedTimer elapsed;
            elapsed.start();
            unanswered = m_accessibility->focusedElementBriefly(target.pid());
            readMs = elapsed.elapsed();
        }
        QVERIFY2(!unanswered.value, qPrintable(u"read as \"%1\""_s.arg(unanswered.value.value_or(QString()))));
        QCOMPARE(unanswered, FocusedElementSnapshot{});
        QVERIFY2(readMs < 1000, qPrintable(u"%1 ms"_s.arg(readMs)));
    }

    // The check right before a key asks the element the last read found, while it keeps the
    // focus; it still sees the focus move to a password field, and a field become one.
    void theKindOfTheFocusedElementFollowsTheFocus()
    {
        Target target(u"nolvar-target-kind"_s);
        QVERIFY(target.waitForLine(u"ready"_s));
        QVERIFY(waitForFrontmost(target.pid()));
        QTRY_VERIFY_WITH_TIMEOUT(m_accessibility->focusedElement(target.pid()).title == u"plain"_s, 5000);
        const FocusedElementSnapshot plain = m_accessibility->focusedElementKind(target.pid());
        QCOMPARE(plain.role.value_or(u"(none)"_s), u"AXTextField"_s);
        QVERIFY(!plain.isSecureTextField());

        target.send("focus password");
        QTRY_VERIFY(m_accessibility->focusedElementKind(target.pid()).isSecureTextField());
        QCOMPARE(m_accessibility->focusedElement(target.pid()).title, std::optional<QString>(u"password"_s));

        target.send("focus plain");
        QTRY_VERIFY(!m_accessibility->focusedElementKind(target.pid()).isSecureTextField());
        QCOMPARE(m_accessibility->focusedElement(target.pid()).title, std::optional<QString>(u"plain"_s));
        target.send("hide plain");
        QTRY_VERIFY(m_accessibility->focusedElementKind(target.pid()).isSecureTextField());
    }

    // What closes while a read runs comes before the focused field in the tree, and every read
    // passes it by, finds the field and the paste goes there. Qt answers a question about what is
    // gone with nothing and no error: among the application's windows, one gone by the time its
    // place is asked for and one gone by the time it is asked anything (a dialog closed just before
    // the paste), and in the field's window rows whose children can no longer be counted or asked
    // for. GTK's bridge answers one with an error, at once: in the field's window, a list row
    // recycled between the question about its states and the next, also inside a pane that tells
    // the focus as its own, where the read goes down the focused branch.
    void whatClosesDuringAReadDoesNotHideTheFocusedField_data()
    {
        QTest::addColumn<QString>("gtkWindow"); // empty: the Qt program
        QTest::newRow("Qt: windows and rows gone without a word") << QString();
        QTest::newRow("GTK: a row gone with an error") << u"recycling:other"_s;
        QTest::newRow("GTK: a row gone with an error in the focused pane") << u"focused-pane:other"_s;
    }
    void whatClosesDuringAReadDoesNotHideTheFocusedField()
    {
        QFETCH(QString, gtkWindow);
        const bool gtk = !gtkWindow.isEmpty();
        std::unique_ptr<Target> target = gtk ? showWindows(u"nolvar-gtk-recycling"_s, {gtkWindow})
                                             : std::make_unique<Target>(u"nolvar-target-closing"_s);
        QVERIFY(target->waitForLine(u"ready"_s));
        QVERIFY(waitForFrontmost(target->pid()));
        if (!gtk) {
            QTRY_VERIFY_WITH_TIMEOUT(m_accessibility->focusedElement(target->pid()).title == u"plain"_s, 5000);
            target->send("open closing");
            target->send("open other");
        }
        QTRY_VERIFY_WITH_TIMEOUT(m_accessibility->focusedElement(target->pid()).title == u"other"_s, 10000);
        QCOMPARE(m_accessibility->focusedElementBriefly(target->pid()).title, std::optional<QString>(u"other"_s));
        QCOMPARE(m_accessibility->focusedElementKind(target->pid()).role, std::optional<QString>(u"AXTextField"_s));
        QCOMPARE(m_accessibility->focusedElementPlacement(target->pid()).status,
                 FocusedElementPlacement::Status::found);

        QVERIFY(waitForFrontmost(target->pid()));
        const QString text = u"into the window in front"_s;
        const PasteDeliveryResult result = paste(text, idOf(target->pid()));
        QCOMPARE(result.refusal, PasteDeliveryResult::Refusal::none);
        QCOMPARE(result.focusedBefore.title, std::optional<QString>(u"other"_s));
        if (gtk)
            QTRY_COMPARE(fieldText(*target, u"other"_s), text);
        else
            QVERIFY2(target->waitForLine(u"other:"_s + text), qPrintable(target->lines.join(u" | "_s)));
    }

    void focusChangeCancelsThePostPasteKeyAndTheTrackerFollows()
    {
        FocusedAppService tracker(*m_workspace, QString::fromLatin1(AppIdentity::bundleIdentifier), m_eventLog, m_faults);
        QStringList told;
        tracker.setActivationObserver([&told](const QString &id) { told.append(id); });

        Target first(u"nolvar-target-first"_s);
        QVERIFY(first.waitForLine(u"ready"_s));
        QVERIFY(waitForFrontmost(first.pid()));
        Target second(u"nolvar-target-second"_s);
        QVERIFY(second.waitForLine(u"ready"_s));
        QVERIFY(waitForFrontmost(second.pid()));
        QTRY_COMPARE_WITH_TIMEOUT(tracker.snapshot(), u"nolvar-target-second"_s, 15000);

        // The key meant for the first window is not sent to the second.
        m_eventLog.clear();
        QVERIFY(!QCoro::waitFor(m_paste->postAction(PostAction::enter, u"nolvar-target-first"_s)));
        QVERIFY(!second.waitForLine(u"enter"_s, 300));
        QVERIFY(m_eventLog.steps().contains(u"post_action_drift_refused"_s));

        // Bringing the first one back: the tracker follows and tells the watcher.
        HostActivation activation(*m_workspace, Clock::system());
        QVERIFY(QCoro::waitFor(activation.activateAndVerify(u"nolvar-target-first"_s)));
        QTRY_COMPARE(tracker.snapshot(), u"nolvar-target-first"_s);
        QCOMPARE(told.last(), u"nolvar-target-first"_s);
        QVERIFY(told.contains(u"nolvar-target-second"_s));
    }
};

QTEST_MAIN(TestX11Delivery)
#include "tst_x11_delivery.moc"
