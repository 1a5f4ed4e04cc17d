import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem

// The library pages' search box: the page owns the text (`query`) and reacts to it; while it is
// empty the end of the box shows the search key, else a button that empties it.
Item {
    id: field

    property string query
    property string placeholder

    implicitHeight: row.implicitHeight + 20
    implicitWidth: 320

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: Nolvar.hex(0x000000, 0.22)
        border.width: 1
        border.color: Nolvar.hex(0xFFFFFF, 0.08)
    }

    Row {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        anchors.topMargin: 10
        anchors.bottomMargin: 10
        spacing: 10

        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            symbol: "magnifyingglass"
            color: Nolvar.textMute
        }
        TextField {
            id: input
            objectName: "searchInput"
            anchors.verticalCenter: parent.verticalCenter
            width: row.width - 14 - 2 * row.spacing - endCap.width
            text: field.query
            placeholderText: field.placeholder
            placeholderTextColor: Nolvar.textMute
            color: Nolvar.text
            font: Nolvar.sans(13, Font.Normal)
            padding: 0
            background: null
            Accessible.name: field.placeholder
            onTextEdited: field.query = text
        }
        Item {
            id: endCap
            anchors.verticalCenter: parent.verticalCenter
            width: field.query.length > 0 ? clear.width : keyCap.width
            height: Math.max(clear.height, keyCap.height)

            AbstractButton {
                id: clear
                objectName: "searchClear"
                visible: field.query.length > 0
                width: 16
                height: 16
                text: qsTr("Clear search")
                Accessible.name: text
                onClicked: field.query = ""
                contentItem: SymbolIcon {
                    symbol: "xmark.circle.fill"
                    color: Nolvar.textMute
                }
                background: Item {
                    FocusRing { control: clear }
                }
            }
            NolvarKbd {
                id: keyCap
                objectName: "searchKey"
                visible: field.query.length === 0
                text: qsTr("Ctrl F")
            }
        }
    }
}
