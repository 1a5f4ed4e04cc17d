#include "Core/Clock.h"
#include "TextDelivery/HostActivation.h"
#include "TextDelivery/PerAppPostActionSource.h"
#include "TextDelivery/PostActionResolver.h"
#include "TextDelivery/TargetWindowTracker.h"
#include "TextDelivery/TextDeliveryRoad.h"
#include "support/GtkTargetWindows.h"

#include <QCoro/QCoroTask>
#include <QTest>

#include <memory>

// X11 headers last: they define macros (Bool, Status, None) that clash with Qt.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

using namespace Qt::StringLiterals;
using Refusal = PasteDeliveryResult::Refusal;

// Each text goes through the one road every delivery takes, into real GTK windows read over the
// accessibility bus: it lands where the dictation began, or nowhere.
class TestX11DeliveryRoad : public QObject, GtkTargetWindows
{
    Q_OBJECT

    std::unique_ptr<TargetWindowTracker> m_tracker;
    std::unique_ptr<HostActivation> m_activation;
    std::unique_ptr<PostActionResolver> m_postActions;
    std::unique_ptr<TextDeliveryRoad> m_road;

    TextDeliveryOutcome deliver(const QString &text, const QString &host, const TargetWindow &window,
                                PostAction postAction)
    {
        TextDeliveryRequest request;
        request.text = text;
        request.host = host;
        request.window = window;
        request.postAction = postAction;
        return QCoro::waitFor(m_road->deliver(std::move(request)));
    }

    // Names `window` the active one (0: none) on the root, as a window manager does.
    void nameActive(quint64 window)
    {
        const Window named = window;
        XChangeProperty(m_connection->display(), m_connection->rootWindow(), m_connection->atom("_NET_ACTIVE_WINDOW"),
                        XA_WINDOW, 32, PropModeReplace, reinterpret_cast<const unsigned char *>(&named), 1);
        XSync(m_connection->display(), False);
    }

    // Whether the window manager has done all it had to for the windows mapped so far, the focus it
    // gives included. It answers a frame-extents request in the order it takes its events; the
    // first answer comes once it has managed what was mapped before the request, the second once
    // it has also taken in the focus that managing gave.
    bool windowManagerCaughtUp()
    {
        Display *display = m_connection->display();
        for (int round = 0; round < 2; ++round) {
            const Window probe = XCreateSimpleWindow(display, m_connection->rootWindow(), 0, 0, 1, 1, 0, 0, 0);
            XEvent request{};
            request.xclient.type = ClientMessage;
            request.xclient.window = probe;
            request.xclient.message_type = m_connection->atom("_NET_REQUEST_FRAME_EXTENTS");
            request.xclient.format = 32;
            XSendEvent(display, m_connection->rootWindow(), False, SubstructureRedirectMask | SubstructureNotifyMask,
                       &request);
            const bool answered = QTest::qWaitFor(
                [&] {
                    m_connection->sync();
                    return m_connection->cardinals(probe, m_connection->atom("_NET_FRAME_EXTENTS"), XA_CARDINAL).size()
                        == 4;
                },
                5000);
            XDestroyWindow(display, probe);
            XSync(display, False);
            if (!answered)
                return false;
        }
        return true;
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X display");
        QVERIFY(openDisplay(History::none));
        m_tracker = std::make_unique<TargetWindowTracker>(*m_workspace);
        m_activation = std::make_unique<HostActivation>(*m_workspace, Clock::system(), m_tracker.get());
        m_postActions = std::make_unique<PostActionResolver>(*m_settings, PerAppPostActionSource::unconfigured());
        m_road = std::make_unique<TextDeliveryRoad>(*m_activation, *m_paste, *m_postActions, Clock::system());
    }

    void init() { m_eventLog.clear(); }

