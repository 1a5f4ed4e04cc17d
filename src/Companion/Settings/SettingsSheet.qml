import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Nolvar.DesignSystem
import Nolvar.Companion.Settings

// A modal sheet over the window: the title with a "Done" button that closes it, then the sheet's
// content. Escape and a click beside it close it too; nothing is kept back to save on closing.
Popup {
    id: sheet

    property string title
    property string subtitle
    default property alias content: body.data

    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    padding: 24
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    T.Overlay.modal: Rectangle { color: Nolvar.hex(0x000000, 0.45) }

    background: Rectangle {
        radius: 16
        color: Theme.bg
        border.width: 1
        border.color: Theme.rule
    }

    contentItem: Column {
        spacing: 16

        Item {
            width: parent.width
            height: Math.max(heading.height, done.height)
            Column {
                id: heading
                width: parent.width - done.width - 12
                spacing: 4
                HeadingText {
                    width: parent.width
                    text: sheet.title
                    color: Theme.fg
                    font: Nolvar.tracked(Nolvar.sans(20, Font.DemiBold), -0.3)
                    wrapMode: Text.WordWrap
                }
                ReadText {
                    visible: sheet.subtitle !== ""
                    width: parent.width
                    text: sheet.subtitle
                    color: Theme.fg2
                    font: Nolvar.sans(13, Font.Normal)
                    wrapMode: Text.WordWrap
                }
            }
            AbstractButton {
                id: done
                objectName: "sheetDone"
                anchors.right: parent.right
                text: qsTr("Done")
                onClicked: sheet.close()
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                contentItem: Text {
                    text: done.text
                    color: Theme.cyan
                    font: Nolvar.sans(13, Font.DemiBold)
                }
                Accessible.name: text
                background: Item {
                    FocusRing { control: done; shapeRadius: 6 }
                }
            }
        }
        Column {
            id: body
            width: parent.width
            spacing: 16
        }
    }
}
