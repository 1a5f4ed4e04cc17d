// The island's panel on a real X server with a window manager and a bottom panel that reserves
// 40 px: after sign-in it sits at the bottom centre without taking the active window, lets a
// click beside the pill through to the window below, moves down to the screen's frame over a
// full-screen window and stays above it, survives a desktop switch, turns the pointer into hover
// on the manual clock, and keeps a Ctrl-drag for the next start.
#include "DesignSystem/NolvarFonts.h"
#include "DynamicIsland/IslandWorld.h"
#include "DynamicIsland/Panel/IslandFullscreenProbe.h"
#include "DynamicIsland/Panel/IslandPanel.h"
#include "DynamicIsland/Panel/IslandPanelController.h"
#include "DynamicIsland/Panel/IslandSettings.h"
#include "Platform/Workspace/X11Workspace.h"
#include "Platform/X11/X11Connection.h"
#include "support/Xdotool.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickView>
#include <QRasterWindow>
#include <QScreen>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

Q_IMPORT_QML_PLUGIN(Nolvar_DesignSystemPlugin)
Q_IMPORT_QML_PLUGIN(Nolvar_DynamicIslandPlugin)

using namespace Qt::StringLiterals;
namespace Geometry = IslandPanelGeometry;

namespace
{
constexpr int strutHeight = 40;

// An ordinary application window that counts the presses it receives.
class BelowWindow final : public QRasterWindow
{
public:
    int presses = 0;

protected:
    void paintEvent(QPaintEvent *) override { }
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

QRectF screenFrame()
{
    return QRectF(QGuiApplication::primaryScreen()->geometry());
}
QRectF screenArea()
{
    return QRectF(QGuiApplication::primaryScreen()->availableGeometry());
}
}

class TestX11IslandPanel : public QObject
{
    Q_OBJECT

    std::unique_ptr<X11Connection> m_x11;
    std::unique_ptr<X11Workspace> m_workspace;
    unsigned long m_dock = 0;
    qint64 m_startedAt = 0;
    std::unique_ptr<IslandWorld> m_island;
    std::unique_ptr<IslandFullscreenProbe> m_fullscreen;
    std::unique_ptr<IslandPanelController> m_controller;
    std::unique_ptr<BelowWindow> m_below;

