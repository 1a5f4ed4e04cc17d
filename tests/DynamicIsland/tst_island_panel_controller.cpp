// The island's panel controller over a real store and a real (offscreen) window on a manual
// clock: it shows only when signed in, sits at the bottom centre of the pointer's screen, follows
// screens and full-screen windows, turns the pointer into hover on time, keeps quiet while a
// dictation hands over to processing, and remembers a Ctrl-drag for the next start.
#include "Core/SettingsStore.h"
#include "DesignSystem/NolvarFonts.h"
#include "DynamicIsland/IslandWorld.h"
#include "DynamicIsland/Panel/IslandFullscreenProbe.h"
#include "DynamicIsland/Panel/IslandPanel.h"
#include "DynamicIsland/Panel/IslandPanelController.h"
#include "DynamicIsland/Panel/IslandSettings.h"
#include "DynamicIsland/Panel/IslandViewModel.h"
#include "Models/DebugEvent.h"
#include "support/RecordingFaultReporter.h"

#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QUuid>

#include <cmath>
#include "support/qml/DesignSystem.h"
#include "support/qml/DynamicIsland.h"

using namespace Qt::StringLiterals;
namespace Geometry = IslandPanelGeometry;

namespace
{
// A 1920 × 1080 monitor with a 40 px panel at its bottom, and a secondScreen one to its right.
const Geometry::Screen primaryScreen{QRectF(0, 0, 1920, 1080), QRectF(0, 0, 1920, 1040)};
const Geometry::Screen secondScreen{QRectF(1920, 0, 1280, 1024), QRectF(1920, 0, 1280, 1024)};

struct PanelWorld {
    IslandWorld island;
    bool authorized = true;
    QPointF pointer{100, 100};
    // Each read of the pointer is a round trip to the display server.
    int pointerReads = 0;
    QList<Geometry::Screen> screens{primaryScreen, secondScreen};
    IslandFullscreenProbe fullscreen{island.workspace, island.clock, 4242};
    std::unique_ptr<IslandPanelController> controller;

    PanelWorld()
    {
        island.build();
        controller = std::make_unique<IslandPanelController>(
            *island.store, island.appState, fullscreen, island.settings, island.clock, island.eventLog, island.faults,
            IslandPanelController::Desktop{[this] { return authorized; },
                                           [this] {
                                               ++pointerReads;
                                               return pointer;
                                           },
                                           [this] { return screens; }, [] { return 0; }, [] { return false; },
                                           [] { return u"Ctrl+Space"_s; }});
    }
    [[nodiscard]] QRectF frame() const { return controller->panel()->frame(); }
    // The pointer on the idle pill's strip, just above its bottom line.
    [[nodiscard]] QPointF onPill() const
    {
        const QRectF f = frame();
        return {f.center().x(), f.bottom() - Geometry::bottomLineInset - 4};
    }
    void advance(qint64 ms) { island.advance(ms); }
    void start() { controller->start(); }
    // Up to the next read of the pointer, which sees where it is now; near the island that is
    // never more than a hover tick away.
    void toNextHoverTick()
    {
        const int readsBefore = pointerReads;
        for (qint64 ms = 0; ms < IslandPanelController::hoverIntervalMs && pointerReads == readsBefore; ++ms)
            advance(1);
        QVERIFY(pointerReads > readsBefore);
    }
};

QQuickItem *find(QQuickItem *from, const QString &name)
{
    for (QQuickItem *child : from->childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem *found = find(child, name))
            return found;
    }
    return nullptr;
}

// Every visible item under `from` whose `property` reads `value`.
QList<QQuickItem *> visibleWith(QQuickItem *from, const char *property, const QString &value)
{
    QList<QQuickItem *> found;
    for (QQuickItem *child : from->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->property(property).toString() == value)
            found.append(child);
        found += visibleWith(child, property, value);
    }
    return found;
}

