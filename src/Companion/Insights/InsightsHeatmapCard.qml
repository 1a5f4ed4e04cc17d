import QtQuick
import Nolvar.DesignSystem

// Thirty square cells, oldest day at the left and today at the right, lit by the minutes
// dictated against the busiest day; each names its day and minutes on hover.
Item {
    id: card

    // Each {dayKey, tooltip, heat}: 0 unlit, 1 to 3 ever stronger violet.
    property var cells: []
    readonly property var heatColors: [Nolvar.hex(0xFFFFFF, 0.04),
                                       Qt.rgba(Nolvar.violet.r, Nolvar.violet.g, Nolvar.violet.b, 0.45),
                                       Qt.rgba(Nolvar.violet.r, Nolvar.violet.g, Nolvar.violet.b, 0.7),
                                       Nolvar.violet]

    implicitHeight: column.implicitHeight + 44

    NolvarInset {
        anchors.fill: parent
        radius: 16
    }
    Column {
        id: column
        x: 24
        y: 22
        width: card.width - 48
        spacing: 14

        Eyebrow { text: qsTr("30-DAY HEATMAP") }
        Column {
            width: parent.width
            spacing: 10
            Row {
                id: cellsRow
                objectName: "heatCells"
                width: parent.width
                spacing: 6
                readonly property real side: Math.max(0, (width - 29 * spacing) / 30)
                Repeater {
                    model: card.cells
                    Rectangle {
                        required property var modelData
                        width: cellsRow.side
                        height: cellsRow.side
                        radius: 4
                        color: card.heatColors[modelData.heat]
                        Tooltip { text: modelData.tooltip; edge: Qt.TopEdge }
                    }
                }
            }
            Item {
                width: parent.width
                height: less.implicitHeight
                Text {
                    id: less
                    text: qsTr("less")
                    color: Nolvar.textMute
                    font: Nolvar.tracked(Nolvar.mono(10, Font.Medium), 1.6, false)
                }
                Text {
                    anchors.right: parent.right
                    text: qsTr("more")
                    color: Nolvar.textMute
                    font: Nolvar.tracked(Nolvar.mono(10, Font.Medium), 1.6, false)
                }
            }
        }
    }
}
