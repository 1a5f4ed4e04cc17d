import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion.Shared
import Nolvar.Companion.Settings

// A test dictation in the mode shown, through the real pipeline but pasted nowhere: the button, the
// live level while anything listens, the state word, what to do, the permission still missing,
// and what the row's own last test heard and polished (or why it failed).
Column {
    id: row

    property string mode: "keyboard"
    readonly property VoiceLabTryItModel model: VoiceLabTryItModel { mode: row.mode }

    function tone(key) {
        switch (key) {
        case "pink": return Theme.pink
        case "cyan": return Theme.cyan
        case "purple": return Theme.purple
        default: return Theme.fg3
        }
    }

    objectName: "tryItRow"
    width: parent ? parent.width : 400
    padding: 16
    spacing: 8

    Component.onDestruction: model.disappeared()

    Item {
        width: row.width - 32
        height: Math.max(tryButton.implicitHeight, stateText.implicitHeight)
        AbstractButton {
            id: tryButton
            objectName: "tryItButton"
            enabled: row.model.buttonEnabled
            leftPadding: 16
            rightPadding: 16
            topPadding: 8
            bottomPadding: 8
            text: row.model.buttonLabel
            Accessible.name: text
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            onClicked: row.model.handleTap()
            background: Rectangle {
                radius: 8
                color: Qt.rgba(Theme.purple.r, Theme.purple.g, Theme.purple.b, tryButton.enabled ? 0.85 : 0.3)
                FocusRing { control: tryButton; shapeRadius: 8 }
            }
            contentItem: Row {
                spacing: 6
                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 12
                    height: 12
                    symbol: row.model.buttonGlyph
                    color: "white"
                }
                Text {
                    text: tryButton.text
                    color: "white"
                    font: Nolvar.sans(13, Font.DemiBold)
                }
            }
        }
        MicLevelBar {
            objectName: "tryItLevel"
            visible: row.model.listening
            anchors.left: tryButton.right
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(220, parent.width - tryButton.width - stateText.width - 36)
            level: row.model.level
        }
        ReadText {
            id: stateText
            objectName: "tryItState"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: row.model.stateLabel
            color: row.tone(row.model.stateColor)
            font: Nolvar.tracked(Nolvar.mono(10, Font.DemiBold), 1.6)
        }
    }
    ReadText {
        objectName: "tryItHelper"
        width: row.width - 32
        text: row.model.helperCopy
        color: Theme.fg3
        font: Nolvar.sans(12, Font.Normal)
        lineHeight: 1.15
        wrapMode: Text.WordWrap
    }
    PermissionRowView {
        objectName: "tryItPermission"
        visible: row.model.missingPermission.permission !== undefined
        width: row.width - 32
        rowState: row.model.missingPermission
        fillsCell: false
        onAction: row.model.requestPermission(row.model.missingPermission.permission)
    }
    Rectangle {
        objectName: "tryItResult"
        visible: row.model.hasResult
        width: row.width - 32
        height: resultBody.implicitHeight + 28
        radius: 8
        color: Qt.rgba(1, 1, 1, 0.04)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.08)
        Column {
            id: resultBody
            x: 14
            y: 14
            width: parent.width - 28
            spacing: 8
            Repeater {
                model: [
                    { eyebrow: qsTr("Heard"), text: row.model.heardText, name: "tryItHeard" },
                    { eyebrow: qsTr("Polished"), text: row.model.polishedText, name: "tryItPolished" }
                ]
                Column {
                    required property var modelData
                    width: resultBody.width
                    spacing: 4
                    ReadText {
                        text: modelData.eyebrow.toUpperCase()
                        color: Theme.cyan
                        font: Nolvar.tracked(Nolvar.mono(10, Font.DemiBold), 1.4)
                    }
                    CopyableText {
                        objectName: modelData.name
                        width: parent.width
                        text: modelData.text
                        color: Theme.fg
                        font: Nolvar.sans(13, Font.Normal)
                        wrapMode: TextEdit.Wrap
                    }
                }
            }
            ReadText {
                topPadding: 2
                width: parent.width
                text: qsTr("Polished text is on your clipboard \u2014 Ctrl+V to paste anywhere.")
                color: Theme.fg3
                font: Nolvar.sans(11, Font.Normal)
                wrapMode: Text.WordWrap
            }
        }
    }
    SettingsErrorCard {
        objectName: "tryItError"
        visible: row.model.errorText !== ""
        width: row.width - 32
        height: errorText.implicitHeight + 16
        ReadText {
            id: errorText
            x: 8
            y: 8
            width: parent.width - 16
            text: row.model.errorText
            color: Theme.pink
            font: Nolvar.sans(12, Font.Normal)
            wrapMode: Text.WordWrap
        }
    }
}
