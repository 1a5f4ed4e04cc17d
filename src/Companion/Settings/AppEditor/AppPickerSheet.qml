import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Nolvar.DesignSystem
import Nolvar.Companion.Settings
import Nolvar.Companion.Shared

// The applications to add one to the Apps list (the installed ones, then those dictated into that
// have no desktop entry): searched by name or identifier, read afresh each time the sheet opens. A
// pick makes sure the application has settings and hands its identifier on; the sheet never closes
// itself. Another list (the Smart Typing pane's) brings its own model and title; an application its
// model calls locked carries a badge.
CompanionSheet {
    id: sheet

    property string title: qsTr("Add an app")
    property AppPickerModel model: AppPickerModel {}

    signal picked(string applicationID)
    signal cancelled()

    objectName: "appPickerSheet"
    width: 480
    height: Math.min(420, maximumHeight)
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    T.Overlay.modal: Rectangle { color: Nolvar.hex(0x000000, 0.45) }

    onAboutToShow: {
        model.query = ""
        model.refresh()
        search.forceActiveFocus()
    }

    Shortcut {
        sequence: "Ctrl+Esc"
        enabled: sheet.opened
        onActivated: sheet.cancelled()
    }

    background: Rectangle {
        radius: 16
        color: Theme.bg
        border.width: 1
        border.color: Theme.rule
    }

    contentItem: Column {
        Item {
            width: parent.width
            height: 52
            HeadingText {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                text: sheet.title
                color: Theme.fg
                font: Nolvar.sans(15, Font.DemiBold)
            }
            AbstractButton {
                id: cancel
                objectName: "pickerCancel"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Cancel")
                Accessible.name: text
                onClicked: sheet.cancelled()
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                contentItem: Text {
                    text: cancel.text
                    color: Theme.fg2
                    font: Nolvar.sans(13, Font.Medium)
                }
                background: Item {
                    FocusRing { control: cancel; shapeRadius: 4 }
                }
            }
        }
        Rectangle { width: parent.width; height: 1; color: Theme.rule }
        TextField {
            id: search
            objectName: "pickerSearch"
            width: parent.width
            leftPadding: 16
            rightPadding: 16
            topPadding: 12
            bottomPadding: 12
            text: sheet.model.query
            placeholderText: qsTr("Search apps…")
            Accessible.name: placeholderText
            placeholderTextColor: Theme.fg3
            color: Theme.fg
            font: Nolvar.sans(13, Font.Normal)
            background: null
            onTextEdited: sheet.model.query = text
        }
        Rectangle { width: parent.width; height: 1; color: Theme.rule }
        ListView {
            id: list
            objectName: "pickerList"
            width: parent.width
            height: sheet.height - 52 - search.height - 2
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn; visible: list.contentHeight > list.height }
            model: sheet.model
            delegate: AbstractButton {
                id: app
                required property int index
                required property string applicationID
                required property string displayName
                required property string iconSource
                objectName: "pickerApp:" + applicationID
                width: list.width
                leftPadding: 16
                rightPadding: 16
                topPadding: 12
                bottomPadding: 12
                hoverEnabled: true
                Accessible.name: displayName
                // The identifier beside the name, and whether the app is locked, as the row shows them.
                Accessible.description: [locked.visible ? locked.text : "", identifier.text].filter(part => part !== "").join(", ")
                onClicked: {
                    const picked = sheet.model.pick(index)
                    if (picked !== "")
                        sheet.picked(picked)
                }
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                contentItem: Item {
                    implicitHeight: 22
                    Image {
                        id: icon
                        objectName: "pickerIcon"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 22
                        height: 22
                        sourceSize: Qt.size(44, 44)
                        source: app.iconSource
                        smooth: true
                    }
                    Text {
                        anchors.left: icon.right
                        anchors.leftMargin: 10
                        anchors.right: locked.left
                        anchors.rightMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        text: app.displayName
                        color: Theme.fg
                        font: Nolvar.sans(13, Font.Medium)
                        elide: Text.ElideRight
                    }
                    Text {
                        id: locked
                        objectName: "pickerLocked"
                        visible: sheet.model.isLocked(app.applicationID)
                        anchors.right: identifier.left
                        anchors.rightMargin: visible ? 10 : 0
                        anchors.verticalCenter: parent.verticalCenter
                        width: visible ? implicitWidth : 0
                        text: qsTr("LOCKED")
                        color: Qt.rgba(Nolvar.danger.r, Nolvar.danger.g, Nolvar.danger.b, 0.7)
                        font: Nolvar.sans(10, Font.DemiBold)
                    }
                    Text {
                        id: identifier
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, 200)
                        horizontalAlignment: Text.AlignRight
                        text: app.applicationID
                        color: Theme.fg3
                        font: Nolvar.mono(10, Font.DemiBold)
                        elide: Text.ElideMiddle
                        maximumLineCount: 1
                    }
                }
                background: Rectangle {
                    color: app.hovered ? Qt.rgba(1, 1, 1, 0.03) : "transparent"
                    // Inside the row: the list clips what lies beyond its edges.
                    FocusRing { control: app; shapeRadius: 4; anchors.margins: 2 }
                }
            }
        }
    }
}
