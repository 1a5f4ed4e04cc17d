import QtQuick
import Nolvar.DesignSystem

// The looping clips, drawn with the design system's own items: `clip` names the clip, `phase`
// runs from 0 to 1 over one loop. Every motion is a whole number of cycles of `phase`, so that the
// last frame is the first and the clip loops without a seam.
Item {
    id: scene

    property string clip: "nolvar-wave"
    property real phase: 0

    readonly property real turn: 2 * Math.PI * phase
    // The wave's own clock swings to and fro within the loop instead of running on.
    readonly property real waveTime: 1.6 * Math.sin(turn) + 0.6 * Math.sin(2 * turn)

    width: 640
    height: 360

    Rectangle {
        anchors.fill: parent
        color: Nolvar.ink
    }
    RadialGlow {
        anchors.fill: parent
        radius: 420
        centre: Qt.point(scene.width * (0.32 + 0.06 * Math.sin(scene.turn)), scene.height * 0.9)
        colors: [Qt.rgba(Nolvar.pink.r, Nolvar.pink.g, Nolvar.pink.b, 0.30), "transparent"]
        stops: [0, 1]
    }

    // The brand wave, breathing: the window's backdrop and the onboarding's hero.
    DictateWaveCanvas {
        visible: scene.clip === "nolvar-wave"
        anchors.centerIn: parent
        width: parent.width * 0.8
        height: 150
        time: scene.waveTime
        resolve: 0.5 + 0.5 * Math.sin(scene.turn)
        level: 0.25 + 0.2 * Math.sin(2 * scene.turn)
    }

    // Double-press and hold on a touchpad: two taps, then the wave rises while the finger stays.
    Item {
        visible: scene.clip === "onboarding-trackpad"
        anchors.fill: parent
        // Two taps in the first fifth of the loop, a hold until four fifths, then the release.
        readonly property real tapOne: Math.max(0, 1 - Math.abs(scene.phase - 0.06) / 0.05)
        readonly property real tapTwo: Math.max(0, 1 - Math.abs(scene.phase - 0.18) / 0.05)
        readonly property real hold: scene.phase < 0.2 ? 0 : scene.phase < 0.28 ? (scene.phase - 0.2) / 0.08
                                   : scene.phase < 0.78 ? 1 : scene.phase < 0.88 ? 1 - (scene.phase - 0.78) / 0.1 : 0
        Rectangle {
            id: pad
            x: 70
            anchors.verticalCenter: parent.verticalCenter
            width: 200
            height: 140
            radius: 18
            color: Qt.rgba(1, 1, 1, 0.04)
            border.width: 1.5
            border.color: Qt.rgba(Nolvar.pink.r, Nolvar.pink.g, Nolvar.pink.b, 0.35 + 0.5 * parent.hold)
            Rectangle {
                anchors.centerIn: parent
                readonly property real press: Math.max(parent.parent.tapOne, parent.parent.tapTwo, parent.parent.hold)
                width: 26 + 30 * press
                height: width
                radius: width / 2
                color: Qt.rgba(Nolvar.pink.r, Nolvar.pink.g, Nolvar.pink.b, 0.25 + 0.6 * press)
            }
        }
        DictateWaveCanvas {
            x: pad.x + pad.width + 50
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - 60
            height: 120
            time: scene.waveTime
            resolve: 1 - parent.hold
            level: 0.7 * parent.hold * (0.6 + 0.4 * Math.abs(Math.sin(6 * scene.turn)))
        }
    }

    // The wake word heard, then the phrase after it.
    Item {
        visible: scene.clip === "onboarding-wake"
        anchors.fill: parent
        readonly property real word: scene.phase < 0.1 ? scene.phase / 0.1 : scene.phase < 0.3 ? 1
                                   : scene.phase < 0.4 ? 1 - (scene.phase - 0.3) / 0.1 : 0
        readonly property real speech: scene.phase < 0.35 ? 0 : scene.phase < 0.45 ? (scene.phase - 0.35) / 0.1
                                     : scene.phase < 0.85 ? 1 : scene.phase < 0.95 ? 1 - (scene.phase - 0.85) / 0.1 : 0
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 70
            text: "\u201CNolvar\u201D"
            font: Nolvar.tracked(Nolvar.sans(40, Font.DemiBold), -0.5)
            color: Nolvar.text
            opacity: parent.word
            scale: 0.92 + 0.08 * parent.word
        }
        DictateWaveCanvas {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 180
            width: parent.width * 0.78
            height: 120
            time: scene.waveTime
            resolve: 1 - parent.speech
            level: 0.75 * parent.speech * (0.55 + 0.45 * Math.abs(Math.sin(5 * scene.turn)))
        }
    }

    // Always listening: the wave rises with each sentence and settles in the pauses.
    DictateWaveCanvas {
        visible: scene.clip === "onboarding-always-on"
        anchors.centerIn: parent
        width: parent.width * 0.82
        height: 140
        time: scene.waveTime
        readonly property real voice: Math.pow(Math.max(0, Math.sin(2 * scene.turn)), 2)
        resolve: 1 - voice
        level: 0.8 * voice * (0.6 + 0.4 * Math.abs(Math.sin(9 * scene.turn)))
    }
}
