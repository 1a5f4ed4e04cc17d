import QtQuick
import Nolvar.DesignSystem
import Nolvar.Companion.Settings

// The tuning of the listening mode shown: the microphone source first; for the hands-free modes the
// wake-word recognition, the mode's own rows and the advanced timing; for the keyboard the echo
// cancellation and the polish.
Column {
    id: tuning

    property string mode: "keyboard"
    readonly property VoiceLabTuningModel model: VoiceLabTuningModel {}
    readonly property bool handsFree: mode !== "keyboard"

    objectName: "modeTuning"
    width: parent ? Math.min(parent.width, 720) : 720
    spacing: 28

    VoiceLabMicrophoneSource {}

    VoiceLabHybridRecognitionTuning {
        visible: tuning.handsFree
        model: tuning.model
    }

    SettingsRowGroup {
        objectName: "keyboardTuning"
        visible: tuning.mode === "keyboard"
        title: qsTr("KEYBOARD TUNING")
        // Whether the sound server can cancel echo is asked only when the keyboard block shows.
        Component.onCompleted: if (visible) tuning.model.checkEchoCancellation()
        onVisibleChanged: if (visible) tuning.model.checkEchoCancellation()
        VoiceLabToggleRow {
            objectName: "echoCancellationRow"
            title: qsTr("Cancel echo from speakers")
            subtitle: qsTr("Stops Nolvar hearing what your computer is playing back. Leave on unless your mic has "
                           + "its own echo cancellation.")
            checked: tuning.model.echoCancellation
            unavailableReason: tuning.model.echoUnavailableReason
            onToggled: on => tuning.model.echoCancellation = on
        }
        VoiceLabSharedRows {
            model: tuning.model
            strictness: false
        }
    }

    SettingsRowGroup {
        objectName: "wakeWordTuning"
        visible: tuning.mode === "wake_word"
        title: qsTr("WAKE-WORD TUNING")
        VoiceLabSharedRows {
            model: tuning.model
        }
    }

    SettingsRowGroup {
        objectName: "alwaysOnTuning"
        visible: tuning.mode === "always_on"
        title: qsTr("ALWAYS-ON TUNING")
        VoiceLabSliderList {
            rows: tuning.model.alwaysOnRows
            model: tuning.model
        }
        VoiceLabSharedRows {
            model: tuning.model
        }
    }

    SettingsRowGroup {
        visible: tuning.handsFree
        VoiceLabDisclosure {
            // A new mode opens its timing collapsed.
            id: timing
            symbol: "slider.horizontal.3"
            label: qsTr("Advanced timing")
            content: VoiceLabSliderList {
                rows: tuning.model.timingRows
                model: tuning.model
            }
            Connections {
                target: tuning
                function onModeChanged() { timing.expanded = false }
            }
        }
    }
}
