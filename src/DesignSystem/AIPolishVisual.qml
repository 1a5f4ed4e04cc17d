import QtQuick
import Nolvar.DesignSystem

// The AI polish on a small card: the rambling sentence as said, and beneath it the clean one the
// assistant would paste. Every 1.6 s the raw sentence dims and is struck through while the polished
// one rises into view over a gradient underline, then it all runs back.
Item {
    id: visual

    // Passed along by the dispatcher; the card looks the same either way.
    property bool listening: false
    // 0: the sentence as said; 1: polished.
    property real phase: 0

    implicitHeight: card.implicitHeight

    function restartLoop() {
        if (!gate.onScreen || !gate.appActive)
            return
        loop.stop()
        delay.stop()
        if (UiEnvironment.reduceMotion) {
            // Without motion the card shows its point, the polished sentence, and stays.
            phase = 1
            return
        }
        phase = 0
        delay.restart()
    }

    DecorationTimeline {
        id: gate
        onOnScreenChanged: if (onScreen) visual.restartLoop()
        onAppActiveChanged: if (appActive) visual.restartLoop()
    }
    Connections {
        target: UiEnvironment
        function onReduceMotionChanged() { visual.restartLoop() }
    }
    Component.onCompleted: restartLoop()

    Swing on phase {
        id: loop
        running: false
        halfPeriod: 1600
    }
    // The loop sets in a moment after each restart.
    Timer {
        id: delay
        interval: 300
        onTriggered: loop.start()
    }

    NolvarInset {
        anchors.fill: card
        radius: 14
    }
    Column {
        id: card
        width: parent.width
        padding: 18
        spacing: 14

        Column {
            width: parent.width - 36
            spacing: 5

            Text {
                text: qsTr("YOU SAID")
                font: Nolvar.tracked(Nolvar.mono(9, Font.Medium), 1.6)
                color: Nolvar.textMute
            }
            Text {
                objectName: "raw"
                width: parent.width
                text: qsTr("um so like i think we should ship it tomorrow i guess")
                readonly property font plain: Nolvar.sans(13, Font.Normal)
                readonly property bool struck: visual.phase > 0.4
                // Struck through in the sentence's own colour.
                font: Qt.font({ family: plain.family, weight: plain.weight, pointSize: plain.pointSize, strikeout: struck })
                color: Nolvar.textDim
                opacity: 1 - 0.45 * visual.phase
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
        Column {
            objectName: "polished"
            width: parent.width - 36
            spacing: 5
            opacity: 0.15 + 0.85 * visual.phase
            transform: Translate { y: 6 * (1 - visual.phase) }

            Row {
                spacing: 6
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 10
                    height: 10
                    symbol: "sparkles"
                    color: Nolvar.violet
                    opacity: 0.4 + 0.6 * visual.phase
                }
                Text {
                    text: qsTr("NOLVAR POLISHED")
                    font: Nolvar.tracked(Nolvar.mono(9, Font.Medium), 1.6)
                    color: Nolvar.violet
                }
            }
            Text {
                id: polished
                width: Math.min(implicitWidth, parent.width)
                text: qsTr("I think we should ship it tomorrow.")
                font: Nolvar.sans(15, Font.Medium)
                color: Nolvar.text
                wrapMode: Text.Wrap
                maximumLineCount: 2

                GradientFill {
                    objectName: "underline"
                    y: parent.height - height + 6
                    width: parent.width
                    height: 1.5
                    radius: 1
                    gradient: Nolvar.gradient
                    opacity: visual.phase
                    transform: Scale { xScale: visual.phase }
                }
            }
        }
    }
}
