import QtQuick
import Nolvar.DesignSystem

// The companion window's backdrop: the ink colour under four large, very faint white glows that
// swing slowly back and forth out of step, and a dark vignette towards the edges. The glows rest
// at their starting points while the desktop asks for less motion, and hold still while the
// backdrop is hidden or the application is in the background.
Item {
    id: background

    enum Accent { Mix, Blue, Violet, Pink }
    // Every accent draws the same picture; the pages name theirs all the same.
    property int accent: NolvarBackground.Mix
    // Set when the backdrop first comes on screen: from then on the glows swing.
    property bool driftFlipped: false
    readonly property bool reduceMotion: UiEnvironment.reduceMotion

    // Centre and drift in unit coordinates of the backdrop, radius as a fraction of its shorter side.
    readonly property var blobs: [
        { cx: 0.18, cy: 0.2, dx: 0.04, dy: 0.03, opacity: 0.1, radiusFraction: 0.56, period: 14 },
        { cx: 0.82, cy: 0.18, dx: -0.035, dy: 0.035, opacity: 0.085, radiusFraction: 0.56, period: 17 },
        { cx: 0.65, cy: 0.88, dx: 0.03, dy: -0.025, opacity: 0.06 * 0.78, radiusFraction: 0.46, period: 15 },
        { cx: 0.14, cy: 0.82, dx: -0.028, dy: -0.022, opacity: 0.05 * 0.72, radiusFraction: 0.4, period: 19 }
    ]

    clip: true

    DecorationTimeline {
        id: gate
        onOnScreenChanged: if (onScreen) background.driftFlipped = true
        Component.onCompleted: if (onScreen) background.driftFlipped = true
    }

    Rectangle {
        anchors.fill: parent
        color: Nolvar.ink
    }

    Repeater {
        model: background.blobs

        RadialGlow {
            id: glow
            required property var modelData
            required property int index
            // 0 at centre − drift, 1 at centre + drift.
            property real swing: 0
            readonly property real direction: background.reduceMotion ? -1 : 2 * swing - 1
            readonly property real glowRadius: Math.min(background.width, background.height) * modelData.radiusFraction

            objectName: "glow" + index
            width: 2 * glowRadius
            height: 2 * glowRadius
            x: (modelData.cx + modelData.dx * direction) * background.width - glowRadius
            y: (modelData.cy + modelData.dy * direction) * background.height - glowRadius
            radius: glowRadius
            colors: [Nolvar.hex(0xFFFFFF, modelData.opacity), Nolvar.hex(0xFFFFFF, 0.55 * modelData.opacity),
                Nolvar.hex(0xFFFFFF, 0)]
            stops: [0, 0.45, 1]

            Swing on swing {
                halfPeriod: glow.modelData.period * 1000
                running: background.driftFlipped && !background.reduceMotion
                paused: running && !gate.open
            }
        }
    }

    RadialGlow {
        objectName: "vignette"
        anchors.fill: parent
        radius: 0.75 * Math.max(background.width, background.height)
        colors: [Nolvar.hex(0x000000, 0), Nolvar.hex(0x000000, 0.3)]
        stops: [0, 1]
    }
}
