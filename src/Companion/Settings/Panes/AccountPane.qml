import QtQuick
import Nolvar.DesignSystem
import Nolvar.Companion.Settings

// Who is signed in, the browser sign-in while this computer has no usable session, sign-out, and
// the deletion of the account data after a confirmation.
SettingsPaneShell {
    id: pane

    readonly property AccountPaneModel model: AccountPaneModel {}

    objectName: "accountPane"
    title: qsTr("Account")
    subtitle: qsTr("Sign-in, profile, and session.")

    SettingsRowGroup {
        title: qsTr("IDENTITY")
        SettingsRow {
            objectName: "identityRow"
            title: pane.model.identityTitle
            subtitle: pane.model.identitySubtitle
            trailing: pane.model.identityTrailing
        }
    }

    SettingsRowGroup {
        objectName: "connectGroup"
        visible: pane.model.showConnect
        title: qsTr("CONNECT ACCOUNT")
        SettingsRow {
            objectName: "connectRow"
            title: pane.model.connectTitle
            subtitle: pane.model.connectSubtitle
            trailing: pane.model.connectTrailing
            actionable: true
            onClicked: pane.model.connectAccount()
        }
    }

    SettingsRowGroup {
        title: qsTr("SESSION")
        SettingsRow {
            objectName: "signOutRow"
            title: qsTr("Sign out")
            subtitle: qsTr("Disconnects this computer from the current account. Local library, settings, and voice "
                           + "profile stay on this computer.")
            trailing: "→"
            actionable: true
            onClicked: pane.model.signOut()
        }
        SettingsRow {
            objectName: "deleteRow"
            title: qsTr("Delete account data")
            subtitle: pane.model.deleteSubtitle
            trailing: pane.model.deleteTrailing
            actionable: true
            onClicked: {
                if (pane.model.canDelete())
                    deleteConfirm.open()
            }
        }
        SettingsRow {
            objectName: "deleteFailedRow"
            visible: pane.model.deleteError !== ""
            title: qsTr("Delete failed")
            subtitle: pane.model.deleteError
            trailing: qsTr("Dismiss")
            actionable: true
            onClicked: pane.model.dismissDeleteError()
        }
    }

    SettingsSheet {
        id: deleteConfirm
        objectName: "deleteConfirm"
        width: 460
        title: qsTr("Delete account data?")
        subtitle: qsTr("This removes your Nolvar account from the server (profile, sessions, refresh tokens and "
                       + "usage records) and wipes every dictation, snippet, dictionary entry, voice profile, and "
                       + "tone preset on this computer. This cannot be undone.")
        Row {
            anchors.right: parent.right
            spacing: 10
            SecondaryButton {
                objectName: "deleteCancel"
                text: qsTr("Cancel")
                onClicked: deleteConfirm.close()
            }
            GradientPill {
                objectName: "deleteConfirmButton"
                compact: true
                text: qsTr("Delete")
                onClicked: {
                    deleteConfirm.close()
                    pane.model.runDelete()
                }
            }
        }
    }
}
