// Where the island's panel belongs, without a window: the screen under the pointer, the anchor
// rectangle, the bottom-centre frame with stored offsets and its clamps, the drop offsets, the
// hover zone, the full-screen answer for windows on either of two monitors, and the region a
// window without a compositing manager is cut to.
#include "DynamicIsland/Panel/IslandDrawnShape.h"
#include "DynamicIsland/Panel/IslandFullscreenProbe.h"
#include "DynamicIsland/Panel/IslandPanelGeometry.h"
#include "support/ManualClock.h"
#include "support/ScriptedWorkspace.h"

#include <QTest>

using namespace Qt::StringLiterals;
namespace Geometry = IslandPanelGeometry;

using OptionalNumber = std::optional<double>;
// Lets the offset columns carry an optional, because an absent offset and a stored 0 give
// different frames: the bottom line sits 12 above the area's bottom or right on it.
Q_DECLARE_METATYPE(OptionalNumber)

namespace
{
// Two monitors side by side; the second is taller and has a 30 px panel at its bottom.
const Geometry::Screen primary{QRectF(0, 0, 1920, 1080), QRectF(0, 28, 1920, 1052)};
// Starts at x 1920, where the primary ends, so a result computed in screen-local coordinates would
// show up as wrong. Its usable area ends at 1410 rather than 1440, which tells anchoring to the
// area from anchoring to the frame.
const Geometry::Screen second{QRectF(1920, 0, 2560, 1440), QRectF(1920, 0, 2560, 1410)};
// The expected rectangles below spell this size out as 720 by 262, so a change of the panel's size
// has to be carried into them.
const QSizeF panel = Geometry::panelSize;
// Differs from the process ids 77 and 9 that the scripted windows use, so those count as other
// applications.
constexpr qint64 ownPid = 4242;
}

