import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion.Settings

// What the application can be told by voice: a switch per capability of its built-in profile and,
// while chat switching is on, the user's own phrases for it.
SettingsRowGroup {
    id: section

    property AppSettingsEditorModel editorModel
    readonly property AppVoiceCommandsModel model: AppVoiceCommandsModel { editor: section.editorModel }

    objectName: "voiceCommandsGroup"
    title: qsTr("Voice commands in this app")
    visible: model.shown

    Repeater {
        model: section.model.rows
        Column {
            required property var modelData
            required property int index
            width: parent.width
            Item {
                width: parent.width
                height: texts.implicitHeight + 16
                Column {
                    id: texts
                    x: 16
                    y: 8
                    width: parent.width - 32 - toggle.width - 12
                    spacing: 2
                    Text {
                        text: modelData.title
                        color: Theme.fg
                        font: Nolvar.sans(13, Font.DemiBold)
                    }
                    Text {
                        width: parent.width
                        text: modelData.subtitle
                        color: Theme.fg2
                        font: Nolvar.sans(12, Font.Normal)
                        wrapMode: Text.WordWrap
                    }
                }
                NolvarSwitch {
                    id: toggle
                    objectName: "capability:" + modelData.kind
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    y: 8
                    checked: modelData.enabled
                    Accessible.name: modelData.title
                    Accessible.description: modelData.subtitle
                    onToggled: section.model.setEnabled(modelData.kind, checked)
                }
            }
            Rectangle {
                visible: index < section.model.rows.length - 1
                width: parent.width
                height: 1
                color: Theme.rule
            }
        }
    }
    Rectangle {
        visible: section.model.chatSwitchEnabled
        width: parent.width
        height: 1
        color: Theme.rule
    }
    Column {
        visible: section.model.chatSwitchEnabled
        width: parent.width
        leftPadding: 16
        rightPadding: 16
        topPadding: 8
        bottomPadding: 8
        spacing: 6
        ReadText {
            text: qsTr("Custom trigger phrases")
            color: Theme.fg
            font: Nolvar.sans(13, Font.DemiBold)
        }
        ReadText {
            width: parent.width - 32
            text: qsTr("Comma-separated. Mapped to chat-switch alongside the built-in phrase “switch to chat”.")
            color: Theme.fg2
            font: Nolvar.sans(12, Font.Normal)
            wrapMode: Text.WordWrap
        }
        TextArea {
            objectName: "customTriggers"
            width: parent.width - 32
            text: section.model.customTriggers
            placeholderText: qsTr("jump to chat, open conversation")
            placeholderTextColor: Theme.fg3
            color: Theme.fg
            font: Nolvar.sans(13, Font.Normal)
            wrapMode: TextEdit.Wrap
            onTextChanged: if (text !== section.model.customTriggers) section.model.customTriggers = text
            background: Rectangle {
                radius: 9
                color: Qt.rgba(0, 0, 0, 0.22)
                border.width: 1
                border.color: Theme.rule
            }
        }
    }
}
