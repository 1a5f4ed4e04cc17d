import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion.Settings

// One application of the Apps list: its name over its identifier; a click selects it, and the
// remove button under the pointer or the context menu takes it off the list.
AbstractButton {
    id: row

    property string applicationID
    property string displayName
    property bool active: false

    signal removeRequested()

    width: parent ? parent.width : 240
    hoverEnabled: true
    leftPadding: 12
    rightPadding: 12
    topPadding: 8
    bottomPadding: 8
    Accessible.name: displayName
    Accessible.description: applicationID
    // The row picks the application the editor beside shows, as a sidebar entry picks a page: it
    // is selected, not checked.
    Accessible.selected: active

    HoverHandler { cursorShape: Qt.PointingHandCursor }
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: menu.popup()
    }
    NolvarMenu {
        id: menu
        NolvarMenuItem {
            objectName: "removeAppMenuItem"
            text: qsTr("Remove app")
            onTriggered: row.removeRequested()
        }
    }

    contentItem: Item {
        implicitHeight: Math.max(names.implicitHeight, remove.height)

        Rectangle {
            id: dot
            anchors.verticalCenter: parent.verticalCenter
            width: 6
            height: 6
            radius: 3
            color: Theme.fg3
        }
        Column {
            id: names
            anchors.left: dot.right
            anchors.leftMargin: 10
            anchors.right: remove.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1
            Text {
                objectName: "appName"
                width: parent.width
                text: row.displayName
                color: row.active ? Theme.fg : Theme.fg2
                font: Nolvar.sans(13, Font.Medium)
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Text {
                width: parent.width
                text: row.applicationID
                color: Theme.fg3
                font: Nolvar.tracked(Nolvar.mono(9, Font.Normal), 0.4)
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        AbstractButton {
            id: remove
            objectName: "removeApp"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: row.hovered
            width: 14
            height: 14
            Accessible.name: qsTr("Remove app")
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Remove app")
            onClicked: row.removeRequested()
            contentItem: SymbolIcon {
                symbol: "xmark.circle.fill"
                color: Theme.fg3
            }
            background: null
        }
    }
    background: Rectangle {
        radius: 10
        color: row.active ? Qt.rgba(1, 1, 1, 0.06) : row.hovered ? Qt.rgba(1, 1, 1, 0.03) : "transparent"
        FocusRing {
            control: row
            shapeRadius: 10
        }
    }
}
