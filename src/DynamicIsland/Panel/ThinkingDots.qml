import QtQuick
import Nolvar.DesignSystem
import Nolvar.DynamicIsland

// Three dots pulsing once a second between faint and full, each 0.2 s behind the one on its left;
// the frames stop while `paused` or off screen, and the last one stays.
Item {
    id: dots

    property bool paused: false
    readonly property alias time: timeline.time

    // 0.25 at the trough, 1 at the crest of dot `index`'s pulse at `time` (seconds).
    function opacityAt(index, time) {
        return 0.25 + 0.75 * (Math.sin(2 * Math.PI * (time - 0.2 * index)) + 1) / 2
    }

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    DecorationTimeline {
        id: timeline
        interval: dots.paused ? 0 : 1 / 24
    }

    Row {
        id: row
        spacing: 6
        Repeater {
            model: 3
            Item {
                required property int index
                objectName: "thinkingDot"
                width: 6
                height: 6
                opacity: dots.opacityAt(index, timeline.time)
                layer.enabled: Nolvar.effects
                layer.effect: Shadow { color: Theme.purple; radius: 6 }
                GradientFill {
                    anchors.fill: parent
                    radius: 3
                    gradient: IslandAccent.diagonal
                }
            }
        }
    }
}
