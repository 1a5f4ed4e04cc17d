import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion.Shared
import Nolvar.Companion.Settings

// The Apps destination: the applications with settings of their own, by name, and the editor of
// the selected one beside them. Built anew on every visit, so it starts with the first selection
// and the picker closed.
SettingsPaneShell {
    id: pane

    readonly property AppListModel model: AppListModel {}

    objectName: "appsPane"
    title: qsTr("Apps")
    subtitle: qsTr("Per-app writing style, translate target, and post-paste action. Defaults are sensible — touch only "
                   + "what you want different in a specific app.")

    Component.onCompleted: model.appear()

    Row {
        width: parent.width
        spacing: 16

        Column {
            id: appList
            objectName: "appList"
            width: 240
            spacing: 8

            UITraceMount { name: "AppsPane"; width: 0; height: 0 }

            Repeater {
                model: pane.model
                AppListRow {
                    required applicationID
                    required displayName
                    required active
                    objectName: "appRow:" + applicationID
                    onClicked: pane.model.select(applicationID)
                    onRemoveRequested: removeConfirm.ask(applicationID, displayName)
                }
            }
            Item {
                objectName: "appListDivider"
                visible: pane.model.count > 0
                width: parent.width
                height: 9
                Rectangle {
                    y: 4
                    width: parent.width
                    height: 1
                    color: Theme.rule
                }
            }
            AbstractButton {
                id: add
                objectName: "addApp"
                width: parent.width
                leftPadding: 12
                rightPadding: 12
                topPadding: 8
                bottomPadding: 8
                text: qsTr("Add app…")
                Accessible.name: text
                onClicked: picker.open()
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                contentItem: Row {
                    spacing: 8
                    SymbolIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14
                        height: 14
                        symbol: "plus.circle"
                        color: Theme.fg2
                    }
                    Text {
                        text: add.text
                        color: Theme.fg2
                        font: Nolvar.sans(13, Font.Medium)
                    }
                }
                background: Item {
                    FocusRing { control: add; shapeRadius: 8 }
                }
            }
        }

        Column {
            id: editorArea
            width: parent.width - appList.width - parent.spacing

            Repeater {
                // One editor per selection: another application gets a fresh one.
                model: pane.model.selectedID !== "" ? [pane.model.selectedID] : []
                AppSettingsEditor {
                    id: appEditor
                    required property string modelData
                    width: editorArea.width
                    applicationID: modelData
                    onRemoveRequested: removeConfirm.ask(modelData, appEditor.model.displayName)
                }
            }
            ReadText {
                objectName: "selectAppHint"
                visible: pane.model.selectedID === "" && pane.model.count > 0
                width: parent.width
                padding: 32
                text: qsTr("Select an app on the left to edit its settings.")
                color: Theme.fg2
                font: Nolvar.sans(13, Font.Normal)
                wrapMode: Text.WordWrap
            }
            Column {
                objectName: "appsEmptyState"
                visible: pane.model.selectedID === "" && pane.model.count === 0
                width: parent.width
                padding: 32
                spacing: 6
                ReadText {
                    width: parent.width - 64
                    text: qsTr("No apps configured yet.")
                    color: Theme.fg
                    font: Nolvar.sans(14, Font.DemiBold)
                    wrapMode: Text.WordWrap
                }
                ReadText {
                    width: parent.width - 64
                    text: qsTr("Tap “+ Add app” on the left to pick which apps Nolvar should treat with custom "
                               + "dictation behaviour.")
                    color: Theme.fg2
                    font: Nolvar.sans(13, Font.Normal)
                    wrapMode: Text.WordWrap
                }
            }
        }
    }

    // Every road to removing an application (the row's button, its menu, the editor's footer) asks
    // here first: what was set for it is gone once confirmed.
    CompanionAlert {
        id: removeConfirm
        property string applicationID
        property string displayName
        function ask(id, name) {
            applicationID = id
            displayName = name
            open()
        }
        objectName: "removeAppConfirm"
        actionName: "removeAppConfirmButton"
        cancelName: "removeAppCancel"
        title: qsTr("Remove %1?").arg(displayName)
        message: qsTr("Everything set for this app is deleted, and Nolvar treats it with your defaults again.")
        actionText: qsTr("Remove")
        destructive: true
        onAccepted: pane.model.removeApp(applicationID)
    }

    AppPickerSheet {
        id: picker
        onPicked: applicationID => {
            pane.model.select(applicationID)
            picker.close()
        }
        onCancelled: picker.close()
    }
}
