import QtQuick
import Nolvar.DesignSystem

// A ranked list with proportion bars, or a hint while it is empty.
Item {
    id: card

    property string title
    // Each {label, valueText, fraction}.
    property var entries: []
    property string emptyHint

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
        spacing: 12

        Eyebrow { text: card.title }
        Text {
            visible: card.entries.length === 0
            width: parent.width
            text: card.emptyHint
            color: Nolvar.textDim
            font: Nolvar.sans(13, Font.Normal)
            wrapMode: Text.WordWrap
        }
        Column {
            visible: card.entries.length > 0
            width: parent.width
            spacing: 8
            Repeater {
                model: card.entries
                NolvarBarRow {
                    required property var modelData
                    width: parent.width
                    label: modelData.label
                    fraction: modelData.fraction
                    value: modelData.valueText
                }
            }
        }
    }
}
