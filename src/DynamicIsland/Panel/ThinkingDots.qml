import QtQuick
import Nolvar.DesignSystem

// Three dots pulsing one after another; still while `paused`.
Row {
    id: dots

    property bool paused: false
    property real time: 0

    spacing: 3

    FrameAnimation {
        running: dots.visible && !dots.paused
        onTriggered: dots.time += frameTime
    }

    Repeater {
        model: 3
        Rectangle {
            required property int index
            width: 4
            height: 4
            radius: 2
            color: Theme.fg
            opacity: 0.35 + 0.65 * Math.max(0, Math.sin(dots.time * 5 - index * 0.9))
        }
    }
}
