import QtQuick
import Nolvar.DesignSystem
import Nolvar.DynamicIsland

// The listening modes to pick from and the speak chip, shown while the pointer rests on the pill.
Item {
    id: hovered

    required property IslandViewModel model

    Row {
        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.leftMargin: 6
        spacing: 4
        Repeater {
            model: hovered.model.modeOptions
            Rectangle {
                required property var modelData
                height: 22
                width: label.implicitWidth + 16
                radius: height / 2
                color: modelData.selected ? Qt.rgba(1, 1, 1, 0.16) : "transparent"
                Text {
                    id: label
                    anchors.centerIn: parent
                    text: modelData.label
                    color: modelData.selected ? Theme.fg : Theme.fg3
                    font: Nolvar.sans(11, Font.Medium)
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: hovered.model.selectMode(modelData.id)
                }
            }
        }
    }

    SpeakChip {
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: 4
        hotkeyName: hovered.model.hotkeyName
        onTapped: hovered.model.speak()
    }
}
