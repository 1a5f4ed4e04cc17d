import QtQuick
import Nolvar.DesignSystem

// A hover tooltip for the item it is placed in: one line in a dark capsule 34 px above the item
// (or below it for Qt.BottomEdge), drawn over the window's other items, shown once the pointer has rested 0.45 s and gone as soon as it
// leaves. The bubble takes no pointer events: clicks reach what lies beneath, and moving onto it
// counts as leaving. Its text is also the item's accessibility hint.
Item {
    id: tip

    property string text
    property int edge: Qt.TopEdge
    readonly property bool shown: intent.shown
    readonly property alias bubble: bubble

    anchors.fill: parent
    z: 10000

    Binding {
        target: tip.parent ? tip.parent.Accessible : null
        property: "description"
        value: tip.text
        when: tip.parent !== null
    }

    HoverHandler {
        id: hover
    }
    HoverIntent {
        id: intent
        hovered: hover.hovered
    }
    // Where the bubble stands: centred on the item and on its edge, moved in as far as it takes
    // to stay inside the window, and below the item when there is no room above it.
    function placement() {
        const centred = Qt.point((tip.width - bubble.width) / 2, bubble.restY)
        const window = tip.Window.window
        if (!window)
            return centred
        const margin = 8
        const origin = tip.mapToItem(null, 0, 0)
        const x = Math.max(margin - origin.x, Math.min(centred.x, window.width - margin - origin.x - bubble.width))
        let y = centred.y
        if (origin.y + y < margin)
            y = tip.height + 34 - bubble.height
        else if (origin.y + y + bubble.height > window.height - margin)
            y = -34
        return Qt.point(x, y)
    }

    TooltipBubble {
        id: bubble
        // The bubble stands over the whole window, not inside the item: a panel that clips what it
        // holds would cut it. Its place is worked out beside the item and carried over.
        parent: tip.Window.window ? tip.Window.window.contentItem : tip
        z: 10000
        readonly property real restY: tip.edge === Qt.BottomEdge ? tip.height + 34 - height : -34
        // Where the item stands is read afresh after every frame while the bubble shows: no binding
        // follows an item that its parents carry or lay out later (a growing panel, a row placing
        // its children), and a place worked out once would leave the bubble over whatever moves in.
        function reposition() {
            const beside = intent.shown ? tip.placement() : Qt.point((tip.width - width) / 2, restY)
            const at = tip.mapToItem(parent, beside.x, beside.y)
            if (at.x !== x)
                x = at.x
            if (at.y !== y)
                y = at.y
        }
        Component.onCompleted: reposition()
        onWidthChanged: reposition()
        onHeightChanged: reposition()
        onParentChanged: reposition()
        Connections {
            target: intent
            function onShownChanged() { bubble.reposition() }
        }
        Connections {
            target: bubble.visible ? tip.Window.window : null
            function onFrameSwapped() { bubble.reposition() }
        }
        text: tip.text
        opacity: intent.shown ? 1 : 0
        scale: intent.shown ? 1 : 0.94
        visible: opacity > 0

        Behavior on opacity { NumberAnimation { duration: 140; easing.type: Easing.OutQuad } }
        Behavior on scale { NumberAnimation { duration: 140; easing.type: Easing.OutQuad } }
    }
}
