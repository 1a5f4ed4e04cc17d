import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion.Settings

// Which microphone the assistant listens to, the way to change it or drop the pins, and the one
// warning that matters most right now.
SettingsRowGroup {
    id: block

    readonly property VoiceLabMicrophoneSourceModel model: VoiceLabMicrophoneSourceModel {}

    objectName: "microphoneSource"
    title: qsTr("MICROPHONE SOURCE")

    Component.onCompleted: model.refresh()

    Column {
        width: parent.width
        padding: 16
        spacing: 8

        Item {
            width: parent.width - 32
            height: Math.max(deviceTexts.implicitHeight, buttons.implicitHeight)
            Column {
                id: deviceTexts
                width: parent.width - buttons.width - 12
                spacing: 2
                ReadText {
                    text: qsTr("Input device")
                    color: Theme.fg
                    font: Nolvar.sans(14, Font.Medium)
                }
                ReadText {
                    width: parent.width
                    text: qsTr("Which microphone Nolvar listens to. Pin a specific mic to ignore changes by your "
                               + "browser, video calls, or other apps.")
                    color: Theme.fg3
                    font: Nolvar.sans(12, Font.Normal)
                    lineHeight: 1.15
                    wrapMode: Text.WordWrap
                }
                Row {
                    topPadding: 2
                    spacing: 6
                    SymbolIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 11
                        height: 11
                        symbol: block.model.deviceIcon
                        color: Theme.fg3
                    }
                    ReadText {
                        objectName: "micSourceDevice"
                        width: Math.min(implicitWidth, deviceTexts.width - 20)
                        text: block.model.deviceName
                        color: Theme.fg2
                        font: Nolvar.sans(12, Font.Normal)
                        elide: Text.ElideMiddle
                    }
                }
            }
            Column {
                id: buttons
                anchors.right: parent.right
                spacing: 4
                AbstractButton {
                    id: changeButton
                    objectName: "micSourceChange"
                    anchors.right: parent.right
                    text: qsTr("Change\u2026")
                    Accessible.name: text
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                    onClicked: pickerSheet.open()
                    background: Item {
                        FocusRing { control: changeButton; shapeRadius: 4 }
                    }
                    contentItem: Text {
                        text: parent.text
                        color: Theme.cyan
                        font: Nolvar.sans(12, Font.Medium)
                    }
                }
                AbstractButton {
                    id: unpinButton
                    objectName: "micSourceUnpin"
                    visible: block.model.canUnpin
                    anchors.right: parent.right
                    text: qsTr("Unpin")
                    Accessible.name: text
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                    onClicked: block.model.unpin()
                    background: Item {
                        FocusRing { control: unpinButton; shapeRadius: 4 }
                    }
                    contentItem: Text {
                        text: parent.text
                        color: Theme.fg3
                        font: Nolvar.sans(11, Font.Normal)
                    }
                }
            }
        }

        Rectangle {
            objectName: "micSourceWarning:" + block.model.warning
            visible: block.model.warning !== ""
            width: parent.width - 32
            height: warningBody.implicitHeight + 12
            radius: 5
            color: Qt.rgba(Theme.amber.r, Theme.amber.g, Theme.amber.b, 0.1)
            Column {
                id: warningBody
                x: 8
                y: 6
                width: parent.width - 16
                spacing: 6
                Row {
                    width: parent.width
                    spacing: 6
                    SymbolIcon {
                        width: 11
                        height: 11
                        symbol: "exclamationmark.triangle.fill"
                        color: Theme.amber
                    }
                    ReadText {
                        width: parent.width - 17
                        text: block.model.warningText
                        color: Theme.fg2
                        font: Nolvar.sans(11, Font.Normal)
                        lineHeight: 1.15
                        wrapMode: Text.WordWrap
                    }
                }
                AbstractButton {
                    id: soundSettingsButton
                    objectName: "micSourceOpenSettings"
                    visible: block.model.warning === "voiceIsolation"
                    text: qsTr("Open Sound Settings")
                    Accessible.name: text
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                    onClicked: block.model.openMicSettings()
                    background: Item {
                        FocusRing { control: soundSettingsButton; shapeRadius: 4 }
                    }
                    contentItem: Text {
                        text: parent.text
                        color: Theme.cyan
                        font: Nolvar.sans(11, Font.Medium)
                    }
                }
            }
        }
    }

    MicrophonePickerSheet {
        id: pickerSheet
    }
}
