// The island's panel on a real X server with a window manager and a bottom panel that reserves
// 40 px: after sign-in it sits at the bottom centre without taking the active window, lets a
// click beside the pill through to the window below, moves down to the screen's frame over a
// full-screen window and stays above it, survives a desktop switch, turns the pointer into hover
// on the manual clock, keeps a Ctrl-drag for the next start, and shows every state as the screen
// has it with and without a compositing manager.
#include "DesignSystem/NolvarFonts.h"
#include "DynamicIsland/IslandWorld.h"
#include "DynamicIsland/Panel/IslandFullscreenProbe.h"
#include "DynamicIsland/Panel/IslandPanel.h"
#include "DynamicIsland/Panel/IslandPanelController.h"
#include "DynamicIsland/Panel/IslandSettings.h"
#include "DynamicIsland/Panel/IslandViewModel.h"
#include "Platform/Workspace/X11Workspace.h"
#include "Platform/X11/CompositorWatch.h"
#include "Platform/X11/X11Connection.h"
#include "support/QuickItemSearch.h"
#include "support/Xdotool.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QQuickItem>
#include <QQuickView>
#include <QRasterWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <functional>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "support/qml/DesignSystem.h"
#include "support/qml/DynamicIsland.h"

using namespace Qt::StringLiterals;
namespace Geometry = IslandPanelGeometry;

