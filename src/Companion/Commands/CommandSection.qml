import QtQuick
import Nolvar.DesignSystem

// A titled group of rows; the title is shown in capitals.
Column {
    property string heading
    default property alias rows: rowColumn.data

    spacing: 14

    HeadingText {
        objectName: "sectionTitle"
        text: parent.heading
        color: Theme.fg3
        font: Nolvar.tracked(Theme.mono(10, Font.DemiBold), 1.4, true)
    }
    Column {
        id: rowColumn
        width: parent.width
        spacing: 6
    }
}
