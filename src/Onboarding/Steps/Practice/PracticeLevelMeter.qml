import QtQuick
import Nolvar.DesignSystem

// The input level while the page's own capture listens: a faint track and a filled capsule as
// wide as the level (clamped to 0...1), never thinner than a 2 pt sliver.
Item {
    id: meter

    property real level: 0
    property color tint: Theme.purple

    implicitHeight: 6

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(1, 1, 1, 0.06)
    }
    Rectangle {
        objectName: "levelFill"
        height: parent.height
        radius: height / 2
        color: meter.tint
        width: Math.max(2, meter.width * Math.min(1, Math.max(0, meter.level)))
        Behavior on width { NumberAnimation { duration: 50; easing.type: Easing.Linear } }
    }
}
