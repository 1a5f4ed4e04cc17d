import QtQuick
import Nolvar.DesignSystem

// Dictation works in any application: six application tiles on a circle around a glowing
// microphone, each joined to it by a thin line. Every 0.9 s the highlight moves on to the next tile
// clockwise, lighting its tile and line, while the microphone pulses gently all the time.
Item {
    id: visual

    // Passed along by the dispatcher; the picture looks the same either way.
    property bool listening: false
    // The lit tile, 0 (top) to 5, clockwise.
    property int active: 0
    // 0 to 1 and back, 1.4 s each way: the microphone's swell and glow.
    property real pulse: 0

    readonly property var tiles: ["bubble.left.and.bubble.right.fill", "envelope.fill", "doc.text.fill",
        "terminal.fill", "safari.fill", "note.text"]
    readonly property point centre: Qt.point(width / 2, height / 2)
    readonly property real circleRadius: 0.36 * Math.min(width, height)

    function tilePoint(index) {
        const theta = 2 * Math.PI * index / 6 - Math.PI / 2
        return Qt.point(centre.x + circleRadius * Math.cos(theta), centre.y + circleRadius * Math.sin(theta))
    }

    implicitHeight: 200

    DecorationTimeline { id: gate }
    // The beat keeps going; only a tick that may move the highlight does.
    ClockTimer {
        interval: 900
        running: true
        onTriggered: if (gate.open) visual.active = (visual.active + 1) % 6
    }
    Swing on pulse {
        halfPeriod: 1400
        running: !UiEnvironment.reduceMotion
    }

    Repeater {
        model: 6
        ConnectorLine {
            required property int index
            objectName: "line" + index
            anchors.fill: parent
            from: visual.centre
            to: visual.tilePoint(index)
            lit: index === visual.active
            layer.enabled: Nolvar.effects && lit
            layer.effect: Shadow { color: Qt.rgba(Nolvar.violet.r, Nolvar.violet.g, Nolvar.violet.b, 0.35); radius: 5 }
        }
    }
    Repeater {
        model: 6
        AppTile {
            required property int index
            readonly property point point: visual.tilePoint(index)
            objectName: "tile" + index
            x: point.x - width / 2
            y: point.y - height / 2
            width: 46
            height: 46
            symbol: visual.tiles[index]
            lit: index === visual.active
            scale: lit ? 1.08 : 1
            Behavior on scale { NumberAnimation { duration: Theme.smooth.response * 1000; easing.type: Easing.OutCubic } }
        }
    }
    Item {
        objectName: "mic"
        x: visual.centre.x - width / 2
        y: visual.centre.y - height / 2
        width: 54
        height: 54
        scale: 0.98 + 0.06 * visual.pulse

        GradientFill {
            anchors.fill: parent
            radius: 27
            gradient: Nolvar.gradient
            layer.enabled: Nolvar.effects
            // The glow swells by its strength, never its reach: a blur is built around its radius,
            // so a radius that moved would build and compile a new one every frame.
            layer.effect: Shadow {
                color: Qt.rgba(Nolvar.violet.r, Nolvar.violet.g, Nolvar.violet.b, 0.35 + 0.3 * visual.pulse)
                radius: 14
            }
        }
        SymbolIcon {
            anchors.centerIn: parent
            width: 20
            height: 20
            symbol: "mic.fill"
            color: "white"
        }
    }
}
