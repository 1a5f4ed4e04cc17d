import QtQuick
import Nolvar.DesignSystem

// A short message with a coloured mark before it; tapping it anywhere sends `tapped`.
Item {
    id: message

    property string text
    property bool mono: false
    property color accent: Theme.fg
    signal tapped()

    Row {
        anchors.centerIn: parent
        spacing: 8
        Rectangle {
            width: 6
            height: 6
            radius: 3
            color: message.accent
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, message.width - 40)
            text: message.text
            elide: Text.ElideRight
            color: Theme.fg
            font.family: message.mono ? Nolvar.mono(10.5, Font.Bold).family : Qt.application.font.family
            font.pointSize: (message.mono ? 10.5 : 11) * 0.75
            font.weight: message.mono ? Font.Bold : Font.Medium
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: message.tapped()
    }
}
