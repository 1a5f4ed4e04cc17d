#include "Core/Clock.h"
#include "TextDelivery/HostActivation.h"
#include "TextDelivery/TargetWindowTracker.h"
#include "support/BuildTree.h"
#include "support/DeliveryTarget.h"
#include "support/X11DeliveryStack.h"

#include <QCoro/QCoroTask>
#include <QProcess>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using Refusal = PasteDeliveryResult::Refusal;

class TestX11TargetWindow : public QObject, X11DeliveryStack
{
    Q_OBJECT

    // One GTK process showing `windows` ("kind:name", see the script), all of one window class.
    static std::unique_ptr<Target> showWindows(const QString &windowClass, const QStringList &windows,
                                               const QProcessEnvironment &environment = {})
    {
        return std::make_unique<Target>(windowClass, u"/usr/bin/python3"_s,
                                        QStringList{BuildTree::path(NOLVAR_GTK_TARGET_WINDOWS), windowClass} + windows,
                                        environment);
    }

    static quint64 windowTitled(const QString &title)
    {
        QProcess search;
        search.start(u"xdotool"_s, {u"search"_s, u"--name"_s, u"^%1$"_s.arg(title)});
        search.waitForFinished(5000);
        return QString::fromUtf8(search.readAllStandardOutput()).section(u'\n', 0, 0).toULongLong();
    }

    // As the user does it: through the window manager, to the front with the keyboard focus.
    bool switchTo(quint64 window)
    {
        QProcess::execute(u"xdotool"_s, {u"windowactivate"_s, QString::number(window)});
        return QTest::qWaitFor([&] {
            m_connection->sync();
            const auto front = m_workspace->frontmostApplication();
            return front && front->window == window;
        }, 5000);
    }

    // What the window's entry holds, as the program reports it: a password field's text cannot be
    // read over the accessibility bus, nor can anything of a program without the bridge.
    static QString fieldText(Target &windows, const QString &name)
    {
        windows.lines.clear();
        windows.send("report");
        for (const QString &line : std::as_const(windows.lines)) {
            if (line.startsWith(name + u':'))
                return line.mid(name.size() + 1);
        }
        return u"(no such field)"_s;
    }

    PasteDeliveryResult paste(const QString &text, const QString &host, const TargetWindow &window = {})
    {
        return QCoro::waitFor(
            m_paste->pasteIntoFocusedField(text, host, NolvarClipboardService::Source::dictation, window));
    }

    [[nodiscard]] QString frontmostID() { return m_workspace->frontmostApplication()->applicationID; }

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
        auto windows = showWindows(u"nolvar-gtk-two"_s, {u"plain:first"_s, u"plain:second"_s});
        QVERIFY(windows->waitForLine(u"ready"_s));
        const quint64 first = windowTitled(u"first"_s);
        const quint64 second = windowTitled(u"second"_s);
        QVERIFY(first != 0 && second != 0);
        QVERIFY(switchTo(first));
        QTRY_COMPARE_WITH_TIMEOUT(m_accessibility->focusedElement(windows->pid()).title, u"first"_s, 10000);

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
