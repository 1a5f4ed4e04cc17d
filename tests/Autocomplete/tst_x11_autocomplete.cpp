// Autocomplete on a real X server, window manager and accessibility bus, with the loopback
// backend streaming: keys typed into a Qt test window reach the typing context through the raw
// key stream, a pause shows the dropdown below the field's caret, and the dropdown's keys are
// taken from the window while it shows.
#include "Autocomplete/Coordinator/AutocompleteCoordinator.h"
#include "Autocomplete/Settings/AutocompleteSettingsService.h"
#include "Autocomplete/UI/SuggestionDropdownPanel.h"
#include "DesignSystem/NolvarFonts.h"
#include "Platform/Keys/X11HotkeyGrabber.h"
#include "Platform/Keys/X11KeyboardLevels.h"
#include "Platform/RawInput/X11RawInputObserver.h"
#include "Platform/Windows/X11WindowControl.h"
#include "TextDelivery/FocusedAppService.h"
#include "TextDelivery/PasteboardLease.h"
#include "support/AutocompleteBackend.h"
#include "support/BuildTree.h"
#include "support/DeliveryRoadStack.h"
#include "support/X11DeliveryStack.h"
#include "support/Xdotool.h"

#include <QQuickView>
#include "support/qml/DesignSystem.h"
#include "support/qml/Autocomplete.h"

using namespace Qt::StringLiterals;

namespace
{
using AutocompleteBackend::alt;
using AutocompleteBackend::done;
// Initialised at namespace scope, before QTEST_MAIN creates the application object. Every test
// here starts its windows from this one program.
const QString targetApp = BuildTree::path(NOLVAR_DELIVERY_TARGET_APP);
}

// The display, workspace, settings, paste and event log come from the private base and last the
// whole run. The members below are rebuilt in init() for each test, except m_focusedApp. A test
// scripts the backend's replies, opens a target window, sends real key presses, then judges by
// three witnesses: the lines the target prints, the panel's visibility and the steps in the event
// log.
class TestX11Autocomplete : public QObject, private X11DeliveryStack
{
    Q_OBJECT

    std::unique_ptr<BackendHarness> m_backend;
    std::unique_ptr<AutocompleteService> m_service;
    std::unique_ptr<X11RawInputObserver> m_rawInput;
    std::unique_ptr<X11KeyboardLevels> m_levels;
    std::unique_ptr<X11HotkeyGrabber> m_tapGrabber;
    std::unique_ptr<X11WindowControl> m_windows;
    std::unique_ptr<AutocompleteSettingsService> m_autocompleteSettings;
    std::unique_ptr<FocusedAppService> m_focusedApp;
    std::unique_ptr<SuggestionDropdownPanel> m_panel;
    std::unique_ptr<DeliveryRoadStack> m_delivery;
    // Holds references to most of the objects above, so it is built last and goes first, both in
    // cleanup() and by declaration order.
    std::unique_ptr<AutocompleteCoordinator> m_coordinator;

    // Passing true for `keepOpen`, with a script that lacks `done`, leaves the stream unfinished,
    // which the window-switching test relies on.
    void streamReplies(const QList<QByteArray> &events, bool keepOpen = false)
    {
        AutocompleteBackend::streamReplies(*m_backend, events, keepOpen);
    }
    // Counts from the start of the current test, since init() builds a new harness each time.
    [[nodiscard]] qsizetype requestCount() const { return AutocompleteBackend::requestCount(*m_backend); }
    // Matching events in log order, so last() is the newest. QList::last() needs a non-empty list,
    // so a test must know the step was logged before taking it.
    [[nodiscard]] QList<QVariantMap> steps(const QString &step) const
    {
        return AutocompleteBackend::steps(m_eventLog, step);
    }
    // Steps with how each acceptance came, for failure messages.
    [[nodiscard]] QString stepTrail() const
    {
        // An acceptance through Ctrl+2 after a finished stream reads "autocomplete_stream_done
        // autocomplete_accepted(cmd_2)". An entry without a step adds an empty string, seen as a
        // doubled space.
        QStringList trail;
        for (const auto &entry : m_eventLog.entries()) {
            const QString step = entry.payload.value(u"step"_s).toString();
            const QString via = entry.payload.value(u"accept_via"_s).toString();
            trail.append(via.isEmpty() ? step : step + u'(' + via + u')');
        }
        return trail.join(u' ');
    }
    // `count` is the total since the test began, not since this call: to wait for a second
    // occurrence pass 2, because 1 is already met and returns at once.
    bool waitForStep(const QString &step, qsizetype count = 1)
    {
        return QTest::qWaitFor([&] { return steps(step).size() >= count; }, 8000);
    }

