import QtQuick
import Nolvar.DesignSystem

// Bars that rise with the voice: the level eases in quickly and falls back slowly, and a
// travelling ripple keeps the row alive between words.
Item {
    id: wave

    property real level: 0
    property int bars: 28
    property real shown: 0
    property real time: 0

    FrameAnimation {
        running: wave.visible
        onTriggered: {
            wave.time += frameTime
            const rate = wave.level > wave.shown ? 18 : 6
            wave.shown += (wave.level - wave.shown) * Math.min(1, rate * frameTime)
        }
    }

    Row {
        anchors.centerIn: parent
        spacing: 3
        Repeater {
            model: wave.bars
            Rectangle {
                required property int index
                readonly property real centre: 1 - Math.abs(index - (wave.bars - 1) / 2) / (wave.bars / 2)
                width: 3
                height: Math.max(3, (wave.height - 10) * Math.min(1, 0.15 + wave.shown * centre
                                 * (0.75 + 0.25 * Math.sin(wave.time * 7 + index * 0.6))))
                radius: 1.5
                anchors.verticalCenter: parent.verticalCenter
                color: Qt.rgba(1, 1, 1, 0.55 + 0.45 * centre)
            }
        }
    }
}
