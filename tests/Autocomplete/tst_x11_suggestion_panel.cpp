// The dropdown's panel on a real X server with a window manager: shown and moved over another
// application's focused window, it leaves that window in front with the keyboard.
#include "Autocomplete/UI/SuggestionDropdownPanel.h"
#include "DesignSystem/NolvarFonts.h"
#include "Platform/Workspace/X11Workspace.h"
#include "Platform/X11/X11Connection.h"
#include "support/BuildTree.h"
#include "support/DeliveryTarget.h"
#include "support/Xdotool.h"

#include <QGuiApplication>
#include <QQuickView>
#include <QTest>

#include <memory>

#include "support/qml/DesignSystem.h"
#include "support/qml/Autocomplete.h"

using namespace Qt::StringLiterals;

class TestX11SuggestionPanel : public QObject
{
    Q_OBJECT

    std::unique_ptr<X11Connection> m_connection;
    std::unique_ptr<X11Workspace> m_workspace;

    // The window in front, once it belongs to `pid`; 0 when it did not within five seconds.
    quint64 frontWindowOf(qint64 pid)
    {
        quint64 window = 0;
        (void)QTest::qWaitFor([&] {
            m_connection->sync();
            const auto front = m_workspace->frontmostApplication();
            window = front && front->processID == pid ? front->window : 0;
            return window != 0;
        }, 5000);
        return window;
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X display");
        NolvarFonts::registerBundled();
        m_connection = std::make_unique<X11Connection>();
        QVERIFY(m_connection->isOpen());
        m_workspace = std::make_unique<X11Workspace>(*m_connection, u"app.nolvar.Nolvar"_s);
    }

    void showingAndMovingThePanelLeavesTheFocusedWindowInFront()
    {
        Target target(u"nolvar-suggestion-target"_s, BuildTree::path(NOLVAR_DELIVERY_TARGET_APP));
        QVERIFY(target.waitForLine(u"ready"_s));
        const quint64 focused = frontWindowOf(target.pid());
        QVERIFY(focused != 0);

        SuggestionDropdownPanel panel;
        panel.viewModel().appendToken(0, u"first alternative"_s);
        panel.viewModel().appendToken(1, u"second alternative"_s);
        panel.show(DropdownAnchor::belowCaret(QRectF(120, 120, 2, 18)));
        QVERIFY(QTest::qWaitForWindowExposed(panel.window()));
        // Long enough for the window manager to have given the focus away, had it meant to.
        QTest::qWait(300);
        QCOMPARE(frontWindowOf(target.pid()), focused);
        QVERIFY(!panel.window()->isActive());
        QVERIFY(QGuiApplication::focusWindow() != panel.window());

        panel.viewModel().appendToken(2, u"third alternative"_s);
        panel.show(DropdownAnchor::belowFieldBottom(QRectF(60, 300, 400, 30)));
        panel.refreshPlacement();
        QTest::qWait(200);
        QCOMPARE(frontWindowOf(target.pid()), focused);

        // The keyboard still reaches the field typed in.
        xdotool({u"type"_s, u"--delay"_s, u"20"_s, u"abc"_s});
        QVERIFY2(target.waitForLine(u"plain:abc"_s), qPrintable(target.lines.join(u" | "_s)));
        QVERIFY(panel.isVisible());
        panel.hide();
    }
};

QTEST_MAIN(TestX11SuggestionPanel)
#include "tst_x11_suggestion_panel.moc"
