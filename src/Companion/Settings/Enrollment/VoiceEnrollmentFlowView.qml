import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Companion.Settings

// The voice enrolment wizard's face: five progress segments, the content of the current step and
// the bottom bar with Back or Cancel and the step's primary buttons. The wizard itself lives as
// long as this view; `finished` asks the presenter to close it.
Rectangle {
    id: view

    signal finished()

    readonly property VoiceEnrollmentFlow flow: VoiceEnrollmentFlow {
        onFinished: view.finished()
    }

    objectName: "enrollmentFlow"
    color: Theme.bg
    Component.onCompleted: flow.appear()

    Column {
        id: frame
        anchors.horizontalCenter: parent.horizontalCenter
        y: 16
        width: Math.min(720, view.width - 64)
        height: view.height - 32
        spacing: 32

        Row {
            id: progress
            objectName: "enrollmentProgress"
            width: parent.width
            spacing: 6
            Repeater {
                model: 5
                Rectangle {
                    required property int index
                    objectName: "segment:" + index
                    width: (progress.width - 4 * progress.spacing) / 5
                    height: 3
                    radius: 1.5
                    color: index === view.flow.progressIndex ? Theme.purple
                         : index > view.flow.progressIndex ? Theme.surface2
                         : Qt.rgba(Theme.purple.r, Theme.purple.g, Theme.purple.b, 0.5)
                }
            }
        }

        Loader {
            id: content
            width: parent.width
            height: frame.height - progress.height - bar.height - 2 * frame.spacing
            sourceComponent: [welcome, languages, sampling, review, test, done][view.flow.step]
        }

        Item {
            id: bar
            width: parent.width
            height: 40

            AbstractButton {
                id: leadingButton
                objectName: view.flow.leading === "cancel" ? "enrollmentCancel" : "enrollmentBack"
                visible: view.flow.leading !== "none"
                enabled: view.flow.leading === "cancel" || !view.flow.isRecording
                anchors.verticalCenter: parent.verticalCenter
                text: view.flow.leading === "cancel" ? qsTr("Cancel") : qsTr("Back")
                onClicked: view.flow.leading === "cancel" ? view.flow.finish() : view.flow.stepBack()
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                contentItem: Row {
                    spacing: 4
                    opacity: leadingButton.enabled ? 1 : 0.4
                    SymbolIcon {
                        visible: view.flow.leading === "back"
                        width: 12
                        height: 12
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: "chevron.left"
                        color: Theme.fg2
                    }
                    Text {
                        text: leadingButton.text
                        color: view.flow.leading === "cancel" ? Theme.fg3 : Theme.fg2
                        font: Nolvar.sans(13, Font.Medium)
                    }
                }
                background: Item {
                    FocusRing {
                        control: leadingButton
                        shapeRadius: 6
                    }
                }
            }

            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Repeater {
                    model: view.flow.primaryButtons
                    PrimaryButton {
                        required property var modelData
                        objectName: "enrollment:" + modelData.action
                        label: modelData.label
                        glyph: modelData.glyph
                        tint: modelData.tint
                        enabled: modelData.enabled
                        onClicked: view.flow.press(modelData.action)
                    }
                }
            }
        }
    }

    component PrimaryButton: AbstractButton {
        id: primary
        property string label
        property string glyph
        property string tint
        text: label
        leftPadding: 20
        rightPadding: 20
        topPadding: 10
        bottomPadding: 10
        HoverHandler { cursorShape: Qt.PointingHandCursor }
        contentItem: Row {
            spacing: 8
            SymbolIcon {
                width: 13
                height: 13
                anchors.verticalCenter: parent.verticalCenter
                symbol: primary.glyph
                color: "white"
            }
            Text {
                text: primary.label
                color: "white"
                font: Nolvar.sans(14, Font.DemiBold)
            }
        }
        background: Item {
            opacity: primary.enabled ? 1 : 0.4
            Rectangle {
                anchors.fill: parent
                radius: height / 2
                visible: primary.tint !== "purple"
                color: primary.tint === "pink" ? Theme.pink : Theme.surface2
            }
            AnimatedGradient {
                anchors.fill: parent
                radius: height / 2
                visible: primary.tint === "purple"
            }
            FocusRing { control: primary }
        }
    }

    component Title: HeadingText {
        width: Math.min(460, parent ? parent.width : 460)
        anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
        horizontalAlignment: Text.AlignHCenter
        color: Theme.fg
        wrapMode: Text.WordWrap
    }
    component Lead: ReadText {
        width: Math.min(460, parent ? parent.width : 460)
        anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
        horizontalAlignment: Text.AlignHCenter
        color: Theme.fg2
        font: Nolvar.sans(14, Font.Normal)
        lineHeight: 1.2
        wrapMode: Text.WordWrap
    }
    component ErrorLine: ReadText {
        objectName: "enrollmentError"
        width: Math.min(460, parent ? parent.width : 460)
        anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
        horizontalAlignment: Text.AlignHCenter
        visible: text !== ""
        text: view.flow.error
        color: Theme.pink
        font: Nolvar.sans(12, Font.Normal)
        wrapMode: Text.WordWrap
    }
    component Elapsed: ReadText {
        objectName: "enrollmentElapsed"
        anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
        visible: view.flow.isRecording
        text: view.flow.elapsedText
        color: Theme.pink
        font: Nolvar.mono(13, Font.DemiBold)
    }

    Component {
        id: welcome
        Item {
            Column {
                anchors.centerIn: parent
                width: parent.width
                spacing: 16
                VoiceSphereView {
                    anchors.horizontalCenter: parent.horizontalCenter
                    size: 220
                    audioLevel: 0
                    listening: false
                }
                Title {
                    text: qsTr("Teach Nolvar your voice")
                    font: Nolvar.tracked(Nolvar.sans(28, Font.DemiBold), -0.7)
                }
                Lead {
                    text: qsTr("We’ll record short samples in the languages you speak — different volumes and intonations — so always-listening fires for YOUR voice and ignores everyone else (TV, Instagram, coworkers).")
                }
                ReadText {
                    objectName: "enrolledNote"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: view.flow.enrolled
                    text: view.flow.enrolledNote
                    color: Theme.fg3
                    font: Nolvar.tracked(Nolvar.mono(11, Font.DemiBold), 0.8)
                }
            }
        }
    }

    Component {
        id: languages
        Column {
            spacing: 16
            Column {
                width: parent.width
                spacing: 6
                ReadText {
                    text: qsTr("Which languages do you speak?")
                    color: Theme.fg
                    font: Nolvar.sans(22, Font.DemiBold)
                }
                ReadText {
                    width: parent.width
                    text: qsTr("We’ll record %1 short samples per language at different intonations. Your voiceprint then knows you across all of them.").arg(view.flow.promptCount)
                    color: Theme.fg2
                    font: Nolvar.sans(13, Font.Normal)
                    wrapMode: Text.WordWrap
                }
            }
            ListView {
                id: list
                objectName: "enrollmentLanguages"
                width: parent.width
                height: parent.height - 120
                clip: true
                model: view.flow.languageRows
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
                delegate: AbstractButton {
                    id: row
                    required property var modelData
                    objectName: "language:" + modelData.code
                    Accessible.name: modelData.name
                    Accessible.description: modelData.native
                    Accessible.selected: modelData.picked
                    width: list.width
                    height: 58
                    onClicked: view.flow.toggleLanguage(modelData.code)
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                    background: Rectangle {
                        color: Theme.surface
                        Rectangle {
                            anchors.bottom: parent.bottom
                            width: parent.width
                            height: 1
                            color: Theme.rule
                        }
                    }
                    contentItem: Item {
                        SymbolIcon {
                            id: check
                            x: 16
                            width: 16
                            height: 16
                            anchors.verticalCenter: parent.verticalCenter
                            symbol: row.modelData.picked ? "checkmark.circle.fill" : "circle"
                            color: row.modelData.picked ? Theme.cyan : Theme.fg3
                        }
                        Column {
                            anchors.left: check.right
                            anchors.leftMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 1
                            Text {
                                text: row.modelData.name
                                color: Theme.fg
                                font: Nolvar.sans(14, Font.Medium)
                            }
                            Text {
                                text: row.modelData.native
                                color: Theme.fg3
                                font: Nolvar.sans(11, Font.Normal)
                            }
                        }
                        Text {
                            anchors.right: parent.right
                            anchors.rightMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.modelData.code.toUpperCase()
                            // The code says again what the language's name says.
                            Accessible.ignored: true
                            color: Theme.fg3
                            font: Nolvar.tracked(Nolvar.mono(10, Font.DemiBold), 1)
                        }
                    }
                }
            }
            Item {
                width: parent.width
                height: 16
                ReadText {
                    objectName: "pickedCount"
                    text: qsTr("Picked: %1").arg(view.flow.pickedLanguages.length)
                    color: Theme.fg3
                    font: Nolvar.tracked(Nolvar.mono(11, Font.DemiBold), 1.2)
                }
                ReadText {
                    anchors.right: parent.right
                    visible: view.flow.pickedLanguages.length > 0
                    text: qsTr("%1 quick phrases — about a minute").arg(view.flow.promptCount)
                    color: Theme.fg3
                    font: Nolvar.mono(11, Font.Normal)
                }
            }
        }
    }

    Component {
        id: sampling
        Item {
            Column {
                anchors.centerIn: parent
                width: parent.width
                spacing: 16
                Item {
                    width: parent.width
                    height: 16
                    ReadText {
                        objectName: "samplingHeader"
                        text: view.flow.samplingHeader
                        color: Theme.cyan
                        font: Nolvar.tracked(Nolvar.mono(11, Font.DemiBold), 1.4)
                    }
                    ReadText {
                        objectName: "samplingCounter"
                        anchors.right: parent.right
                        text: view.flow.counterText
                        color: Theme.fg3
                        font: Nolvar.tracked(Nolvar.mono(11, Font.DemiBold), 1)
                    }
                }
                EnrollmentFeatureVisual {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(460, parent.width)
                    height: 210
                    lineID: view.flow.samplingLine.id
                    audioLevel: view.flow.audioLevel
                    listening: view.flow.isRecording
                    sentence: view.flow.samplingLine.sentence
                }
                Column {
                    width: parent.width
                    spacing: 8
                    ReadText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: view.flow.samplingLine.tag
                        color: Theme.fg3
                        font: Nolvar.tracked(Nolvar.mono(10, Font.DemiBold), 1.5)
                    }
                    ReadText {
                        objectName: "samplingSentence"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(500, parent.width)
                        horizontalAlignment: Text.AlignHCenter
                        text: view.flow.samplingLine.sentence
                        color: Theme.fg
                        font: Nolvar.sans(17, Font.Medium)
                        lineHeight: 1.25
                        wrapMode: Text.WordWrap
                    }
                }
                Elapsed {}
                ErrorLine {}
                ReadText {
                    objectName: "savingVoiceprint"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: view.flow.isCommitting
                    text: qsTr("Saving voiceprint...")
                    color: Theme.cyan
                    font: Nolvar.tracked(Nolvar.mono(11, Font.DemiBold), 1.1)
                }
            }
        }
    }

    Component {
        id: review
        Item {
            Column {
                anchors.centerIn: parent
                width: parent.width
                spacing: 16
                VoiceSphereView {
                    anchors.horizontalCenter: parent.horizontalCenter
                    size: 180
                    audioLevel: 0
                    listening: false
                }
                Title {
                    objectName: "reviewTitle"
                    text: view.flow.voiceprintUnavailable ? qsTr("No voice profile on this computer yet")
                                                          : qsTr("Voiceprint built")
                    font: Nolvar.tracked(Nolvar.sans(26, Font.DemiBold), -0.5)
                }
                Lead {
                    objectName: "reviewLead"
                    text: view.flow.reviewLead
                }
                Flickable {
                    visible: !view.flow.voiceprintUnavailable
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(460, chips.implicitWidth)
                    height: chips.implicitHeight
                    contentWidth: chips.implicitWidth
                    clip: true
                    Row {
                        id: chips
                        spacing: 8
                        Repeater {
                            model: view.flow.pickedChips
                            Rectangle {
                                required property string modelData
                                width: chipText.implicitWidth + 20
                                height: chipText.implicitHeight + 10
                                radius: height / 2
                                color: "transparent"
                                border.width: 1
                                border.color: Qt.rgba(Theme.cyan.r, Theme.cyan.g, Theme.cyan.b, 0.5)
                                ReadText {
                                    id: chipText
                                    anchors.centerIn: parent
                                    text: parent.modelData
                                    color: Theme.cyan
                                    font: Nolvar.tracked(Nolvar.mono(10, Font.DemiBold), 1.2)
                                }
                            }
                        }
                    }
                }
                Rectangle {
                    objectName: "calibrationCard"
                    visible: view.flow.calibrationText !== "" && !view.flow.voiceprintUnavailable
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(460, parent.width)
                    height: card.implicitHeight + 20
                    radius: 8
                    color: Qt.rgba(Nolvar.success.r, Nolvar.success.g, Nolvar.success.b, 0.08)
                    border.width: 1
                    border.color: Qt.rgba(Nolvar.success.r, Nolvar.success.g, Nolvar.success.b, 0.3)
                    Column {
                        id: card
                        x: 14
                        y: 10
                        width: parent.width - 28
                        spacing: 6
                        Row {
                            spacing: 8
                            SymbolIcon {
                                width: 11
                                height: 11
                                symbol: "waveform.badge.checkmark"
                                color: Nolvar.success
                            }
                            ReadText {
                                text: qsTr("MIC TUNED FOR THIS DEVICE")
                                color: Nolvar.success
                                font: Nolvar.tracked(Nolvar.mono(9, Font.DemiBold), 1.4)
                            }
                        }
                        ReadText {
                            objectName: "calibrationText"
                            text: view.flow.calibrationText
                            color: Theme.fg2
                            font: Nolvar.mono(10, Font.Normal)
                        }
                        ReadText {
                            text: qsTr("Adjustable later in Settings → Voice Lab.")
                            color: Theme.fg3
                            font: Nolvar.sans(11, Font.Normal)
                        }
                    }
                }
            }
        }
    }

    Component {
        id: test
        Item {
            Column {
                anchors.centerIn: parent
                width: parent.width
                spacing: 16
                VoiceSphereView {
                    anchors.horizontalCenter: parent.horizontalCenter
                    size: 200
                    audioLevel: view.flow.audioLevel
                    listening: view.flow.isRecording
                }
                Title {
                    objectName: "testTitle"
                    text: view.flow.hasTestScore ? qsTr("Test result") : qsTr("Test it")
                    font: Nolvar.tracked(Nolvar.sans(26, Font.DemiBold), -0.5)
                }
                Lead {
                    visible: !view.flow.hasTestScore
                    text: qsTr("Speak any phrase to verify your voice scores above the threshold.")
                }
                Row {
                    visible: view.flow.hasTestScore
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 12
                    ReadText {
                        objectName: "testPercent"
                        anchors.verticalCenter: parent.verticalCenter
                        text: view.flow.testPercentText
                        color: view.flow.testPassed ? Nolvar.success : Theme.pink
                        font: Nolvar.mono(40, Font.Bold)
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        ReadText {
                            objectName: "testBadge"
                            text: view.flow.testPassed ? qsTr("PASSED") : qsTr("BELOW THRESHOLD")
                            color: view.flow.testPassed ? Nolvar.success : Theme.pink
                            font: Nolvar.tracked(Nolvar.mono(10, Font.DemiBold), 1.4)
                        }
                        ReadText {
                            text: view.flow.thresholdText
                            color: Theme.fg3
                            font: Nolvar.mono(10, Font.Normal)
                        }
                    }
                }
                Elapsed {}
                ErrorLine {}
            }
        }
    }

    Component {
        id: done
        Item {
            Column {
                anchors.centerIn: parent
                width: parent.width
                spacing: 16
                VoiceSphereView {
                    anchors.horizontalCenter: parent.horizontalCenter
                    size: 180
                    audioLevel: 0
                    listening: false
                }
                Title {
                    text: qsTr("All set")
                    font: Nolvar.tracked(Nolvar.sans(28, Font.DemiBold), -0.7)
                }
                Lead {
                    width: Math.min(480, parent.width)
                    text: qsTr("Always-listening will now fire only when YOU speak. Your voiceprint adapts as you use the app — every successful dictation refines it.")
                }
            }
        }
    }
}
