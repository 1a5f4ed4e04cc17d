import QtQuick

// A row of chips inside the pill: centred while it fits, else cut at the pill's straight part and
// scrolled sideways by a drag or the wheel, so that a long row never spills over the buttons
// beside the pill and every chip can still be reached whole.
Flickable {
    id: strip

    default property alias chips: row.data
    property alias spacing: row.spacing
    readonly property bool scrolls: row.width > width

    objectName: "chipStrip"
    // Clear of the capsule's round ends, where a chip would be cut by the curve.
    anchors.fill: parent
    anchors.leftMargin: 12
    anchors.rightMargin: 12
    contentWidth: Math.max(row.width, width)
    contentHeight: height
    clip: scrolls
    interactive: scrolls
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds

    Row {
        id: row
        x: Math.max(0, (strip.width - width) / 2)
        anchors.verticalCenter: parent.verticalCenter
    }

    // The row fades out where it goes on: there is more to scroll to on that side.
    component Fade: Rectangle {
        id: fade
        property bool atRight
        parent: strip
        z: 1
        width: 14
        height: strip.height
        x: atRight ? strip.width - width : 0
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: fade.atRight ? "transparent" : "black" }
            GradientStop { position: 1; color: fade.atRight ? "black" : "transparent" }
        }
    }
    Fade {
        objectName: "fadeLeft"
        visible: strip.scrolls && strip.contentX > 0.5
    }
    Fade {
        objectName: "fadeRight"
        atRight: true
        visible: strip.scrolls && strip.contentX < strip.contentWidth - strip.width - 0.5
    }

    // A mouse wheel turns vertically: either way it moves the row along.
    WheelHandler {
        enabled: strip.scrolls
        onWheel: (event) => {
            const delta = event.angleDelta.x !== 0 ? event.angleDelta.x : event.angleDelta.y
            strip.contentX = Math.max(0, Math.min(strip.contentWidth - strip.width, strip.contentX - delta / 2))
        }
    }
}