// Runs the panel's placement arithmetic, the full-screen probe and the drawn region on plain
// rectangles, scripted windows and a hand-moved clock. The steps build on each other: a screen is
// chosen, its anchor rectangle may depend on a full-screen answer, and the target frame is
// computed from that anchor, with stored offsets measured against it. All rectangles share one
// desktop coordinate space, in which the second monitor begins at x 1920. Most tests are tables
// whose rows hold the expected numbers, so a changed inset or limit shows up in several rows at
// once.
class TestIslandPanelGeometry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nearlyEqualIsStrict()
    {
        const QRectF a(10, 10, 100, 100);
        QVERIFY(Geometry::framesNearlyEqual(a, a.translated(0.49, 0), 0.5));
        QVERIFY(!Geometry::framesNearlyEqual(a, a.translated(0.5, 0), 0.5));
        // Position and width stay the same here and only the height grows, to 100.5, so comparing
        // origins alone would not be enough.
        QVERIFY(!Geometry::framesNearlyEqual(a, a.adjusted(0, 0, 0, 0.5), 0.5));
    }

    void screenFromPointer_data()
    {
        QTest::addColumn<QList<Geometry::Screen>>("screens");
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<int>("primaryIndex");
        QTest::addColumn<int>("expected");
        const QList<Geometry::Screen> two{primary, second};
        QTest::newRow("on the second monitor") << two << QPointF(2000, 500) << 0 << 1;
        // The primary index points at the other monitor on purpose: the screen holding the pointer
        // wins over it.
        QTest::newRow("on the primary") << two << QPointF(10, 10) << 1 << 0;
        QTest::newRow("off every screen: the primary") << two << QPointF(-50, 5000) << 1 << 1;
        QTest::newRow("no primary known: the first") << two << QPointF(-50, 5000) << -1 << 0;
        // With an empty list the primary index 0 refers to nothing, so callers get -1 and must
        // check for it before indexing.
        QTest::newRow("no screens") << QList<Geometry::Screen>() << QPointF(0, 0) << 0 << -1;
    }
    void screenFromPointer()
    {
        QFETCH(QList<Geometry::Screen>, screens);
        QFETCH(QPointF, pointer);
        QFETCH(int, primaryIndex);
        QFETCH(int, expected);
        QCOMPARE(Geometry::preferredScreen(screens, pointer, primaryIndex), expected);
    }

    void anchorRectangle_data()
    {
        QTest::addColumn<Geometry::Screen>("screen");
        QTest::addColumn<bool>("fullscreenWindow");
        QTest::addColumn<QRectF>("frame");
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("asked");
        // The usable area differs from the frame by half a pixel, which still counts as a screen
        // without panels. The frame is what comes back, with height 800 and not 800.5.
        const Geometry::Screen bare{QRectF(0, 0, 1280, 800), QRectF(0, 0, 1280, 800.5)};
        QTest::newRow("panels, no full-screen window") << primary << false << primary.available
                                                        << u"screen.visibleFrame"_s << true;
        QTest::newRow("panels, a full-screen window") << primary << true << primary.frame << u"screen.frame"_s << true;
        QTest::newRow("no panels: the frame, nobody asked") << bare << true << bare.frame
                                                             << u"screen.visibleFrame(full)"_s << false;
    }
    void anchorRectangle()
    {
        QFETCH(Geometry::Screen, screen);
        QFETCH(bool, fullscreenWindow);
        QFETCH(QRectF, frame);
        QFETCH(QString, source);
        QFETCH(bool, asked);
        // Records whether the question was asked at all: the answer matters only where panels make
        // the usable area smaller than the frame, and on a bare screen even a waiting "yes" must
        // go unread.
        bool wasAsked = false;
        const auto resolution = Geometry::anchorRectangle(screen, [&] {
            wasAsked = true;
            return fullscreenWindow;
        });
        QCOMPARE(resolution.frame, frame);
        QCOMPARE(resolution.source, source);
        QCOMPARE(wasAsked, asked);
    }

    void targetFrame_data()
    {
        QTest::addColumn<QRectF>("anchor");
        QTest::addColumn<QRectF>("screen");
        QTest::addColumn<OptionalNumber>("x");
        QTest::addColumn<OptionalNumber>("y");
        QTest::addColumn<QRectF>("expected");
        const QRectF area = primary.available; // bottom edge at 1080
        // The primary's centre at 960 less half the panel's width of 720, so the centred left edge
        // is 600.
        const double centredX = 960 - 360;
        // No offsets: the bottom line 12 above the area's bottom, the panel's edge 42 below it.
        QTest::newRow("no offsets") << area << primary.frame << OptionalNumber() << OptionalNumber()
                                    << QRectF(centredX, 1080 + 30 - 262, 720, 262);
        // The 0 and -40 are wrapped because a cell's type must match its column's exactly. The
        // line lies on the area's bottom, 1080, and the top at 1080 + 42 - 262 = 860.
        QTest::newRow("negative vertical offset acts as 0")
            << area << primary.frame << OptionalNumber(0) << OptionalNumber(-40)
            << QRectF(centredX, 1080 + 42 - 262, 720, 262);
        // The vertical offset counts upward from the area's bottom: the line is at 880, the
        // panel's edge at 922 and its top at 660. The horizontal one counts from the centre, so
        // the left edge goes from 600 to 500.
        QTest::newRow("offsets move it") << area << primary.frame << OptionalNumber(-100) << OptionalNumber(200)
                                         << QRectF(centredX - 100, 1080 - 200 + 42 - 262, 720, 262);
        // The left edge may go no further than 1920 - 720 = 1200; the vertical position keeps its
        // default of 848.
        QTest::newRow("far right: held at the right edge")
            << area << primary.frame << OptionalNumber(5000) << OptionalNumber() << QRectF(1200, 848, 720, 262);
        QTest::newRow("far left: held at the left edge")
            << area << primary.frame << OptionalNumber(-5000) << OptionalNumber() << QRectF(0, 848, 720, 262);
        // The limit is the top of the screen's frame, 0, and not the usable area's top at 28.
        // Unclamped, the panel would start at 1080 - 5000 + 42 - 262 = -4140.
        QTest::newRow("too high: the top stays on the screen")
            << area << primary.frame << OptionalNumber() << OptionalNumber(5000) << QRectF(centredX, 0, 720, 262);
        // 500 px cannot hold 720, so the left edge wins and the panel runs past the right one.
        // Vertically 300 - 90 + 42 - 262 gives -10, which is raised to 0.
        const QRectF small(100, 0, 500, 300);
        QTest::newRow("narrower than the panel: left edge, top on the screen")
            << small << small << OptionalNumber() << OptionalNumber(90) << QRectF(100, 0, 720, 262);
        // The two vertical limits contradict each other here: the top should not go above 0, but
        // the lowest allowed top is 200 + 42 - 262 = -20. The order of the clamps decides, and -20
        // has to win.
        const QRectF shorter(100, 0, 500, 200);
        QTest::newRow("shorter than the panel: the lower bound wins")
            << shorter << shorter << OptionalNumber() << OptionalNumber(90) << QRectF(100, 200 + 42 - 262, 720, 262);
        // The second monitor: the same rules in the same space.
        QTest::newRow("second monitor") << second.available << second.frame << OptionalNumber() << OptionalNumber()
                                        << QRectF(1920 + 1280 - 360, 1410 + 30 - 262, 720, 262);
    }
    void targetFrame()
    {
        QFETCH(QRectF, anchor);
        QFETCH(QRectF, screen);
        QFETCH(OptionalNumber, x);
        QFETCH(OptionalNumber, y);
        QFETCH(QRectF, expected);
        // The braces fill the offsets by position, horizontal first and vertical second; swapped
        // members would still compile, as both are optional numbers.
        QCOMPARE(Geometry::bottomTargetFrame(anchor, screen, panel, {x, y}), expected);
    }

    // Captions hanging below the row lift the bottom line so they end inside the area; a line the
    // user already put higher stays where it is.
    void captionsStayInside_data()
    {
        QTest::addColumn<OptionalNumber>("y");
        QTest::addColumn<double>("line");
        QTest::newRow("default line") << OptionalNumber() << 1080.0 - Geometry::captionDrop;
        QTest::newRow("dropped to the bottom") << OptionalNumber(0) << 1080.0 - Geometry::captionDrop;
        // The line stays at 1080 - 60 = 1020, which holds only while the caption drop is at most
        // 60; a larger drop would lift this row too.
        QTest::newRow("already higher") << OptionalNumber(60) << 1020.0;
    }
    void captionsStayInside()
    {
        QFETCH(OptionalNumber, y);
        QFETCH(double, line);
        const QRectF frame = Geometry::bottomTargetFrame(primary.available, primary.frame, panel, {std::nullopt, y},
                                                         Geometry::captionDrop);
        // Taking the inset off the panel's lower edge gives back the bottom line, the height that
        // captions hang from.
        QCOMPARE(frame.bottom() - Geometry::bottomLineInset, line);
        QVERIFY(frame.bottom() - Geometry::bottomLineInset + Geometry::captionDrop <= primary.available.bottom() + 1);
    }

    // Dropping the panel and anchoring it again puts it back where it was dropped.
    void dropOffsetsRoundTrip()
    {
        // The panel's lower edge is 962, so its line is at 920 and the stored offset is 1080 - 920
        // = 160. Its centre at 660 gives -300 from the middle, and anchoring with both leads back
        // to 300, 700.
        const QRectF dropped(300, 700, 720, 262);
        const Geometry::Offsets offsets = Geometry::offsetsFor(dropped, primary.available);
        QCOMPARE(Geometry::bottomTargetFrame(primary.available, primary.frame, panel, offsets), dropped);
        // Below the anchor's bottom line: stored as 0, never negative.
        const Geometry::Offsets low = Geometry::offsetsFor(QRectF(300, 1000, 720, 262), primary.available);
        // The line would be at 1220, 140 below the area. The value must be present as 0, since an
        // absent offset would bring the panel back 12 higher.
        QCOMPARE(*low.yFromBottom, 0.0);
    }

    void hoverZone()
    {
        const QRectF frame(600, 818, 720, 262); // bottom line at 1038
        // The small zone is 40 wide around the frame's centre at 960 and covers the 12 px directly
        // above the bottom line.
        QCOMPARE(Geometry::hoverZone(frame, true), QRectF(940, 1026, 40, 12));
        // The large zone reaches 260 to either side of the centre, from 80 above the bottom line
        // to 28 below it.
        QCOMPARE(Geometry::hoverZone(frame, false), QRectF(700, 958, 520, 108));
    }

    void fullscreen_data()
    {
        QTest::addColumn<std::optional<WorkspaceWindow>>("active");
        QTest::addColumn<QList<WorkspaceWindow>>("stacked");
        QTest::addColumn<QRectF>("screen");
        QTest::addColumn<bool>("expected");
        const qint64 app = 77;
        // Both helpers return an optional, the exact type of the active column; a bare window
        // would not match it.
        const auto flagged = [&](QRect frame) { return std::optional(WorkspaceWindow{frame, true, app}); };
        const auto plain = [&](QRect frame) { return std::optional(WorkspaceWindow{frame, false, app}); };
        const QRect onSecond(1920, 0, 2560, 1440);
        QTest::newRow("flagged on the primary") << flagged(QRect(0, 0, 1920, 1080)) << QList<WorkspaceWindow>()
                                                << primary.frame << true;
        // Both are compared in one space: the second monitor answers exactly like the primary.
        QTest::newRow("flagged on the second, asked for the second")
            << flagged(onSecond) << QList<WorkspaceWindow>() << second.frame << true;
        QTest::newRow("flagged on the second, asked for the primary")
            << flagged(onSecond) << QList<WorkspaceWindow>() << primary.frame << false;
        // The window starts 10 px below the screen's top and still counts as covering it, so the
        // comparison has some tolerance. The next row bounds it: a gap of 28 px is too much.
        QTest::newRow("unflagged but covering the second") << plain(onSecond.adjusted(0, 10, 0, 0))
                                                           << QList<WorkspaceWindow>() << second.frame << true;
        QTest::newRow("a maximised window under a top panel")
            << plain(QRect(0, 28, 1920, 1052)) << QList<WorkspaceWindow>{{QRect(0, 28, 1920, 1052), false, app}}
            << primary.frame << false;
        // Neither half covers the screen alone; windows of the active window's process are judged
        // together, here 960 + 960 = 1920.
        QTest::newRow("two halves of the application in front")
            << plain(QRect(0, 0, 960, 1080))
            << QList<WorkspaceWindow>{{QRect(0, 0, 960, 1080), false, app}, {QRect(960, 0, 960, 1080), false, app}}
            << primary.frame << true;
        // The same two rectangles as before, but the right half belongs to process 9 while 77 is
        // active, so half the screen stays uncovered.
        QTest::newRow("a half of another application does not count")
            << plain(QRect(0, 0, 960, 1080))
            << QList<WorkspaceWindow>{{QRect(0, 0, 960, 1080), false, app}, {QRect(960, 0, 960, 1080), false, 9}}
            << primary.frame << false;
        QTest::newRow("maximised under a bottom panel") << plain(QRect(0, 0, 1920, 1040))
                                                        << QList<WorkspaceWindow>{{QRect(0, 0, 1920, 1040), false, app}}
                                                        << primary.frame << false;
        // The active window is tiny and unflagged; the answer comes from the stacked list, where a
        // window of the same process carries the flag.
        QTest::newRow("a flagged window of the application in front, not active")
            << plain(QRect(0, 0, 10, 10))
            << QList<WorkspaceWindow>{{QRect(0, 0, 1920, 1080), true, app}, {QRect(0, 0, 10, 10), false, app}}
            << primary.frame << true;
        QTest::newRow("nothing active, nothing stacked")
            << std::optional<WorkspaceWindow>() << QList<WorkspaceWindow>() << primary.frame << false;
    }
    void fullscreen()
    {
        QFETCH(std::optional<WorkspaceWindow>, active);
        QFETCH(QList<WorkspaceWindow>, stacked);
        QFETCH(QRectF, screen);
        QFETCH(bool, expected);
        ScriptedWorkspace workspace;
        ManualClock clock;
        workspace.activePlacement = active;
        workspace.stackedPlacements = stacked;
        // A new probe for each row starts without a cached answer, so rows cannot influence one
        // another.
        IslandFullscreenProbe probe(workspace, clock, ownPid);
        QCOMPARE(probe.hasFullscreenWindow(screen), expected);
    }

    // One cached answer per screen: young answers stand, old ones are asked again; while this
    // application is in front its own windows are never judged.
    void fullscreenCache()
    {
        ScriptedWorkspace workspace;
        ManualClock clock;
        IslandFullscreenProbe probe(workspace, clock, ownPid);
        workspace.activePlacement = WorkspaceWindow{QRect(0, 0, 1920, 1080), true, 77};
        QVERIFY(probe.hasFullscreenWindow(primary.frame));

        workspace.activePlacement.reset();
        clock.advance(IslandFullscreenProbe::cacheMs - 1);
        QVERIFY(probe.hasFullscreenWindow(primary.frame));
        // The answer's age is now exactly the cache's lifetime, which already counts as expired,
        // so the vanished window is noticed.
        clock.advance(1);
        QVERIFY(!probe.hasFullscreenWindow(primary.frame));

        // Our own window in front: the last answer carries on while it is young enough.
        workspace.activePlacement = WorkspaceWindow{QRect(0, 0, 1920, 1080), true, 77};
        // The "no" from a moment ago is still young on this clock and would hide the new window,
        // so the cache is dropped first.
        probe.invalidate();
        QVERIFY(probe.hasFullscreenWindow(primary.frame));
        workspace.activePlacement = WorkspaceWindow{QRect(0, 0, 100, 100), false, ownPid};
        // Old enough for an ordinary answer to expire. The small window in front would yield "no"
        // if it were judged, so the "yes" that follows can only be the earlier answer.
        clock.advance(IslandFullscreenProbe::cacheMs);
        QVERIFY(probe.hasFullscreenWindow(primary.frame));
        // The longer allowance for the own application has now run out as well, and with nothing
        // left to carry on the answer falls back to "no".
        clock.advance(IslandFullscreenProbe::ownApplicationCacheMs);
        QVERIFY(!probe.hasFullscreenWindow(primary.frame));

        // Another screen does not read the first one's answer.
        workspace.activePlacement = WorkspaceWindow{QRect(0, 0, 1920, 1080), true, 77};
        probe.invalidate();
        QVERIFY(probe.hasFullscreenWindow(primary.frame));
        // Asked at the same instant as the primary, so a cache shared between screens would
        // wrongly return "yes" here.
        QVERIFY(!probe.hasFullscreenWindow(second.frame));
    }

    // The region covers each shape's body and leaves its rounded corners to the window beneath; a
    // shape without a radius is covered whole, and a radius beyond half the height is a capsule.
    void theDrawnRegionLeavesRoundedCornersOut_data()
    {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<double>("radius");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("covered");
        const QRectF pill(100, 200, 280, 36);
        QTest::newRow("capsule: middle") << pill << 18.0 << QPoint(240, 218) << true;
        QTest::newRow("capsule: left end's middle") << pill << 18.0 << QPoint(101, 218) << true;
        QTest::newRow("capsule: top edge") << pill << 18.0 << QPoint(240, 200) << true;
        // The left end's circle is centred at 118, 218; this point is 16 away in both directions,
        // about 22.6 in all, and so outside the radius of 18.
        QTest::newRow("capsule: top left corner") << pill << 18.0 << QPoint(102, 202) << false;
        QTest::newRow("capsule: bottom right corner") << pill << 18.0 << QPoint(377, 233) << false;
        QTest::newRow("capsule: beside it") << pill << 18.0 << QPoint(96, 218) << false;
        // The radius is limited to half the height, 18, so the same corner point as in the plain
        // capsule stays uncovered.
        QTest::newRow("too large a radius") << pill << 40.0 << QPoint(102, 202) << false;
        QTest::newRow("no radius: corner") << pill << 0.0 << QPoint(100, 200) << true;
        QTest::newRow("circle: corner") << QRectF(10, 10, 34, 34) << 17.0 << QPoint(12, 12) << false;
        QTest::newRow("circle: centre") << QRectF(10, 10, 34, 34) << 17.0 << QPoint(27, 27) << true;
        // The shape spans 10.4 to 30.4 across and 10.4 to 20.4 down, so it touches pixel 30, 20.
        // Rounding to the nearest whole rectangle would end at 29, 19 and cut that pixel off.
        QTest::newRow("fractional edges are taken outward")
            << QRectF(10.4, 10.4, 20, 10) << 0.0 << QPoint(30, 20) << true;
    }
    void theDrawnRegionLeavesRoundedCornersOut()
    {
        QFETCH(QRectF, rect);
        QFETCH(double, radius);
        QFETCH(QPoint, point);
        QFETCH(bool, covered);
        QCOMPARE(IslandDrawnShapes::region({{rect, radius}}).contains(point), covered);
    }
    void theDrawnRegionIsTheUnionOfTheShapes()
    {
        const QRegion both = IslandDrawnShapes::region({{QRectF(0, 0, 40, 20), 10}, {QRectF(60, 0, 34, 34), 17}});
        QVERIFY(both.contains(QPoint(20, 10)));
        QVERIFY(both.contains(QPoint(77, 17)));
        // Lies in the gap between the shapes, from 40 to 60, which a common bounding rectangle
        // would have covered.
        QVERIFY(!both.contains(QPoint(50, 10)));
        QVERIFY(IslandDrawnShapes::region({}).isEmpty());
    }

    // Only what is shown cuts the window: a shape whose parent is fading out (a satellite at
    // opacity 0) or hidden covers nothing, however visible the shape itself is.
    void onlyShownShapesCutTheWindow_data()
    {
        QTest::addColumn<double>("parentOpacity");
        QTest::addColumn<bool>("parentVisible");
        QTest::addColumn<double>("opacity");
        QTest::addColumn<bool>("cuts");
        QTest::newRow("shown") << 1.0 << true << 1.0 << true;
        // A region has no partial coverage, so a shape that is still fading counts in full until
        // its opacity reaches 0.
        QTest::newRow("half faded") << 0.5 << true << 1.0 << true;
        // In Qt Quick a child keeps its own opacity and visible flag under a transparent parent,
        // so the parents' opacity has to be looked at too. Hiding a parent, by contrast, makes the
        // child report itself as hidden.
        QTest::newRow("parent faded out") << 0.0 << true << 1.0 << false;
        QTest::newRow("parent hidden") << 1.0 << false << 1.0 << false;
        QTest::newRow("itself faded out") << 1.0 << true << 0.0 << false;
    }
    void onlyShownShapesCutTheWindow()
    {
        QFETCH(double, parentOpacity);
        QFETCH(bool, parentVisible);
        QFETCH(double, opacity);
        QFETCH(bool, cuts);
        QQuickItem root;
        root.setSize(QSizeF(400, 100));
        // Passing the parent sets both the visual and the owning parent. The items are destroyed
        // in reverse order, children first, so no parent is left to delete an item that lives on
        // the stack.
        QQuickItem satellite(&root);
        satellite.setPosition(QPointF(300, 20));
        satellite.setSize(QSizeF(60, 60));
        satellite.setOpacity(parentOpacity);
        satellite.setVisible(parentVisible);
        QQuickItem circle(&satellite);
        circle.setSize(QSizeF(40, 40));
        circle.setOpacity(opacity);
        // This property is what makes an item count as a shape: the root and the satellite lack it
        // and are not listed. Half the side of 40 makes it a circle.
        circle.setProperty("drawnShapeRadius", 20.0);

        const auto items = IslandDrawnShapes::declaringItems(&root);
        // The item is found in every row, even when hidden or transparent; whether it is shown is
        // decided afterwards, when the shapes are taken from the list.
        QCOMPARE(items.size(), 1);
        const QList<IslandDrawnShape> shapes = IslandDrawnShapes::shapesOf(items, &root);
        QCOMPARE(shapes.size(), cuts ? 1 : 0);
        // The rectangle is in the root's coordinates: the satellite's position 300, 20 with the
        // circle's own size of 40, not the satellite's 60.
        if (cuts)
            QCOMPARE(shapes.first(), (IslandDrawnShape{QRectF(300, 20, 40, 40), 20.0}));
    }
};

// A core application is enough, since the items are never placed in a window and nothing is
// rendered.
QTEST_GUILESS_MAIN(TestIslandPanelGeometry)
#include "tst_island_panel_geometry.moc"
