import QtQuick
import Nolvar.DesignSystem

// Speech turning into words: a wide wave that follows the microphone level over a thin baseline,
// with the first two words of the line beneath it. A breathing cycle of about nine seconds calms
// the wave and brings the words into focus, then lets them blur again.
Item {
    id: visual

    property real audioLevel: 0
    property bool listening: false
    property string sentence

    // Listening or audible: 60 redraws a second, else 24.
    readonly property bool live: listening || audioLevel > 0.01
    readonly property var words: LeadingWords.of(sentence, 2)
    readonly property real breath: (Math.sin(0.7 * timeline.time) + 1) * 0.5

    implicitHeight: column.implicitHeight

    DecorationTimeline {
        id: timeline
        objectName: "timeline"
        interval: visual.live ? 1 / 60 : 1 / 24
    }

    Column {
        id: column
        width: parent.width
        spacing: 18

        DictateWaveCanvas {
            objectName: "wave"
            width: parent.width
            height: 84
            time: timeline.time
            resolve: visual.breath
            level: visual.audioLevel
        }
        Row {
            objectName: "words"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            opacity: 0.35 + 0.65 * visual.breath
            layer.enabled: Nolvar.effects
            layer.effect: SoftBlur { radius: 2.8 * (1 - visual.breath) }

            Repeater {
                model: visual.words

                Row {
                    required property string modelData
                    required property int index
                    spacing: 10

                    Rectangle {
                        visible: index > 0
                        anchors.verticalCenter: parent.verticalCenter
                        width: 3
                        height: 3
                        radius: 1.5
                        color: Nolvar.violet
                        opacity: 0.6
                    }
                    Text {
                        text: modelData
                        font: Nolvar.tracked(Nolvar.mono(13, Font.Medium), 2)
                        color: Nolvar.text
                        opacity: 0.55 + 0.45 * visual.breath
                    }
                }
            }
        }
    }
}
