import QtQuick
import Nolvar.DynamicIsland

// Always-on, waiting for speech: one thin line that rises quickly with the level and settles
// slowly.
Item {
    id: armed

    required property IslandViewModel model

    IslandArmedLine {
        id: line
        objectName: "armedLine"
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        visible: width >= 1 && height >= 1
        Component.onCompleted: level = armed.model.levels.armedLevel

        FrameAnimation {
            running: line.visible
            onTriggered: line.time += frameTime
        }
        NumberAnimation {
            id: ease
            target: line
            property: "level"
            easing.type: Easing.OutQuad
        }
        Connections {
            target: armed.model.levels
            function onArmedLevelChanged() {
                const next = armed.model.levels.armedLevel
                ease.stop()
                ease.duration = next > line.level ? 220 : 550
                ease.to = next
                ease.start()
            }
        }
    }
}
