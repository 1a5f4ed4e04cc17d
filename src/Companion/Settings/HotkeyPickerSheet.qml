import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion.Settings

// The hotkey chooser: every preset, the one in force checked; a click makes a preset current at
// once. A preset this desktop cannot watch is shown dimmed with its reason, and one with a known
// cost on this desktop says so on its row.
SettingsSheet {
    id: sheet

    readonly property HotkeyPickerModel model: HotkeyPickerModel {}

    objectName: "hotkeySheet"
    width: 420
    title: qsTr("Choose hotkey")
    subtitle: qsTr("Press anywhere to start dictating. Pick a combo that doesn’t conflict with the apps you use most.")

    Column {
        width: parent.width
        spacing: 6
        Repeater {
            model: sheet.model.rows
            AbstractButton {
                id: preset
                required property var modelData
                objectName: "hotkey:" + modelData.id
                width: parent.width
                enabled: modelData.available
                padding: 12
                leftPadding: 16
                rightPadding: 16
                // Bound, not constant, so that it holds (ControlAccessibility.h).
                readonly property int accessibleRole: Accessible.RadioButton
                Accessible.role: accessibleRole
                Accessible.name: modelData.name
                // Why a key cannot be chosen, or what choosing it does besides.
                Accessible.description: modelData.caveat
                Accessible.checked: modelData.current
                onClicked: sheet.model.choose(modelData.id)
                HoverHandler {
                    enabled: preset.modelData.available
                    cursorShape: Qt.PointingHandCursor
                }
                contentItem: Item {
                    implicitHeight: Math.max(texts.implicitHeight, 14)
                    Column {
                        id: texts
                        width: parent.width - 24
                        spacing: 3
                        Text {
                            text: preset.modelData.name
                            color: preset.modelData.available ? Theme.fg : Theme.fg3
                            font: Nolvar.mono(14, Font.DemiBold)
                        }
                        Text {
                            objectName: "caveat"
                            visible: text !== ""
                            width: parent.width
                            text: preset.modelData.caveat
                            color: Theme.fg3
                            font: Nolvar.sans(11.5, Font.Normal)
                            wrapMode: Text.WordWrap
                        }
                    }
                    SymbolIcon {
                        objectName: "checkmark"
                        visible: preset.modelData.current
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: 12
                        height: 12
                        symbol: "checkmark"
                        color: Theme.cyan
                    }
                }
                background: ChoiceRowBackground { selected: preset.modelData.current }
            }
        }
    }
}
