import QtQuick
import Nolvar.DesignSystem
import Nolvar.DynamicIsland

// While recording: a red dot, the live voice wave and the time so far.
Item {
    id: listening

    required property IslandViewModel model

    Row {
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        spacing: 10

        Rectangle {
            id: dot
            anchors.verticalCenter: parent.verticalCenter
            width: 8
            height: 8
            radius: 4
            color: Theme.pink
        }
        VoiceWave {
            objectName: "listeningWave"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - dot.width - elapsed.width - 2 * parent.spacing
            height: 28
            level: listening.model.levels.listeningLevel
        }
        Text {
            id: elapsed
            anchors.verticalCenter: parent.verticalCenter
            text: listening.model.elapsedText(listening.model.levels.listeningElapsed)
            color: Qt.rgba(1, 1, 1, 0.62)
            font.family: Nolvar.mono(10.5, Font.DemiBold).family
            font.pointSize: 10.5 * 0.75
            font.weight: Font.DemiBold
        }
    }
}