    // A dock along the bottom edge that reserves room, as a desktop's panel does.
    void reserveBottomStrut()
    {
        Display *display = m_x11->display();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        XSetWindowAttributes attributes{};
        m_dock = XCreateWindow(display, m_x11->rootWindow(), 0, screen.height() - strutHeight,
                               unsigned(screen.width()), strutHeight, 0, CopyFromParent, InputOutput, CopyFromParent,
                               0, &attributes);
        const Atom dockType = m_x11->atom("_NET_WM_WINDOW_TYPE_DOCK");
        XChangeProperty(display, m_dock, m_x11->atom("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char *>(&dockType), 1);
        const long strut[12] = {0, 0, 0, strutHeight, 0, 0, 0, 0, 0, 0, 0, screen.width() - 1};
        XChangeProperty(display, m_dock, m_x11->atom("_NET_WM_STRUT_PARTIAL"), XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char *>(strut), 12);
        XChangeProperty(display, m_dock, m_x11->atom("_NET_WM_STRUT"), XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char *>(strut), 4);
        XMapWindow(display, m_dock);
        XFlush(display);
    }

    // The window's child of the root: its window manager frame, or itself when it has none.
    unsigned long topLevelOf(unsigned long window) const
    {
        Display *display = m_x11->display();
        Window root = 0;
        Window parent = 0;
        Window *children = nullptr;
        unsigned int count = 0;
        while (XQueryTree(display, window, &root, &parent, &children, &count) != 0) {
            if (children != nullptr)
                XFree(children);
            if (parent == root || parent == 0)
                return window;
            window = parent;
        }
        return window;
    }
    // Bottom to top.
    QList<unsigned long> rootStack() const
    {
        QList<unsigned long> stack;
        Window root = 0;
        Window parent = 0;
        Window *children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(m_x11->display(), m_x11->rootWindow(), &root, &parent, &children, &count) == 0)
            return stack;
        for (unsigned int i = 0; i < count; ++i)
            stack.append(children[i]);
        XFree(children);
        return stack;
    }
    bool isViewable(unsigned long window) const
    {
        XWindowAttributes attributes{};
        return XGetWindowAttributes(m_x11->display(), window, &attributes) != 0 && attributes.map_state == IsViewable;
    }
    quint64 activeWindow()
    {
        m_x11->sync();
        const auto front = m_workspace->frontmostApplication();
        return front ? front->window : 0;
    }
    QRectF panelFrame() const { return m_controller->panel()->frame(); }
    QPoint onPill() const
    {
        const QRectF frame = panelFrame();
        return QPointF(frame.center().x(), frame.bottom() - Geometry::bottomLineInset - 4).toPoint();
    }
    void pointerTo(QPoint at)
    {
        xdotool({u"mousemove"_s, QString::number(at.x()), QString::number(at.y())});
        QVERIFY(QTest::qWaitFor([&] { return QCursor::pos() == at; }, 3000));
    }
    void advance(qint64 ms)
    {
        m_x11->sync();
        m_island->advance(ms);
        QCoreApplication::processEvents();
    }
    // The window manager may report a window's new state before its new frame, so the probe is
    // asked afresh on every anchor tick until the panel has glided to where it belongs. The answer
    // cached before the change is not waited out here.
    bool settlesAt(const QRectF &target)
    {
        return QTest::qWaitFor([&] {
            m_fullscreen->invalidate();
            advance(IslandPanelController::anchorIntervalMs);
            advance(IslandPanel::glideMs + 20);
            return panelFrame() == target;
        }, 10000);
    }
    // Up to the hover timer's next tick, which sees where the pointer is now.
    void toNextHoverTick()
    {
        const qint64 interval = IslandPanelController::hoverIntervalMs;
        advance(interval - (m_island->clock.monotonicMs() - m_startedAt) % interval);
    }
    void buildController()
    {
        m_controller = std::make_unique<IslandPanelController>(
            *m_island->store, m_island->appState, *m_fullscreen, m_island->settings, m_island->clock,
            m_island->eventLog, m_island->faults,
            IslandPanelController::Desktop{
                [] { return true; }, [] { return QPointF(QCursor::pos()); },
                [] {
                    return QList<Geometry::Screen>{{screenFrame(), screenArea()}};
                },
                [] { return 0; }, [this] { return m_x11->compositorRunning(); }, [] { return u"Ctrl+Space"_s; }});
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X display");
        NolvarFonts::registerBundled();
        m_x11 = std::make_unique<X11Connection>();
        QVERIFY(m_x11->isOpen());
        m_workspace = std::make_unique<X11Workspace>(*m_x11, u"app.nolvar.Nolvar"_s);
        reserveBottomStrut();
        QVERIFY(QTest::qWaitFor([] { return screenArea().height() == screenFrame().height() - strutHeight; }, 5000));

        m_below = std::make_unique<BelowWindow>();
        m_below->setGeometry(QRect(QPoint(0, 0), screenArea().size().toSize()));
        m_below->show();
        m_below->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_below.get()));
        QVERIFY(QTest::qWaitFor([&] { return activeWindow() == m_below->winId(); }, 5000));

        m_island = std::make_unique<IslandWorld>();
        m_island->build();
        // This process's windows are judged like any other's here: the window below stands in
        // for another application.
        m_fullscreen = std::make_unique<IslandFullscreenProbe>(*m_workspace, m_island->clock, 0);
        buildController();
    }
    void cleanupTestCase()
    {
        m_controller.reset();
        if (m_dock != 0) {
            XDestroyWindow(m_x11->display(), m_dock);
            XFlush(m_x11->display());
        }
    }

    void sitsAtTheBottomCentreWithoutTakingTheFocus()
    {
        m_controller->start();
        m_startedAt = m_island->clock.monotonicMs();
        IslandPanel *panel = m_controller->panel();
        QVERIFY(panel);
        QVERIFY(QTest::qWaitForWindowExposed(panel->window()));
        m_x11->sync();
        const QRectF expected = Geometry::bottomTargetFrame(screenArea(), screenFrame(), Geometry::panelSize, {});
        QCOMPARE(QRectF(panel->window()->geometry()), expected);
        QCOMPARE(activeWindow(), quint64(m_below->winId()));
        QVERIFY(!panel->window()->isActive());
        // Nobody decorates or parents it.
        QCOMPARE(topLevelOf(panel->window()->winId()), panel->window()->winId());
    }

