import QtQuick
import Nolvar.DesignSystem

// One large figure over its caption on a recessed card that fills the width it is given.
Item {
    id: card

    property string value
    property string label
    property real valueSize: 40

    // Read as one figure with its caption.
    Accessible.role: Accessible.StaticText
    Accessible.name: value + " " + label
    implicitWidth: column.implicitWidth + 48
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
        spacing: 10

        Text {
            text: card.value
            textFormat: Text.PlainText
            color: Nolvar.text
            // Large figures read better set tight.
            font: Nolvar.tracked(Nolvar.sans(card.valueSize, Font.Medium), -0.035 * card.valueSize)
        }
        BodySub {
            width: parent.width
            text: card.label
            Accessible.ignored: true
        }
    }
}
