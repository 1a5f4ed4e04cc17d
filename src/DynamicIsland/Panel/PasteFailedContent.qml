import QtQuick
import Nolvar.DesignSystem
import Nolvar.DynamicIsland

// The text that could not be pasted, scrolling when long, and the shortcut that pastes it later;
// tapping copies it.
Item {
    id: failed

    required property IslandViewModel model

    Column {
        anchors.centerIn: parent
        width: parent.width - 32
        spacing: 1
        Marquee {
            objectName: "pasteFailedText"
            width: parent.width
            text: failed.model.text
            scrolling: failed.model.textScrolls
            color: Theme.fg
            font.pointSize: 11.5 * 0.75
            font.weight: Font.Medium
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Couldn't paste · click to copy · Ctrl+Alt+V pastes it")
            color: Theme.fg3
            font.pointSize: 9 * 0.75
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: failed.model.tapPasteFailed()
    }
}
