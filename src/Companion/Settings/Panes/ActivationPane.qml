import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion.Settings

// How dictation is started: the hotkey, the pointer gesture and the global listening mode, with
// the words of a refused switch under the modes and an alarm while accessibility is off.
SettingsPaneShell {
    id: pane

    readonly property ActivationPaneModel model: ActivationPaneModel {}

    objectName: "activationPane"
    title: qsTr("Activation")
    subtitle: qsTr("How Nolvar is triggered — hotkey, pointer gesture, and always-listening mode.")
    Component.onCompleted: model.appeared()

    Item {
        objectName: "accessibilityAlarm"
        visible: pane.model.showsAccessibilityAlarm
        width: Math.min(parent.width, 720)
        height: alarm.implicitHeight + 32

        SettingsErrorCard { anchors.fill: parent }
        Column {
            id: alarm
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 8
            Row {
                width: parent.width
                spacing: 12
                SymbolIcon {
                    width: 16
                    height: 16
                    symbol: "exclamationmark.triangle.fill"
                    color: Theme.pink
                }
                Column {
                    width: parent.width - 28
                    spacing: 2
                    Text {
                        text: qsTr("Accessibility access is OFF")
                        color: Theme.fg
                        font: Nolvar.sans(14, Font.DemiBold)
                    }
                    Text {
                        width: parent.width
                        text: qsTr("Nolvar blocks dictation until desktop accessibility (AT-SPI) is on, because polished text "
                                   + "must be inserted into the focused field reliably.")
                        color: Theme.fg2
                        font: Nolvar.sans(12, Font.Normal)
                        wrapMode: Text.WordWrap
                    }
                }
            }
            GradientPill {
                objectName: "accessibilityButton"
                compact: true
                text: qsTr("Open Settings")
                onClicked: pane.model.requestAccessibility()
                HoverHandler { cursorShape: Qt.PointingHandCursor }
            }
        }
    }

    SettingsRowGroup {
        title: qsTr("TRIGGER")
        SettingsRow {
            objectName: "hotkeyRow"
            title: qsTr("Hotkey")
            subtitle: {
                const base = qsTr("Hold the hotkey to dictate; release to stop.")
                return pane.model.hotkeyCaveat === "" ? base : base + "\n" + pane.model.hotkeyCaveat
            }
            trailing: pane.model.hotkeyName
            actionable: true
            onClicked: hotkeySheet.open()
        }
        SettingsRow {
            objectName: "doublePressRow"
            title: qsTr("Double-press hold to dictate")
            subtitle: qsTr("Double-click and keep holding on your touchpad or mouse. Release to insert; quick "
                           + "double-clicks stay normal.")
            actionable: true
            isToggle: true
            isOn: PaneSettings.doublePressHoldEnabled
            onClicked: PaneSettings.doublePressHoldEnabled = !PaneSettings.doublePressHoldEnabled
        }
    }

    SettingsRowGroup {
        title: qsTr("MODE")
        Repeater {
            model: pane.model.modes
            NolvarRadioRow {
                required property var modelData
                objectName: "mode:" + modelData.raw
                width: parent.width
                title: modelData.name
                sub: modelData.detail
                isOn: pane.model.listenMode === modelData.raw
                isLast: true
                Accessible.checked: isOn
                onClicked: pane.model.chooseMode(modelData.raw)
                HoverHandler { cursorShape: Qt.PointingHandCursor }
            }
        }
    }

    Item {
        objectName: "modeRefusal"
        visible: pane.model.refusal !== ""
        width: Math.min(parent.width, 720)
        height: refusalText.implicitHeight + 32

        SettingsErrorCard { anchors.fill: parent }
        Text {
            id: refusalText
            objectName: "modeRefusalText"
            x: 16
            y: 16
            width: parent.width - 32
            text: pane.model.refusal
            textFormat: Text.PlainText
            color: Theme.fg2
            font: Nolvar.sans(12, Font.Normal)
            lineHeight: 1.15
            wrapMode: Text.WordWrap
        }
    }

    SettingsRowGroup {
        objectName: "wakeWordsGroup"
        visible: pane.model.listenMode === "wake_word"
        title: qsTr("WAKE WORDS")
        Column {
            width: parent.width
            padding: 16
            spacing: 8
            Text {
                width: parent.width - 32
                text: qsTr("Brand defaults like “nolvar” and “hey nolvar” always work — no setup needed.")
                color: Theme.fg2
                font: Nolvar.sans(13, Font.Normal)
                wrapMode: Text.WordWrap
            }
            Text {
                width: parent.width - 32
                text: qsTr("To add your own wake words for a specific app (e.g. say “hey chat” when Telegram is focused), "
                           + "open Apps → pick the app → set its mode to WAKE — the wake-words editor and tester appear there.")
                color: Theme.fg2
                font: Nolvar.sans(13, Font.Normal)
                wrapMode: Text.WordWrap
            }
        }
    }

    HotkeyPickerSheet { id: hotkeySheet }
}
