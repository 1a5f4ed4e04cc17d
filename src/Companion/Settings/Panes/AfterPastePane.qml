import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion.Shared
import Nolvar.Companion.Settings

// What happens around a paste: the clipboard switches and history, the key pressed after the
// paste and the wait before it. Per-app choices of the Apps pane win over these.
SettingsPaneShell {
    id: pane

    readonly property AfterPastePaneModel model: AfterPastePaneModel {}

    objectName: "afterPastePane"
    title: qsTr("After paste")
    subtitle: qsTr("Clipboard behaviour and the action Nolvar fires after dropping polished text into the focused "
                   + "field. Per-app overrides win when set.")

    SettingsRowGroup {
        title: qsTr("NOLVAR CLIPBOARD")
        Repeater {
            model: pane.model.clipboardRows
            SettingsRow {
                required property var modelData
                objectName: "clipboard:" + modelData.key
                title: modelData.title
                subtitle: modelData.subtitle
                trailing: modelData.trailing
                actionable: modelData.actionable
                isToggle: modelData.isToggle
                isOn: modelData.isOn
                onClicked: modelData.key === "clear" ? clearConfirm.open() : pane.model.activate(modelData.key)
            }
        }
    }

    CompanionAlert {
        id: clearConfirm
        objectName: "clearClipboardConfirm"
        actionName: "clearClipboardAction"
        cancelName: "clearClipboardCancel"
        title: qsTr("Clear Nolvar Clipboard?")
        message: qsTr("Every text Nolvar kept in its own clipboard history is removed. The system clipboard stays "
                      + "as it is.")
        actionText: qsTr("Clear")
        destructive: true
        onAccepted: pane.model.activate("clear")
    }

    SettingsRowGroup {
        title: qsTr("POST-ACTION")
        Repeater {
            model: pane.model.actionRows
            SettingsRow {
                required property var modelData
                objectName: "action:" + modelData.raw
                title: modelData.title
                subtitle: modelData.subtitle
                trailing: modelData.selected ? qsTr("SELECTED") : ""
                actionable: true
                isChoice: true
                isOn: modelData.selected
                onClicked: pane.model.chooseAction(modelData.raw)
            }
        }
        Column {
            width: parent.width
            padding: 16
            spacing: 8
            Item {
                width: parent.width - 32
                height: Math.max(delayTexts.implicitHeight, delayLabel.implicitHeight)
                Column {
                    id: delayTexts
                    width: parent.width - delayLabel.width - 12
                    spacing: 2
                    ReadText {
                        text: qsTr("Post-action delay")
                        color: Theme.fg
                        font: Nolvar.sans(14, Font.Medium)
                    }
                    ReadText {
                        width: parent.width
                        text: qsTr("Wait after the paste before pressing the selected action. Higher is safer for "
                                   + "Electron/WebView apps under load.")
                        color: Theme.fg3
                        font: Nolvar.sans(12, Font.Normal)
                        wrapMode: Text.WordWrap
                    }
                }
                ReadText {
                    id: delayLabel
                    objectName: "delayLabel"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: pane.model.delayLabel
                    color: Theme.fg2
                    font: Nolvar.tracked(Nolvar.mono(11, Font.DemiBold), 1)
                }
            }
            NolvarSlider {
                id: delaySlider
                objectName: "delaySlider"
                width: parent.width - 32
                from: 50
                to: 2500
                stepSize: 50
                snapMode: Slider.SnapAlways
                value: pane.model.delaySliderValue
                Accessible.name: qsTr("Post-action delay")
                onMoved: pane.model.setDelay(value)
                Connections {
                    target: pane.model
                    function onChanged() { delaySlider.value = pane.model.delaySliderValue }
                }
            }
            AbstractButton {
                objectName: "resetDelay"
                id: resetDelay
                text: qsTr("Reset to auto")
                Accessible.name: text
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                onClicked: pane.model.resetDelay()
                contentItem: Text {
                    text: parent.text
                    color: Theme.cyan
                    font: Nolvar.sans(12, Font.Medium)
                }
                background: Item {
                    FocusRing { control: resetDelay; shapeRadius: 4 }
                }
            }
        }
    }
}
