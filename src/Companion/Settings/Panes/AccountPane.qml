import QtQuick
import Nolvar.DesignSystem
import Nolvar.Companion.Shared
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
            // Signed out there is nothing to leave.
            actionable: pane.model.signedIn
            onClicked: signOutConfirm.open()
        }
        SettingsRow {
            objectName: "deleteRow"
            title: qsTr("Delete account data")
            subtitle: pane.model.deleteSubtitle
            trailing: pane.model.deleteTrailing
            actionable: pane.model.signedIn && !pane.model.deleteInFlight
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

    CompanionAlert {
        id: signOutConfirm
        objectName: "signOutConfirm"
        actionName: "signOutConfirmButton"
        cancelName: "signOutCancel"
        title: qsTr("Sign out of Nolvar?")
        message: qsTr("Dictation stops until you sign in again. Your library, settings, and voice profile stay on "
                      + "this computer.")
        actionText: qsTr("Sign out")
        destructive: true
        onAccepted: pane.model.signOut()
    }

    CompanionAlert {
        id: deleteConfirm
        objectName: "deleteConfirm"
        actionName: "deleteConfirmButton"
        cancelName: "deleteCancel"
        title: qsTr("Delete account data?")
        message: qsTr("This removes your Nolvar account from the server (profile, sessions, refresh tokens and "
                      + "usage records) and wipes every dictation, snippet, dictionary entry, voice profile, and "
                      + "tone preset on this computer. This cannot be undone.")
        actionText: qsTr("Delete")
        destructive: true
        onAccepted: pane.model.runDelete()
    }
}
