import QtQuick
import Nolvar.DesignSystem

// The tooltip's capsule: white text at its full width on near-black, with a soft shadow.
Item {
    id: bubble

    property string text

    width: implicitWidth
    height: implicitHeight
    // A window that draws only its shapes covers the capsule, not its corners.
    property real drawnShapeRadius: height / 2
    implicitWidth: label.implicitWidth + 28
    implicitHeight: label.implicitHeight + 16
    layer.enabled: Nolvar.effects && visible
    layer.effect: Shadow { color: Qt.rgba(0, 0, 0, 0.45); radius: 10; verticalOffset: 4 }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Nolvar.hex(0x000000, 0.92)
        border.width: 1
        border.color: Nolvar.hex(0xFFFFFF, 0.08)
    }
    Text {
        id: label
        anchors.centerIn: parent
        text: bubble.text
        textFormat: Text.PlainText
        font: Theme.sans(12, Font.Medium)
        color: "white"
        wrapMode: Text.NoWrap
    }
}
