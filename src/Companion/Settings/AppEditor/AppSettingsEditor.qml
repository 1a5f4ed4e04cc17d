import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion.Settings

// Everything that can differ for one application: its listening mode and wake words, its polish,
// the key after a paste with its delay, its pause windows, its voice commands. Every choice is
// stored as it is made; there is nothing to save.
Column {
    id: editor

    property string applicationID
    readonly property AppSettingsEditorModel model: AppSettingsEditorModel { applicationID: editor.applicationID }

    signal removeRequested()

    objectName: "appEditor"
    spacing: 32

    Component.onCompleted: model.loadTones()

    // The multi-line input of the prompt and the samples.
    component TextInputBox: Rectangle {
        property alias text: input.text
        property alias input: input
        property string placeholder
        width: parent ? parent.width - 32 : 400
        height: Math.max(100, input.implicitHeight + 16)
        radius: 9
        color: Qt.rgba(0, 0, 0, 0.22)
        border.width: 1
        border.color: Nolvar.hairline
        TextEdit {
            id: input
            x: 10
            y: 8
            width: parent.width - 20
            color: Nolvar.text
            font: Nolvar.sans(13, Font.Normal)
            wrapMode: TextEdit.Wrap
            selectByMouse: true
        }
        Text {
            x: 15
            y: 16
            visible: input.text.length === 0 && parent.placeholder !== ""
            text: parent.placeholder
            color: Theme.fg3
            font: Nolvar.sans(13, Font.Normal)
        }
    }

    // The advice over an input of the style section.
    component Hint: Text {
        width: parent ? parent.width - 32 : 400
        color: Theme.fg2
        font: Nolvar.sans(12, Font.Normal)
        wrapMode: Text.WordWrap
    }

    Column {
        spacing: 4
        HeadingText {
            objectName: "editorTitle"
            text: editor.model.displayName
            color: Theme.fg
            font: Nolvar.tracked(Nolvar.sans(22, Font.DemiBold), -0.6)
        }
        ReadText {
            text: editor.applicationID
            color: Theme.fg3
            font: Nolvar.tracked(Nolvar.mono(11, Font.Normal), 0.6)
        }
    }

    SettingsRowGroup {
        title: qsTr("Polish intensity")
        Repeater {
            // Counted, not the list itself: a pick hands over a new list, and the rows (the one the
            // keyboard is on among them) stay while they read their choice anew.
            model: editor.model.intensityRows.length
            NolvarRadioRow {
                required property int index
                readonly property var modelData: editor.model.intensityRows[index] || ({})
                objectName: "intensity:" + modelData.raw
                width: parent.width
                title: modelData.title
                sub: modelData.subtitle
                isOn: modelData.selected
                isLast: true
                onClicked: editor.model.selectIntensity(modelData.raw)
            }
        }
    }

    SettingsRowGroup {
        title: qsTr("Polish using")
        NolvarRadioRow {
            objectName: "styleGlobal"
            width: parent.width
            title: qsTr("Use global default")
            sub: qsTr("Whatever’s selected in the Polish pane.")
            isOn: editor.model.globalToneSelected
            isLast: true
            onClicked: editor.model.selectGlobalTone()
        }
        Repeater {
            // As the intensities.
            model: editor.model.toneRows.length
            NolvarRadioRow {
                required property int index
                readonly property var modelData: editor.model.toneRows[index] || ({})
                objectName: "styleTone:" + modelData.key
                width: parent.width
                title: modelData.title
                sub: modelData.subtitle
                isOn: modelData.selected
                isLast: true
                onClicked: editor.model.selectTone(modelData.key)
            }
        }
        NolvarRadioRow {
            objectName: "styleCustomPrompt"
            width: parent.width
            title: qsTr("Custom polish prompt")
            sub: editor.model.customPromptCaption
            isOn: editor.model.customPromptSelected
            isLast: true
            onClicked: editor.model.selectCustomPrompt()
        }
        Column {
            objectName: "customPromptEditor"
            visible: editor.model.customPromptSelected
            width: parent.width
            leftPadding: 16
            rightPadding: 16
            topPadding: 8
            bottomPadding: 8
            spacing: 6
            Hint { text: qsTr("Tell Nolvar in plain English how to rewrite your dictation in this app. One paragraph max.") }
            TextInputBox {
                objectName: "customPromptInput"
                text: editor.model.customPrompt
                input.onTextChanged: editor.model.customPrompt = input.text
            }
        }
        NolvarRadioRow {
            objectName: "styleSamples"
            width: parent.width
            title: qsTr("My voice samples")
            sub: editor.model.samplesCaption
            isOn: editor.model.samplesSelected
            isLast: true
            onClicked: editor.model.selectSamples()
        }
        Column {
            objectName: "samplesEditor"
            visible: editor.model.samplesSelected
            width: parent.width
            leftPadding: 16
            rightPadding: 16
            topPadding: 8
            bottomPadding: 8
            spacing: 8
            Hint {
                text: qsTr("Paste a few real messages you’ve written in %1. Nolvar will mimic the voice on polish.")
                      .arg(editor.model.displayName)
            }
            Repeater {
                model: editor.model.sampleMessages
                Row {
                    required property string modelData
                    required property int index
                    objectName: "sample:" + index
                    width: parent.width - 32
                    spacing: 8
                    Text {
                        y: 2
                        text: "•"
                        color: Theme.fg3
                    }
                    ReadText {
                        width: parent.width - 36
                        text: modelData
                        color: Theme.fg
                        font: Nolvar.sans(12, Font.Normal)
                        wrapMode: Text.WordWrap
                        maximumLineCount: 3
                        elide: Text.ElideRight
                    }
                    AbstractButton {
                        objectName: "removeSample"
                        width: 12
                        height: 12
                        Accessible.name: qsTr("Remove sample")
                        onClicked: editor.model.removeSample(index)
                        contentItem: SymbolIcon { symbol: "minus.circle"; color: Theme.fg3 }
                        background: null
                    }
                }
            }
            TextInputBox {
                id: newSample
                objectName: "newSampleInput"
                placeholder: qsTr("Paste a message…")
            }
            Item {
                width: parent.width - 32
                height: addSample.height
                GradientPill {
                    id: addSample
                    objectName: "addSample"
                    anchors.right: parent.right
                    compact: true
                    text: qsTr("Add sample")
                    enabled: newSample.text.trim().length > 0
                    onClicked: {
                        if (editor.model.addSample(newSample.text))
                            newSample.text = ""
                    }
                }
            }
        }
    }

    AppListenModeSection {
        editorModel: editor.model
    }

    AppWakeWordsSection {
        editorModel: editor.model
    }

    SettingsRowGroup {
        objectName: "pauseWindowsGroup"
        title: qsTr("Pause windows")
        Repeater {
            // As the intensities, the chips too.
            model: editor.model.pauseRows.length
            Column {
                id: pauseRow
                required property int index
                readonly property var modelData: editor.model.pauseRows[index] || ({})
                width: parent.width
                leftPadding: 16
                rightPadding: 16
                topPadding: 8
                bottomPadding: 8
                spacing: 6
                Column {
                    width: parent.width - 32
                    spacing: 2
                    HeadingText {
                        text: pauseRow.modelData.title
                        color: Theme.fg
                        font: Nolvar.sans(13, Font.DemiBold)
                    }
                    ReadText {
                        width: parent.width
                        text: pauseRow.modelData.blurb
                        color: Theme.fg2
                        font: Nolvar.sans(12, Font.Normal)
                        lineHeight: 1.1
                        wrapMode: Text.WordWrap
                    }
                }
                Flow {
                    width: parent.width - 32
                    spacing: 4
                    // Each row's chips are one choice, named by the row's title.
                    readonly property int accessibleRole: Accessible.Grouping
                    Accessible.role: accessibleRole
                    Accessible.name: pauseRow.modelData.title
                    Repeater {
                        model: (pauseRow.modelData.chips || []).length
                        ChipButton {
                            required property int index
                            readonly property var modelData: pauseRow.modelData.chips[index] || ({})
                            objectName: "pause:" + pauseRow.modelData.row + ":" + modelData.value
                            leftPadding: 8
                            rightPadding: 8
                            label: modelData.label
                            selected: modelData.selected
                            onClicked: editor.model.pickPause(pauseRow.modelData.row, modelData.value)
                        }
                    }
                }
            }
        }
    }

    SettingsRowGroup {
        title: qsTr("Translate")
        Repeater {
            // As the intensities.
            model: editor.model.translateRows.length
            NolvarRadioRow {
                required property int index
                readonly property var modelData: editor.model.translateRows[index] || ({})
                objectName: "translate:" + index
                width: parent.width
                title: modelData.title
                sub: modelData.subtitle
                isOn: modelData.selected
                isLast: true
                onClicked: editor.model.selectTranslateTarget(index)
            }
        }
    }

    SettingsRowGroup {
        objectName: "afterPasteGroup"
        title: qsTr("After paste")
        SettingsRow {
            objectName: "postActionInherited"
            title: qsTr("Use inherited default")
            subtitle: editor.model.inheritedPostActionSubtitle
            trailing: editor.model.hasExplicitPostActionOverride ? "" : qsTr("SELECTED")
            actionable: true
            // One of the after-paste choices beside the rows under it: a reader hears it checked.
            isChoice: true
            isOn: !editor.model.hasExplicitPostActionOverride
            onClicked: editor.model.useInheritedPostAction()
        }
        Repeater {
            // As the intensities.
            model: editor.model.postActionRows.length
            NolvarRadioRow {
                required property int index
                readonly property var modelData: editor.model.postActionRows[index] || ({})
                objectName: "postAction:" + modelData.raw
                width: parent.width
                title: modelData.title
                sub: modelData.subtitle
                isOn: modelData.selected
                isLast: true
                onClicked: editor.model.setPostAction(modelData.raw)
            }
        }
        Column {
            width: parent.width
            padding: 16
            spacing: 8
            Item {
                width: parent.width - 32
                height: Math.max(delayTexts.implicitHeight, delayLabel.implicitHeight)
                Column {
                    id: delayTexts
                    width: parent.width - delayLabel.width - 12
                    spacing: 2
                    ReadText {
                        text: qsTr("Post-action delay")
                        color: Theme.fg
                        font: Nolvar.sans(14, Font.Medium)
                    }
                    ReadText {
                        width: parent.width
                        text: qsTr("Wait after Ctrl+V before pressing the selected action in this app. Raise it for "
                                   + "Electron/WebView apps if Send beats paste.")
                        color: Theme.fg3
                        font: Nolvar.sans(12, Font.Normal)
                        wrapMode: Text.WordWrap
                    }
                }
                ReadText {
                    id: delayLabel
                    objectName: "appDelayLabel"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: editor.model.postActionDelayLabel
                    color: Theme.fg2
                    font: Nolvar.tracked(Nolvar.mono(11, Font.DemiBold), 1)
                }
            }
            NolvarSlider {
                id: delaySlider
                objectName: "appDelaySlider"
                width: parent.width - 32
                from: 50
                to: 2500
                stepSize: 50
                snapMode: Slider.SnapAlways
                value: editor.model.postActionDelaySliderValue
                Accessible.name: qsTr("Post-action delay")
                onMoved: editor.model.setPostActionDelay(value)
                Connections {
                    target: editor.model
                    function onPostActionChanged() { delaySlider.value = editor.model.postActionDelaySliderValue }
                }
            }
            AbstractButton {
                id: resetDelay
                objectName: "appResetDelay"
                text: qsTr("Reset to auto")
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                onClicked: editor.model.resetPostActionDelay()
                contentItem: Text {
                    text: parent.text
                    color: Theme.cyan
                    font: Nolvar.sans(12, Font.Medium)
                }
                background: Item {
                    FocusRing {
                        control: resetDelay
                        shapeRadius: 4
                    }
                }
            }
        }
    }

    AppVoiceCommandsSection {
        editorModel: editor.model
    }

    Item {
        width: Math.min(parent.width, 720)
        height: remove.height
        AbstractButton {
            id: remove
            objectName: "editorRemoveApp"
            visible: editor.model.configured
            text: qsTr("Remove app")
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            onClicked: editor.removeRequested()
            contentItem: Text {
                text: remove.text
                color: Theme.pink
                font: Nolvar.sans(13, Font.Medium)
            }
            background: Item {
                FocusRing {
                    control: remove
                    shapeRadius: 4
                }
            }
        }
    }
}
