import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion.Settings

// The global polish defaults: a named tone or the user's own prompt, the tone presets with the
// default marked, and the default intensity. Apps with settings of their own win when focused.
SettingsPaneShell {
    id: pane

    readonly property PolishPaneModel model: PolishPaneModel {}

    objectName: "polishPane"
    title: qsTr("Polish")
    subtitle: qsTr("The voice Nolvar writes in by default — used for every app that has no per-app override. Apps "
                   + "with their own settings in Apps win when focused.")

    Component.onCompleted: model.appear()

    // One eyebrow over one card.
    component Section: Column {
        id: section
        property string heading
        default property alias body: card.data
        width: parent ? Math.min(parent.width, 720) : 720
        spacing: 8
        Eyebrow {
            leftPadding: 14
            rightPadding: 14
            text: section.heading
            color: Nolvar.blue
        }
        Item {
            width: parent.width
            height: card.height
            NolvarInset {
                anchors.fill: parent
                radius: 14
            }
            Column {
                id: card
                width: parent.width
            }
        }
    }

    SettingsErrorCard {
        visible: pane.model.saveError !== ""
        width: Math.min(parent ? parent.width : 720, 720)
        height: saveError.implicitHeight + 28
        Text {
            id: saveError
            objectName: "polishSaveError"
            x: 14
            y: 14
            width: parent.width - 28
            text: pane.model.saveError
            color: Theme.pink
            font: Nolvar.sans(12.5, Font.Medium)
            wrapMode: Text.WordWrap
        }
    }

    Section {
        heading: qsTr("Polish style")
        NolvarRadioRow {
            objectName: "styleTone"
            width: parent.width
            title: qsTr("Tone")
            sub: qsTr("Polish in a named register — pick one below.")
            isOn: !pane.model.customPrompt
            onClicked: pane.model.selectStyle(false)
        }
        NolvarRadioRow {
            objectName: "styleCustomPrompt"
            width: parent.width
            title: qsTr("Custom prompt")
            sub: qsTr("Use your own free-form polish instruction for every app.")
            isOn: pane.model.customPrompt
            isLast: true
            onClicked: pane.model.selectStyle(true)
        }
    }

    Section {
        objectName: "customPromptSection"
        visible: pane.model.customPrompt
        heading: qsTr("Custom polish prompt")
        Column {
            width: parent.width
            padding: 18
            spacing: 10
            BodySub {
                width: parent.width - 36
                text: qsTr("Tell Nolvar in plain English how to rewrite your dictation. Applies to every app that "
                           + "has no per-app prompt of its own. One paragraph max.")
                wrapMode: Text.WordWrap
            }
            Rectangle {
                width: parent.width - 36
                height: Math.max(110, promptEditor.implicitHeight + 16)
                radius: 9
                color: Qt.rgba(0, 0, 0, 0.22)
                border.width: 1
                border.color: Nolvar.hairline
                TextEdit {
                    id: promptEditor
                    objectName: "promptEditor"
                    x: 10
                    y: 8
                    width: parent.width - 20
                    text: pane.model.prompt
                    color: Nolvar.text
                    font: Nolvar.sans(13, Font.Normal)
                    wrapMode: TextEdit.Wrap
                    selectByMouse: true
                    onTextChanged: pane.model.prompt = text
                }
            }
        }
    }

    Section {
        objectName: "tonePresetSection"
        visible: !pane.model.customPrompt
        heading: qsTr("Tone presets")
        Repeater {
            model: pane.model.presets
            NolvarRadioRow {
                required property var modelData
                required property int index
                objectName: "tone:" + modelData.keyRaw + ":" + index
                width: parent.width
                title: modelData.title
                sub: modelData.caption
                isOn: modelData.selected
                isLast: index === pane.model.presets.length - 1
                onClicked: pane.model.selectPreset(modelData.keyRaw)
            }
        }
    }

    Section {
        heading: qsTr("Default polish intensity")
        Column {
            width: parent.width
            padding: 18
            spacing: 10
            BodySub {
                width: parent.width - 36
                text: qsTr("How much Nolvar cleans up your text after transcription. Fast stays local unless a saved "
                           + "snippet matches; that one dictation uses Tidy. Rewrite does full reformatting. Apps with "
                           + "their own intensity in Apps win when focused.")
                wrapMode: Text.WordWrap
            }
            SettingsSegmentedPicker {
                id: intensityPicker
                objectName: "intensityPicker"
                width: parent.width - 36
                accessibleLabel: qsTr("Polish intensity")
                maxWidth: 520
                options: pane.model.intensityOptions
                selection: pane.model.intensity
                onSelectionChanged: {
                    if (selection !== pane.model.intensity)
                        pane.model.intensity = selection
                }
                Connections {
                    target: pane.model
                    function onSettingsChanged() { intensityPicker.selection = pane.model.intensity }
                }
            }
            BodySub {
                objectName: "intensityBlurb"
                width: parent.width - 36
                text: pane.model.intensityBlurb
                wrapMode: Text.WordWrap
            }
        }
    }
}
