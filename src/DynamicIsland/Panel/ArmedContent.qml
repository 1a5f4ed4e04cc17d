import QtQuick
import Nolvar.DynamicIsland

// Always-on, waiting for speech: one thin line that rises quickly with the level and settles
// slowly.
Item {
    id: armed

    required property IslandViewModel model

    IslandArmedLine {
        objectName: "armedLine"
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        visible: width >= 1 && height >= 1
        targetLevel: armed.model.levels.armedLevel
    }
}
