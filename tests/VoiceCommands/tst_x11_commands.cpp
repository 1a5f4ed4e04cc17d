// Voice-command actions on a real X server with a window manager: keys reach the window in front,
// window placement follows the work area, minimise and close act on the window.
#include "support/BuildTree.h"
#include "support/DeliveryTarget.h"
#include "support/ManualClock.h"
#include "Core/SettingsStore.h"
#include "Platform/Keys/KeyTable.h"
#include "Platform/Keys/XTestKeyPoster.h"
#include "Platform/Windows/X11WindowControl.h"
#include "Platform/Workspace/X11Workspace.h"
#include "Platform/X11/X11Connection.h"
#include "TextDelivery/CommandKeyPresses.h"
#include "VoiceCommands/ApplicationDirectory.h"
#include "VoiceCommands/ShortcutDirectory.h"
#include "VoiceCommands/VoiceCommandExecutor.h"
#include "VoiceCommands/WindowPlacement.h"
#include "support/RecordingEventLog.h"
#include "support/ScriptedApplicationLauncher.h"
#include "support/ScriptedAudioHardware.h"
#include "support/ScriptedDesktopShell.h"
#include "support/ScriptedSessionControl.h"

#include <QCoro/QCoroTask>

#include <QTemporaryDir>
#include <QTest>

// X11 headers last: they define macros (Bool, Status, None) that clash with Qt.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

class TestX11Commands : public QObject
{
    Q_OBJECT

    using Result = VoiceCommandExecutor::Result;

    X11Connection m_connection;
    std::unique_ptr<XTestKeyPoster> m_keys;
    std::unique_ptr<CommandKeyPresses> m_presses;
    std::unique_ptr<X11WindowControl> m_windows;
    std::unique_ptr<X11Workspace> m_workspace;
    QTemporaryDir m_folder;
    std::unique_ptr<SettingsStore> m_settings;
    ManualClock m_clock;
    RecordingEventLog m_log;
    ScriptedAudioHardware m_audio;
    ScriptedSessionControl m_session;
    ScriptedDesktopShell m_shell;
    ScriptedApplicationLauncher m_launcher;
    std::unique_ptr<ApplicationDirectory> m_applications;
    std::unique_ptr<ShortcutDirectory> m_shortcuts;
    std::unique_ptr<VoiceCommandExecutor> m_executor;

    // The front window of the target, once it is in front.
    std::optional<quint64> inFront(Target &target)
    {
        if (!target.waitForLine(u"ready"_s))
            return std::nullopt;
        std::optional<quint64> window;
        (void)QTest::qWaitFor([&] {
            m_connection.sync();
            const auto front = m_workspace->frontmostApplication();
            // The window manager names it the active window (not merely the one with the input
            // focus), and has framed it: the server hands a closed window's id to the next
            // program, so the active window can name this id while the window manager has yet
            // to take in the closing of the one before and the mapping of this one. A window it
            // has not framed has no frame extents yet, and a placement would take it for bare.
            if (front && front->processID == target.pid() && m_windows->activeWindow() == front->window
                && m_connection.cardinals(front->window, m_connection.atom("_NET_FRAME_EXTENTS"), XA_CARDINAL).size()
                    == 4)
                window = front->window;
            return window.has_value();
        }, 5000);
        return window;
    }

    Result run(QCoro::Task<Result> task)
    {
        // Key pauses run on the manual clock: let every one pass.
        while (!task.isReady() && m_clock.pendingCount() > 0)
            m_clock.advance(m_clock.nextDueInMs());
        return QCoro::waitFor(task);
    }

    // _NET_WORKAREA of the first desktop, as the window manager publishes it.
    QRect workArea()
    {
        const auto values = m_connection.cardinals(m_connection.rootWindow(), m_connection.atom("_NET_WORKAREA"), XA_CARDINAL);
        return values.size() < 4 ? QRect() : QRect(int(values[0]), int(values[1]), int(values[2]), int(values[3]));
    }