namespace
{
constexpr int strutHeight = 40;

// An ordinary application window in one flat colour that counts the presses it receives.
class BelowWindow final : public QRasterWindow
{
public:
    static inline const QColor colour{0x2e, 0x6f, 0xb0};
    int presses = 0;

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(QRect(QPoint(), size()), colour); }
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

bool nearly(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 && std::abs(a.blue() - b.blue()) <= 3;
}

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
    // Each read of the pointer is a round trip to the display server.
    int m_pointerReads = 0;
    std::unique_ptr<IslandWorld> m_island;
    std::unique_ptr<IslandFullscreenProbe> m_fullscreen;
    std::unique_ptr<IslandPanelController> m_controller;
    std::unique_ptr<BelowWindow> m_below;
    QProcess m_compositor;
    std::unique_ptr<CompositorWatch> m_watch;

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
    // Up to the next read of the pointer, which sees where it is now.
    void toNextHoverTick()
    {
        const int readsBefore = m_pointerReads;
        for (qint64 ms = 0; ms < IslandPanelController::farHoverIntervalMs && m_pointerReads == readsBefore; ++ms)
            advance(1);
        QVERIFY(m_pointerReads > readsBefore);
    }
    void setCompositing(bool on)
    {
        if (on && m_compositor.state() == QProcess::NotRunning) {
            m_compositor.start(u"xcompmgr"_s, QStringList());
            QVERIFY2(m_compositor.waitForStarted(5000), qPrintable(m_compositor.errorString()));
        } else if (!on && m_compositor.state() != QProcess::NotRunning) {
            m_compositor.terminate();
            QVERIFY(m_compositor.waitForFinished(5000));
        }
        QVERIFY(QTest::qWaitFor([&] { return m_watch->isRunning() == on; }, 5000));
    }
    // What the screen shows where the panel is.
    QImage onScreen() const
    {
        m_x11->sync();
        const QRect frame = panelFrame().toRect();
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    // Each state from a resting island: keyboard mode, ready, no dictation, the pointer away.
    // "answer+card": an answer that reached only the clipboard, with its card above the pill.
    void show(const QString &setup)
    {
        const QString key = setup.section(u'+', 0, 0);
        m_island->appState.setDictationReadiness(DictationReadiness::ready());
        m_island->appState.setLastDeliveryStatus(AppState::DeliveryStatus::pastedIntoField);
        m_island->setMode(AlwaysListenMode::Keyboard);
        m_island->setPhase(DictationPhase::idle());
        pointerTo(QPoint(20, 20));
        toNextHoverTick();
        m_island->advance(IslandStore::hoverExitMs);
        if (key == u"warming"_s)
            m_island->appState.setDictationReadiness(DictationReadiness::warming(WarmingReason::AudioEngineStartup));
        else if (key == u"hovered"_s) {
            pointerTo(onPill());
            toNextHoverTick();
            advance(IslandStore::hoverEnterMs);
        } else if (key == u"alwaysOnArmed"_s)
            m_island->setMode(AlwaysListenMode::AlwaysOn);
        else if (key == u"listening"_s)
            m_island->setPhase(DictationPhase::listening(63, 0.7f));
        else if (key == u"thinking"_s)
            m_island->setPhase(DictationPhase::processing());
        else if (key == u"paused"_s)
            m_island->appState.setDictationReadiness(DictationReadiness::unavailable(BlockReason::MicDenied));
        else if (key == u"pasteFailed"_s) {
            m_island->appState.setLastDeliveryStatus(AppState::DeliveryStatus::clipboardOnly);
            m_island->setPhase(DictationPhase::result(
                u"raw"_s, u"This polished message is far too long to stand still in the island's pill, so it scrolls."_s));
        } else if (key == u"error"_s)
            m_island->setPhase(DictationPhase::error(u"The backend did not answer in time"_s));
        else if (key == u"notRecognized"_s)
            m_island->store->flashNotRecognized(u"Voice not recognized"_s);
        else if (setup == u"answer+card"_s) {
            m_island->appState.setLastDeliveryStatus(AppState::DeliveryStatus::clipboardOnly);
            m_island->setPhase(DictationPhase::result(u"raw words"_s, QString()));
        } else if (key == u"answer"_s)
            m_island->setPhase(DictationPhase::result(u"raw words"_s, u"Polished words."_s));
        m_island->settle();
    }

    void buildController()
    {
        m_controller = std::make_unique<IslandPanelController>(
            *m_island->store, m_island->appState, *m_fullscreen, m_island->settings, m_island->clock,
            m_island->eventLog, m_island->faults,
            IslandPanelController::Desktop{[] { return true; },
                                           [this] {
                                               ++m_pointerReads;
                                               return QPointF(QCursor::pos());
                                           },
                                           [] {
                                               return QList<Geometry::Screen>{{screenFrame(), screenArea()}};
                                           },
                                           [] { return 0; }, [this] { return m_watch->isRunning(); },
                                           [] { return u"Ctrl+Space"_s; }});
        connect(m_watch.get(), &CompositorWatch::runningChanged, m_controller.get(),
                &IslandPanelController::compositingChanged);
        connect(m_workspace.get(), &Workspace::windowsRestacked, m_controller.get(),
                &IslandPanelController::windowsRestacked);
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X display");
        NolvarFonts::registerBundled();
        m_x11 = std::make_unique<X11Connection>();
        QVERIFY(m_x11->isOpen());
        m_watch = std::make_unique<CompositorWatch>(*m_x11);
        m_workspace = std::make_unique<X11Workspace>(*m_x11, u"app.nolvar.Nolvar"_s);
        reserveBottomStrut();
        QVERIFY(QTest::qWaitFor([] { return screenArea().height() == screenFrame().height() - strutHeight; }, 5000));

        m_below = std::make_unique<BelowWindow>();
        m_below->setGeometry(QRect(QPoint(0, 0), screenArea().size().toSize()));
        m_below->show();
        m_below->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_below.get()));
        // Asked again while waiting: a window another program closed meanwhile can leave the
        // focus elsewhere.
        QVERIFY(QTest::qWaitFor([&] {
            if (activeWindow() == m_below->winId())
                return true;
            m_below->requestActivate();
            return false;
        }, 10000));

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
        if (m_compositor.state() != QProcess::NotRunning) {
            m_compositor.terminate();
            m_compositor.waitForFinished(5000);
        }
        if (m_dock != 0) {
            XDestroyWindow(m_x11->display(), m_dock);
            XFlush(m_x11->display());
        }
    }

    void sitsAtTheBottomCentreWithoutTakingTheFocus()
    {
        m_controller->start();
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

    // The answer's satellites hang their captions below the row: the island rises with them, so
    // every caption ends inside the screen's free area, above the panel reserved at its bottom.
    void captionsStayOnTheScreen()
    {
        QVERIFY(m_controller->isShowing());
        show(u"answer"_s);
        QQuickView *window = m_controller->panel()->window();
        // Through the visual tree: the satellites are a repeater's delegates.
        const std::function<void(QQuickItem *, QList<QRectF> &)> collect = [&](QQuickItem *item, QList<QRectF> &shown) {
            for (QQuickItem *child : item->childItems()) {
                if (child->objectName() == u"satelliteCaption"_s && child->isVisible() && child->height() > 0)
                    shown << child->mapRectToScene(QRectF(0, 0, child->width(), child->height()))
                                 .translated(QPointF(window->geometry().topLeft()));
                collect(child, shown);
            }
        };
        const auto captions = [&] {
            QList<QRectF> shown;
            collect(window->contentItem(), shown);
            return shown;
        };
        QVERIFY(QTest::qWaitFor([&] { return !captions().isEmpty(); }, 5000));
        QVERIFY(QTest::qWaitFor([&] { return QRectF(window->geometry()) == m_controller->targetFrame(); }, 5000));
        const double bottom = screenArea().bottom();
        for (const QRectF &caption : captions())
            QVERIFY2(caption.bottom() <= bottom + 0.5,
                     qPrintable(u"caption ends at %1, not %2"_s.arg(caption.bottom()).arg(bottom)));
        show(u"idle"_s);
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

    // Each state as the screen shows it, kept as a picture in the test's build folder. Without a
    // compositor only the pill and its satellites cover the window below, cut to their round
    // shapes; with one the panel is see-through around them and the warming pill's halo tints what
    // lies beneath.
    void drawsEveryStateWithAndWithoutACompositor_data()
    {
        QTest::addColumn<bool>("compositing");
        QTest::addColumn<QString>("setup");
        const QStringList keys{u"idle"_s,   u"warming"_s, u"hovered"_s,      u"alwaysOnArmed"_s,
                               u"listening"_s, u"thinking"_s, u"paused"_s,    u"pasteFailed"_s,
                               u"error"_s,  u"notRecognized"_s, u"answer"_s, u"answer+card"_s};
        // The compositor comes and goes between the rows under the one panel.
        for (const QString &key : keys) {
            for (const bool compositing : {false, true})
                QTest::addRow("%s, %s", compositing ? "composited" : "plain", qPrintable(key)) << compositing << key;
        }
    }
    void drawsEveryStateWithAndWithoutACompositor()
    {
        QFETCH(bool, compositing);
        QFETCH(QString, setup);
        const QString key = setup.section(u'+', 0, 0);
        if (!m_controller->isShowing()) {
            m_controller->start();
            QVERIFY(QTest::qWaitForWindowExposed(m_controller->panel()->window()));
        }
        // The panel stays up while the compositor comes and goes: its glow follows on its own.
        setCompositing(compositing);
        show(setup);
        QCOMPARE(m_island->key(), key);

        QQuickView *window = m_controller->panel()->window();
        IslandViewModel *model = m_controller->viewModel();
        QQuickItem *pill = findQuickItem(window->contentItem(), u"morphingPill"_s);
        QVERIFY(pill);
        QVERIFY(QTest::qWaitFor([&] {
            return qAbs(pill->width() - model->pillWidth()) < 0.5 && qAbs(pill->height() - model->pillHeight()) < 0.5;
        }, 5000));
        // Inside the capsule's left end above its middle line, left of where any content starts
        // (the hovered pill's first mode chip stands 6 in), beside the pill's left end (inside the
        // halo) and the panel's top left corner, far from everything it draws.
        const QPoint capsule = pill->mapToScene(QPointF(pill->height() / 8, pill->height() * 0.3)).toPoint();
        const QPoint beside = pill->mapToScene(QPointF(-8, pill->height() / 2)).toPoint();
        const QPoint corner(8, 8);
        // Without a compositor, inside the pill's bounding box but outside its rounded end the window
        // below shows (at the bottom: a tooltip may stand over the top); the same at the corner of a
        // satellite's circle, where there is one. (With one, the pill's shadow and glow tint them.)
        // Read where they stand on every look: the row may still be settling.
        const auto pillCorner = [pill] { return pill->mapToScene(QPointF(1, pill->height() - 1)).toPoint(); };
        const bool roundEnd = !compositing && pill->height() >= 20;
        QQuickItem *satellite = nullptr;
        for (QQuickItem *item : pill->parentItem()->childItems()) {
            if (!compositing && item->objectName().startsWith(u"satellite:"_s) && item->isVisible())
                satellite = item;
        }
        const auto satelliteCorner = [satellite] { return satellite->mapToScene(QPointF(2, 2)).toPoint(); };
        // The answer card above the pill, beside its text.
        QQuickItem *card = findQuickItem(window->contentItem(), u"answerCard"_s);
        QVERIFY(card);
        QCOMPARE(card->isVisible(), setup == u"answer+card"_s);
        const QPoint cardEdge = card->mapToScene(QPointF(6, card->height() / 2)).toPoint();
        // A frame of this state has reached the X server; a compositor shows it a little later.
        QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
        window->update();
        QVERIFY(QTest::qWaitFor([&] { return swapped.count() > 0; }, 5000));
        // Only the warming pill has a halo, and no satellites beside it.
        const bool halo = key == u"warming"_s;
        QImage picture;
        const bool drawn = QTest::qWaitFor([&] {
            picture = onScreen();
            return picture.pixelColor(capsule).lightness() < 140
                && nearly(picture.pixelColor(corner), BelowWindow::colour)
                && (!card->isVisible() || picture.pixelColor(cardEdge).lightness() < 60)
                && (!halo || nearly(picture.pixelColor(beside), BelowWindow::colour) != compositing)
                && (!roundEnd || nearly(picture.pixelColor(pillCorner()), BelowWindow::colour))
                && (!satellite || nearly(picture.pixelColor(satelliteCorner()), BelowWindow::colour));
        }, 5000);
        QVERIFY(picture.save(u"island-x11-%1-%2.png"_s.arg(QString(setup).replace(u'+', u'-'), compositing ? u"composited"_s : u"plain"_s)));
        QVERIFY2(drawn,
                 qPrintable(u"beside %1, pill corner %2, satellite corner %3"_s.arg(
                     picture.pixelColor(beside).name(), picture.pixelColor(pillCorner()).name(),
                     satellite ? picture.pixelColor(satelliteCorner()).name() : QString())));
    }
};

QTEST_MAIN(TestX11IslandPanel)
#include "tst_x11_island_panel.moc"
