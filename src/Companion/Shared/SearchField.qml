import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem

// The library pages' search box: the page owns the text (`query`) and reacts to it; while it is
// empty the end of the box shows the search key, else a button that empties it. The search key
// (Ctrl+F) puts the caret in it from anywhere on the page.
Item {
    id: field

    property string query
    property string placeholder

    Shortcut {
        sequences: [StandardKey.Find]
        enabled: field.visible && field.enabled
        onActivated: input.forceActiveFocus(Qt.ShortcutFocusReason)
    }

    implicitHeight: row.implicitHeight + 20
    implicitWidth: 320

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: Nolvar.hex(0x000000, 0.22)
        // The box takes the tint while its field holds the keyboard.
        border.width: input.activeFocus ? 2 : 1
        border.color: input.activeFocus ? Theme.purple : Nolvar.hex(0xFFFFFF, 0.08)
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
            // With the shortcut its key cap shows, which is not read on its own.
            Accessible.name: qsTr("Search") + " · " + keyCap.text
            Accessible.description: field.placeholder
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
                Accessible.name: qsTr("Clear search")
                onClicked: {
                    field.query = ""
                    input.forceActiveFocus()
                }
                contentItem: SymbolIcon {
                    symbol: "xmark.circle.fill"
                    color: Nolvar.textMute
                }
                background: Item { FocusRing { control: clear } }
            }
            NolvarKbd {
                id: keyCap
                objectName: "searchKey"
                Accessible.ignored: true
                visible: field.query.length === 0
                text: qsTr("Ctrl F")
            }
        }
    }
}
