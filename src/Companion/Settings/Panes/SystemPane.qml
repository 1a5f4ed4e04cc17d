import QtQuick
import Nolvar.DesignSystem
import Nolvar.Companion.Settings

// What the system and the updater decide: the interface language, the permissions the current
// listening mode needs with a way to grant each, and the updates.
SettingsPaneShell {
    id: pane

    readonly property SystemPaneModel model: SystemPaneModel {}

    objectName: "systemPane"
    title: qsTr("System")
    subtitle: qsTr("OS permissions and updates.")

    // Grants made elsewhere show the moment the pane is opened again.
    Component.onCompleted: model.refresh()

    InterfaceLanguageGroup {}

    SettingsRowGroup {
        objectName: "permissionsGroup"
        title: qsTr("REQUIRED PERMISSIONS")
        Repeater {
            model: pane.model.permissionRows
            SettingsRow {
                required property var modelData
                objectName: "permission:" + modelData.permission
                title: modelData.title
                subtitle: modelData.subtitle
                trailing: modelData.trailing
                actionable: modelData.actionable
                onClicked: pane.model.request(modelData.permission)
            }
        }
    }

    SettingsRowGroup {
        title: qsTr("UPDATES")
        SettingsRow {
            objectName: "checkUpdatesRow"
            title: qsTr("Check for updates")
            subtitle: pane.model.updateDetail
            trailing: pane.model.updateStatus
            actionable: true
            onClicked: pane.model.checkForUpdates()
        }
        SettingsRow {
            objectName: "buildRow"
            title: qsTr("Current build")
            subtitle: pane.model.buildSubtitle
            trailing: pane.model.currentVersion
        }
    }
}
