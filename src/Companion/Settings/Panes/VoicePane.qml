import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion.Settings

// How Nolvar hears the user: the voice profile, the microphone and the spoken languages with their
// choosers, the timing and sensitivity chips, the acoustic wake model and the reset of the tuning.
SettingsPaneShell {
    id: pane

    readonly property VoicePaneModel model: VoicePaneModel {}

    objectName: "voicePane"
    title: qsTr("Voice")
    subtitle: qsTr("How Nolvar hears you — microphone, voice profile, and timing.")

    SettingsRowGroup {
        title: qsTr("VOICE PROFILE")
        SettingsRow {
            objectName: "profileRow"
            title: pane.model.profileTitle
            subtitle: pane.model.profileSubtitle
            trailing: pane.model.profileTrailing
            actionable: true
            onClicked: enrollmentSheet.open()
        }
    }

    SettingsRowGroup {
        title: qsTr("INPUT")
        SettingsRow {
            objectName: "microphoneRow"
            title: qsTr("Microphone")
            subtitle: pane.model.microphoneSubtitle
            trailing: pane.model.microphoneTrailing
            actionable: true
            onClicked: microphoneSheet.open()
        }
        SettingsRow {
            objectName: "languagesRow"
            title: qsTr("Languages I speak")
            subtitle: pane.model.languagesSubtitle
            trailing: pane.model.languagesTrailing
            actionable: true
            onClicked: languagesSheet.open()
        }
    }

    // The chip rows of one group of the binding, in its order.
    function tuningRows(group) {
        return PaneSettings.tuningRows.filter(r => r.group === group)
    }

    component TuningRow: Item {
        id: chipRow
        required property var modelData
        objectName: "chips:" + modelData.key
        width: parent ? parent.width : 0
        height: Math.max(texts.implicitHeight, chips.height) + 32

        Column {
            id: texts
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(480, chipRow.width - chips.width - 32 - 12)
            spacing: 2
            ReadText {
                text: chipRow.modelData.title
                color: Theme.fg
                font: Nolvar.sans(14, Font.Medium)
            }
            ReadText {
                width: parent.width
                text: chipRow.modelData.detail
                color: Theme.fg3
                font: Nolvar.sans(12, Font.Normal)
                lineHeight: 1.15
                wrapMode: Text.WordWrap
            }
        }
        Grid {
            id: chips
            // The chips are one choice: a reader names them by the row's title, not by "1 MIN".
            readonly property int accessibleRole: Accessible.Grouping
            Accessible.role: accessibleRole
            Accessible.name: chipRow.modelData.title
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            columns: chipRow.modelData.grid ? 5 : chipRow.modelData.chips.length
            spacing: 4
            Repeater {
                model: chipRow.modelData.chips
                ChipButton {
                    required property string modelData
                    required property int index
                    objectName: "chip:" + index
                    width: chipRow.modelData.grid ? 58 : implicitWidth
                    label: modelData
                    selected: chipRow.modelData.selected === index
                    onClicked: PaneSettings.choose(chipRow.modelData.row, index)
                }
            }
        }
    }

    SettingsRowGroup {
        title: qsTr("END OF DICTATION")
        Repeater {
            model: pane.tuningRows("endOfDictation")
            TuningRow {}
        }
    }
    SettingsRowGroup {
        title: qsTr("RECOGNITION SENSITIVITY")
        Repeater {
            model: pane.tuningRows("sensitivity")
            TuningRow {}
        }
    }

    SettingsRowGroup {
        objectName: "acousticGroup"
        title: qsTr("ACOUSTIC WAKE MODEL")
        Item {
            width: parent.width
            height: Math.max(acousticTexts.implicitHeight, acousticSwitch.implicitHeight) + 32
            Column {
                id: acousticTexts
                x: 16
                y: 16
                width: parent.width - 32 - acousticSwitch.width - 16
                spacing: 4
                Text {
                    text: qsTr("Acoustic wake-word model")
                    color: Theme.fg
                    font: Nolvar.sans(14, Font.Medium)
                }
                Text {
                    id: acousticDetail
                    width: parent.width
                    text: qsTr("A second, sound-based ear for the wake word that works in any language and accent, "
                               + "alongside speech recognition. Turn off if you notice false activations.")
                    color: Theme.fg3
                    font: Nolvar.sans(12, Font.Normal)
                    wrapMode: Text.WordWrap
                }
            }
            NolvarSwitch {
                id: acousticSwitch
                objectName: "acousticSwitch"
                anchors.right: parent.right
                anchors.rightMargin: 16
                y: 16
                checked: PaneSettings.acousticModelEnabled
                Accessible.name: qsTr("Acoustic wake-word model")
                Accessible.description: acousticDetail.text
                onToggled: PaneSettings.acousticModelEnabled = checked
            }
        }
        Repeater {
            model: pane.tuningRows("acousticModel")
            TuningRow {}
        }
    }

    SettingsRowGroup {
        title: qsTr("RESET")
        SettingsRow {
            objectName: "resetRow"
            title: qsTr("Reset voice settings to defaults")
            subtitle: qsTr("Clears the seven voice tuning values, from the longest dictation to the wake word’s timing. "
                           + "The pause that ends a dictation and the joining of pieces keep their own resets in Voice "
                           + "Lab.")
            trailing: qsTr("Reset")
            actionable: true
            onClicked: resetConfirm.open()
        }
    }

    MicrophonePickerSheet { id: microphoneSheet }
    SpokenLanguagesSheet { id: languagesSheet }
    VoiceEnrollmentSheet { id: enrollmentSheet }

    SettingsSheet {
        id: resetConfirm
        objectName: "resetConfirm"
        width: 440
        title: qsTr("Reset voice settings to defaults?")
        subtitle: qsTr("This restores the shipped defaults of the seven voice tuning values, from the longest "
                       + "dictation to the wake word’s timing. The pause that ends a dictation and the joining of "
                       + "pieces are kept; reset those from Voice Lab. This cannot be undone.")
        Row {
            anchors.right: parent.right
            spacing: 10
            SecondaryButton {
                objectName: "resetCancel"
                text: qsTr("Cancel")
                onClicked: resetConfirm.close()
            }
            GradientPill {
                objectName: "resetConfirmButton"
                compact: true
                text: qsTr("Reset")
                onClicked: {
                    PaneSettings.resetVoiceTuning()
                    resetConfirm.close()
                }
            }
        }
    }
}
