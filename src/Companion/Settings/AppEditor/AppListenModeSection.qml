import QtQuick
import Nolvar.DesignSystem
import Nolvar.Companion.Shared
import Nolvar.Companion.Settings

// When the microphone is hot in one application: "GLOBAL" or a mode of its own. A pin the system
// refuses shows why, with the permissions the mode still lacks.
SettingsRowGroup {
    id: section

    property AppSettingsEditorModel editorModel
    readonly property AppListenModeModel model: AppListenModeModel { editor: section.editorModel }

    objectName: "listenModeGroup"
    title: qsTr("Listen mode in this app")

    Column {
        width: parent.width
        leftPadding: 16
        rightPadding: 16
        topPadding: 8
        bottomPadding: 12
        spacing: 8
        ReadText {
            width: parent.width - 32
            text: qsTr("When the mic should be hot in this app. Global follows Settings → Activation → Mode; "
                       + "choosing a mode here overrides it for this app.")
            color: Theme.fg2
            font: Nolvar.sans(12, Font.Normal)
            wrapMode: Text.WordWrap
        }
        Row {
            spacing: 4
            readonly property int accessibleRole: Accessible.Grouping
            Accessible.role: accessibleRole
            Accessible.name: section.title
            Repeater {
                model: section.model.chips
                ChipButton {
                    required property var modelData
                    objectName: "listenMode:" + (modelData.value || "global")
                    leftPadding: 8
                    rightPadding: 8
                    label: modelData.label
                    selected: modelData.selected
                    onClicked: modelData.value === "" ? section.model.pickGlobal() : section.model.pick(modelData.value)
                }
            }
        }
        Column {
            visible: section.model.refusal !== ""
            width: parent.width - 32
            spacing: 8
            ReadText {
                objectName: "listenModeRefusal"
                width: parent.width
                text: section.model.refusal
                color: Theme.pink
                font: Nolvar.sans(12, Font.Normal)
                lineHeight: 1.15
                wrapMode: Text.WordWrap
            }
            Repeater {
                model: section.model.missingPermissionRows
                PermissionRowView {
                    required property var modelData
                    objectName: "listenModePermission:" + modelData.permission
                    width: parent.width
                    rowState: modelData
                    fillsCell: false
                    onAction: section.model.request(modelData.permission)
                }
            }
        }
    }
}
