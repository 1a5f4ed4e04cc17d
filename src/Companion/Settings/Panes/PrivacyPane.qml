import QtQuick
import Nolvar.DesignSystem
import Nolvar.Companion.Settings

// How Nolvar treats audio, dictations and account data, and the two diagnostics switches.
SettingsPaneShell {
    id: pane

    readonly property PrivacyPaneModel model: PrivacyPaneModel {}

    objectName: "privacyPane"
    title: qsTr("Data & Privacy")
    subtitle: qsTr("How Nolvar handles your audio, transcripts, and account data.")

    SettingsRowGroup {
        title: qsTr("RETENTION")
        SettingsRow {
            title: qsTr("Audio retention")
            subtitle: qsTr("Recordings are deleted from our servers immediately after polish.")
            trailing: qsTr("Zero retention")
        }
        SettingsRow {
            title: qsTr("Local history")
            subtitle: qsTr("Dictations stay on this computer.")
            trailing: qsTr("On")
        }
    }

    SettingsRowGroup {
        title: qsTr("DIAGNOSTICS")
        SettingsRow {
            objectName: "journalRow"
            title: qsTr("Write local diagnostic log")
            subtitle: pane.model.journalSubtitle
            isToggle: true
            isOn: pane.model.journalEnabled
            actionable: true
            onClicked: pane.model.toggleJournal()
        }
        SettingsRow {
            objectName: "uploadRow"
            title: qsTr("Share diagnostics with Nolvar")
            subtitle: qsTr("Periodically sends the recent event log (never your recordings or dictated text — content "
                           + "is stripped before it is written) so we can fix problems on real setups. One snapshot "
                           + "per account, replaced on every upload.")
            isToggle: true
            isOn: pane.model.uploadEnabled
            actionable: true
            onClicked: pane.model.toggleUpload()
        }
    }

    SettingsRowGroup {
        title: qsTr("COMPLIANCE")
        SettingsRow {
            title: qsTr("GDPR")
            subtitle: qsTr("Data export + delete on request.")
            trailing: qsTr("Always on")
        }
    }
}
