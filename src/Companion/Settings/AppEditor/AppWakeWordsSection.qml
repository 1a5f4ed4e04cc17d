import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion.Settings

// The application's extra wake phrases, the field that adds one, and the strip of a live test
// that watches what the running detector hears. Shown only while the application listens for
// wake words.
SettingsRowGroup {
    id: section

    property AppSettingsEditorModel editorModel
    readonly property AppWakeWordsModel model: AppWakeWordsModel { editor: section.editorModel }

    readonly property var visuals: ({
        listening: { symbol: "waveform.and.mic", tint: Theme.cyan, fill: 0.08 },
        matched: { symbol: "checkmark.circle.fill", tint: Nolvar.success, fill: 0.10 },
        timedOut: { symbol: "exclamationmark.circle.fill", tint: Theme.pink, fill: 0.10 }
    })

    objectName: "wakeWordsGroup"
    title: qsTr("Wake words for this app")
    visible: model.shown

    Component.onDestruction: model.cancelTest()

    Column {
        width: parent.width
        padding: 16
        spacing: 16

        ReadText {
            width: parent.width - 32
            text: section.model.description
            color: Theme.fg2
            font: Nolvar.sans(12, Font.Normal)
            wrapMode: Text.WordWrap
        }

        ReadText {
            objectName: "wakeWordsEmpty"
            visible: section.model.words.length === 0
            width: parent.width - 32
            text: section.model.emptyText
            color: Theme.fg3
            font: Nolvar.sans(12, Font.Normal)
            wrapMode: Text.WordWrap
        }

        Column {
            visible: section.model.words.length > 0
            width: parent.width - 32
            spacing: 6
            Repeater {
                model: section.model.words
                Rectangle {
                    id: wordRow
                    required property string modelData
                    readonly property bool underTest: section.model.testTarget === modelData
                    objectName: "wakeWord:" + modelData
                    width: parent.width
                    height: 44
                    radius: 14
                    color: Theme.surface
                    border.width: 1
                    border.color: Theme.rule
                    Row {
                        anchors.left: parent.left
                        anchors.leftMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        SymbolIcon { symbol: "person.wave.2.fill"; color: Theme.cyan }
                        ReadText {
                            text: wordRow.modelData
                            color: Theme.fg
                            font: Nolvar.sans(14, Font.Medium)
                        }
                    }
                    Row {
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 10
                        AbstractButton {
                            objectName: "testWakeWord"
                            enabled: section.model.testTarget === "" || wordRow.underTest
                            opacity: enabled ? 1 : 0.4
                            leftPadding: 10
                            rightPadding: 10
                            topPadding: 4
                            bottomPadding: 4
                            Accessible.name: text
                            text: wordRow.underTest ? qsTr("Listening…") : qsTr("Test")
                            onClicked: section.model.beginTest(wordRow.modelData)
                            contentItem: Row {
                                spacing: 4
                                SymbolIcon {
                                    symbol: wordRow.underTest ? "mic.fill" : "mic"
                                    color: wordRow.underTest ? Theme.cyan : Theme.fg2
                                }
                                Text {
                                    text: parent.parent.text
                                    color: wordRow.underTest ? Theme.cyan : Theme.fg2
                                    font: Nolvar.sans(11, Font.DemiBold)
                                }
                            }
                            background: Rectangle {
                                radius: height / 2
                                color: "transparent"
                                border.width: 1
                                border.color: wordRow.underTest ? Theme.cyan : Theme.rule
                            }
                        }
                        AbstractButton {
                            objectName: "removeWakeWord"
                            width: 14
                            height: 14
                            Accessible.name: qsTr("Remove wake word")
                            onClicked: section.model.remove(wordRow.modelData)
                            contentItem: SymbolIcon { symbol: "xmark.circle.fill"; color: Theme.fg3 }
                            background: null
                        }
                    }
                }
            }
        }

        Row {
            width: parent.width - 32
            spacing: 8
            NolvarTextField {
                id: draftField
                objectName: "wakeWordDraft"
                width: parent.width - addButton.width - 8
                text: section.model.draft
                placeholderText: qsTr("Add a wake word for this app…")
                onTextEdited: section.model.draft = text
                onAccepted: section.model.addDraft()
            }
            GradientPill {
                id: addButton
                objectName: "addWakeWord"
                compact: true
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Add")
                enabled: section.model.canAdd
                onClicked: section.model.addDraft()
            }
        }

        ReadText {
            objectName: "wakeWordError"
            visible: section.model.addError !== ""
            width: parent.width - 32
            text: section.model.addError
            color: Theme.pink
            font: Nolvar.sans(11, Font.Normal)
            wrapMode: Text.WordWrap
        }

        Rectangle {
            id: strip
            readonly property var look: section.visuals[section.model.testState] || section.visuals.listening
            objectName: "wakeTestStrip"
            visible: section.model.testState !== ""
            width: parent.width - 32
            height: stripContent.implicitHeight + 24
            radius: 14
            color: Qt.rgba(look.tint.r, look.tint.g, look.tint.b, look.fill)
            border.width: 1
            border.color: Qt.rgba(look.tint.r, look.tint.g, look.tint.b, 0.35)
            Column {
                id: stripContent
                x: 12
                y: 12
                width: parent.width - 24
                spacing: 6
                Item {
                    width: parent.width
                    height: 18
                    Row {
                        spacing: 6
                        SymbolIcon { symbol: strip.look.symbol; color: strip.look.tint }
                        ReadText {
                            objectName: "wakeTestLabel"
                            text: section.model.testLabel
                            color: Theme.fg
                            font: Nolvar.sans(13, Font.DemiBold)
                        }
                    }
                    AbstractButton {
                        objectName: "closeWakeTest"
                        anchors.right: parent.right
                        width: 14
                        height: 14
                        Accessible.name: qsTr("Close test")
                        onClicked: section.model.cancelTest()
                        contentItem: SymbolIcon { symbol: "xmark.circle.fill"; color: Theme.fg3 }
                        background: null
                    }
                }
                ReadText {
                    text: qsTr("Target: ") + section.model.testTarget
                    color: Theme.fg3
                    font: Nolvar.tracked(Nolvar.mono(10, Font.DemiBold), 1)
                }
                ReadText {
                    objectName: "wakeTestHeard"
                    width: parent.width
                    text: qsTr("Heard: ") + section.model.heardText
                    color: Theme.fg
                    font: Nolvar.sans(12, Font.Normal)
                    maximumLineCount: 2
                    elide: Text.ElideLeft
                    wrapMode: Text.WordWrap
                }
                ReadText {
                    visible: section.model.testState === "listening"
                    width: parent.width
                    text: section.model.testHint
                    color: section.model.detectorListening ? Theme.fg3 : Theme.pink
                    font: Nolvar.sans(11, Font.Normal)
                    wrapMode: Text.WordWrap
                }
                ReadText {
                    objectName: "wakeTestLanguage"
                    width: parent.width
                    text: section.model.languageNote
                    color: Theme.fg3
                    font: Nolvar.sans(11, Font.Normal)
                    wrapMode: Text.WordWrap
                }
            }
        }
    }
}
