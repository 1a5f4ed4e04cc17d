import QtQuick
import Nolvar.DesignSystem
import Nolvar.Companion.Shared
import Nolvar.Companion.Settings

// The Voice Lab: the global listening mode, switched only through the listening-mode controller
// (a refusal shows its reason under the description and leaves the mode as it was), what the voice
// runtime does in that mode right now, a test dictation in it, its tuning, and the power-user
// limits of voice verification behind a disclosure.
SettingsPaneShell {
    id: pane

    readonly property ActivationPaneModel modes: ActivationPaneModel {}
    readonly property VoiceLabDashboardModel live: VoiceLabDashboardModel {}
    // The rows of the stored mode, which a refused switch leaves in force.
    readonly property VoiceLabBlockerRows blockerRows: VoiceLabBlockerRows { mode: pane.modes.listenMode }

    objectName: "voiceLabPane"
    title: qsTr("VoiceLab")
    subtitle: qsTr("See how Nolvar is listening, try out each mode, and tune what matters.")

    Column {
        id: modeHeader
        width: parent ? Math.min(parent.width, 720) : 720
        spacing: 8

        SettingsSegmentedPicker {
            id: modePicker
            objectName: "modePicker"
            width: parent.width
            maxWidth: 460
            accessibleLabel: qsTr("Mode")
            options: [
                { value: "keyboard", label: qsTr("Keyboard") },
                { value: "wake_word", label: qsTr("Wake-word") },
                { value: "always_on", label: qsTr("Always-on") }
            ]
            selection: pane.modes.listenMode
            onSelectionChanged: {
                if (selection !== pane.modes.listenMode) {
                    pane.modes.chooseMode(selection)
                    // The tabs show the stored mode, whatever the controller decided.
                    selection = Qt.binding(() => pane.modes.listenMode)
                }
            }
        }
        ReadText {
            objectName: "modeBlurb"
            width: parent.width
            text: pane.live.blurbRevision >= 0 ? pane.live.modeBlurb(pane.modes.listenMode) : ""
            color: Theme.fg2
            font: Nolvar.sans(13, Font.Normal)
            lineHeight: 1.15
            wrapMode: Text.WordWrap
        }
        Column {
            visible: pane.modes.refusal !== ""
            width: parent.width
            spacing: 8
            bottomPadding: 8
            ReadText {
                objectName: "modeBlocker"
                width: parent.width
                text: pane.modes.refusal
                color: Theme.pink
                font: Nolvar.sans(12, Font.Normal)
                lineHeight: 1.15
                wrapMode: Text.WordWrap
            }
            Repeater {
                model: pane.blockerRows.rows
                PermissionRowView {
                    required property var modelData
                    objectName: "modeBlockerPermission:" + modelData.permission
                    width: parent.width
                    rowState: modelData
                    fillsCell: false
                    onAction: pane.blockerRows.request(modelData.permission)
                }
            }
        }
    }

    SettingsRowGroup {
        objectName: "liveNow"
        title: qsTr("LIVE NOW")
        VoiceLabDashboard {
            width: parent.width
            mode: pane.modes.listenMode
            model: pane.live
        }
    }

    SettingsRowGroup {
        objectName: "tryIt"
        title: qsTr("TRY IT")
        VoiceLabTryItRow {
            width: parent.width
            mode: pane.modes.listenMode
        }
    }

    VoiceLabModeTuning {
        id: modeTuning
        mode: pane.modes.listenMode
    }

    SettingsRowGroup {
        objectName: "advancedSection"
        VoiceLabDisclosure {
            objectName: "advancedDisclosure"
            symbol: "wrench.and.screwdriver"
            label: qsTr("Advanced")
            badge: qsTr("Power-user")
            content: VoiceLabAdvancedContent {
                model: modeTuning.model
            }
        }
    }
}
