import QtQuick
import Nolvar.DesignSystem

// Hands-free dictation listens to its owner only: five voice rows, four faint and anonymous, the
// middle one bright in the accent gradient, locked, and swelling with the owner's live level.
Item {
    id: visual

    property real audioLevel: 0
    property bool listening: false

    // Listening or audible: 60 redraws a second, else 24.
    readonly property bool live: listening || audioLevel > 0.01
    readonly property real ownerLevel: Math.max(0, Math.min(1, audioLevel))
    // Other voices by their seed, in row order, with the owner in the middle.
    readonly property var rows: [11, 29, 0, 47, 83]

    implicitHeight: 180

    DecorationTimeline {
        id: timeline
        objectName: "timeline"
        interval: visual.live ? 1 / 60 : 1 / 24
    }

    Column {
        anchors.centerIn: parent
        width: parent.width
        spacing: 14

        Repeater {
            model: visual.rows

            Row {
                id: row
                required property int modelData
                readonly property bool owner: modelData === 0
                objectName: owner ? "owner" : "voice" + modelData
                x: 4
                spacing: 10

                MiniWave {
                    anchors.verticalCenter: parent.verticalCenter
                    width: visual.width - 8 - 10 - 30
                    height: row.owner ? 30 : 22
                    time: timeline.time + row.modelData
                    live: row.owner ? visual.ownerLevel : 0
                    amplitude: row.owner ? 1 : 0.35
                    speed: row.owner ? 2.4 : 0.8 + 0.12 * (row.modelData % 5)
                    colors: row.owner ? [Nolvar.pink, Nolvar.violet, Nolvar.blue] : [Qt.rgba(Nolvar.text.r, Nolvar.text.g, Nolvar.text.b, 0.16)]
                    opacity: row.owner ? 1 : 0.5
                }
                Item {
                    width: 30
                    height: 30

                    Item {
                        objectName: "lock"
                        anchors.fill: parent
                        visible: row.owner
                        layer.enabled: Nolvar.effects
                        layer.effect: Shadow { color: Qt.rgba(Nolvar.violet.r, Nolvar.violet.g, Nolvar.violet.b, 0.45); radius: 10 }

                        Rectangle {
                            anchors.fill: parent
                            radius: 15
                            color: Nolvar.hex(0x000000, 0.3)
                        }
                        GradientStroke {
                            anchors.fill: parent
                            radius: 15
                            gradient: Nolvar.gradient
                        }
                        SymbolIcon {
                            anchors.centerIn: parent
                            width: 12
                            height: 12
                            symbol: "lock.fill"
                            color: Nolvar.violet
                        }
                    }
                }
            }
        }
    }
}
