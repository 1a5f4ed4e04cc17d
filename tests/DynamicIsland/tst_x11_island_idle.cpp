// The island costs nothing while nothing on it changes: on a real X server, where Qt Quick renders
// on its own thread, the resting pill is drawn once and then no frame follows, whatever the
// controller's timers do meanwhile; a state with motion draws, and going back to rest falls
// quiet again. What does move repaints no more of the window than it must.
#include "DesignSystem/NolvarFonts.h"
#include "DynamicIsland/IslandWorld.h"
#include "DynamicIsland/Panel/IslandFullscreenProbe.h"
#include "DynamicIsland/Panel/IslandPanel.h"
#include "DynamicIsland/Panel/IslandPanelController.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QQuickView>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "support/QuickItemSearch.h"
#include "support/qml/DesignSystem.h"
#include "support/qml/DynamicIsland.h"

using namespace Qt::StringLiterals;
namespace Geometry = IslandPanelGeometry;

namespace
{
// Long enough for any fade or spring a state change starts to have ended.
constexpr int settleTimeoutMs = 5000;
constexpr int quietMs = 600;
constexpr int watchMs = 2500;
// Another program's window going away over the panel on the shared display asks for one frame to
// repair it; a pill that keeps animating draws dozens.
constexpr int strayFrames = 1;

// The areas the software scene graph flushed to the window, one per frame, as it reports them
// on its own debugging channel while a `Flushes` lives.
class Flushes
{
public:
    Flushes()
    {
        s_current = this;
        m_previous = qInstallMessageHandler(&Flushes::take);
        QLoggingCategory::setFilterRules(u"%1.debug=true"_s.arg(QLatin1String(category)));
    }
    ~Flushes()
    {
        QLoggingCategory::setFilterRules(u"%1.debug=false"_s.arg(QLatin1String(category)));
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    Flushes(const Flushes &) = delete;
    Flushes &operator=(const Flushes &) = delete;

    // The frames that flushed anything, each as the bounds of what it flushed.
    QList<QRect> areas;

private:
    static constexpr const char *category = "qt.scenegraph.softwarecontext.renderer";
    static void take(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (qstrcmp(context.category, category) != 0) {
            s_current->m_previous(type, context, message);
            return;
        }
        // "render QRegion(x,y wxh) …" for one rectangle, "QRegion(size=n, bounds=(x,y wxh) …" for more.
        static const QRegularExpression rectangle(u"(-?\\d+),(-?\\d+) (\\d+)x(\\d+)"_s);
        if (!message.startsWith(u"render "_s) || message.contains(u"QRegion(null)"_s))
            return;
        const QRegularExpressionMatch found = rectangle.match(message);
        if (found.hasMatch())
            s_current->areas.append(QRect(found.captured(1).toInt(), found.captured(2).toInt(),
                                          found.captured(3).toInt(), found.captured(4).toInt()));
    }
    static inline Flushes *s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
};
}

class TestX11IslandIdle : public QObject
{
    Q_OBJECT

    std::unique_ptr<IslandWorld> m_island;
    std::unique_ptr<IslandFullscreenProbe> m_fullscreen;
    std::unique_ptr<IslandPanelController> m_controller;
    QPointF m_pointer{20, 20};

    QQuickWindow *window() const { return m_controller->panel()->window(); }