    // The window is brought back from behind another one, takes the text exactly, and then the
    // key after it; the other window of the same program gets nothing.
    void aTextLandsInTheWindowItBeganInWithTheKeyAfterIt()
    {
        const TwoWindows shown = showTwoWindowsFirstInFront(u"nolvar-road-lands"_s, u"began"_s, u"other"_s);
        QVERIFY(shown.first != 0);
        Target *windows = shown.program.get();
        const QString host = frontmostID();
        const TargetWindow window = TargetWindow::of(*m_workspace->frontmostApplication());
        // Recorded with nobody watching, the other window in front does not count as the user's
        // choice: the road brings the first one back.
        QVERIFY(switchTo(shown.second));

        const QString text = u"Grüße — exact text, 42 ✓"_s;
        windows->lines.clear();
        const TextDeliveryOutcome outcome = deliver(text, host, window, PostAction::enter);
        QVERIFY(outcome.hostInFront);
        QCOMPARE(outcome.window.window().window, shown.first);
        QVERIFY(outcome.pasted());
        QVERIFY(outcome.postActionAttempted);
        QVERIFY(outcome.postActionSent);
        QVERIFY(!outcome.stoppedAfter);
        QVERIFY2(windows->waitForLine(u"began:enter"_s), qPrintable(windows->lines.join(u" | "_s)));
        QCOMPARE(fieldText(*windows, u"began"_s), text);
        QCOMPARE(fieldText(*windows, u"other"_s), QString());
    }

    // The user went on to another window of the same program: it is not pulled back, nothing is
    // pasted, and the key after never goes.
    void aTextNeverGoesToTheWindowTheUserSwitchedTo()
    {
        const TwoWindows shown = showTwoWindowsFirstInFront(u"nolvar-road-switched"_s, u"first"_s, u"second"_s);
        QVERIFY(shown.first != 0);
        Target *windows = shown.program.get();
        const QString host = frontmostID();
        const TargetWindow began = m_tracker->record(host);
        QTest::qWait(500);
        QVERIFY(switchTo(shown.second));
        QTRY_VERIFY(began.userChoseAnotherWindow());

        windows->lines.clear();
        const TextDeliveryOutcome outcome = deliver(u"meant for the first"_s, host, began, PostAction::enter);
        QVERIFY(!outcome.hostInFront);
        QVERIFY(!outcome.paste);
        QVERIFY(!outcome.postActionAttempted);
        QCOMPARE(m_workspace->frontmostApplication()->window, shown.second);
        QTest::qWait(200);
        QVERIFY(!windows->lines.contains(u"second:enter"_s));
        QCOMPARE(fieldText(*windows, u"first"_s), QString());
        QCOMPARE(fieldText(*windows, u"second"_s), QString());
    }

    // The X server hands a closed window's id to the next program: the id the dictation began in,
    // now answered for by another program (another _NET_WM_PID), is not the dictation's window. It
    // is neither brought forward nor typed into, whether it is in front or behind.
    void aWindowIdNowHeldByAnotherProgramIsNotTheDictationsWindow_data()
    {
        QTest::addColumn<bool>("inFront");
        QTest::newRow("in front") << true;
        QTest::newRow("behind") << false;
    }
    void aWindowIdNowHeldByAnotherProgramIsNotTheDictationsWindow()
    {
        QFETCH(bool, inFront);
        auto began = showWindows(u"nolvar-road-reused"_s, {u"plain:began"_s});
        const QString host = openTarget(*began);
        QVERIFY(!host.isEmpty());
        const TargetWindow window = TargetWindow::of(*m_workspace->frontmostApplication());
        auto other = showWindows(u"nolvar-road-reused-other"_s, {u"plain:elsewhere"_s});
        QVERIFY(!openTarget(*other).isEmpty());
        const quint64 otherWindow = m_workspace->frontmostApplication()->window;
        if (inFront)
            QVERIFY(switchTo(window.window().window));
        QProcess::execute(u"xprop"_s,
                          {u"-id"_s, QString::number(window.window().window), u"-f"_s, u"_NET_WM_PID"_s, u"32c"_s,
                           u"-set"_s, u"_NET_WM_PID"_s, QString::number(other->pid())});
        QTRY_COMPARE(m_workspace->applicationOfWindow(window.window().window)->processID, other->pid());

        const TextDeliveryOutcome outcome = deliver(u"meant for the closed window"_s, host, window, PostAction::enter);
        QVERIFY(!outcome.hostInFront);
        QVERIFY(!outcome.pasted());
        QVERIFY(!outcome.postActionAttempted);
        QTest::qWait(200);
        m_connection->sync();
        QCOMPARE(m_workspace->frontmostApplication()->window, inFront ? window.window().window : otherWindow);
        QCOMPARE(fieldText(*began, u"began"_s), QString());
        QCOMPARE(fieldText(*other, u"elsewhere"_s), QString());
    }

