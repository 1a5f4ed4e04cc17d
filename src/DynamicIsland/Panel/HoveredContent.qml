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
            delegate: IslandChip {
                required property var modelData
                chip: modelData
                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                font: Nolvar.tracked(Theme.mono(9.5, Font.DemiBold), 1.0, false)
                horizontalPadding: 7
                hoverScale: 1.04
                onTapped: hovered.model.selectMode(modelData.id)
            }
        }
    }

    SpeakChip {
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: 6
        hotkeyName: hovered.model.hotkeyName
        onTapped: hovered.model.speak()
    }
}
