import QtQuick
import Nolvar.DesignSystem

// A soft light sweeping along the resting pill once every `period` seconds.
Item {
    id: glow

    property real period: 5
    property real phase: 0

    FrameAnimation {
        running: glow.visible
        onTriggered: glow.phase = (glow.phase + frameTime / glow.period) % 1
    }

    Rectangle {
        width: parent.width * 0.6
        height: parent.height
        radius: height / 2
        x: (parent.width + width) * glow.phase - width
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 0.5; color: Qt.rgba(1, 1, 1, 0.22) }
            GradientStop { position: 1; color: "transparent" }
        }
    }
}
