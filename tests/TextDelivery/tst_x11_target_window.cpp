#include "Core/Clock.h"
#include "TextDelivery/HostActivation.h"
#include "TextDelivery/TargetWindowTracker.h"
#include "support/GtkTargetWindows.h"

#include <QCoro/QCoroTask>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using Refusal = PasteDeliveryResult::Refusal;

class TestX11TargetWindow : public QObject, GtkTargetWindows
{
    Q_OBJECT

    PasteDeliveryResult paste(const QString &text, const QString &host, const TargetWindow &window = {})
    {
        return QCoro::waitFor(
            m_paste->pasteIntoFocusedField(text, host, NolvarClipboardService::Source::dictation, window));
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X display");
        QVERIFY(openDisplay(History::none));
    }

    void init() { m_eventLog.clear(); }

    // Two programs of one window class share an application id: the check reads the window in
    // front, a password field, and not the first window of that id, whose plain field would pass.
    void thePasswordWindowInFrontIsCheckedNotTheApplicationsFirstWindow()
    {
        auto behind = showWindows(u"nolvar-gtk-pair"_s, {u"plain:behind"_s});
        QVERIFY(behind->waitForLine(u"ready"_s));
        QVERIFY(waitForFrontmost(behind->pid()));
        auto front = showWindows(u"nolvar-gtk-pair"_s, {u"password:secret"_s});
        QVERIFY(front->waitForLine(u"ready"_s));
        QVERIFY(waitForFrontmost(front->pid()));
        QTRY_VERIFY_WITH_TIMEOUT(m_accessibility->focusedElementKind(front->pid()).isSecureTextField(), 10000);
        const QString host = frontmostID();
        QCOMPARE(m_workspace->runningApplication(host)->processID, behind->pid());

        const PasteDeliveryResult result = paste(u"dictated words"_s, host);
        QCOMPARE(result.refusal, Refusal::securitySurface);
        QVERIFY(!result.posted);
        QCOMPARE(fieldText(*front, u"secret"_s), QString());
        QCOMPARE(fieldText(*behind, u"behind"_s), QString());
        QCOMPARE(m_pasteboard->text(), u"dictated words"_s);
    }

    // Half a second after the dictation the user goes to another window of the same program: it is
    // not pulled back, nothing is typed in either, and the text waits on the clipboard, where
    // clipboard managers are asked not to keep it.
    void textDictatedInOneWindowNeverGoesToTheWindowTheUserSwitchedTo()
    {
        const TwoWindows shown = showTwoWindowsFirstInFront(u"nolvar-gtk-two"_s, u"first"_s, u"second"_s);
        QVERIFY(shown.first != 0);
        Target *windows = shown.program.get();
        const quint64 first = shown.first;
        const quint64 second = shown.second;

        TargetWindowTracker tracker(*m_workspace);
        HostActivation activation(*m_workspace, Clock::system(), &tracker);
        const QString host = frontmostID();
        const TargetWindow began = tracker.record(host);
        QCOMPARE(began.window().window, first);
        QTest::qWait(500);
        QVERIFY(switchTo(second));
        QTRY_VERIFY(began.userChoseAnotherWindow());

        QVERIFY(!QCoro::waitFor(activation.activateAndVerify(began)));
        const PasteDeliveryResult result = paste(u"meant for the first"_s, host, began);
        QCOMPARE(result.refusal, Refusal::focusDrift);
        QVERIFY(!QCoro::waitFor(m_paste->postAction(PostAction::enter, host, began)));
        QCOMPARE(m_workspace->frontmostApplication()->window, second);
        QCOMPARE(fieldText(*windows, u"first"_s), QString());
        QCOMPARE(fieldText(*windows, u"second"_s), QString());
        QCOMPARE(m_pasteboard->text(), u"meant for the first"_s);

        windows->lines.clear();
        windows->send("targets");
        QVERIFY2(windows->lines.join(u' ').contains(Pasteboard::passwordManagerHintType()),
                 qPrintable(windows->lines.join(u' ')));
    }

    // With no accessibility bridge nothing says the field is not a password field: no key.
    void aProgramWithoutTheAccessibilityBridgeGetsNoKeys()
    {
        QProcessEnvironment noBridge;
        noBridge.insert(u"NO_AT_BRIDGE"_s, u"1"_s);
        auto windows = showWindows(u"nolvar-gtk-nobridge"_s, {u"password:hidden"_s}, noBridge);
        QVERIFY(windows->waitForLine(u"ready"_s));
        QVERIFY(waitForFrontmost(windows->pid()));

        const PasteDeliveryResult result = paste(u"typed blind"_s, frontmostID());
        QCOMPARE(result.refusal, Refusal::focusUnreadable);
        QVERIFY(!result.posted);
        QVERIFY(m_eventLog.steps().contains(u"paste_focus_unreadable_refused"_s));
        QCOMPARE(fieldText(*windows, u"hidden"_s), QString());
        QCOMPARE(m_pasteboard->text(), u"typed blind"_s);
    }

    // A terminal whose name is on no list is known by its role: neither Control+V nor the key
    // after it reaches the program it runs.
    void aTerminalUnderAnUnlistedNameGetsNeitherThePasteNorTheKeyAfterIt()
    {
        auto windows = showWindows(u"org.gnome.Ptyxis"_s, {u"terminal:shell"_s});
        QVERIFY(windows->waitForLine(u"ready"_s));
        QVERIFY(waitForFrontmost(windows->pid()));
        QTRY_VERIFY_WITH_TIMEOUT(m_accessibility->focusedElementKind(windows->pid()).isTerminal(), 10000);
        const QString host = frontmostID();
        QVERIFY(!PasteService::isSystemAuthenticationBundle(host));

        const PasteDeliveryResult result = paste(u"rm -rf ~"_s, host);
        QCOMPARE(result.refusal, Refusal::securitySurface);
        QVERIFY(!QCoro::waitFor(m_paste->postAction(PostAction::enter, host)));
        QTest::qWait(200);
        QCOMPARE(fieldText(*windows, u"shell"_s), u"commit:"_s);
    }
};

QTEST_MAIN(TestX11TargetWindow)
#include "tst_x11_target_window.moc"
