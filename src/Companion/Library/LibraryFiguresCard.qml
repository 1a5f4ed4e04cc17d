import QtQuick
import Nolvar.DesignSystem

// The figures card at the top of a library page: the counts at the left and, at the right, where
// the library is at work; on a window too narrow for both on one line that note moves under the
// counts instead of being drawn over them.
Rectangle {
    id: card

    default property alias figures: statsRow.data
    property alias note: noteColumn.data
    readonly property bool stacked: statsRow.implicitWidth + noteColumn.implicitWidth + 2 * 18 + 24 > width

    height: (stacked ? statsRow.implicitHeight + 12 + noteColumn.implicitHeight
                     : Math.max(statsRow.implicitHeight, noteColumn.implicitHeight)) + 32
    radius: 16
    color: Nolvar.hex(0x000000, 0.22)
    border.width: 1
    border.color: Nolvar.hairline

    Row {
        id: statsRow
        x: 18
        y: 16
        spacing: 14
    }
    Column {
        id: noteColumn
        x: card.stacked ? 18 : card.width - 18 - width
        y: card.stacked ? statsRow.y + statsRow.implicitHeight + 12 : (card.height - height) / 2
        spacing: 4
    }
}