    // The test window in front with its plain field focused, autocomplete engaged for it.
    bool openEngaged(Target &target)
    {
        // A loaded machine may take a while to start the window.
        if (!target.waitForLine(u"ready"_s, 15000) || openTarget(target).isEmpty())
            return false;
        // Enabled only once the target is in front, so that the coordinator engages for that
        // window.
        m_coordinator->enable();
        const bool engaged = QTest::qWaitFor(
            [&] {
                // Engagement alone could still refer to the application that was in front before.
                // The snapshot must also match the workspace's present front application before
                // any key is typed.
                return m_coordinator->state().kind == AutocompleteCoordinator::RunState::Kind::engaged
                    && m_focusedApp->snapshot() == m_workspace->frontmostApplication()->applicationID;
            },
            10000);
        if (!engaged)
            qWarning() << m_coordinator->state().printed() << m_focusedApp->snapshot()
                       << m_workspace->frontmostApplication()->applicationID;
        return engaged;
    }

    // Types into the window and waits for the dropdown the pause brings.
    bool typeAndShow(const QString &text)
    {
        xdotool({u"type"_s, u"--delay"_s, u"40"_s, text});
        // A visible panel does not prove that a reply arrived, so a first token must be logged as
        // well. That step stays in the log for the rest of the test, so this proves a new reply
        // only on the first showing.
        return QTest::qWaitFor([&] { return m_panel->isVisible() && !steps(u"autocomplete_first_token"_s).isEmpty(); },
                               8000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A skip in initTestCase() skips every test in the class, so none of them runs without the
        // objects built below.
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X display");
        NolvarFonts::registerBundled();
        // Has to come before m_focusedApp, which is built on the workspace.
        QVERIFY(openDisplay(History::none));
        // Lives through every test, as the application's does: it learns the host from activations.
        m_focusedApp = std::make_unique<FocusedAppService>(*m_workspace, u"app.nolvar.Nolvar"_s, m_eventLog, m_faults);
    }

    void init()
    {
        // Each test reads back only its own events.
        m_eventLog.clear();
        m_backend = std::make_unique<BackendHarness>();
        // A failure here returns from init() with the coordinator still unset, which is why
        // cleanup() checks it before use.
        QVERIFY(m_backend->start());
        m_service = AutocompleteBackend::service(*m_backend, *m_settings);

        m_rawInput = std::make_unique<X11RawInputObserver>(*m_connection);
        m_levels = std::make_unique<X11KeyboardLevels>(*m_connection);
        m_tapGrabber = std::make_unique<X11HotkeyGrabber>(*m_connection);
        m_windows = std::make_unique<X11WindowControl>(*m_connection);
        m_autocompleteSettings = std::make_unique<AutocompleteSettingsService>(*m_settings, m_eventLog);
        // Set before the coordinator is built, so it starts with the feature already on.
        m_autocompleteSettings->setGlobalEnabled(true);
        m_panel = std::make_unique<SuggestionDropdownPanel>();
        m_delivery = std::make_unique<DeliveryRoadStack>(*m_workspace, *m_paste, *m_settings, Clock::system());
        // Filled by position, so the order must follow the struct's fields. The last entry is a
        // function, asked again whenever needed, because whether this process is the active
        // application changes during a test.
        AutocompleteCoordinator::Desktop desktop{*m_rawInput,  *m_levels,         *m_tapGrabber, *m_workspace,
                                                 *m_accessibility, *m_windows,
                                                 [] { return QGuiApplication::applicationState() == Qt::ApplicationActive; }};
        // Fixed answers that grant everything and a request that does nothing, so no result
        // depends on what the desktop has granted.
        AutocompleteCoordinator::Permissions permissions{
            [] {}, [](Permission) { return PermissionStatus::Granted; },
            [] {
                return PermissionSnapshot{PermissionStatus::Granted, PermissionStatus::Granted,
                                          PermissionStatus::Granted, PermissionStatus::Granted};
            },
            [] { return true; }};
        m_coordinator = std::make_unique<AutocompleteCoordinator>(*m_autocompleteSettings, *m_focusedApp, m_eventLog,
                                                                  nullptr, desktop, permissions, *m_service, *m_panel,
                                                                  m_delivery->road, Clock::system());
    }

    void cleanup()
    {
        if (m_coordinator)
            m_coordinator->disable();
        // A paste puts the clipboard back half a second later: let that happen before the next
        // test's paste takes the clipboard.
        QTRY_VERIFY_WITH_TIMEOUT(!m_paste->lease().isActive(), 5000);
        // Users go before what they use: the coordinator before the panel and the X11 helpers, and
        // the service before the backend it talks to.
        m_coordinator.reset();
        m_panel.reset();
        m_autocompleteSettings.reset();
        m_windows.reset();
        m_tapGrabber.reset();
        m_levels.reset();
        m_rawInput.reset();
        m_service.reset();
        m_backend.reset();
    }

    void tabAcceptsBelowTheCaretWithoutReachingTheField()
    {
        streamReplies({alt(0, u"ld"_s), alt(1, u"rk"_s), done});
        Target target(u"nolvar-autocomplete-target"_s, targetApp);
        QVERIFY(openEngaged(target));
        QVERIFY(typeAndShow(u"hello wor"_s));
        // Shows that typed keys still reach the field while the raw key stream is observed; the
        // next check shows that the context received the same text.
        QVERIFY(target.waitForLine(u"plain:hello wor"_s));
        QCOMPARE(AutocompleteBackend::lastContext(*m_backend),
                 u"hello wor"_s);

        // Below the caret: the field's own line, on the window's screen.
        const QVariantMap fired = steps(u"autocomplete_trigger_fired"_s).last();
        QCOMPARE(fired.value(u"anchor_source"_s).toString(), u"caret"_s);
        const QRect panel = m_panel->window()->geometry();
        const QRect window = *m_windows->frame(m_workspace->frontmostApplication()->window);
        QVERIFY2(panel.top() > fired.value(u"ax_anchor_y"_s).toInt(), qPrintable(u"%1"_s.arg(panel.top())));
        // One pixel of slack: with the window's left edge at 100, a panel at 99 passes and one at
        // 98 fails.
        QVERIFY(panel.left() >= window.left() - 1);
        QVERIFY(steps(u"autocomplete_event_tap_activate"_s).last().value(u"tap_active"_s).toBool());

        // Accepting before the stream ends could insert only part of the alternative.
        QVERIFY(waitForStep(u"autocomplete_stream_done"_s));
        xdotool({u"key"_s, u"Tab"_s});
        // Slot 0 holds "ld", so "hello wor" becomes "hello world".
        QVERIFY2(target.waitForLine(u"plain:hello world"_s), qPrintable(target.lines.join(u" | "_s)));
        QVERIFY(!m_panel->isVisible());
        QVERIFY(!target.lines.contains(u"key:Tab"_s));
        QCOMPARE(steps(u"autocomplete_accepted"_s).last().value(u"accept_via"_s).toString(), u"tab"_s);
    }

    void controlTwoTakesTheSecondSlotAndEscapeCloses()
    {
        // Slots count from 0 and the keys from 1: Ctrl+2 takes slot 1, "k", giving "hello work".
        // The log names this acceptance "cmd_2" although the key pressed is Ctrl.
        streamReplies({alt(0, u"ld"_s), alt(1, u"k"_s), done});
        Target target(u"nolvar-autocomplete-target"_s, targetApp);
        QVERIFY(openEngaged(target));
        QVERIFY(typeAndShow(u"hello wor"_s));
        QVERIFY(waitForStep(u"autocomplete_stream_done"_s));
        xdotool({u"key"_s, u"ctrl+2"_s});
        QVERIFY2(target.waitForLine(u"plain:hello work"_s),
                 qPrintable(target.lines.join(u" | "_s) + u" / "_s + stepTrail()));
        QCOMPARE(steps(u"autocomplete_accepted"_s).last().value(u"accept_via"_s).toString(), u"cmd_2"_s);
        QVERIFY(!target.lines.contains(u"key:Ctrl+2"_s));

        // The pasted text counts as typed: the next pause shows the dropdown again.
        QVERIFY(QTest::qWaitFor([&] { return m_panel->isVisible() && requestCount() == 2; }, 8000));
        QVERIFY(waitForStep(u"autocomplete_stream_done"_s, 2));
        xdotool({u"key"_s, u"Escape"_s});
        QVERIFY(QTest::qWaitFor([&] { return !m_panel->isVisible(); }, 5000));
        QCOMPARE(steps(u"autocomplete_dropdown_dismissed"_s).last().value(u"reason"_s).toString(),
                 u"event_tap_escape"_s);
        // A key that never arrives gives no signal to wait for, so a leaked Escape gets time to
        // show up before the check.
        QTest::qWait(300);
        (void)target.waitForLine(u"-"_s, 0);
        QVERIFY(!target.lines.contains(u"key:Esc"_s));
        // Once closed, the keys belong to the window again.
        xdotool({u"key"_s, u"Escape"_s});
        // Also proves that the target does report Escape, which gives the earlier check for its
        // absence its meaning.
        QVERIFY(target.waitForLine(u"key:Esc"_s));
    }

    void aPasswordFieldRecordsAndShowsNothing()
    {
        streamReplies({alt(0, u"ld"_s), done});
        Target target(u"nolvar-autocomplete-target"_s, targetApp);
        QVERIFY(openEngaged(target));
        target.send("focus password");
        xdotool({u"type"_s, u"--delay"_s, u"40"_s, u"secret"_s});
        // The password reached the field, so the missing request below cannot be put down to lost
        // keys.
        QVERIFY(target.waitForLine(u"password:secret"_s));
        // Leaves time for a typing pause to send a request, if one were going to be sent.
        QTest::qWait(600);
        QCOMPARE(requestCount(), 0);
        QVERIFY(!m_panel->isVisible());

        // Back in the plain field, nothing of the password is in the context; Shift's level is.
        target.send("focus plain");
        // No token has been logged so far in this test, so this waits for a genuinely new reply.
        // The comparison is exact: any leftover of "secret" or a lowercase "h" would fail it.
        QVERIFY(typeAndShow(u"Hi, A"_s));
        QCOMPARE(AutocompleteBackend::lastContext(*m_backend),
                 u"Hi, A"_s);
    }

    void switchingWindowsMidStreamCancels()
    {
        // Without `done` the stream is still running when the second window comes forward, so
        // there is something to cancel.
        streamReplies({alt(0, u"ld"_s)}, true);
        Target first(u"nolvar-autocomplete-target"_s, targetApp);
        QVERIFY(openEngaged(first));
        QVERIFY(typeAndShow(u"hello wor"_s));
        Target second(u"nolvar-autocomplete-other"_s, targetApp);
        QVERIFY(!openTarget(second).isEmpty());
        QVERIFY(QTest::qWaitFor([&] { return !m_panel->isVisible(); }, 5000));
        QVERIFY(waitForStep(u"autocomplete_active_surface_cancelled"_s));
        const QString reason = steps(u"autocomplete_active_surface_cancelled"_s).last().value(u"reason"_s).toString();
        // The cancellation may be logged under either reason; both name the change of application.
        QVERIFY2(reason == u"app_changed"_s || reason == u"stream_app_changed"_s, qPrintable(reason));
        // A finished stream would mean that the dropdown closed without anything being cancelled.
        QVERIFY(steps(u"autocomplete_stream_done"_s).isEmpty());
        // The keys are the window's again.
        xdotool({u"key"_s, u"Tab"_s});
        QVERIFY(second.waitForLine(u"key:Tab"_s));
    }
};

// The class is declared in a .cpp file, so its moc output has to be included here, after the class
// definition.
QTEST_MAIN(TestX11Autocomplete)
#include "tst_x11_autocomplete.moc"
