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

    // Icon and text side by side; the text takes what is left and is cut at its end.
    readonly property real textWidth: Math.max(0, Math.min(label.implicitWidth, width - 28 - icon.width - 8))
    readonly property real contentWidth: icon.width + 8 + textWidth

    SymbolIcon {
        id: icon
        objectName: "noticeSymbol"
        x: message.centred ? Math.max(14, (message.width - message.contentWidth) / 2) : 14
        anchors.verticalCenter: parent.verticalCenter
        width: 12
        height: 12
        symbol: message.symbol
        color: message.symbolColor
        Accessible.role: Accessible.Graphic
        Accessible.name: message.symbolName
    }
    Text {
        id: label
        objectName: "noticeText"
        x: icon.x + icon.width + 8
        anchors.verticalCenter: parent.verticalCenter
        width: message.textWidth
        text: message.text
        elide: Text.ElideRight
        maximumLineCount: 1
        color: message.textColor
        font: message.mono ? Nolvar.tracked(Nolvar.mono(10.5, Font.Bold), 1.2, false) : Qt.font({
            family: Qt.application.font.family, pointSize: 11 * 0.75, weight: Font.Medium })
    }
    MouseArea {
        anchors.fill: parent
        onClicked: message.tapped()
    }
}
