import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion.Settings

// A header that opens and closes the content under it; the content is built only while open, so
// nothing in it runs (or reads) while it is closed.
Column {
    id: disclosure

    property string symbol
    property string label
    property string badge
    property bool expanded: false
    property Component content

    width: parent ? parent.width : 400

    AbstractButton {
        id: header
        objectName: "disclosure:" + disclosure.label
        width: parent.width
        padding: 16
        // Read as a disclosure, open or closed (ControlAccessibility.h).
        readonly property bool expanded: disclosure.expanded
        Accessible.name: disclosure.label
        Accessible.description: disclosure.badge
        HoverHandler { cursorShape: Qt.PointingHandCursor }
        onClicked: disclosure.expanded = !disclosure.expanded
        background: Item {
            FocusRing { control: header; shapeRadius: 6; anchors.margins: 2 }
        }
        contentItem: Row {
            spacing: 12
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                width: 11
                height: 11
                symbol: disclosure.expanded ? "chevron.down" : "chevron.right"
                color: Theme.fg3
            }
            SymbolIcon {
                visible: disclosure.symbol !== ""
                anchors.verticalCenter: parent.verticalCenter
                width: 12
                height: 12
                symbol: disclosure.symbol
                color: Theme.fg3
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: disclosure.label
                color: Theme.fg2
                font: Nolvar.sans(13, Font.DemiBold)
            }
            Text {
                visible: disclosure.badge !== ""
                anchors.verticalCenter: parent.verticalCenter
                text: disclosure.badge
                color: Theme.fg3
                font: Nolvar.tracked(Nolvar.mono(10, Font.DemiBold), 1.4)
            }
        }
    }
    Loader {
        width: parent.width
        active: disclosure.expanded
        sourceComponent: disclosure.content
    }
}