    bool isIconic(quint64 window)
    {
        const unsigned long wmState = m_connection.atom("WM_STATE");
        const auto state = m_connection.cardinals(window, wmState, wmState);
        return !state.isEmpty() && state.first() == IconicState;
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!m_connection.isOpen())
            QSKIP("no X display");
        m_keys = std::make_unique<XTestKeyPoster>(m_connection);
        if (!m_keys->canPost())
            QSKIP("no X test extension");
        m_presses = std::make_unique<CommandKeyPresses>(*m_keys, [] { return true; });
        m_windows = std::make_unique<X11WindowControl>(m_connection);
        m_workspace = std::make_unique<X11Workspace>(m_connection, u"app.nolvar.Nolvar"_s);
        m_settings = std::make_unique<SettingsStore>(m_folder.filePath(u"nolvar.conf"_s));
        m_applications = std::make_unique<ApplicationDirectory>(*m_workspace, m_launcher, m_clock,
                                                                [] { return QList<DesktopEntry>{}; });
        m_shortcuts = std::make_unique<ShortcutDirectory>(m_launcher, m_clock, [] { return QList<DesktopShortcut>{}; });
        m_executor = std::make_unique<VoiceCommandExecutor>(
            VoiceCommandExecutor::Desktop{*m_presses, *m_windows, m_audio, m_session, m_shell, *m_applications,
                                          *m_shortcuts},
            [] { return true; }, *m_settings, m_clock, m_log);
    }

    void newTabKeysArriveAsControlT()
    {
        Target target(u"commands-keys"_s, BuildTree::path(DELIVERY_TARGET_APP));
        QVERIFY(inFront(target));
        // The window manager names the window active a moment before the keyboard focus follows.
        QVERIFY(target.waitForLine(u"focused"_s));
        const QList<VoiceKeyStep> newTab{{QUuid::createUuid(), 17, KeyFlag::command, u"Ctrl+T"_s, 70}};
        QCOMPARE(run(m_executor->execute(newTab)), Result{});
        QVERIFY(target.waitForLine(u"key:Ctrl+T"_s));
    }

    // The logo key is a modifier of its own here, not another name for Control.
    void superKeysArriveWithTheLogoKey()
    {
        Target target(u"commands-super"_s, BuildTree::path(DELIVERY_TARGET_APP));
        QVERIFY(inFront(target));
        QVERIFY(target.waitForLine(u"focused"_s));
        const QList<VoiceKeyStep> steps{{QUuid::createUuid(), 37, KeyFlag::super, u"Super+L"_s, 70}};
        QCOMPARE(run(m_executor->execute(steps)), Result{});
        QVERIFY2(target.waitForLine(u"key:Meta+L"_s), qPrintable(target.lines.join(u", "_s)));
    }

    void placementFollowsTheWorkArea()
    {
        Target target(u"commands-windows"_s, BuildTree::path(DELIVERY_TARGET_APP));
        const auto window = inFront(target);
        QVERIFY(window);
        const QRect area = workArea();
        QVERIFY(area.isValid());
        for (WindowAction action : {WindowAction::leftHalf, WindowAction::rightHalf, WindowAction::center,
                                    WindowAction::maximize}) {
            QCOMPARE(run(m_executor->execute(action)), Result{});
            const QRectF placed = *WindowPlacement::frame(action, QRectF(area));
            const QRect expected(qRound(placed.x()), qRound(placed.y()), qRound(placed.width()), qRound(placed.height()));
            QRect actual;
            (void)QTest::qWaitFor([&] {
                m_connection.sync();
                actual = m_windows->frame(*window).value_or(QRect());
                return actual == expected;
            }, 3000);
            QCOMPARE(actual, expected);
        }
    }

    void minimiseAndClose()
    {
        Target minimised(u"commands-minimise"_s, BuildTree::path(DELIVERY_TARGET_APP));
        const auto window = inFront(minimised);
        QVERIFY(window);
        QCOMPARE(run(m_executor->execute(WindowAction::minimize)), Result{});
        QTRY_VERIFY_WITH_TIMEOUT((m_connection.sync(), isIconic(*window)), 3000);

        Target closed(u"commands-close"_s, BuildTree::path(DELIVERY_TARGET_APP));
        QVERIFY(inFront(closed));
        const Result closing = run(m_executor->execute(WindowAction::close));
        QVERIFY2(!closing, qPrintable(closing ? closing->errorDescription() : QString()));
        // The window's own close: its last window gone, the program ends.
        QVERIFY(closed.process.waitForFinished(5000));
    }
};

QTEST_MAIN(TestX11Commands)
#include "tst_x11_commands.moc"
