import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion.Settings

// The frame of every settings pane: a large title and a dim subtitle, then the pane's groups, in
// a column that scrolls when it outgrows the window.
Item {
    id: shell

    property string title
    property string subtitle
    default property alias content: body.data

    Flickable {
        id: flick
        objectName: "paneScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        Column {
            id: column
            x: 32
            y: 24
            width: flick.width - 64
            spacing: 28

            Column {
                width: parent.width
                spacing: 8
                HeadingText {
                    objectName: "paneTitle"
                    text: shell.title
                    color: Nolvar.text
                    font: Nolvar.tracked(Nolvar.sans(30, Font.DemiBold), -0.6)
                }
                ReadText {
                    visible: shell.subtitle !== ""
                    width: Math.min(parent.width, 720)
                    text: shell.subtitle
                    color: Nolvar.textDim
                    font: Nolvar.sans(13.5, Font.Normal)
                    lineHeight: 1.15
                    wrapMode: Text.WordWrap
                }
            }
            Column {
                id: body
                width: parent.width
                spacing: 28
            }
        }
    }
}