    // Frames swapped over `ms` of real time, the manual clock moving along with it so that the
    // controller's hover and anchor timers fire as they would.
    int framesOver(int ms)
    {
        QSignalSpy swapped(window(), &QQuickWindow::frameSwapped);
        QElapsedTimer watch;
        watch.start();
        while (watch.elapsed() < ms) {
            QTest::qWait(int(IslandPanelController::hoverIntervalMs));
            m_island->advance(IslandPanelController::hoverIntervalMs);
        }
        return int(swapped.count());
    }
    // A whole quiet stretch without a frame comes within the settle time.
    bool fallsQuiet()
    {
        QElapsedTimer watch;
        watch.start();
        while (watch.elapsed() < settleTimeoutMs) {
            if (framesOver(quietMs) == 0)
                return true;
        }
        return false;
    }
    // Ready, no dictation, the pointer away from the pill; keyboard mode unless told.
    void rest(AlwaysListenMode mode = AlwaysListenMode::Keyboard)
    {
        m_pointer = QPointF(20, 20);
        m_island->appState.setDictationReadiness(DictationReadiness::ready());
        m_island->setMode(mode);
        m_island->setPhase(DictationPhase::idle());
        m_island->advance(IslandPanelController::hoverIntervalMs + IslandStore::hoverExitMs);
    }
    void enter(const QString &state)
    {
        if (state == u"listening"_s)
            m_island->setPhase(DictationPhase::listening(3, 0.6f));
        else if (state == u"thinking"_s)
            m_island->setPhase(DictationPhase::processing());
        else if (state == u"warming"_s)
            m_island->appState.setDictationReadiness(DictationReadiness::warming(WarmingReason::AudioEngineStartup));
        else if (state == u"hovered"_s) {
            const QRectF frame = m_controller->panel()->frame();
            m_pointer = QPointF(frame.center().x(), frame.bottom() - Geometry::bottomLineInset - 4);
            // Put there at once, as no hand moves it, the pointer is seen at the next read: at
            // most the far interval after the last one found it resting far away.
            m_island->advance(IslandPanelController::farHoverIntervalMs + IslandStore::hoverEnterMs);
        } else if (state == u"alwaysOnArmed"_s) {
            m_island->setMode(AlwaysListenMode::AlwaysOn);
            m_island->ambientLevel(0);
        } else if (state == u"paused"_s)
            m_island->appState.setDictationReadiness(DictationReadiness::unavailable(BlockReason::MicDenied));
        m_island->settle();
        QCOMPARE(m_island->key(), state);
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X display");
        NolvarFonts::registerBundled();
        m_island = std::make_unique<IslandWorld>();
        m_island->build();
        m_fullscreen = std::make_unique<IslandFullscreenProbe>(m_island->workspace, m_island->clock, 0);
        m_controller = std::make_unique<IslandPanelController>(
            *m_island->store, m_island->appState, *m_fullscreen, m_island->settings, m_island->clock,
            m_island->eventLog, m_island->faults,
            IslandPanelController::Desktop{
                [] { return true; }, [this] { return m_pointer; },
                [] {
                    const QScreen *screen = QGuiApplication::primaryScreen();
                    return QList<Geometry::Screen>{{QRectF(screen->geometry()), QRectF(screen->availableGeometry())}};
                },
                [] { return 0; }, [] { return false; }, [] { return u"Ctrl+Space"_s; }});
        m_controller->start();
        QVERIFY(m_controller->panel());
        QVERIFY(QTest::qWaitForWindowExposed(window()));
    }
    void cleanupTestCase() { m_controller.reset(); }

    // States a user leaves the island in for hours: drawn once, then nothing.
    void aRestingIslandDrawsNoFrames_data()
    {
        QTest::addColumn<AlwaysListenMode>("mode");
        QTest::addColumn<QString>("state");
        QTest::newRow("idle") << AlwaysListenMode::Keyboard << u"idle"_s;
        QTest::newRow("idle, waiting for the wake phrase") << AlwaysListenMode::WakeWord << u"idle"_s;
        QTest::newRow("paused") << AlwaysListenMode::Keyboard << u"paused"_s;
    }
    void aRestingIslandDrawsNoFrames()
    {
        QFETCH(AlwaysListenMode, mode);
        QFETCH(QString, state);
        rest(mode);
        enter(state);
        QVERIFY2(fallsQuiet(), "the island kept drawing after it came to rest");
        QCOMPARE_LE(framesOver(watchMs), strayFrames);
    }

    // Motion draws while it lasts; back at rest the render loop sleeps again.
    void aStateWithMotionDrawsThenFallsQuietAtRest_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("listening") << u"listening"_s;
        QTest::newRow("thinking") << u"thinking"_s;
        QTest::newRow("warming") << u"warming"_s;
        QTest::newRow("hovered") << u"hovered"_s;
        QTest::newRow("armed") << u"alwaysOnArmed"_s;
    }
    void aStateWithMotionDrawsThenFallsQuietAtRest()
    {
        QFETCH(QString, state);
        rest();
        QVERIFY2(fallsQuiet(), "the resting island kept drawing");
        enter(state);
        QVERIFY(framesOver(quietMs) > 0);
        rest();
        QVERIFY2(fallsQuiet(), "the island kept drawing after it came back to rest");
        QCOMPARE_LE(framesOver(watchMs), strayFrames);
    }

    // Always on in a quiet room, the line swings a point either side of the pill's middle, a
    // dozen times a second: each frame repaints, and hands the X server, those few rows of the
    // line and nothing else of the pill.
    void aQuietRoomsArmedLineRepaintsOnlyTheRowsItReaches()
    {
        if (window()->rendererInterface()->graphicsApi() != QSGRendererInterface::Software)
            QSKIP("only the software scene graph repaints part of a window");
        rest();
        enter(u"alwaysOnArmed"_s);
        // The pill's spring and the content's fade have ended.
        framesOver(1000);
        const QQuickItem *line = findQuickItem(window()->contentItem(), u"armedLine"_s);
        QVERIFY(line);
        const QRect lineArea = line->mapRectToScene(line->boundingRect()).toAlignedRect();
        Flushes flushes;
        framesOver(1000);
        QCOMPARE_GE(flushes.areas.size(), 8);
        for (const QRect &area : std::as_const(flushes.areas)) {
            QVERIFY2(lineArea.contains(area) && area.height() <= 6,
                     qPrintable(u"flushed %1,%2 %3x%4 of the line's %5x%6"_s.arg(area.x())
                                    .arg(area.y())
                                    .arg(area.width())
                                    .arg(area.height())
                                    .arg(lineArea.width())
                                    .arg(lineArea.height())));
        }
    }
};

QTEST_MAIN(TestX11IslandIdle)
#include "tst_x11_island_idle.moc"
