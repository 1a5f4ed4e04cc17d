import QtQuick
import QtQuick.Controls.Basic
import Nolvar.DesignSystem
import Nolvar.Onboarding

// The Practice step: one realistic message said in the mode picked earlier, shown back polished in
// the picked tone with a pointer to re-toning on the island. The run is the model's; the page
// shows it and passes the hold button and the fallback button on.
OnboardingShell {
    id: step

    required property OnboardingViewModel vm

    objectName: "step:practice"
    title: qsTr("Try it for real.")
    bodyCopy: practice.bodyCopy
    primaryActionTitle: practice.primaryActionTitle
    canAdvance: practice.canUsePrimaryAction
    showsPrimaryAction: true
    showsHero: false
    bodyMaxWidth: 760
    story: ({ kind: "wave", visual: "aiPolish" })
    horizontalPadding: 40
    onPrimaryAction: practice.primaryAction()

    PracticeStepModel {
        id: practice
        vm: step.vm
    }
    Component.onCompleted: practice.appeared()
    Component.onDestruction: practice.disappeared()

    function tint(token) {
        return token.startsWith("#") ? token : Theme[token]
    }

    Row {
        id: columns
        objectName: "practiceColumns"
        width: Math.min(parent.width, 1200)
        spacing: 28
        enabled: !step.vm.isPreview
        readonly property real columnWidth: (width - spacing) / 2

        Column {
            width: columns.columnWidth
            spacing: 20

            OnboardingSurface {
                width: parent.width
                height: phraseColumn.height + 32
                Column {
                    id: phraseColumn
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 10
                    ReadText {
                        text: qsTr("Say something like")
                        font: OnboardingType.text(14, Font.DemiBold)
                        color: Theme.fg3
                    }
                    ReadText {
                        width: parent.width
                        text: practice.practicePhrase
                        font: OnboardingType.text(20, Font.DemiBold)
                        color: Theme.fg
                        wrapMode: Text.Wrap
                    }
                    ReadText {
                        width: parent.width
                        text: qsTr("Speak naturally in any language you chose — Nolvar cleans up the rough edges.")
                        font: OnboardingType.text(14, Font.Medium)
                        color: Theme.fg2
                        wrapMode: Text.Wrap
                    }
                }
            }

            GlassCard {
                objectName: "practiceHowTo"
                width: parent.width
                height: hintRow.height + 28
                cornerRadius: 14
                fill: Nolvar.surface
                Row {
                    id: hintRow
                    x: 14
                    y: 14
                    width: parent.width - 28
                    spacing: 10
                    SymbolIcon {
                        y: 1
                        width: 13
                        height: 13
                        symbol: practice.modeHintIcon
                        color: Theme.fg2
                    }
                    Column {
                        width: parent.width - 23
                        spacing: 3
                        HeadingText {
                            width: parent.width
                            text: qsTr("How to do it · %1").arg(practice.modeName)
                            font: OnboardingType.text(14, Font.DemiBold)
                            color: Theme.fg2
                            wrapMode: Text.Wrap
                        }
                        ReadText {
                            objectName: "modeHint"
                            width: parent.width
                            text: practice.modeHintText
                            font: OnboardingType.text(14, Font.Medium)
                            color: Theme.fg2
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }
        }

        Item {
            id: rightColumn
            width: columns.columnWidth
            height: draft.height + spacing + captureCard.height
            readonly property real spacing: 18
            // In a window too short for both, the card the user acts on comes first, above the
            // draft that waits for its result; once there is a result it leads again.
            readonly property bool captureFirst: !practice.practiceComplete && height > step.contentViewportHeight

            Column {
                id: draft
                y: rightColumn.captureFirst ? captureCard.height + rightColumn.spacing : 0
                width: parent.width

                OnboardingSurface {
                    visible: !practice.practiceComplete
                    width: parent.width
                    height: visible ? placeholderColumn.height + 52 : 0
                    Column {
                        id: placeholderColumn
                        x: 26
                        y: 26
                        width: parent.width - 52
                        spacing: 20
                        Row {
                            spacing: 8
                            SymbolIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 14
                                height: 14
                                symbol: "envelope"
                                color: Theme.pink
                            }
                            HeadingText {
                                text: qsTr("Your first draft")
                                font: OnboardingType.text(17, Font.DemiBold)
                                color: Theme.fg
                            }
                        }
                        Rectangle { width: parent.width; height: 1; color: Theme.rule }
                        ReadText {
                            width: parent.width
                            height: Math.max(145, implicitHeight)
                            text: qsTr("Your finished writing will appear here.")
                            font: OnboardingType.text(24, Font.Normal)
                            color: Theme.fg3
                            wrapMode: Text.Wrap
                        }
                    }
                }

                OnboardingSurface {
                    objectName: "practiceResult"
                    visible: practice.practiceComplete
                    width: parent.width
                    height: visible ? resultColumn.height + 32 : 0
                    opacity: visible ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: 240 } }
                    Column {
                        id: resultColumn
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
                                symbol: "sparkles"
                                color: Theme.purple
                            }
                            ReadText {
                                objectName: "polishedTitle"
                                text: practice.polishedTitle
                                font: OnboardingType.text(14, Font.DemiBold)
                                color: Theme.purple
                            }
                        }
                        ReadText {
                            objectName: "practiceResultText"
                            width: parent.width
                            text: practice.resultText !== "" ? practice.resultText : "—"
                            font: OnboardingType.text(15, Font.Normal)
                            color: Theme.fg
                            wrapMode: Text.Wrap
                        }
                        Row {
                            width: parent.width
                            topPadding: 2
                            spacing: 8
                            SymbolIcon {
                                y: 1
                                width: 11
                                height: 11
                                symbol: "wand.and.stars"
                                color: Theme.amber
                            }
                            ReadText {
                                width: parent.width - 19
                                text: qsTr("Want a different feel? Tap a tone in the island below to hear it re-polished — that’s how you change tone anytime.")
                                font: OnboardingType.text(14, Font.Medium)
                                color: Theme.fg2
                                wrapMode: Text.Wrap
                            }
                        }
                    }
                }

            }

                GlassCard {
                    id: captureCard
                    objectName: "practiceCapture"
                    y: rightColumn.captureFirst ? 0 : draft.height + rightColumn.spacing
                    width: parent.width
                    height: captureColumn.height + 32
                    cornerRadius: 16
                    fill: Qt.rgba(0, 0, 0, 0.26)
                    tint: practice.isRecording ? Qt.rgba(Theme.purple.r, Theme.purple.g, Theme.purple.b, 0.6) : "transparent"
                    Column {
                        id: captureColumn
                        x: 16
                        y: 16
                        width: parent.width - 32
                        spacing: 14
                        Item {
                            width: parent.width
                            height: statusText.height
                            Row {
                                spacing: 10
                                Rectangle {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 8
                                    height: 8
                                    radius: 4
                                    color: step.tint(practice.statusTint)
                                    opacity: practice.isRecording ? 1 : 0
                                }
                                ReadText {
                                    id: statusText
                                    objectName: "practiceStatus"
                                    text: practice.statusText
                                    font: OnboardingType.text(14, Font.DemiBold)
                                    color: step.tint(practice.statusTint)
                                }
                                ReadText {
                                    visible: practice.isRecording
                                    text: practice.elapsedText
                                    font: OnboardingType.text(14, Font.DemiBold)
                                    color: Theme.pink
                                }
                            }
                            ReadText {
                                objectName: "practiceSampleCount"
                                anchors.right: parent.right
                                text: qsTr("%1/%2 samples").arg(practice.sampleCount).arg(practice.minimumSamples)
                                font: OnboardingType.text(14, Font.DemiBold)
                                color: Theme.fg3
                            }
                        }
                        PracticeLevelMeter {
                            objectName: "practiceLevelMeter"
                            width: parent.width
                            // An input level, shown only while listening: idle beside the sample count it
                            // would read as that count's progress.
                            opacity: practice.isRecording ? 1 : 0
                            level: practice.isRecording ? practice.listeningLevel : 0
                            tint: Theme.purple
                        }
                        AbstractButton {
                            id: holdButton
                            objectName: "holdToTalk"
                            visible: practice.mainMode === "keyboard" && !practice.practiceComplete
                            width: parent.width
                            height: visible ? 46 : 0
                            // Space held on the focused button talks as a held pointer does.
                            focusPolicy: Qt.StrongFocus
                            readonly property bool holdsWhileKeyDown: true
                            onPressedChanged: pressed ? practice.pressHoldButton() : practice.releaseHoldButton()
                            background: GradientFill {
                                radius: 100
                                gradient: Theme.gradient
                                opacity: practice.holdingKeyboardButton ? 0.85 : 1
                                FocusRing { control: holdButton }
                            }
                            // The button's own text, so that a screen reader names it.
                            text: practice.holdingKeyboardButton ? qsTr("Listening — keep talking…") : qsTr("Hold to talk")
                            contentItem: Text {
                                text: holdButton.text
                                font: Nolvar.sans(13.5, Font.DemiBold)
                                color: "white"
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                            }
                        }
                        AbstractButton {
                            id: tapToRecord
                            objectName: "tapToRecord"
                            visible: practice.mainMode !== "keyboard" && !practice.practiceComplete && !practice.ownsSession
                            focusPolicy: Qt.StrongFocus
                            text: qsTr("Not starting? Tap to record")
                            contentItem: Text {
                                text: tapToRecord.text
                                font: OnboardingType.text(14, Font.DemiBold)
                                color: Theme.fg3
                            }
                            background: Item {
                                FocusRing { control: tapToRecord; shapeRadius: 6 }
                            }
                            onClicked: practice.startCapture()
                        }
                        ReadText {
                            objectName: "practiceError"
                            visible: practice.inlineError !== ""
                            width: parent.width
                            text: practice.inlineError
                            font: OnboardingType.text(14, Font.Medium)
                            color: Theme.pink
                            wrapMode: Text.Wrap
                        }
                    }
                }
        }
    }
}
