import QtQuick
import Nolvar.DesignSystem

// Dictation tuned per application: four tiles in a row, a glowing bar sweeping under them from
// left to right, each visited tile lighting up with a small gear badge; after the fourth tile the
// pass starts over.
Item {
    id: visual

    // Passed along by the dispatcher; the picture looks the same either way.
    property bool listening: false
    // The tile under the sweep, −1 for none.
    property int sweep: -1
    // The tiles visited in this pass.
    property var tuned: []

    readonly property var tiles: [
        { symbol: "bubble.left.and.bubble.right.fill", label: qsTr("CHAT") },
        { symbol: "envelope.fill", label: qsTr("MAIL") },
        { symbol: "doc.text.fill", label: qsTr("DOCS") },
        { symbol: "terminal.fill", label: qsTr("CODE") }
    ]

    function sweepX(width) {
        return sweep < 0 ? 0 : (sweep + 0.1) * (width * 0.25)
    }
    // Starts the pass over, when the picture may move.
    function startSweep() {
        if (!gate.open)
            return
        sweep = -1
        tuned = []
    }
    function advance() {
        const next = sweep + 1
        if (next < 4) {
            sweep = next
            tuned = tuned.concat([next])
        } else {
            sweep = -1
            tuned = []
        }
    }

    implicitHeight: 150

    DecorationTimeline {
        id: gate
        onOnScreenChanged: if (onScreen) visual.startSweep()
        onAppActiveChanged: if (appActive) visual.startSweep()
    }
    Component.onCompleted: startSweep()
    ClockTimer {
        interval: 850
        running: true
        onTriggered: if (gate.open) visual.advance()
    }

    Column {
        anchors.centerIn: parent
        width: parent.width
        spacing: 14

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 14

            Repeater {
                model: visual.tiles

                Column {
                    id: tile
                    required property var modelData
                    required property int index
                    readonly property bool isTuned: visual.tuned.indexOf(index) >= 0
                    readonly property bool isActive: visual.sweep === index
                    objectName: "tile" + index
                    spacing: 8
                    scale: isActive ? 1.05 : 1
                    Behavior on scale { NumberAnimation { duration: Theme.smooth.response * 1000; easing.type: Easing.OutCubic } }

                    AppTile {
                        width: 60
                        height: 60
                        radius: 14
                        symbolSize: 22
                        symbol: tile.modelData.symbol
                        lit: tile.isActive
                        bright: tile.isTuned || tile.isActive

                        Item {
                            objectName: "badge"
                            x: parent.width - width + 6
                            y: -6
                            width: 17
                            height: 17
                            scale: tile.isTuned ? 1 : 0.7
                            Behavior on scale { NumberAnimation { duration: Theme.snappy.response * 1000; easing.type: Easing.OutCubic } }
                            layer.enabled: Nolvar.effects && tile.isTuned
                            layer.effect: Shadow { color: Qt.rgba(Nolvar.violet.r, Nolvar.violet.g, Nolvar.violet.b, 0.5); radius: 6 }

                            Rectangle {
                                anchors.fill: parent
                                radius: width / 2
                                color: Nolvar.hex(0x000000, tile.isTuned ? 0.5 : 0.25)
                            }
                            SymbolIcon {
                                anchors.centerIn: parent
                                width: 11
                                height: 11
                                symbol: "gearshape.fill"
                                color: tile.isTuned ? Nolvar.violet : Nolvar.textFaint
                            }
                        }
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: tile.modelData.label
                        font: Nolvar.tracked(Nolvar.mono(8.5, Font.Medium), 1.4)
                        color: tile.isTuned || tile.isActive ? Nolvar.textDim : Nolvar.textMute
                    }
                }
            }
        }
        Item {
            width: parent.width
            height: 2

            GradientFill {
                objectName: "sweepBar"
                x: visual.sweepX(parent.width)
                width: parent.width * 0.25 * 0.8
                height: 2
                radius: 1
                gradient: Nolvar.gradient
                opacity: visual.sweep >= 0 ? 0.9 : 0
                layer.enabled: Nolvar.effects
                layer.effect: Shadow { color: Qt.rgba(Nolvar.violet.r, Nolvar.violet.g, Nolvar.violet.b, 0.5); radius: 6 }
                Behavior on x { enabled: visual.sweep >= 0; NumberAnimation { duration: Theme.smooth.response * 1000; easing.type: Easing.OutCubic } }
            }
        }
    }
}