    // A notification, a panel or a window the window manager does not manage comes up between the
    // recording and the delivery: the user chose no other window, so the one the dictation began
    // in still takes the text, whether that surface has gone by then or is still up.
    void aPassingSurfaceIsNotTheUserLeavingTheWindow_data()
    {
        QTest::addColumn<QString>("surface");
        QTest::addColumn<bool>("goneBeforeDelivery");
        QTest::addColumn<bool>("namedActive");
        for (const QString &surface : {u"notification"_s, u"panel"_s, u"popup"_s}) {
            QTest::addRow("%s, gone again", qPrintable(surface)) << surface << true << false;
            QTest::addRow("%s, still up", qPrintable(surface)) << surface << false << false;
        }
        // A window manager may name the window it does not manage the active one.
        QTest::addRow("popup, named the active window") << u"popup"_s << false << true;
    }
    void aPassingSurfaceIsNotTheUserLeavingTheWindow()
    {
        QFETCH(QString, surface);
        QFETCH(bool, goneBeforeDelivery);
        QFETCH(bool, namedActive);
        auto windows = showWindows(u"nolvar-road-passing"_s, {u"plain:began"_s});
        const QString host = openTarget(*windows);
        QVERIFY(!host.isEmpty());
        const TargetWindow began = m_tracker->record(host);
        QVERIFY(began.isKnown());

        auto passing = showWindows(u"nolvar-road-notice"_s, {surface + u":notice"_s});
        QVERIFY(passing->waitForLine(u"ready"_s));
        QTRY_VERIFY(windowTitled(u"notice"_s) != 0);
        // The window manager's turn to give it the focus, as it would a window that asks.
        QVERIFY(windowManagerCaughtUp());
        if (namedActive) {
            const Window notice = windowTitled(u"notice"_s);
            nameActive(notice);
            // Named the active window, it is still not the application in front: the window it
            // came up over is, and stays so while the popup is up.
            QCOMPARE(m_workspace->frontmostApplication()->window, began.window().window);
        }
        if (goneBeforeDelivery) {
            passing.reset();
            QTRY_COMPARE(windowTitled(u"notice"_s), quint64(0));
        }
        m_connection->sync();
        QCoreApplication::processEvents();
        QVERIFY(!began.userChoseAnotherWindow());

        const QString text = u"still meant for this window"_s;
        const TextDeliveryOutcome outcome = deliver(text, host, began, PostAction::none);
        QVERIFY(outcome.hostInFront);
        QVERIFY(outcome.pasted());
        QCOMPARE(fieldText(*windows, u"began"_s), text);
    }

    // Moving the focus from one window to the next, the window manager names no window active
    // for a moment, while the input focus rests on no window the user chose: nobody left the
    // window, and the text still lands in it.
    void aMomentWithNoActiveWindowIsNotTheUserLeavingIt()
    {
        auto windows = showWindows(u"nolvar-road-none-active"_s, {u"plain:began"_s});
        const QString host = openTarget(*windows);
        QVERIFY(!host.isEmpty());
        const TargetWindow began = m_tracker->record(host);
        QVERIFY(began.isKnown());

        nameActive(0);
        QVERIFY(!m_workspace->frontmostApplication());
        m_connection->sync();
        QCoreApplication::processEvents();
        QVERIFY(!began.userChoseAnotherWindow());

        nameActive(began.window().window);
        const QString text = u"after a moment with no window in front"_s;
        const TextDeliveryOutcome outcome = deliver(text, host, began, PostAction::none);
        QVERIFY(outcome.hostInFront);
        QVERIFY(outcome.pasted());
        QCOMPARE(fieldText(*windows, u"began"_s), text);
    }

    // Asked to bring nothing forward (an answer put back, a superseded session's text), the road
    // types only into a window in front already: one behind gets nothing and stays behind.
    void withoutActivationOnlyAWindowInFrontTakesTheText_data()
    {
        QTest::addColumn<bool>("beganInFront");
        QTest::newRow("window in front") << true;
        QTest::newRow("window behind") << false;
    }