// Counts the panel's raise requests: the offscreen platform answers each with this warning.
class RaiseCount
{
public:
    RaiseCount() { s_previous = qInstallMessageHandler(&RaiseCount::handle); }
    ~RaiseCount() { qInstallMessageHandler(s_previous); }
    [[nodiscard]] int value() const { return s_count; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (message.contains(u"does not support raise()"_s))
            ++s_count;
        else
            s_previous(type, context, message);
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline int s_count = 0;
};

QRectF expectedFrame(const QRectF &anchor, const QRectF &screen, Geometry::Offsets offsets = {})
{
    return Geometry::bottomTargetFrame(anchor, screen, Geometry::panelSize, offsets);
}
}

class TestIslandPanelController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { NolvarFonts::registerBundled(); }

    void showsOnlyWhenSignedIn()
    {
        PanelWorld world;
        world.authorized = false;
        world.controller->start();
        QVERIFY(!world.controller->panel());
        QVERIFY(!world.controller->isShowing());
        QVERIFY(!world.island.settings.contains(IslandSettings::dynamicIslandEnabled.name()));

        world.authorized = true;
        world.controller->start();
        IslandPanel *panel = world.controller->panel();
        QVERIFY(panel);
        QVERIFY2(panel->isReady(), qPrintable(panel->errors()));
        QVERIFY(panel->window()->isVisible());
        QVERIFY(panel->window()->flags() & Qt::BypassWindowManagerHint);
        QVERIFY(panel->window()->flags() & Qt::WindowDoesNotAcceptFocus);
        QVERIFY(world.island.settings.get(IslandSettings::dynamicIslandEnabled));
        world.controller->start();
        QCOMPARE(world.controller->panel(), panel);

        world.controller->stop();
        QVERIFY(!world.controller->panel());
        QVERIFY(!world.island.settings.get(IslandSettings::dynamicIslandEnabled));
    }

    void sitsAtTheBottomCentreOfThePointersScreen()
    {
        PanelWorld world;
        world.controller->start();
        QCOMPARE(world.frame(), expectedFrame(primaryScreen.available, primaryScreen.frame));
        QCOMPARE(world.frame().size(), Geometry::panelSize);

        // The pointer moves to the other monitor: the next anchor tick jumps there.
        world.pointer = {2500, 500};
        world.advance(IslandPanelController::anchorIntervalMs);
        QCOMPARE(world.frame(), expectedFrame(secondScreen.frame, secondScreen.frame));

        // The secondScreen monitor goes away: the panel returns to the primaryScreen at once.
        world.screens = {primaryScreen};
        world.controller->screensChanged();
        QCOMPARE(world.frame(), expectedFrame(primaryScreen.available, primaryScreen.frame));
    }

    // A full-screen window moves the island down to the screen's frame with a glide; when it
    // ends, the move up waits until the same target has held for a moment.
    void followsFullScreenWindows()
    {
        PanelWorld world;
        world.controller->start();
        const QRectF normal = expectedFrame(primaryScreen.available, primaryScreen.frame);
        const QRectF full = expectedFrame(primaryScreen.frame, primaryScreen.frame);

        // The answer cached at the start holds for its lifetime; the third tick asks again.
        world.island.workspace.activePlacement = WorkspaceWindow{QRect(0, 0, 1920, 1080), true, 77};
        world.advance(IslandFullscreenProbe::cacheMs - 1);
        QCOMPARE(world.frame(), normal);
        world.advance(1);
        QVERIFY(world.frame() != full);
        world.advance(IslandPanel::glideMs + 20);
        QCOMPARE(world.frame(), full);

        // The cached answer expires at the sixth tick; the move up waits for the seventh.
        world.island.workspace.activePlacement.reset();
        world.advance(IslandFullscreenProbe::cacheMs);
        QCOMPARE(world.frame(), full);
        world.advance(IslandPanelController::anchorIntervalMs + IslandPanel::glideMs + 20);
        QCOMPARE(world.frame(), normal);
    }

    void hoverFollowsThePointerOnTime()
    {
        PanelWorld world;
        world.start();
        QCOMPARE(world.island.key(), u"idle"_s);

        world.pointer = world.onPill();
        world.toNextHoverTick();
        world.advance(IslandStore::hoverEnterMs - 1);
        QCOMPARE(world.island.key(), u"idle"_s);
        world.advance(1);
        QCOMPARE(world.island.key(), u"hovered"_s);

        // Within the grown zone it stays; outside it, hover ends 200 ms later.
        world.pointer = world.onPill() + QPointF(200, -40);
        world.advance(IslandPanelController::hoverIntervalMs * 3);
        QCOMPARE(world.island.key(), u"hovered"_s);
        world.pointer = {100, 100};
        world.toNextHoverTick();
        world.advance(IslandStore::hoverExitMs - 1);
        QCOMPARE(world.island.key(), u"hovered"_s);
        world.advance(1);
        QCOMPARE(world.island.key(), u"idle"_s);
    }

    // Far from the island the pointer is read a few times a second, and less often while it
    // rests; on the hover zone or beside it at the hover rate.
    void readsThePointerOftenOnlyNearTheIsland_data()
    {
        QTest::addColumn<QPointF>("fromPill");
        QTest::addColumn<bool>("moving");
        QTest::addColumn<int>("screens");
        QTest::addColumn<int>("leastReads");
        QTest::addColumn<int>("mostReads");
        QTest::newRow("far above, resting") << QPointF(-800, -800) << false << 2 << 0 << 4;
        QTest::newRow("across the screen, resting") << QPointF(900, -100) << false << 2 << 0 << 4;
        QTest::newRow("far above, moving") << QPointF(-800, -800) << true << 2 << 0 << 8;
        // Nor does keeping the panel on the pointer's screen ask where the pointer is.
        QTest::newRow("far above, resting, one screen") << QPointF(-800, -800) << false << 1 << 0 << 2;
        QTest::newRow("on the island, resting") << QPointF(0, 0) << false << 2 << 30 << 36;
        QTest::newRow("beside the strip, resting") << QPointF(60, 0) << false << 2 << 30 << 36;
    }
    void readsThePointerOftenOnlyNearTheIsland()
    {
        QFETCH(QPointF, fromPill);
        QFETCH(bool, moving);
        QFETCH(int, screens);
        QFETCH(int, leastReads);
        QFETCH(int, mostReads);
        PanelWorld world;
        world.screens = world.screens.mid(0, screens);
        world.start();
        const QPointF at = world.onPill() + fromPill;
        for (int second = 0; second < 2; ++second) {
            world.pointerReads = 0;
            for (int ms = 0; ms < 1'000; ++ms) {
                world.pointer = at + QPointF(moving ? ms % 2 : 0, 0);
                world.advance(1);
            }
        }
        QVERIFY2(world.pointerReads >= leastReads && world.pointerReads <= mostReads,
                 qPrintable(QString::number(world.pointerReads)));
    }

    // Swept onto the island as fast as a hand moves it, from rest or already on its way, the
    // pointer turns into hover within one hover tick of arriving.
    void hoverFollowsAPointerSweptOntoTheIsland_data()
    {
        QTest::addColumn<QPointF>("fromPill");
        QTest::addColumn<bool>("moving");
        for (const bool moving : {false, true}) {
            const char *how = moving ? "on its way" : "from rest";
            QTest::addRow("%s from the top left", how) << QPointF(-900, -1000) << moving;
            QTest::addRow("%s from above", how) << QPointF(0, -700) << moving;
            QTest::addRow("%s from the side", how) << QPointF(700, 0) << moving;
            QTest::addRow("%s from close by", how) << QPointF(-80, -30) << moving;
        }
    }
    void hoverFollowsAPointerSweptOntoTheIsland()
    {
        QFETCH(QPointF, fromPill);
        QFETCH(bool, moving);
        PanelWorld world;
        world.start();
        const QPointF target = world.onPill();
        const QPointF start = target + fromPill;
        for (int ms = 0; ms < 1'000; ++ms) {
            world.pointer = start + QPointF(moving ? ms % 2 : 0, 0);
            world.advance(1);
        }
        const double speed = moving ? IslandPanelController::pointerReachPxPerMs
                                    : IslandPanelController::restingReachPxPerMs;
        const auto sweepMs = qint64(std::ceil(std::hypot(fromPill.x(), fromPill.y()) / speed));
        for (qint64 ms = 1; ms <= sweepMs; ++ms) {
            world.pointer = target + fromPill * (1.0 - double(ms) / double(sweepMs));
            world.advance(1);
        }
        QCOMPARE(world.pointer, target);
        world.advance(IslandPanelController::hoverIntervalMs + IslandStore::hoverEnterMs);
        QCOMPARE(world.island.key(), u"hovered"_s);
    }

    // Raising the topmost window changes nothing: the panel is raised again only after the
    // desktop's windows were restacked.
    void raisedOnlyAfterARestack()
    {
        PanelWorld world;
        world.start();
        const RaiseCount raises;
        const int before = raises.value();
        world.advance(IslandPanelController::anchorIntervalMs * 6);
        QCOMPARE(raises.value(), before);
        world.controller->windowsRestacked();
        QCOMPARE(raises.value(), before + 1);
        world.controller->stop();
        world.controller->windowsRestacked();
        QCOMPARE(raises.value(), before + 1);
    }

    // For a moment after a dictation enters processing the pointer is not looked at.
    void quietWhileHandingOverToProcessing()
    {
        PanelWorld world;
        world.controller->start();
        world.island.setPhase(DictationPhase::processing());
        world.island.setPhase(DictationPhase::idle());
        QCOMPARE(world.island.key(), u"idle"_s);
        world.pointer = world.onPill();
        world.advance(IslandStore::hoverEnterMs + 2 * IslandPanelController::hoverIntervalMs);
        QCOMPARE(world.island.key(), u"idle"_s);
        world.advance(IslandPanelController::quietWindowMs);
        QCOMPARE(world.island.key(), u"hovered"_s);
    }

    // Stopping with the pointer on the island sends no hover exit.
    void stopLeavesHoverAlone()
    {
        PanelWorld world;
        world.controller->start();
        world.pointer = world.onPill();
        world.advance(IslandPanelController::hoverIntervalMs + IslandStore::hoverEnterMs);
        QCOMPARE(world.island.key(), u"hovered"_s);
        world.controller->stop();
        world.pointer = {100, 100};
        world.advance(1'000);
        QCOMPARE(world.island.key(), u"hovered"_s);
    }

    void ctrlDragStoresOffsetsForTheNextStart()
    {
        PanelWorld world;
        world.controller->start();
        const QRectF before = world.frame();
        IslandViewModel *model = world.controller->viewModel();
        const QPointF grab = world.onPill();
        model->beginDrag(grab);
        model->dragTo(grab + QPointF(-150, -30));
        model->dragTo(grab + QPointF(-300, -60));
        model->endDrag();
        const QRectF dropped = before.translated(-300, -60);
        QCOMPARE(world.frame(), dropped);
        QCOMPARE(world.island.settings.get(IslandSettings::xOffsetFromCenter).toDouble(), -300.0);
        QCOMPARE(world.island.settings.get(IslandSettings::yOffsetFromBottom).toDouble(), 72.0);
        // The anchor timer leaves it where it was dropped.
        world.advance(IslandPanelController::anchorIntervalMs * 2);
        QCOMPARE(world.frame(), dropped);

        world.controller->stop();
        world.controller->start();
        QCOMPARE(world.frame(), dropped);

        // Dragged past the screen's bottom: held 42 below it, saved as offset 0.
        model = world.controller->viewModel();
        model->beginDrag(grab);
        model->dragTo(grab + QPointF(0, 5000));
        model->endDrag();
        QCOMPARE(world.frame().bottom(), primaryScreen.frame.bottom() + Geometry::bottomLineInset);
        QCOMPARE(world.island.settings.get(IslandSettings::yOffsetFromBottom).toDouble(), 0.0);
    }

    // Stored text that is no number counts as absent.
    void unreadableOffsetsAreIgnored()
    {
        PanelWorld world;
        world.island.settings.set(IslandSettings::xOffsetFromCenter, QVariant(u"left"_s));
        world.island.settings.set(IslandSettings::yOffsetFromBottom, QVariant(u"-"_s));
        world.controller->start();
        QCOMPARE(world.frame(), expectedFrame(primaryScreen.available, primaryScreen.frame));
    }

    // Each state's pill springs to the size its text asks for and draws black on its bottom
    // line; the picture stays in the test's build folder.
    void drawsEveryState_data()
    {
        QTest::addColumn<DictationPhase>("phase");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::newRow("idle") << DictationPhase::idle() << false << u"idle"_s << u"idle"_s;
        QTest::newRow("listening") << DictationPhase::listening(2, 0.7f) << false << u"listening"_s << u"listening"_s;
        QTest::newRow("thinking") << DictationPhase::processing() << false << u"thinking"_s << u"thinking"_s;
        // The text is in the field: the label says so, and no stop is drawn beside it.
        QTest::newRow("pasted") << DictationPhase::processing() << true << u"thinking"_s << u"pasted"_s;
        QTest::newRow("error") << DictationPhase::error(u"The backend did not answer in time"_s) << false << u"error"_s
                               << u"error"_s;
    }
    void drawsEveryState()
    {
        QFETCH(DictationPhase, phase);
        QFETCH(bool, pasted);
        QFETCH(QString, key);
        QFETCH(QString, name);
        PanelWorld world;
        world.controller->start();
        world.island.setPhase(phase);
        if (pasted) {
            for (const auto &[kind, message] : {std::pair{EventKind::captureEnd, u"Dictation stopped"_s},
                                                std::pair{EventKind::paste, u"Dictation pasted (2 words, 14 chars)"_s}})
                world.island.store->absorbDebugEvent(DebugEvent(QUuid::createUuid(), world.island.clock.now(),
                                                                EventKinds::rawValue(kind), message, {}, {}));
            world.island.settle();
            QVERIFY(world.island.rightIds().isEmpty());
        }
        QCOMPARE(world.island.key(), key);
        IslandViewModel *model = world.controller->viewModel();
        QQuickView *window = world.controller->panel()->window();
        QQuickItem *pill = find(window->rootObject(), u"morphingPill"_s);
        QVERIFY(pill);
        QVERIFY(QTest::qWaitFor([&] {
            return qAbs(pill->width() - model->pillWidth()) < 0.5 && qAbs(pill->height() - model->pillHeight()) < 0.5;
        }, 5000));
        const QImage picture = window->grabWindow();
        QVERIFY(picture.save(u"island-%1-%2.png"_s.arg(name, QGuiApplication::platformName())));
        // Inside the capsule's left end, where no content draws; on the bottom line.
        const QPointF end = pill->mapToScene(QPointF(pill->height() / 4, pill->height() / 2));
        QCOMPARE(pill->mapToScene(QPointF(0, pill->height())).y(),
                 Geometry::panelSize.height() - Geometry::bottomLineInset);
        const QColor fill = picture.pixelColor((end * picture.devicePixelRatio()).toPoint());
        QVERIFY2(fill.alpha() > 200, qPrintable(fill.name(QColor::HexArgb)));
        QVERIFY2(fill.lightness() < 140, qPrintable(fill.name(QColor::HexArgb)));
    }

    // What the island keeps for itself on screen, for Nolvar's window to keep clear of: the same
    // band in every state of the pill, captions lifting the panel or not, holding everything the
    // row draws; the answer card adds itself while it shows and takes itself away after.
    void keepsOneBandForEveryPillState_data()
    {
        QTest::addColumn<DictationPhase>("phase");
        QTest::addColumn<bool>("clipboardOnly");
        QTest::addColumn<bool>("card");
        QTest::newRow("listening, captions below") << DictationPhase::listening(2, 0.7f) << false << false;
        QTest::newRow("thinking") << DictationPhase::processing() << false << false;
        QTest::newRow("error") << DictationPhase::error(u"The backend did not answer in time"_s) << false << false;
        QTest::newRow("answer pasted") << DictationPhase::result(u"raw words"_s, u"Polished words."_s) << false << true;
        QTest::newRow("answer on the clipboard") << DictationPhase::result(u"raw words"_s, QString()) << true << true;
    }
    void keepsOneBandForEveryPillState()
    {
        QFETCH(DictationPhase, phase);
        QFETCH(bool, clipboardOnly);
        QFETCH(bool, card);
        PanelWorld world;
        QVERIFY(world.controller->keptRect().isEmpty());
        world.start();
        const QRectF band = world.controller->keptRect();
        QVERIFY(band.contains(
            QRectF(world.controller->panel()->window()->mask().boundingRect()).translated(world.frame().topLeft())));
        if (clipboardOnly)
            world.island.appState.setLastDeliveryStatus(AppState::DeliveryStatus::clipboardOnly);
        world.island.setPhase(phase);
        QQuickView *window = world.controller->panel()->window();
        // Drawn where the springs come to rest.
        const auto drawn = [&] { return QRectF(window->mask().boundingRect()).translated(world.frame().topLeft()); };
        QRectF last;
        QVERIFY(QTest::qWaitFor(
            [&] {
                const QRectF now = drawn();
                const bool resting = now == last;
                last = now;
                QTest::qWait(50);
                return resting;
            },
            5000));
        const QRectF kept = world.controller->keptRect();
        QVERIFY2(kept.contains(drawn()), qPrintable(QVariant(drawn()).toString()));
        QCOMPARE(world.controller->viewModel()->answerCardVisible(), card);
        if (card) {
            QVERIFY(kept.top() < band.top() - 40);
            QCOMPARE(kept.bottom(), band.bottom());
            world.island.setPhase(DictationPhase::idle());
            QTRY_COMPARE(world.controller->keptRect(), band);
        } else {
            QCOMPARE(kept, band);
        }
        world.controller->stop();
        QVERIFY(world.controller->keptRect().isEmpty());
    }

    void aPasteFailedTextScrollsOnlyWhenTooWide_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("short") << u"Polished words."_s << false;
        QTest::newRow("long") << QString(u"Polished words that go on. "_s).repeated(4) << true;
    }
    void aPasteFailedTextScrollsOnlyWhenTooWide()
    {
        QFETCH(QString, text);
        QFETCH(bool, scrolls);
        PanelWorld world;
        world.controller->start();
        world.island.appState.setLastDeliveryStatus(AppState::DeliveryStatus::clipboardOnly);
        world.island.setPhase(DictationPhase::result(u"raw"_s, text));
        QCOMPARE(world.island.key(), u"pasteFailed"_s);
        QQuickItem *marquee = find(world.controller->panel()->window()->rootObject(), u"pasteFailedText"_s);
        QVERIFY(marquee);
        QCOMPARE(marquee->property("scrolling").toBool(), scrolls);
        if (scrolls)
            QVERIFY(QTest::qWaitFor([&] { return marquee->property("time").toDouble() > 0.1; }, 5000));
    }

    // The answer's side buttons name their symbols; the icon is drawn, the name never shown.
    void symbolSatellitesDrawTheirIcon()
    {
        PanelWorld world;
        world.controller->start();
        world.island.setPhase(DictationPhase::result(u"raw"_s, u"Polished."_s));
        QCOMPARE(world.island.key(), u"answer"_s);
        QVERIFY(world.island.satellite(u"answer.adjust"_s));
        QQuickItem *root = world.controller->panel()->window()->rootObject();
        const QList<QQuickItem *> icons = visibleWith(root, "symbol", u"wand.and.stars"_s);
        QCOMPARE(icons.size(), 1);
        QVERIFY(icons.constFirst()->property("known").toBool());
        QVERIFY(visibleWith(root, "text", u"wand.and.stars"_s).isEmpty());
    }

    void sessionEndResetsButKeepsShowing()
    {
        PanelWorld world;
        world.controller->start();
        world.island.setPhase(DictationPhase::listening(1, 0.3f));
        QCOMPARE(world.island.key(), u"listening"_s);
        world.island.signedIn = false;
        world.controller->resetForSessionEnd(true);
        world.island.settle();
        QCOMPARE(world.island.appState.dictationPhase(), DictationPhase::idle());
        QCOMPARE(world.island.key(), u"idle"_s);
        QVERIFY(world.controller->isShowing());
    }
};

QTEST_MAIN(TestIslandPanelController)
#include "tst_island_panel_controller.moc"
