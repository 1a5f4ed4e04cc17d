import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Onboarding

// The Learn step: one lesson at a time (touchpad or hotkey hold, wake word, Always On), its
// visual and status on the left, the phrase to say and the training message on the right. The
// lesson run is the model's; the page shows it and passes the practice area's hold and release on.
OnboardingShell {
    id: step

    required property OnboardingViewModel vm

    objectName: "step:learn"
    title: learn.title
    bodyCopy: learn.bodyCopy
    primaryActionTitle: learn.primaryActionTitle
    canAdvance: learn.canUsePrimaryAction
    showsPrimaryAction: true
    showsHero: false
    bodyMaxWidth: 860
    story: ({ kind: "wave", visual: "dictateWave" })
    horizontalPadding: 40
    // On a small screen the lesson's practice shows with the step's texts without scrolling.
    compactHeader: height < 620
    onPrimaryAction: learn.primaryAction()

    LearnStepModel {
        id: learn
        vm: step.vm
    }
    Component.onCompleted: learn.appeared()
    Component.onDestruction: learn.disappeared()

    // Offered while the user waits on a phrase that is not heard, the skip must not lie out of sight.
    readonly property bool wakeWordUnheard: learn.wakeWordUnheard
    onWakeWordUnheardChanged: {
        if (wakeWordUnheard)
            Qt.callLater(() => step.reveal(lessonError))
    }

    function tint(token) {
        return token.startsWith("#") ? token : Theme[token]
    }

    Row {
        id: columns
        objectName: "learnColumns"
        width: Math.min(parent.width, 1200)
        spacing: 24
        enabled: !step.vm.isPreview
        readonly property real columnWidth: (width - spacing) / 2

        // Lesson panel.
        GlassCard {
            width: columns.columnWidth
            height: lessonColumn.height + 32
            cornerRadius: 16
            fill: Qt.rgba(0, 0, 0, 0.26)
            strokeWidth: 1
            shadowOpacity: 0

            Column {
                id: lessonColumn
                x: 16
                y: 16
                width: parent.width - 32
                spacing: 14

                Item {
                    id: lessonHeader
                    width: parent.width
                    height: Math.max(eyebrow.height, lessonProgress.height)
                    // The mode's name wraps beside the counter instead of running over it.
                    ReadText {
                        id: eyebrow
                        width: parent.width - lessonProgress.width - 12
                        text: learn.eyebrow
                        font: OnboardingType.text(14, Font.DemiBold)
                        color: Theme.fg2
                        wrapMode: Text.Wrap
                    }
                    ReadText {
                        id: lessonProgress
                        objectName: "lessonProgress"
                        anchors.right: parent.right
                        text: qsTr("%1 / %2").arg(learn.lessonIndex + 1).arg(learn.lessonCount)
                        font: OnboardingType.text(14, Font.DemiBold)
                        color: Theme.fg3
                    }
                }

                Loader {
                    id: lessonVisual
                    width: parent.width
                    height: Math.max(step.compactHeader ? 0 : 270, item ? item.implicitHeight : 0)
                    sourceComponent: learn.lessonID === "trackpad" ? trackpadVisual : voiceVisual
                    // What the lesson card leaves below the step's texts, so that the practice
                    // shows without scrolling wherever the window is tall enough for it.
                    readonly property real fitHeight: step.contentViewportHeight - 32 - lessonHeader.height
                                                      - lessonStatusRow.height - 3 * lessonColumn.spacing
                }

                Rectangle {
                    id: lessonError
                    objectName: "lessonError"
                    visible: learn.error !== "" || learn.wakeWordUnheard
                    width: parent.width
                    height: visible ? errorColumn.height + 16 : 0
                    // The box takes its height once laid out.
                    onHeightChanged: {
                        if (learn.wakeWordUnheard && height > 0)
                            Qt.callLater(() => step.reveal(lessonError))
                    }
                    radius: 8
                    color: Qt.rgba(Theme.pink.r, Theme.pink.g, Theme.pink.b, 0.10)
                    Column {
                        id: errorColumn
                        x: 8
                        y: 8
                        width: parent.width - 16
                        spacing: 8
                        Row {
                            width: parent.width
                            spacing: 8
                            SymbolIcon {
                                y: 1
                                width: 11
                                height: 11
                                symbol: "exclamationmark.triangle.fill"
                                color: Theme.pink
                            }
                            ReadText {
                                width: parent.width - 19
                                text: learn.error !== "" ? learn.error : learn.unheardHint
                                font: OnboardingType.text(14, Font.Medium)
                                color: Theme.fg2
                                lineHeight: 1.1
                                wrapMode: Text.Wrap
                            }
                        }
                        AbstractButton {
                            id: skipLesson
                            objectName: "skipLesson"
                            visible: learn.canSkipLesson
                            // The button's own text, so that a screen reader names it.
                            text: qsTr("Skip this mode for now")
                            contentItem: Text {
                                text: skipLesson.text
                                font: OnboardingType.text(14, Font.DemiBold)
                                color: Theme.amber
                            }
                            background: Item {
                                FocusRing { control: skipLesson; shapeRadius: 6 }
                            }
                            onClicked: learn.skipBlockedLesson()
                        }
                    }
                }

                Row {
                    id: lessonStatusRow
                    width: parent.width
                    spacing: 10
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 8
                        height: 8
                        radius: 4
                        color: step.tint(learn.statusTint)
                        opacity: learn.isRecording ? 1 : 0
                    }
                    ReadText {
                        objectName: "lessonStatus"
                        text: learn.statusText
                        font: OnboardingType.text(14, Font.DemiBold)
                        color: step.tint(learn.statusTint)
                    }
                    ReadText {
                        objectName: "lessonElapsed"
                        visible: learn.isRecording
                        text: learn.elapsedText
                        font: OnboardingType.text(14, Font.DemiBold)
                        color: Theme.pink
                    }
                }
            }
        }

        // Phrase spotlight and training message.
        Column {
            width: columns.columnWidth
            spacing: 14

            OnboardingSurface {
                width: parent.width
                height: phraseColumn.height + 32
                Column {
                    id: phraseColumn
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 10
                    Row {
                        spacing: 8
                        SymbolIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 12
                            height: 12
                            symbol: learn.icon
                            color: Theme.fg2
                        }
                        HeadingText {
                            text: learn.phraseCardTitle
                            font: OnboardingType.text(14, Font.DemiBold)
                            color: Theme.fg2
                        }
                    }
                    Column {
                        visible: learn.lessonID === "wake"
                        width: parent.width
                        spacing: 5
                        ReadText {
                            text: qsTr("First say")
                            font: OnboardingType.text(14, Font.Medium)
                            color: Theme.fg3
                        }
                        ReadText {
                            objectName: "phraseWakeWord"
                            text: qsTr("“%1”").arg(learn.wakeWord)
                            font: OnboardingType.text(24, Font.DemiBold)
                            color: Theme.fg
                        }
                        ReadText {
                            topPadding: 2
                            text: qsTr("Then say")
                            font: OnboardingType.text(14, Font.Medium)
                            color: Theme.fg3
                        }
                    }
                    ReadText {
                        objectName: "lessonPrompt"
                        width: parent.width
                        text: learn.prompt
                        font: OnboardingType.text(20, Font.DemiBold)
                        color: Theme.fg
                        wrapMode: Text.Wrap
                    }
                    ReadText {
                        width: parent.width
                        text: learn.phraseHelpText
                        font: OnboardingType.text(14, Font.Medium)
                        color: Theme.fg2
                        wrapMode: Text.Wrap
                    }
                }
            }

            OnboardingSurface {
                width: parent.width
                height: messageColumn.height + 44
                Column {
                    id: messageColumn
                    x: 22
                    y: 22
                    width: parent.width - 44
                    spacing: 16
                    Item {
                        width: parent.width
                        height: messageTitle.height
                        HeadingText {
                            id: messageTitle
                            text: qsTr("Your words, ready to use")
                            font: OnboardingType.text(17, Font.DemiBold)
                            color: Theme.fg
                        }
                        ReadText {
                            objectName: "sampleCounter"
                            anchors.right: parent.right
                            text: qsTr("%1 / %2").arg(learn.sampleCount).arg(learn.minimumSamples)
                            font: OnboardingType.text(14, Font.Normal)
                            color: Theme.pink
                        }
                    }
                    TextArea {
                        id: trainingMessage
                        objectName: "trainingMessage"
                        width: parent.width
                        height: 110
                        text: learn.draftText
                        wrapMode: TextEdit.Wrap
                        font: OnboardingType.text(17, Font.Normal)
                        color: Theme.fg
                        // Bare but for the outline that shows where the keys go.
                        background: Rectangle {
                            objectName: "trainingMessageOutline"
                            x: -6
                            y: -4
                            width: parent.width + 12
                            height: parent.height + 8
                            radius: 8
                            color: "transparent"
                            border.width: 2
                            border.color: Theme.purple
                            visible: trainingMessage.activeFocus
                        }
                        leftPadding: 5
                        Accessible.name: qsTr("Training message")
                        Accessible.description: messagePlaceholder.text
                        onTextChanged: if (text !== learn.draftText) learn.draftText = text

                        // The style's placeholder keeps to one line and cuts a longer language's
                        // text short; this one wraps like the message it stands for.
                        ReadText {
                            id: messagePlaceholder
                            objectName: "trainingMessagePlaceholder"
                            x: parent.leftPadding
                            y: parent.topPadding
                            width: parent.width - parent.leftPadding - parent.rightPadding
                            visible: !parent.length && !parent.preeditText
                            text: qsTr("Your onboarding message will appear here...")
                            font: parent.font
                            color: Theme.fg3
                            wrapMode: Text.Wrap
                        }
                    }
                    Rectangle { width: parent.width; height: 1; color: Theme.rule }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 9
                        SymbolIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 12
                            height: 12
                            symbol: "lock.fill"
                            color: Theme.pink
                        }
                        ReadText {
                            // Wraps within the card rather than running past the window's side.
                            width: Math.min(implicitWidth, parent.parent.width - 21)
                            text: qsTr("Voice matching stays on this computer.")
                            font: OnboardingType.text(14, Font.Normal)
                            color: Theme.fg2
                            wrapMode: Text.Wrap
                        }
                    }
                    ReadText {
                        objectName: "messageError"
                        visible: learn.messageError !== ""
                        width: parent.width
                        text: learn.messageError
                        font: OnboardingType.text(14, Font.Normal)
                        color: Theme.pink
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }

    Component {
        id: trackpadVisual
        TrackpadPracticeArea {
            fitHeight: lessonVisual.fitHeight
            isCaptureActive: learn.ownsSession
            onHold: learn.startCurrentLessonCapture()
            onRelease: learn.stopPipelineIfListening()
        }
    }
    Component {
        id: voiceVisual
        VoiceModeActivationDemo {
            fitHeight: lessonVisual.fitHeight
            videoResource: learn.videoResource
            icon: learn.icon
            tint: step.tint(learn.tint)
            isComplete: learn.isCurrentComplete
            headline: learn.demoHeadline
            caption: learn.demoCaption
        }
    }
}
