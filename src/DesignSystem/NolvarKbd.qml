import QtQuick
import Nolvar.DesignSystem

// A keyboard key cap, at its ideal size whatever its container.
Rectangle {
    id: key

    property string text

    width: implicitWidth
    height: implicitHeight
    implicitWidth: label.implicitWidth + 18
    implicitHeight: label.implicitHeight + 8
    radius: 5
    color: Nolvar.hex(0xFFFFFF, 0.06)
    border.width: 1
    border.color: Nolvar.hex(0xFFFFFF, 0.16)

    Text {
        id: label
        anchors.centerIn: parent
        text: key.text
        textFormat: Text.PlainText
        font: Nolvar.mono(11.5, Font.Medium)
        color: Nolvar.text
    }
}
