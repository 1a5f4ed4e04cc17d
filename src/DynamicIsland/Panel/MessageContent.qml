import QtQuick
import Nolvar.DesignSystem

// A short notice: its symbol and one line of text, standing together in the middle when
// `centred`, else starting at the left with the text taking the rest of the width. Tapping it
// anywhere sends `tapped`.
Item {
    id: message

    property string text
    property string symbol
    property color symbolColor: Theme.fg
    // What the symbol says to a screen reader.
    property string symbolName
    property bool mono: false
    property bool centred: false
    property color textColor: Theme.fg
    signal tapped()

    Accessible.role: Accessible.StaticText
    Accessible.name: message.text

    Row {
        id: row
        x: message.centred ? Math.max(14, (message.width - width) / 2) : 14
        width: message.centred ? Math.min(implicitWidth, message.width - 28) : message.width - 28
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        SymbolIcon {
            id: icon
            objectName: "noticeSymbol"
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 12
            symbol: message.symbol
            color: message.symbolColor
            Accessible.role: Accessible.Graphic
            Accessible.name: message.symbolName
        }
        Text {
            objectName: "noticeText"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, row.width - icon.width - row.spacing)
            text: message.text
            elide: Text.ElideRight
            maximumLineCount: 1
            color: message.textColor
            font: message.mono ? Nolvar.tracked(Nolvar.mono(10.5, Font.Bold), 1.2, false) : Qt.font({
                family: Qt.application.font.family, pointSize: 11 * 0.75, weight: Font.Medium })
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: message.tapped()
    }
}
