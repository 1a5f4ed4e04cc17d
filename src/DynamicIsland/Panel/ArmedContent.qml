import QtQuick
import Nolvar.DynamicIsland

// Always-on, waiting for speech: one thin line that rises quickly with the level and settles
// slowly.
Item {
    id: armed

    required property IslandViewModel model

    // Each frame repaints only the rows the line can reach, not the whole pill: a quiet room's line
    // swings a point either side of the middle. The line keeps the whole pill's height as its canvas.
    Item {
        id: band
        objectName: "armedLineBand"
        readonly property real middle: armed.height / 2
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        y: Math.max(0, Math.floor(middle - line.reach))
        height: Math.min(armed.height, Math.ceil(middle + line.reach)) - y
        clip: true

        IslandArmedLine {
            id: line
            objectName: "armedLine"
            y: -band.y
            width: band.width
            height: armed.height
            visible: width >= 1 && height >= 1
            targetLevel: armed.model.levels.armedLevel
        }
    }
}
