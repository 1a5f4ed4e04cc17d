import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Nolvar.DesignSystem
import Nolvar.Companion
import Nolvar.Companion.Shared

// The editor for one custom command, a modal sheet over the dimmed page: name, trigger phrases and
// key sequence, with the parsed keys (or why they do not parse) under the last field. Save closes
// it only when the store took the fields; Cancel and Escape close it as it stands. It opens as
// soon as it is made.
CompanionSheet {
    id: sheet

    property alias editingId: editorModel.editingId
    readonly property CommandEditorModel model: CommandEditorModel { id: editorModel }
    readonly property color warning: Nolvar.hex(0xF2994A)
    // What a screen reader names the sheet by.
    readonly property string title: model.heading

    function save() {
        if (model.save())
            close()
    }

    width: 460
    height: Math.min(implicitHeight, maximumHeight)
    padding: 32
    closePolicy: T.Popup.CloseOnEscape
    Component.onCompleted: open()

    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.45) }

    background: Rectangle {
        objectName: "commandSheet"
        radius: 14
        color: Theme.bg
        border.width: 1
        border.color: Theme.rule
    }

    // In a window too short for the whole form the fields scroll, Save and Cancel with them.
    contentItem: Flickable {
        implicitWidth: form.implicitWidth
        implicitHeight: form.implicitHeight
        // Clipped only while it scrolls: a focus ring at a field's edge stays whole otherwise.
        clip: contentHeight > height
        contentHeight: form.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: form
            width: sheet.availableWidth
            spacing: 16

            Item {
                width: parent.width
                height: headingText.implicitHeight
                HeadingText {
                    id: headingText
                    objectName: "sheetHeading"
                    text: sheet.model.heading
                    color: Theme.fg
                    font: Theme.sans(20, Font.DemiBold)
                }
                NolvarIconButton {
                    objectName: "closeButton"
                    Accessible.name: qsTr("Cancel")
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "xmark"
                    size: 13
                    color: Theme.fg3
                    onClicked: sheet.close()
                }
            }

            Column {
                width: parent.width
                spacing: 8
                FieldLabel { text: qsTr("Name") }
                NolvarTextField {
                    objectName: "nameField"
                    Accessible.name: qsTr("Name")
                    width: parent.width
                    placeholderText: qsTr("Screenshot")
                    text: sheet.model.title
                    onTextEdited: sheet.model.title = text
                    onAccepted: sheet.save()
                }
            }
            Column {
                width: parent.width
                spacing: 8
                FieldLabel { text: qsTr("Trigger phrases") }
                NolvarTextField {
                    objectName: "phrasesField"
                    Accessible.name: qsTr("Trigger phrases")
                    width: parent.width
                    placeholderText: qsTr("take a screenshot, screenshot")
                    text: sheet.model.phrases
                    onTextEdited: sheet.model.phrases = text
                    onAccepted: sheet.save()
                }
            }
            Column {
                width: parent.width
                spacing: 8
                FieldLabel { text: qsTr("Key sequence") }
                NolvarTextField {
                    objectName: "sequenceField"
                    Accessible.name: qsTr("Key sequence")
                    width: parent.width
                    placeholderText: qsTr("ctrl+shift+5, space")
                    text: sheet.model.sequence
                    onTextEdited: sheet.model.sequence = text
                    onAccepted: sheet.save()
                }
                ReadText {
                    objectName: "preview"
                    width: parent.width
                    text: sheet.model.previewText
                    color: sheet.model.previewWarns ? sheet.warning : Theme.fg3
                    font: Nolvar.tracked(Theme.mono(10, Font.DemiBold), 1, false)
                    wrapMode: Text.WordWrap
                }
            }
            ReadText {
                objectName: "error"
                // A refused key sequence is already said on the line above.
                visible: sheet.model.previewWarns && sheet.model.error !== sheet.model.previewText
                width: parent.width
                text: sheet.model.error
                color: sheet.warning
                font: Theme.sans(12, Font.Medium)
                wrapMode: Text.WordWrap
            }
            Row {
                anchors.right: parent.right
                spacing: 8
                SecondaryButton {
                    objectName: "cancelButton"
                    compact: true
                    text: qsTr("Cancel")
                    onClicked: sheet.close()
                }
                GradientPill {
                    objectName: "saveButton"
                    compact: true
                    text: qsTr("Save")
                    onClicked: sheet.save()
                }
            }
        }
    }

    component FieldLabel: Text {
        color: Theme.fg3
        font: Nolvar.tracked(Theme.mono(10, Font.DemiBold), 1.2, true)
    }
}
