import QtQuick
import QtQuick.Templates as T
import Nolvar.DesignSystem

// One command on its compact glass card: the icon, the title over a smaller line, and whatever
// the row adds at its end. Tab stops on it and a screen reader reads it whole, as one text.
T.Control {
    id: row

    property string symbol
    property color symbolColor: Theme.fg3
    property string title
    property string subtitle
    default property alias trailing: trailingRow.data

    implicitHeight: Math.max(texts.implicitHeight, trailingRow.implicitHeight) + 24
    focusPolicy: Qt.TabFocus
    // Bound, not constant, so that it holds (ControlAccessibility.h).
    readonly property int accessibleRole: Accessible.StaticText
    Accessible.role: accessibleRole
    Accessible.name: title
    Accessible.description: subtitle

    GlassCardCompact {
        anchors.fill: parent
        cornerRadius: 14
        fill: Theme.surface
        strokeWidth: 1
    }
    FocusRing { control: row; shapeRadius: 14 }
    SymbolIcon {
        x: 14 + 4.5
        anchors.verticalCenter: parent.verticalCenter
        width: 15
        height: 15
        symbol: row.symbol
        color: row.symbolColor
    }
    Column {
        id: texts
        x: 14 + 24 + 16
        anchors.verticalCenter: parent.verticalCenter
        width: trailingRow.x - x - 16
        spacing: 3
        Text {
            objectName: "rowTitle"
            width: parent.width
            text: row.title
            color: Theme.fg
            font: Theme.sans(15, Font.Medium)
            wrapMode: Text.WordWrap
        }
        Text {
            width: parent.width
            text: row.subtitle
            color: Theme.fg3
            font: Theme.sans(12, Font.Normal)
            wrapMode: Text.WordWrap
        }
    }
    Row {
        id: trailingRow
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        spacing: 16
    }
}