    void withoutActivationOnlyAWindowInFrontTakesTheText()
    {
        QFETCH(bool, beganInFront);
        const TwoWindows shown = showTwoWindowsFirstInFront(u"nolvar-road-stays"_s, u"began"_s, u"other"_s);
        QVERIFY(shown.first != 0);
        Target *windows = shown.program.get();
        const QString host = frontmostID();
        const TargetWindow window = TargetWindow::of(*m_workspace->frontmostApplication());
        if (!beganInFront)
            QVERIFY(switchTo(shown.second));

        const QString text = u"put back where it stands"_s;
        TextDeliveryRequest request = TextDeliveryRequest::inPlace(text, host,
                                                                   NolvarClipboardService::Source::dictation);
        request.window = window;
        const TextDeliveryOutcome outcome = QCoro::waitFor(m_road->deliver(std::move(request)));
        QCOMPARE(outcome.hostInFront, beganInFront);
        QCOMPARE(outcome.pasted(), beganInFront);
        QVERIFY(!outcome.postActionAttempted);
        QTest::qWait(200);
        QCOMPARE(m_workspace->frontmostApplication()->window, beganInFront ? shown.first : shown.second);
        QCOMPARE(fieldText(*windows, u"began"_s), beganInFront ? text : QString());
        QCOMPARE(fieldText(*windows, u"other"_s), QString());
    }

    // Fields the road must never type into: the text waits on the clipboard instead, and neither
    // it nor the key after reaches the field.
    void aRefusedFieldGetsNothingAndTheTextWaitsOnTheClipboard_data()
    {
        QTest::addColumn<QString>("windowClass");
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("accessibilityBridge");
        QTest::addColumn<Refusal>("refusal");
        QTest::addColumn<QString>("fieldAfter");

        QTest::newRow("password field") << u"nolvar-road-secret"_s << u"password:secret"_s << true
                                        << Refusal::securitySurface << QString();
        // Known by its role alone: the name is on no list of terminals.
        QTest::newRow("terminal") << u"org.gnome.Ptyxis"_s << u"terminal:shell"_s << true << Refusal::securitySurface
                                  << u"commit:"_s;
        // Nothing can be read of the focus, so nothing says it is not a password field.
        QTest::newRow("unreadable focus")
            << u"nolvar-road-blind"_s << u"password:hidden"_s << false << Refusal::focusUnreadable << QString();
    }

    void aRefusedFieldGetsNothingAndTheTextWaitsOnTheClipboard()
    {
        QFETCH(QString, windowClass);
        QFETCH(QString, window);
        QFETCH(bool, accessibilityBridge);
        QFETCH(Refusal, refusal);
        QFETCH(QString, fieldAfter);

        QProcessEnvironment environment;
        if (!accessibilityBridge)
            environment.insert(u"NO_AT_BRIDGE"_s, u"1"_s);
        auto windows = showWindows(windowClass, {window}, environment);
        QVERIFY(windows->waitForLine(u"ready"_s));
        QVERIFY(waitForFrontmost(windows->pid()));
        if (accessibilityBridge) {
            QTRY_VERIFY_WITH_TIMEOUT(m_accessibility->focusedElementKind(windows->pid()).role.has_value(), 10000);
        }
        const QString host = frontmostID();
        const TargetWindow began = TargetWindow::of(*m_workspace->frontmostApplication());

        const QString text = u"rm -rf ~"_s;
        const TextDeliveryOutcome outcome = deliver(text, host, began, PostAction::enter);
        QVERIFY(outcome.hostInFront);
        QVERIFY(outcome.paste);
        QCOMPARE(outcome.paste->refusal, refusal);
        QVERIFY(!outcome.pasted());
        QVERIFY(!outcome.postActionAttempted);
        QTest::qWait(200);
        const QString name = window.section(u':', 1);
        QCOMPARE(fieldText(*windows, name), fieldAfter);
        QCOMPARE(m_pasteboard->text(), text);
    }
};

QTEST_MAIN(TestX11DeliveryRoad)
#include "tst_x11_delivery_road.moc"
