import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion.Library

// Asks before an export replaces a file that is already there: the dialog drawn inside the window
// does not ask by itself, as the desktop's own chooser does.
LibrarySheet {
    id: sheet

    // The file that would be replaced.
    property url file
    readonly property string fileName: {
        const path = file.toString()
        return decodeURIComponent(path.substring(path.lastIndexOf("/") + 1))
    }

    signal replaceChosen(url file)
    signal keepChosen()

    function ask(existing) {
        file = existing
        open()
    }

    objectName: "replaceSheet"
    width: 440
    height: content.implicitHeight
    onDismissed: keepChosen()

    component SheetButton: AbstractButton {
        id: button
        property bool primary: false
        Accessible.name: text
        leftPadding: 20; rightPadding: 20; topPadding: 8; bottomPadding: 8
        FocusRing { control: button }
        contentItem: Text {
            text: button.text
            color: button.primary ? "white" : Theme.fg2
            font: Theme.sans(button.primary ? 14 : 13, button.primary ? Font.DemiBold : Font.Medium)
        }
        background: GradientFill {
            visible: button.primary
            radius: height / 2
            gradient: Theme.gradient
        }
    }

    contentItem: Column {
        id: content
        padding: 24
        spacing: 12

        HeadingText {
            width: sheet.width - 48
            text: qsTr("Replace “%1”?").arg(sheet.fileName)
            color: Theme.fg
            font: Nolvar.tracked(Theme.sans(18, Font.DemiBold), -0.3, false)
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
        ReadText {
            width: sheet.width - 48
            text: qsTr("A file with this name is already in this folder. Replacing it overwrites what it holds.")
            color: Theme.fg2
            font: Theme.sans(13, Font.Normal)
            wrapMode: Text.Wrap
        }
        Item { width: 1; height: 4 }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 24
            spacing: 8
            SheetButton {
                objectName: "replaceKeep"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Cancel")
                onClicked: sheet.dismiss()
            }
            SheetButton {
                objectName: "replaceConfirm"
                primary: true
                focus: true
                text: qsTr("Replace")
                onClicked: {
                    sheet.close()
                    sheet.replaceChosen(sheet.file)
                }
            }
        }
    }
}