    void clicksBesideThePillReachTheWindowBelow()
    {
        const QRectF frame = panelFrame();
        const int before = m_below->presses;
        const QPoint beside = (frame.topLeft() + QPointF(30, 30)).toPoint();
        pointerTo(beside);
        xdotool({u"click"_s, u"1"_s});
        QVERIFY(QTest::qWaitFor([&] { return m_below->presses == before + 1; }, 3000));
        QCOMPARE(activeWindow(), quint64(m_below->winId()));
    }

    void hoverFollowsThePointerOnTheManualClock()
    {
        pointerTo(onPill());
        toNextHoverTick();
        advance(IslandStore::hoverEnterMs - 1);
        QCOMPARE(m_island->key(), u"idle"_s);
        advance(1);
        QCOMPARE(m_island->key(), u"hovered"_s);

        pointerTo(QPoint(20, 20));
        toNextHoverTick();
        advance(IslandStore::hoverExitMs - 1);
        QCOMPARE(m_island->key(), u"hovered"_s);
        advance(1);
        QCOMPARE(m_island->key(), u"idle"_s);
    }

    void aFullScreenWindowMovesItToTheScreenFrame()
    {
        m_below->showFullScreen();
        QVERIFY(QTest::qWaitFor([&] {
            m_x11->sync();
            const auto active = m_workspace->activeWindowFrame();
            return active && active->fullscreen && QRectF(active->frame) == screenFrame();
        }, 5000));
        const QRectF expected = Geometry::bottomTargetFrame(screenFrame(), screenFrame(), Geometry::panelSize, {});
        QVERIFY(settlesAt(expected));
        m_x11->sync();
        const QList<unsigned long> stack = rootStack();
        QVERIFY(stack.indexOf(m_controller->panel()->window()->winId()) > stack.indexOf(topLevelOf(m_below->winId())));

        m_below->showNormal();
        QVERIFY(QTest::qWaitFor([&] {
            m_x11->sync();
            const auto active = m_workspace->activeWindowFrame();
            return active && !active->fullscreen;
        }, 5000));
        QVERIFY(settlesAt(Geometry::bottomTargetFrame(screenArea(), screenFrame(), Geometry::panelSize, {})));
    }

    void aDesktopSwitchKeepsIt()
    {
        const unsigned long panel = m_controller->panel()->window()->winId();
        xdotool({u"set_desktop"_s, u"1"_s});
        QTest::qWait(200);
        m_x11->sync();
        QVERIFY(isViewable(panel));
        xdotool({u"set_desktop"_s, u"0"_s});
        m_x11->sync();
        QVERIFY(isViewable(panel));
    }

    void ctrlDragStoresTheOffsetsForTheNextStart()
    {
        const QRectF before = panelFrame();
        const QPoint grab = onPill();
        pointerTo(grab);
        xdotool({u"keydown"_s, u"ctrl"_s});
        xdotool({u"mousedown"_s, u"1"_s});
        xdotool({u"mousemove"_s, QString::number(grab.x() - 200), QString::number(grab.y() - 50)});
        xdotool({u"mousemove"_s, QString::number(grab.x() - 250), QString::number(grab.y() - 100)});
        QVERIFY(QTest::qWaitFor([&] { return panelFrame().topLeft() == before.topLeft() + QPointF(-250, -100); }, 3000));
        xdotool({u"mouseup"_s, u"1"_s});
        xdotool({u"keyup"_s, u"ctrl"_s});
        QVERIFY(QTest::qWaitFor([&] {
            return m_island->settings.contains(IslandSettings::xOffsetFromCenter.name());
        }, 3000));
        QCOMPARE(m_island->settings.get(IslandSettings::xOffsetFromCenter).toDouble(), -250.0);
        QCOMPARE(m_island->settings.get(IslandSettings::yOffsetFromBottom).toDouble(),
                 Geometry::defaultBottomOffset + 100);

        m_controller->stop();
        m_controller->start();
        QVERIFY(QTest::qWaitForWindowExposed(m_controller->panel()->window()));
        QCOMPARE(panelFrame(), before.translated(-250, -100));
        m_controller->stop();
    }
};

QTEST_MAIN(TestX11IslandPanel)
#include "tst_x11_island_panel.moc"
