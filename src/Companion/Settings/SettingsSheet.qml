import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Nolvar.DesignSystem
import Nolvar.Companion.Settings
import Nolvar.Companion.Shared

// A modal sheet over the window, clear of the band it keeps free: the title with a "Done" button that closes it, then the sheet's
// content. Escape and a click beside it close it too; nothing is kept back to save on closing.
CompanionSheet {
    id: sheet

    property string title
    property string subtitle
    default property alias content: body.data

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
            id: header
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
        // In a window too short for the whole content it scrolls; the title and Done stay.
        Flickable {
            id: scroller
            width: parent.width
            height: Math.min(body.implicitHeight,
                             Math.max(0, sheet.maximumHeight - sheet.topPadding - sheet.bottomPadding
                                             - header.height - parent.spacing))
            contentHeight: body.implicitHeight
            // Clipped only while it scrolls: a focus ring at a field's edge stays whole otherwise.
            clip: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
            Column {
                id: body
                width: scroller.width
                spacing: 16
            }
        }
    }
}
