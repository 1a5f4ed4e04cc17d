import QtQuick
import Nolvar.DesignSystem
import Nolvar.Companion.Settings

// The two rows every hands-free mode shares and the keyboard mode half shares: how sure the owner's
// voice must be (left out with `strictness` false) and how much the text is polished. One setting
// each for all modes, so a change shows in every mode's block.
Column {
    id: rows

    property VoiceLabTuningModel model
    property bool strictness: true

    width: parent ? parent.width : 400

    VoiceLabSliderRow {
        objectName: "strictnessRow"
        visible: rows.strictness
        key: "nolvar.speakerThreshold"
        title: qsTr("Voice-match strictness")
        subtitle: qsTr("How sure Nolvar has to be that it’s your voice before transcribing. Higher = safer but "
                       + "rejects more of your own utterances when the room is noisy; lower = more permissive.")
        from: 0.70
        to: 0.95
        step: 0.01
        position: rows.model ? rows.model.strictnessPosition : 0.74
        valueText: rows.model ? rows.model.strictnessText : ""
        onMoved: value => rows.model.setStrictness(value)
    }
    Rectangle {
        visible: rows.strictness
        x: 16
        width: parent.width - 16
        height: 1
        color: Theme.rule
    }
    Column {
        width: parent.width
        padding: 16
        spacing: 4
        ReadText {
            text: qsTr("Polish intensity")
            color: Theme.fg
            font: Nolvar.sans(14, Font.Medium)
        }
        ReadText {
            width: parent.width - 32
            text: qsTr("How much should I clean up your text after transcription? Fast stays local unless a saved "
                       + "snippet matches; that one dictation uses Tidy. Rewrite does full reformatting.")
            color: Theme.fg3
            font: Nolvar.sans(12, Font.Normal)
            lineHeight: 1.15
            wrapMode: Text.WordWrap
        }
        SettingsSegmentedPicker {
            objectName: "polishPicker"
            width: parent.width - 32
            accessibleLabel: qsTr("Polish intensity")
            options: rows.model ? rows.model.polishOptions : []
            selection: rows.model ? rows.model.polishRaw : ""
            onSelectionChanged: {
                if (rows.model && selection !== rows.model.polishRaw) {
                    rows.model.polishRaw = selection
                    selection = Qt.binding(() => rows.model.polishRaw)
                }
            }
        }
    }
}
