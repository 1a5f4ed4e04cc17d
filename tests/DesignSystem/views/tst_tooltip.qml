import QtQuick
import QtTest
import Nolvar.DesignSystem
import DesignSystemTest

// TestCase itself is never shown: the items under test live in the visible root.
Item {
    id: root
    width: 600
    height: 400

    TestCase {
        id: testCase
        name: "Tooltip"
        when: windowShown

        Component {
            id: scene
            Item {
                anchors.fill: parent
                property alias target: target
                property alias tip: tip
                property alias beneath: beneath
                // What lies where the bubble appears: clicks on the bubble must reach it.
                MouseArea { id: beneath; x: 150; y: 100; width: 300; height: 100 }
                Rectangle {
                    id: target
                    x: 250; y: 200; width: 100; height: 40
                    color: "gray"
                    Tooltip { id: tip; text: "Copy the dictation" }
                }
            }
        }

        Component {
            id: atTheEdges
            Item {
                anchors.fill: parent
                property alias atRight: atRight
                property alias atTop: atTop
                Rectangle {
                    id: atRight
                    x: root.width - 30; y: 200; width: 24; height: 24
                    Tooltip { text: "Check for updates in the background" }
                }
                Rectangle {
                    id: atTop
                    x: 4; y: 4; width: 24; height: 24
                    Tooltip { text: "Adjust how the polish reads" }
                }
            }
        }

        // Near an edge of the window the bubble moves in, or below its item, to stay whole.
        function test_staysInsideTheWindow_data() {
            return [{ tag: "right edge", item: "atRight" }, { tag: "top left corner", item: "atTop" }]
        }
        function test_staysInsideTheWindow(data) {
            const s = createTemporaryObject(atTheEdges, root)
            const item = s[data.item]
            const tip = item.children[0]
            mouseMove(item, 12, 12)
            TestServices.advance(450)
            verify(tip.shown)
            tryCompare(tip.bubble, "opacity", 1)
            const corner = tip.bubble.mapToItem(root, 0, 0)
            verify(corner.x >= 0, "left " + corner.x)
            verify(corner.y >= 0, "top " + corner.y)
            verify(corner.x + tip.bubble.width <= root.width, "right " + (corner.x + tip.bubble.width))
            verify(corner.y + tip.bubble.height <= root.height, "bottom " + (corner.y + tip.bubble.height))
        }

        function init() {
            mouseMove(root, 5, 5)
        }

        function test_shownAfterRestingOnly() {
            const s = createTemporaryObject(scene, root)
            mouseMove(s.target, 50, 20)
            TestServices.advance(290)
            verify(!s.tip.shown)
            TestServices.advance(160)
            verify(s.tip.shown)
            tryCompare(s.tip.bubble, "opacity", 1)
            // Above the view by 34 px, centred, at its full width on one line.
            const corner = s.tip.bubble.mapToItem(s.target, 0, 0)
            compare(corner.y, -34)
            compare(corner.x + s.tip.bubble.width / 2, s.target.width / 2)
            verify(s.tip.bubble.width > s.target.width)
            mouseMove(root, 5, 5)
            verify(!s.tip.shown)
            tryCompare(s.tip.bubble, "visible", false)
        }

        // Screen readers hear the bubble's text as the view's hint, without hovering.
        function test_textIsTheViewsAccessibleHint() {
            const s = createTemporaryObject(scene, root)
            compare(s.target.Accessible.description, "Copy the dictation")
            s.tip.text = "Paste again"
            compare(s.target.Accessible.description, "Paste again")
        }

        function test_leavingWhileWaitingCancelsTheWait() {
            const s = createTemporaryObject(scene, root)
            mouseMove(s.target, 50, 20)
            TestServices.advance(300)
            mouseMove(root, 5, 5)
            mouseMove(s.target, 50, 20)
            TestServices.advance(300)
            verify(!s.tip.shown)
            TestServices.advance(150)
            verify(s.tip.shown)
        }

        function test_bubbleIsNotHitTestable() {
            const s = createTemporaryObject(scene, root)
            let clicks = 0
            s.beneath.clicked.connect(() => ++clicks)
            mouseMove(s.target, 50, 20)
            TestServices.advance(450)
            verify(s.tip.shown)
            tryCompare(s.tip.bubble, "opacity", 1)
            // Pressed while the bubble is fully shown, the press goes through it.
            const centre = s.tip.bubble.mapToItem(root, s.tip.bubble.width / 2, s.tip.bubble.height / 2)
            mousePress(root, centre.x, centre.y)
            verify(s.tip.bubble.visible)
            verify(s.beneath.pressed)
            mouseRelease(root, centre.x, centre.y)
            compare(clicks, 1)
            // Being over the bubble is being off the view.
            mouseMove(root, centre.x, centre.y + 1)
            verify(!s.tip.shown)
        }

        function test_bottomEdge() {
            const s = createTemporaryObject(scene, root)
            s.tip.edge = Qt.BottomEdge
            mouseMove(s.target, 50, 20)
            TestServices.advance(450)
            tryCompare(s.tip.bubble, "scale", 1)
            compare(s.tip.bubble.mapToItem(s.target, 0, 0).y + s.tip.bubble.height, s.target.height + 34)
        }

        Component {
            id: inAClippingPanel
            Item {
                anchors.fill: parent
                property alias target: target
                property alias tip: tip
                Rectangle {
                    x: 200; y: 150; width: 120; height: 40
                    clip: true
                    color: "black"
                    Rectangle {
                        id: target
                        x: 10; y: 8; width: 100; height: 24
                        Tooltip { id: tip; text: "Adjust how the polish reads" }
                    }
                }
            }
        }

        // A panel that clips its content does not cut the bubble: it is drawn over the window.
        function test_notCutByAClippingPanel() {
            const s = createTemporaryObject(inAClippingPanel, root)
            mouseMove(s.target, 50, 12)
            TestServices.advance(450)
            verify(s.tip.shown)
            tryCompare(s.tip.bubble, "opacity", 1)
            for (let up = s.tip.bubble.parent; up; up = up.parent)
                verify(!up.clip, "clipped by " + up)
            const corner = s.tip.bubble.mapToItem(s.target, 0, 0)
            compare(corner.y, -34)
        }
    }
}
